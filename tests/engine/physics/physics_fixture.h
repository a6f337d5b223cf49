/*
 * Places shapes in a bare PhysicsWorld, unrotated, with one call.
 */
#pragma once
// Small builders the physics tests share.

#include "engine/physics/physics_world.h"

namespace ostov::testing {

// The quaternion takes w first, so this is no rotation.
inline Pose At(const DVec3& p) { return Pose{p, DQuat(1, 0, 0, 0)}; }

inline ColliderId Add(PhysicsWorld& world, const Shape& shape, const DVec3& position, int layer = 0,
                      bool trigger = false) {
  ColliderDesc desc;
  desc.Shape = shape;
  desc.Layer = layer;
  desc.IsTrigger = trigger;
  return world.AddCollider(desc, At(position));
}

}  // namespace ostov::testing
