/*
 * Eases a shown wind speed toward its target each frame and gives the scene a single level wind.
 * Update moves the speed, Shown turns it into a vector, and Submit writes the wind of the first
 * enabled source, whichever source is submitting.
 */
#include "engine/world/wind.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_scene.h"
#include "engine/scene/kept_search.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"

namespace ostov {

namespace {

// Every flag asks for the wind every frame.
KeptSearch<WindSource> gSources;

}  // namespace

OSTOV_DESCRIBE(WindSource) {
  type.Extends<RenderSource>();
  type.Field("Speed", &WindSource::Speed).Field("ChangeRate", &WindSource::ChangeRate);
  type.Field("FollowSky", &WindSource::FollowSky);
  type.Method("SetSpeed", &WindSource::SetSpeed);
}

float WindSource::TargetSpeed() const {
  if (FollowSky) {
    const SkySystem* sky = SkySystem::Find(GetWorld());
    // Manual strength replaces Speed altogether: 2 gives 10 m/s, and a negative strength gives
    // calm.
    if (sky != nullptr && sky->ManualWind) return std::max(sky->WindStrength * 5, 0.0F);
  }
  return std::max(Speed, 0.0F);
}

WindSource::WindSource() { ComponentChanges<WindSource>::Note(); }

WindSource::~WindSource() { ComponentChanges<WindSource>::Note(); }

void WindSource::OnEnable() { ComponentChanges<WindSource>::Note(); }

void WindSource::OnDisable() { ComponentChanges<WindSource>::Note(); }

// Begins at the target, so the wind does not build up from zero.
void WindSource::Start() { _shown = TargetSpeed(); }

void WindSource::Update() {
  const float target = TargetSpeed();
  if (ChangeRate <= 0) {
    _shown = target;
    return;
  }
  const float step = ChangeRate * GetWorld().Clock().DeltaTime;
  // Clamping lands on the target without overshoot: at rate 10 and a 0.02 s frame, 3 heading for 5
  // becomes 3.2.
  _shown += std::clamp(target - _shown, -step, step);
}

Vec3 WindSource::Shown() const {
  Vec3 forward = GetObject().Forward();
  forward.y = 0;
  const float length = glm::length(forward);
  // A tilted object still blows at full speed; one pointing straight up or down has no heading, so
  // it gives calm instead of dividing by zero.
  return length > 1e-5F ? forward / length * _shown : Vec3(0);
}

Vec3 WindSource::Current(const World& world) {
  const WindSource* source = gSources.FirstEnabled(world);
  return source != nullptr ? source->Shown() : Vec3(0);
}

void WindSource::Submit(RenderScene& scene) {
  const Vec3 wind = Current(GetWorld());
  scene.wind = Vec2(wind.x, wind.z);
}

}  // namespace ostov
