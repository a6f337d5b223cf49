#pragma once
// A named, tagged, layered object in a scene's tree: its transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace ostov {

class Scene;
class World;

class Object : public Trackable {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;

  std::string Name;
  std::vector<std::string> Tags;
  int Layer = 0;  // 0..31

  // Local transform, relative to the parent: metres, a rotation, a scale factor per axis.
  Vec3 LocalPosition{0, 0, 0};
  Quat LocalRotation{1, 0, 0, 0};
  Vec3 LocalScale{1, 1, 1};

  bool HasTag(std::string_view tag) const;

  // Activity. An object is active in the hierarchy when it and all its parents are active.
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  // Marked for destruction at the end of the frame.
  bool Destroying() const { return _destroying; }

  // The tree.
  Scene& GetScene() const { return *_scene; }
  World& GetWorld() const;
  Object* Parent() const { return _parent; }
  // Moves this object under `parent` (null: to the root of its scene). With keepWorld the world
  // position, rotation and scale stay as they were.
  void SetParent(Object* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A direct child by name, or a path of names below this object ("Panel/Ok"); null when none.
  Object* Find(std::string_view path) const;
  // The names from the root down, "Root/Panel/Ok".
  std::string Path() const;
  bool IsChildOf(const Object& ancestor) const;
  // True when the names from this object upward match `path` read from its end ("Panel/Ok"
  // matches any Ok under a Panel). A path that starts with '/' must reach a root.
  bool MatchesPath(std::string_view path) const;

  // World transform.
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 LossyScale() const;
  // Euler angles in degrees (z, then x, then y).
  Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  Vec3 LocalEulerAngles() const { return EulerFromQuat(LocalRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { LocalRotation = QuatFromEuler(degrees); }
  Vec3 Forward() const { return ostov::Forward(Rotation()); }
  Vec3 Up() const { return ostov::Up(Rotation()); }
  Vec3 Right() const { return ostov::Right(Rotation()); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;
  Vec3 InverseTransformDirection(const Vec3& world) const;

  // Components.
  template <typename T, typename... A>
  T& AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& out = *owned;
    Attach(std::move(owned), typeid(T));
    return out;
  }
  // Adds a component from its registered description; null when the type is not registered.
  Component* AddComponent(const TypeInfo& type);
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(static_cast<size_t>(index)); }

  // The first component that is a T (a class or an interface), or null.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->_destroying) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->_destroying) out.push_back(t);
    return out;
  }
  // This object and its descendants, depth first in child order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object and its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Scene;
  friend class World;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : _children) child->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component, std::type_index type);
  void SetSceneRecursive(Scene& scene);

  Scene* _scene;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _destroying = false;
  bool _destroyed = false;  // its destruction hooks have run
};

}  // namespace ostov
