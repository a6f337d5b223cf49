#pragma once
// A melee contact relay: a listed object that enters this trigger is told it was struck.

#include <vector>

#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace talvorek {

class SendCollision : public ostov::Component, public ostov::PhysicsListener {
 public:
  OSTOV_COMPONENT(SendCollision)

  std::vector<ostov::Handle<ostov::Object>> TriggeredObj;  // the objects whose contact counts

  void OnTriggerEnter(ostov::Collider& other) override;
};

}  // namespace talvorek
