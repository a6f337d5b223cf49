/*
 * Keeps a tree of objects and works out activity, paths and world transforms by walking the parent
 * links on each call, so nothing needs updating when an ancestor moves. A parent's child list, or
 * the scene's root list, owns each object; moving and reordering take that owning pointer out and
 * put it back elsewhere. The world hears of activity changes and new components only once this
 * object's own state is set.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {

// The owning slot of `object` among its siblings (or the scene's roots).
std::vector<std::unique_ptr<Object>>::iterator Slot(std::vector<std::unique_ptr<Object>>& list, const Object& object) {
  // Gives end() for an object that is not in the list. SetParent and SetSiblingIndex dereference
  // the result, so pass the list that owns the object now.
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
}

}  // namespace

Object::Object(Scene& scene, std::string name) : Name(std::move(name)), _scene(&scene) {}

Object::~Object() {
  // Children first, then components, while this object is still whole.
  _children.clear();
  _components.clear();
}

World& Object::GetWorld() const { return _scene->GetWorld(); }

bool Object::HasTag(std::string_view tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o != nullptr; o = o->_parent)
    if (!o->_activeSelf) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  const bool parentActive = _parent == nullptr || _parent->ActiveInHierarchy();
  _activeSelf = active;
  // Under an inactive ancestor the whole subtree is inactive before and after, so only the flag
  // changes.
  if (parentActive) GetWorld().RefreshTree(*this);
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == _parent) return;
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
    throw std::invalid_argument("an object cannot move under itself: " + Path());
  // Read before the links change, since all of these walk _parent. The cycle check comes earlier
  // still, so its throw leaves the tree untouched.
  const Mat4 world = WorldMatrix();
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const bool wasActive = ActiveInHierarchy();

  auto& from = _parent != nullptr ? _parent->_children : _scene->_roots;
  auto it = Slot(from, *this);
  // self owns the object while it is in neither list; erasing the slot without this move would
  // delete it and its subtree.
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  _parent = parent;
  if (parent != nullptr) {
    if (parent->_scene != _scene) SetSceneRecursive(*parent->_scene);
    parent->_children.push_back(std::move(self));
  } else {
    _scene->_roots.push_back(std::move(self));
  }

  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent != nullptr ? parent->LossyScale() : Vec3(1);
    // The world scale is the length of each matrix column. With a length of 6 and a new parent
    // scale of 4, LocalScale becomes 1.5.
    const Vec3 lossy(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2])));
    LocalScale = lossy / parentScale;
  }
  if (wasActive != ActiveInHierarchy()) GetWorld().RefreshTree(*this);
}

void Object::SetSceneRecursive(Scene& scene) {
  _scene = &scene;
  for (auto& child : _children) child->SetSceneRecursive(scene);
}

int Object::SiblingIndex() const {
  const auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  auto& mutableList = const_cast<std::vector<std::unique_ptr<Object>>&>(list);
  return static_cast<int>(Slot(mutableList, *this) - mutableList.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  auto it = Slot(list, *this);
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(it);
  // Clamped after the erase, so the index counts among the remaining siblings: in A, B, C, moving
  // A to 2 gives B, C, A, and so does 9.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at != nullptr) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Object* next = nullptr;
    for (const auto& child : at->_children)
      if (child->Name == name && !child->_destroyed) {
        next = child.get();
        // The first child with the name is final: if it lacks the next name in the path, the
        // result is null and no namesake is tried.
        break;
      }
    at = next;
  }
  // An empty path never leaves this object and gives null.
  return const_cast<Object*>(at == this ? nullptr : at);
}

std::string Object::Path() const { return _parent != nullptr ? _parent->Path() + "/" + Name : Name; }

// Compares names from the end of the path while climbing. For Root/Panel/Ok, "Panel/Ok" matches
// after two names, but "/Panel/Ok" fails because Panel still has a parent.
bool Object::MatchesPath(std::string_view path) const {
  const bool anchored = !path.empty() && path.front() == '/';
  if (anchored) path.remove_prefix(1);
  const Object* at = this;
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (at == nullptr || at->Name != name) return false;
    if (slash == std::string_view::npos) return !anchored || at->_parent == nullptr;
    path = path.substr(0, slash);
    at = at->_parent;
  }
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = _parent; o != nullptr; o = o->_parent)
    if (o == &ancestor) return true;
  return false;
}

Mat4 Object::LocalMatrix() const {
  // A point is scaled, then rotated, then moved: with scale 2, no rotation and position (5,0,0),
  // the point (1,0,0) becomes (7,0,0).
  Mat4 m = glm::translate(Mat4(1), LocalPosition) * glm::mat4_cast(LocalRotation);
  return glm::scale(m, LocalScale);
}

Mat4 Object::WorldMatrix() const { return _parent != nullptr ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Object::Position() const { return _parent != nullptr ? _parent->TransformPoint(LocalPosition) : LocalPosition; }

void Object::SetPosition(const Vec3& position) {
  LocalPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

Quat Object::Rotation() const { return _parent != nullptr ? _parent->Rotation() * LocalRotation : LocalRotation; }

void Object::SetRotation(const Quat& rotation) {
  LocalRotation = _parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation;
}

Vec3 Object::LossyScale() const { return _parent != nullptr ? _parent->LossyScale() * LocalScale : LocalScale; }

Vec3 Object::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

Vec3 Object::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1));
}

Vec3 Object::TransformDirection(const Vec3& local) const { return Rotation() * local; }

Vec3 Object::InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

Component* Object::AddComponent(const TypeInfo& type) {
  if (!type.Create) return nullptr;
  std::unique_ptr<Component> owned = type.Create();
  Component* out = owned.get();
  Attach(std::move(owned), type.Cpp);
  return out;
}

void Object::Attach(std::unique_ptr<Component> component, std::type_index type) {
  if (_destroyed) throw std::logic_error("a component added to a destroyed object: " + Path());
  Component& c = *component;
  c._object = this;
  // Null when the type is not registered by now; CallMethod then finds no method on this
  // component.
  c._type = TypeRegistry::Shared().Find(type);
  _components.push_back(std::move(component));
  // Comes after the owner and type are set, so the world is given a component that knows its
  // object.
  GetWorld().Register(c);
}

}  // namespace ostov
