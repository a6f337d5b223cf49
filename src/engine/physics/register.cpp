/*
 * Adds the physics component types to the given registry, one call per type; a new component needs
 * its own line here to be registered with the rest.
 */
#include "engine/physics/register.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace ostov {

void RegisterPhysics(TypeRegistry& registry) {
  registry.Add<Collider>();
  registry.Add<BoxCollider>();
  registry.Add<SphereCollider>();
  registry.Add<CapsuleCollider>();
  registry.Add<MeshCollider>();
  registry.Add<TerrainCollider>();
  registry.Add<CharacterController>();
  registry.Add<Rigidbody>();
  registry.Add<ConstantForce>();
  registry.Add<CharacterJoint>();
}

}  // namespace ostov
