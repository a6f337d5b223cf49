#pragma once
// A subsystem that one scene world has one of (its physics, its navigation): found by world,
// made on first use, and owned by an object of the persistent scene, so it lasts as long as the
// world and goes with it.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

template <typename T>
class ServiceHost : public Component {
 public:
  std::unique_ptr<T> Service;
};

template <typename T>
class WorldService {
 public:
  static T* Find(const World& world) {
    for (const auto& [w, service] : List())
      if (w == &world) return service;
    return nullptr;
  }
  static T& Of(World& world, std::string holderName) {
    if (T* service = Find(world)) return *service;
    Object& holder = world.PersistentScene().CreateObject(std::move(holderName));
    auto& host = holder.AddComponent<ServiceHost<T>>();
    host.Service = std::make_unique<T>(world);
    return *host.Service;
  }
  // The service's own constructor and destructor call these.
  static void Add(const World& world, T& service) { List().emplace_back(&world, &service); }
  static void Remove(const T& service) {
    std::erase_if(List(), [&](const auto& entry) { return entry.second == &service; });
  }

 private:
  static std::vector<std::pair<const World*, T*>>& List() {
    static std::vector<std::pair<const World*, T*>> list;
    return list;
  }
};

}  // namespace ostov
