/*
 * Plays the particle emitters found below the object as a short flash: a change to true starts
 * them and a countdown, and Update stops them when it runs out.
 */
#include "player/shot/gun_shot.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"

namespace talvorek {

OSTOV_DESCRIBE(GunShot) { type.Method("ChangeState", &GunShot::ChangeState); }

void GunShot::Start() {
  // Starts as true so that the ChangeState(false) below is not dropped as a repeat.
  cState = true;
  _emitters.clear();
  for (ostov::ParticleSystem* emitter : GetObject().GetComponentsInChildren<ostov::ParticleSystem>(true))
    _emitters.emplace_back(emitter);
  ChangeState(false);
}

void GunShot::ChangeState(bool p_newState) {
  // A second true during a flash neither restarts the emitters nor lengthens the countdown.
  if (p_newState == cState) return;
  cState = p_newState;
  for (const auto& handle : _emitters) {
    ostov::ParticleSystem* emitter = handle.Get();
    if (emitter == nullptr) continue;
    if (!emitter->GetObject().ActiveSelf()) emitter->GetObject().SetActive(true);
    if (p_newState)
      emitter->Play();
    else
      emitter->Stop();
  }
  if (p_newState) _firePause = kFlashSeconds;
}

void GunShot::Update() {
  if (_firePause <= 0) return;
  _firePause -= Clock().DeltaTime;
  if (_firePause <= 0) ChangeState(false);
}

}  // namespace talvorek
