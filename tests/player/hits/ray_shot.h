#pragma once
// A bullet as the flight delivers it, for tests that need a hit without flying one: a ray from
// the eye towards a point, and the hit object told "TargetDestroy" with the ray's hit.

#include <glm/glm.hpp>

#include "engine/physics/physics_scene.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"
#include "player/hits/hit_info.h"

namespace talvorek::testing {

// Casts `overshoot` metres past `to`, so a point on the target's surface is still reached.
inline bool ShootAlongRay(ostov::World& world, const ostov::Vec3& from, const ostov::Vec3& to, float overshoot = 1) {
  const ostov::Vec3 direction = glm::normalize(to - from);
  auto hit = ostov::PhysicsScene::Of(world).Raycast(from, direction, glm::distance(from, to) + overshoot,
                                                    CollisionDetectorScript::HitLayerMask);
  if (!hit.has_value() || hit->Transform.Get() == nullptr) return false;
  HitInfo info;
  info.RaycastHit = *hit;
  info.Direction = direction;
  info.Eneregy = 3000;
  ostov::SendMessage(*hit->Transform.Get(), "TargetDestroy", info);
  return true;
}

}  // namespace talvorek::testing
