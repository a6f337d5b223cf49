#pragma once
// A search of the world for the components of one type, kept from frame to frame. Walking the
// whole tree for them costs more than most of what asks for them each frame (a flag's wind, the
// canvases to lay out), so the answer stands until a component of the type comes, goes, or is
// enabled or disabled: the type tells of that with ComponentChanges<T>::Note() from its
// constructor, destructor, OnEnable and OnDisable. Like the world, it belongs to the thread that
// steps the world.

#include <cstdint>
#include <vector>

#include "engine/scene/world.h"

namespace ostov {

template <typename T>
class ComponentChanges {
 public:
  static void Note() { ++_count; }
  static std::uint64_t Count() { return _count; }

 private:
  static inline std::uint64_t _count = 0;
};

template <typename T>
class KeptSearch {
 public:
  // Every T on an active object, in the world's search order, as World::FindAll gives them.
  const std::vector<T*>& All(const World& world) {
    if (_world != &world || _count != ComponentChanges<T>::Count()) {
      _world = &world;
      _count = ComponentChanges<T>::Count();
      _found = world.FindAll<T>();
      _first = nullptr;
      for (T* t : _found) {
        if (t->ActiveAndEnabled()) {
          _first = t;
          break;
        }
      }
    }
    return _found;
  }
  // The first of them that is active and enabled, or null.
  T* FirstEnabled(const World& world) {
    All(world);
    return _first;
  }

 private:
  const World* _world = nullptr;
  std::uint64_t _count = 0;
  std::vector<T*> _found;
  T* _first = nullptr;
};

}  // namespace ostov
