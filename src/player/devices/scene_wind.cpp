/*
 * Turns a base speed and the object's heading into the wind that shots, sky, plants and sound
 * share. Start fixes the heading and makes sure a weather object exists, then UpdateWind computes
 * one speed and hands it to each of them. In gusty mode UpdateWind also draws the delay to the
 * next gust, which FixedUpdate counts down before calling UpdateWind again. The result for shots
 * lives in WeaponState::Environment, which is shared beyond this component.
 */
#include "player/devices/scene_wind.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "engine/world/wind.h"

namespace talvorek {

namespace {
// The wind's gusts and calms decide where bullets land: they draw from a stream of their own, so
// that a spark or a footstep drawn elsewhere never changes a match's wind.
ostov::Random& WindRandom() { return ostov::Random::Stream("wind"); }
}  // namespace

OSTOV_DESCRIBE(WindInit) {
  type.Property("Wind", &WindInit::Wind, &WindInit::SetWind);
  type.Property("IsRandomWindDirection", &WindInit::IsRandomWindDirection, &WindInit::SetIsRandomWindDirection);
  type.Field("IsGustyWind", &WindInit::IsGustyWind).Field("IsPauseWind", &WindInit::IsPauseWind);
  type.Field("GustyWindDelayMin", &WindInit::GustyWindDelayMin);
  type.Field("GustyWindDelayMax", &WindInit::GustyWindDelayMax);
  type.Field("WindSpeedDecrease", &WindInit::WindSpeedDecrease);
  type.Field("WindSpeedIncrease", &WindInit::WindSpeedIncrease);
  type.Method("UpdateWind", &WindInit::UpdateWind);
  type.Method("StartRandomWindSpeed", &WindInit::StartRandomWindSpeed);
  type.Method("SetWindStrenghtManual", &WindInit::SetWindStrenghtManual);
  type.Method("SetSkyWindSynchronize", &WindInit::SetSkyWindSynchronize);
}

void WindInit::Start() {
  _audioSource = GetObject().GetComponent<ostov::AudioSource>();
  if (_audioSource) _audioSource->SetEnabled(false);
  ostov::Random& random = WindRandom();
  // Drawn before the mode is tested, so it takes a number from the wind stream even when the
  // heading is random; moving it would change the draws that follow.
  const int a = random.Range(0, 2);
  // The upper bound is exclusive: a random heading is 0 to 359 whole degrees, otherwise the wind
  // keeps its heading or is reversed.
  const int angle = _isRandomWindDirection ? random.Range(0, 360) : (a == 1 ? 0 : 180);
  ostov::Object& self = GetObject();
  // Multiplied on the right, so the turn is about the object's own Y axis and adds to the rotation
  // it already has.
  self.SetRotation(self.Rotation() * glm::angleAxis(glm::radians(float(angle)), ostov::Vec3(0, 1, 0)));
  // Has to precede UpdateWind, which skips the weather when there is none. An existing environment
  // is kept.
  if (!WeaponState::Environment) WeaponState::Environment = std::make_shared<BaseEnvironment>();
  UpdateWind();
}

// Stretches short draws so that gusts last longer. With pauses a draw of 15 s becomes 45 and 30
// becomes 60; without them 15 becomes 15, 30 or 45, and 30 stays or becomes 60. Draws of 40 s or
// more pass unchanged.
float WindInit::DrawGustDelay() {
  ostov::Random& random = WindRandom();
  float d = random.Range(GustyWindDelayMin, GustyWindDelayMax);
  if (IsPauseWind) {
    if (d < 20)
      d *= 3;
    else if (d < 40)
      d *= 2;
  } else {
    if (d < 20)
      d *= float(random.Range(1, 4));
    else if (d < 40)
      d *= float(random.Range(1, 3));
  }
  return d;
}

void WindInit::SetSound(float speed) {
  ostov::AudioSource* sound = _audioSource.Get();
  if (sound == nullptr) return;
  if (speed <= 1) {
    sound->SetEnabled(false);
    return;
  }
  // Volume grows by 0.01 per m/s, so 5 m/s gives 0.05, and stays at 0.1 from 10 m/s up.
  sound->Volume = speed < 10 ? speed * 0.01F : 0.1F;
  // A loop already playing just gets the new volume; it is not restarted at a gust change.
  if (!sound->IsPlaying()) {
    sound->Loop = true;
    sound->SetEnabled(true);
    sound->Play();
  }
}

void WindInit::UpdateWind() {
  float speed = float(_wind);
  if (IsGustyWind) {
    if (_windSync) _windSync->SetEnabled(true);
    _delayChangeSpeedWindVector = DrawGustDelay();
    ostov::Random& random = WindRandom();
    // The second draw happens only with pauses on, and gives 1 or 2, so about half of those gusts
    // are calm.
    const bool calm = IsPauseWind && random.Range(1, 3) == 1;
    if (calm) {
      speed = random.Range(0.1F, 0.5F);
      if (_audioSource) _audioSource->SetEnabled(false);
    } else {
      // With a base of 6 and the default margins the gust lies between 5 and 7 m/s.
      speed = random.Range(float(_wind) - WindSpeedDecrease, float(_wind) + WindSpeedIncrease);
      SetSound(speed);
    }
    if (IWindEvent* listener = _windEventHandle.Get()) listener->Pause(calm);
  }
  ostov::Vec3 forward = GetObject().Forward();
  const float length = glm::length(forward);
  const ostov::Vec3 vector = length > 1e-5F ? forward / length * speed : ostov::Vec3(0);
  if (const auto& weather = WeaponState::Environment) {
    weather->SetSpeedWindVector(vector);
    weather->SetSpeedWind(speed);
  }
  ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld());
  // Keeps fractions, unlike SetWindStrenghtManual: 7 m/s gives 1.4 here and 1 there.
  if (sky != nullptr && sky->ManualWind) sky->SetWindStrength(speed / 5);
  // The plants, flags and rain show the same wind; on manual strength they follow the sky.
  if (auto* plants = GetObject().GetComponent<ostov::WindSource>(); plants != nullptr) plants->SetSpeed(speed);
  WindVector = vector;
  _speed = speed;
}

// Changes the base speed alone; the weather and sky get it at the next UpdateWind.
void WindInit::StartRandomWindSpeed() { _wind = WindRandom().Range(4, 11); }

// The flags and the sky's manual mode are set before UpdateWind, because it reads them to draw a
// gust and to decide whether the sky receives it.
void WindInit::SetGustyWind(bool isPauseWind, ostov::Handle<IWindEvent> windEventHandle) {
  _windEventHandle = std::move(windEventHandle);
  IsGustyWind = true;
  IsPauseWind = isPauseWind;
  if (ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld())) sky->SetManualWind(true);
  SetSkyWindSynchronize();
  // While this half second runs, FixedUpdate returns before the gust countdown, so the first gust
  // lasts that much longer than its drawn delay.
  _delayGustyWindInit = 0.5F;
  UpdateWind();
}

void WindInit::SetWindStrenghtManual() {
  ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld());
  if (sky == nullptr) return;
  sky->SetManualWind(true);
  // The strength counts whole steps of 5 m/s: a wind of 7 m/s gives 1.
  const int steps = _wind / 5;
  sky->SetWindStrength(static_cast<float>(steps));
}

void WindInit::SetSkyWindSynchronize() {
  if (_windSyncAdded) return;
  if (GetWorld().FindAll<ostov::Terrain>().empty()) return;
  // Set after the terrain test, so a call made before a terrain exists can be repeated later.
  _windSyncAdded = true;
  ostov::WindSource* plants = GetObject().GetComponent<ostov::WindSource>();
  if (plants == nullptr) plants = &GetObject().AddComponent<ostov::WindSource>();
  plants->FollowSky = true;
  plants->ChangeRate = 10;
  plants->SetEnabled(true);
  _windSync = plants;
}

void WindInit::FixedUpdate() {
  if (!IsGustyWind) return;
  const float dt = Clock().DeltaTime;
  if (_delayGustyWindInit > 0) {
    _delayGustyWindInit -= dt;
    if (_delayGustyWindInit <= 0 && _windSync) _windSync->SetEnabled(true);
    return;
  }
  // Zero or less means nothing is pending; the next gust needs a delay drawn by UpdateWind in
  // gusty mode.
  if (_delayChangeSpeedWindVector > 0) {
    _delayChangeSpeedWindVector -= dt;
    if (_delayChangeSpeedWindVector <= 0) UpdateWind();
  }
}

}  // namespace talvorek
