#pragma once
// Components that talk through small interfaces find each other at the moment they need to.

#include <vector>

#include "engine/scene/clone.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek {

class FindInterfaces {
 public:
  // Every component of the active scene that is a T, roots in order, each object before its
  // children and its components in the order attached; inactive objects and all below them
  // are left out. Walks the whole scene: call it when the event happens, not every frame.
  template <typename T>
  static std::vector<T*> Find(const ostov::World& world) {
    if (world.SceneCount() == 0) return {};
    return world.ActiveScene().FindAll<T>();
  }
};

class ComponentHelper {
 public:
  // Makes `destination` hold a component of the same kind as `source` (adding one when it has
  // none) with the values of all the registered fields of `source`; returns that component.
  template <typename T>
  static T* CopyComponent(const T& source, ostov::Object& destination) {
    return dynamic_cast<T*>(ostov::CopyComponent(source, destination));
  }
};

}  // namespace talvorek
