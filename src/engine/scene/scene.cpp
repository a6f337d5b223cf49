/*
 * Builds and searches a scene's object tree. Root objects are owned by the scene and children by
 * their parent, and CreateObject attaches a new object to one or the other. Find and FindWithTag
 * both run through ForEachObject, so they share its order and its rule for skipping objects.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace ostov {

namespace {

void Visit(Object& object, const std::function<void(Object&)>& visit, bool includeInactive) {
  // Returning here cuts off the whole subtree. With includeInactive set, objects being destroyed
  // are visited too.
  if (object.Destroying() && !includeInactive) return;
  if (!includeInactive && !object.ActiveSelf()) return;
  visit(object);
  // ChildCount is read again on each turn, so children the visitor adds to this object are reached
  // in the same walk.
  for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), visit, includeInactive);
}

}  // namespace

Scene::Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent) {
  if (parent != nullptr && &parent->GetScene() != this)
    throw std::invalid_argument("a new object's parent belongs to another scene: " + parent->Path());
  auto owned = std::make_unique<Object>(*this, std::move(name));
  // Moving the unique_ptr below leaves the object in place, so this reference stays valid.
  Object& out = *owned;
  if (parent != nullptr) {
    out._parent = parent;
    parent->_children.push_back(std::move(owned));
  } else {
    _roots.push_back(std::move(owned));
  }
  return out;
}

void Scene::ForEachObject(const std::function<void(Object&)>& visit, bool includeInactive) const {
  // Indexes, not iterators: a visitor may add objects.
  for (size_t i = 0; i < _roots.size(); ++i) Visit(*_roots[i], visit, includeInactive);
}

Object* Scene::Find(std::string_view path, bool includeInactive) const {
  Object* found = nullptr;
  ForEachObject(
      [&](Object& o) {
        // The walk cannot be cut short, so later matches are ignored: the first in depth-first
        // order wins.
        if (found == nullptr && o.MatchesPath(path)) found = &o;
      },
      includeInactive);
  return found;
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<Object*> out;
  ForEachObject(
      [&](Object& o) {
        if (o.HasTag(tag)) out.push_back(&o);
      },
      includeInactive);
  return out;
}

}  // namespace ostov
