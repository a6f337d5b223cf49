#pragma once
// A scene: a named tree of objects loaded into the world. Several can be loaded at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace ostov {

class World;

class Scene : public Trackable {
 public:
  Scene(World& world, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() override;

  const std::string& Name() const { return _name; }
  World& GetWorld() const { return *_world; }
  // Unloading waits for the end of the frame.
  bool Unloading() const { return _unloading; }

  // A new object, at the root or under `parent` (which must be in this scene).
  Object& CreateObject(std::string name, Object* parent = nullptr);

  int RootCount() const { return static_cast<int>(_roots.size()); }
  Object& Root(int index) const { return *_roots.at(static_cast<size_t>(index)); }

  // By name or path from a root ("Canvas/Panel/Ok"); inactive objects only when asked.
  Object* Find(std::string_view path, bool includeInactive = false) const;
  std::vector<Object*> FindWithTag(std::string_view tag, bool includeInactive = false) const;
  // Every object, roots in order, each followed by its descendants depth first in child order.
  // An inactive object and everything below it are skipped unless asked for.
  void ForEachObject(const std::function<void(Object&)>& visit, bool includeInactive = false) const;

  // Every component that is a T (class or interface), in the order of ForEachObject and then of
  // attachment.
  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObject(
        [&](Object& o) {
          for (T* t : o.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
  }
  template <typename T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& root : _roots)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

 private:
  friend class Object;
  friend class World;

  World* _world;
  std::string _name;
  std::vector<std::unique_ptr<Object>> _roots;
  bool _unloading = false;
};

}  // namespace ostov
