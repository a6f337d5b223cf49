/*
 * Copies the registered fields of a component onto another object, reusing a component of the same
 * class there or adding one.
 */
#include "core/scenes/find_interfaces.h"

#include <typeinfo>

#include "engine/scene/registry.h"

namespace talvorek {

ostov::Component* ComponentHelper::CopyComponent(const ostov::Component& source, ostov::Object& destination) {
  const ostov::TypeInfo* type = source.Type();
  if (type == nullptr) return nullptr;
  ostov::Component* target = nullptr;
  for (int i = 0; i < destination.ComponentCount() && target == nullptr; ++i) {
    ostov::Component& candidate = destination.ComponentAt(i);
    // Compares exact runtime classes, so a component of a derived class is not taken as the
    // target.
    if (typeid(candidate) == typeid(source)) target = &candidate;
  }
  if (target == nullptr) target = destination.AddComponent(*type);
  if (target == nullptr) return nullptr;
  for (const auto& field : type->Fields) {
    // The object's own name stays its own.
    if (field.Name == "name") continue;
    // A field without both a getter and a setter is skipped.
    if (field.Get && field.Set) field.Set(*target, field.Get(source));
  }
  return target;
}

}  // namespace talvorek
