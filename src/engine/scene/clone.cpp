/*
 * Copies object trees and single components through their registered fields. Cloning takes two
 * passes: the first builds the whole tree and records which original became which copy, the second
 * copies field values and redirects references using that record. Copying a single component has
 * no such record, so its references stay as the source has them.
 */
#include "engine/scene/clone.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {

struct CloneMap {
  std::map<const Object*, Object*> Objects;
  std::map<const Component*, Component*> Components;
  // The same pairs in creation order, parents before children, so that fields are not copied in
  // the order of addresses.
  std::vector<std::pair<const Component*, Component*>> Pairs;

  // Redirects a value in place if it refers to something that was cloned. A target not found in
  // the maps leaves the value untouched. Lists are handled item by item, at any depth, and a bound
  // call has its target redirected but not its arguments.
  void Remap(Value& v) const {
    if (v.Is<Handle<Object>>()) {
      auto it = Objects.find(v.As<Handle<Object>>().Get());
      if (it != Objects.end()) v = Value(Handle<Object>(it->second));
    } else if (v.Is<Handle<Component>>()) {
      auto it = Components.find(v.As<Handle<Component>>().Get());
      if (it != Components.end()) v = Value(Handle<Component>(it->second));
    } else if (v.Is<Value::List>()) {
      for (Value& item : std::get<Value::List>(v.Data())) Remap(item);
    } else if (v.Is<std::any>()) {
      if (auto* call = std::any_cast<BoundCall>(&std::get<std::any>(v.Data()))) {
        auto it = Objects.find(call->Target.Get());
        if (it != Objects.end()) call->Target = Handle<Object>(it->second);
      }
    }
  }
};

// Creates the object, its components and its children, but copies no component fields yet. Each
// object is recorded as it is made, and unregistered components are skipped, so references to them
// keep pointing at the original.
Object& CopyTree(const Object& from, Scene& scene, Object* parent, CloneMap& map) {
  Object& to = scene.CreateObject(from.Name, parent);
  to.Tags = from.Tags;
  to.Layer = from.Layer;
  to.LocalPosition = from.LocalPosition;
  to.LocalRotation = from.LocalRotation;
  to.LocalScale = from.LocalScale;
  if (!from.ActiveSelf()) to.SetActive(false);
  map.Objects[&from] = &to;
  for (int i = 0; i < from.ComponentCount(); ++i) {
    const Component& c = from.ComponentAt(i);
    if (c.Type() == nullptr || !c.Type()->Create) {
      Log::Warning("{}: a component of an unregistered type is not copied", from.Path());
      continue;
    }
    Component* made = to.AddComponent(*c.Type());
    if (!c.Enabled()) made->SetEnabled(false);
    map.Components[&c] = made;
    map.Pairs.emplace_back(&c, made);
  }
  for (int i = 0; i < from.ChildCount(); ++i) CopyTree(from.Child(i), scene, &to, map);
  return to;
}

}  // namespace

Object& Clone(const Object& original, Object* parent) {
  Scene& scene = parent != nullptr ? parent->GetScene() : original.GetScene();
  World::Batch batch(scene.GetWorld());
  CloneMap map;
  Object& copy = CopyTree(original, scene, parent, map);
  // Runs only once the whole tree exists, because a field may refer to an object further down. If
  // a root's field names its own child, the child's copy is already in the map.
  for (const auto& [from, to] : map.Pairs) {
    for (const FieldInfo& field : from->Type()->Fields) {
      World::Guarded(&copy, "copying " + from->Type()->Name + "." + field.Name, [&] {
        Value v = field.Get(*from);
        map.Remap(v);
        field.Set(*to, v);
      });
    }
  }
  return copy;
}

// Only an exact type match is reused; a component of a derived type does not count. With several
// of the same type, the first one receives the values.
Component* CopyComponent(const Component& source, Object& destination) {
  const TypeInfo* type = source.Type();
  if (type == nullptr) return nullptr;
  Component* target = nullptr;
  for (int i = 0; i < destination.ComponentCount() && target == nullptr; ++i)
    if (destination.ComponentAt(i).Type() == type) target = &destination.ComponentAt(i);
  if (target == nullptr) target = destination.AddComponent(*type);
  if (target == nullptr) return nullptr;
  for (const FieldInfo& field : type->Fields)
    World::Guarded(&destination, "copying " + type->Name + "." + field.Name,
                   [&] { field.Set(*target, field.Get(source)); });
  return target;
}

}  // namespace ostov
