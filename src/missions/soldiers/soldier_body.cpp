/*
 * Switches a figure's ragdoll between animation and physics, fires its tracer, measures its ground
 * speed and removes it from the scene. The functions work on the figure passed in and keep nothing
 * between calls; a caller holds the Muzzle from FindMuzzle for FireTracer, and a SpeedGauge
 * carries its last position and time itself. ReviveBody relies on HoldRagdoll for the limbs and
 * restores the root on its own. Lookups that find nothing give null or empty handles, which
 * callers have to expect.
 */
#include "missions/soldiers/soldier_body.h"

#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "player/body/mini_map.h"
#include "player/shot/gun_shot.h"

namespace talvorek::soldiers {

void HoldRagdoll(ostov::Object& root, bool held, bool dropRifle) {
  for (ostov::Rigidbody* body : root.GetComponentsInChildren<ostov::Rigidbody>(true)) {
    ostov::Object& part = body->GetObject();
    // The root's body is left to its owner; letting it fall with the limbs would carry the whole
    // figure along.
    if (part.HasTag(kBodyTag)) continue;
    if (!held && !dropRifle && part.HasTag(kRifleTag)) {
      root.GetWorld().DestroyNow(*body);
      // The body is gone by now and must not be touched below.
      continue;
    }
    body->SetUseGravity(!held);
    body->SetIsKinematic(held);
    // A sleeping body is not simulated, so limbs released without this could hang where the
    // animation left them.
    if (!held) body->WakeUp();
  }
}

// Without a flash both handles stay empty, and FireTracer then answers false. The tracer is sought
// among the direct children of the flash.
Muzzle FindMuzzle(ostov::Object& root) {
  Muzzle muzzle;
  GunShot* flash = root.GetComponentInChildren<GunShot>(true);
  if (flash == nullptr) return muzzle;
  muzzle.Flash = ostov::Handle<GunShot>(flash);
  ostov::Object& holder = flash->GetObject();
  for (int i = 0; i < holder.ChildCount(); ++i)
    if (holder.Child(i).Name == kTracerName) muzzle.Tracer = ostov::Handle<ostov::Object>(&holder.Child(i));
  return muzzle;
}

bool FireTracer(const Muzzle& muzzle, const ostov::Vec3& aimPoint) {
  ostov::Object* tracer = muzzle.Tracer.Get();
  // Tested first, so a figure without a tracer shows no flash either.
  if (tracer == nullptr) return false;
  const ostov::Vec3 toAim = aimPoint - tracer->Position();
  // An aim point on the muzzle itself gives no direction, and normalizing it would yield invalid
  // numbers; the old rotation is kept.
  if (glm::length(toAim) > 0.00001F) tracer->SetRotation(ostov::LookRotation(glm::normalize(toAim)));
  if (GunShot* flash = muzzle.Flash.Get()) flash->ChangeState(true);
  // Sent now, along the line just set: the animation may move the muzzle before the emitter's
  // own burst would go.
  if (auto* emitter = tracer->GetComponent<ostov::ParticleSystem>()) emitter->Emit(1);
  return true;
}

void ReviveBody(ostov::Object& root) {
  HoldRagdoll(root, true);
  // HoldRagdoll passes over the tagged root, so a new root body has to be made kinematic here or
  // it would move under physics.
  if (root.GetComponent<ostov::Rigidbody>() == nullptr) {
    // Stands on its own again: a body that the hit took away, held in place by the figure's code.
    auto& body = root.AddComponent<ostov::Rigidbody>();
    body.SetMass(60);
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
  }
  if (auto* collider = root.GetComponent<ostov::Collider>()) collider->SetEnabled(true);
  if (auto* animator = root.GetComponent<ostov::Animator>()) animator->SetEnabled(true);
  if (auto* clips = root.GetComponent<ostov::ClipPlayer>()) clips->SetEnabled(true);
  if (auto* markers = root.GetWorld().FindFirst<MiniMap>()) markers->Recreate();
}

ostov::Object* MainCameraObject(ostov::World& world) {
  if (ostov::Camera* camera = ostov::Camera::Main(world)) return &camera->GetObject();
  std::vector<ostov::Object*> tagged = world.FindWithTag("MainCamera");
  return tagged.empty() ? nullptr : tagged.front();
}

// The limits themselves are outside. With 50 for walking and 30 for crouching, a player 40 away is
// in range on foot and out of it crouched.
bool InStanceRange(float distance, float walk, float crouch, std::optional<float> lay) {
  switch (WeaponState::WalkMode) {
    case SniperState::Walk:
      return distance < walk;
    case SniperState::Crouch:
      return distance < crouch;
    case SniperState::Lay:
      return lay.has_value() && distance < *lay;
  }
  return false;
}

std::optional<float> SpeedKmH(float distance, float dt) {
  // Written as a negation so that a time that is not a number is refused together with zero and
  // negative ones.
  if (!(dt > 0)) return std::nullopt;
  // Half a metre in 0.1 seconds is 5 m/s, or 18 km/h.
  return distance / dt / 1000.0F * 3600.0F;
}

void PlayShot(ostov::AudioSource* source, const std::string& clip) {
  if (source != nullptr && !clip.empty()) source->PlaySound(clip);
}

ostov::Vec3 Horizontal(const ostov::Vec3& from, const ostov::Vec3& to) {
  ostov::Vec3 d = to - from;
  // Height is dropped before the length is taken: an offset of (3, 9, 4) becomes (0.6, 0, 0.8).
  d.y = 0;
  const float length = glm::length(d);
  return length < 0.00001F ? ostov::Vec3(0.0F) : d / length;
}

void FaceAlong(ostov::Object& figure, const ostov::Vec3& direction) {
  // Horizontal gives zero for two points on one spot; the figure then keeps its facing.
  if (glm::length(direction) < 0.00001F) return;
  figure.SetRotation(ostov::LookRotation(direction));
}

void SpeedGauge::Reset(const ostov::Vec3& at) {
  _last = at;
  _time = 0;
  _set = true;
}

std::optional<float> SpeedGauge::Measure(const ostov::Vec3& at, float dt) {
  if (!_set) {
    Reset(at);
    return std::nullopt;
  }
  // Frames add up until the tenth is reached: at 0.04 seconds each the third one measures, over
  // 0.12. The distance is the straight line between the two ends, so a turn within that time reads
  // slower.
  _time += dt;
  if (_time < 0.1F) return std::nullopt;
  const std::optional<float> kmh = SpeedKmH(glm::distance(_last, at), _time);
  Reset(at);
  return kmh;
}

float Random(float low, float high) { return ostov::Random::Shared().Range(low, high); }

int RandomInt(int low, int highExclusive) {
  if (highExclusive <= low) return low;
  return ostov::Random::Shared().Range(low, highExclusive);
}

void RemoveFigure(ostov::Component& behaviour) {
  if (behaviour.ActiveAndEnabled())
    behaviour.GetWorld().Destroy(behaviour.GetObject());
  else
    behaviour.GetWorld().DestroyNow(behaviour.GetObject());
}

void RemoveFigureAfter(ostov::Component& behaviour, float seconds) {
  // The wait runs as a routine of the behaviour, so for an inactive one the figure goes at once
  // and the delay is dropped.
  if (!behaviour.ActiveAndEnabled()) {
    behaviour.GetWorld().DestroyNow(behaviour.GetObject());
    return;
  }
  // The handle and the time are parameters, not captures: a coroutine keeps its parameters, while
  // the captures would die with this lambda before the wait ends.
  auto later = [](ostov::Handle<ostov::Object> figure, float wait) -> ostov::Routine {
    co_await ostov::Seconds(wait);
    // The figure may have been removed during the wait; the handle is then empty.
    if (ostov::Object* o = figure.Get()) o->GetWorld().Destroy(*o);
  };
  behaviour.StartRoutine(later(ostov::Handle<ostov::Object>(&behaviour.GetObject()), seconds));
}

}  // namespace talvorek::soldiers
