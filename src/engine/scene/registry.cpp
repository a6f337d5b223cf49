/*
 * Stores component descriptions and enum names in one process-wide registry, and uses them to call
 * component methods by text. The name map owns each description and the type map points at the
 * same one, so an entry must stay in both or neither. CallMethod goes from a component's type to
 * the method's entry and runs it under World::Guarded; SendMessage repeats that over an object's
 * components.
 */
#include "engine/scene/registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo& f : Fields)
    if (f.Name == name) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const MethodInfo& m : Methods)
    if (m.Name == name) return &m;
  return nullptr;
}

TypeRegistry& TypeRegistry::Shared() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
  auto byType = _byType.find(info->Cpp);
  if (byType != _byType.end()) return *byType->second;  // registered before: the first description holds
  // A different C++ type under a taken name throws here, before either map has changed.
  if (_byName.count(info->Name) != 0) throw std::logic_error("two component types registered as " + info->Name);
  const TypeInfo& out = *info;
  // The plain pointer must be stored first, because the next line moves ownership out of info.
  _byType[info->Cpp] = info.get();
  _byName[info->Name] = std::move(info);
  return out;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it != _byName.end() ? it->second.get() : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it != _byType.end() ? it->second : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : _byName) out.push_back(info.get());
  return out;
}

void TypeRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, int64_t>> names) {
  _enums[type] = std::move(names);
}

const std::vector<std::pair<std::string, int64_t>>* TypeRegistry::EnumNames(std::type_index type) const {
  auto it = _enums.find(type);
  return it != _enums.end() ? &it->second : nullptr;
}

bool EnumFromName(std::type_index type, const std::string& name, int64_t& out) {
  const auto* names = TypeRegistry::Shared().EnumNames(type);
  if (names == nullptr) return false;
  for (const auto& [n, v] : *names)
    if (n == name) {
      out = v;
      return true;
    }
  return false;
}

// When two names share a value, the first listed wins. A value without a name comes back as
// digits, so 7 gives "7".
std::string EnumName(std::type_index type, int64_t value) {
  if (const auto* names = TypeRegistry::Shared().EnumNames(type))
    for (const auto& [n, v] : *names)
      if (v == value) return n;
  return std::to_string(value);
}

void ThrowWrongValue(const Value& v, const char* wanted) {
  throw std::invalid_argument(std::string("expected ") + wanted + ", got " + v.Describe());
}

namespace {
std::vector<const MemberName*>& DeclaredNames() {
  // A local static is built on first use, so it exists for any namespace-scope MemberName,
  // whatever order the source files initialise in, and outlives them all.
  static std::vector<const MemberName*> names;
  return names;
}
}  // namespace

MemberName::MemberName(const char* name, const char* owner, std::source_location where)
    : _name(name), _owner(owner), _where(where) {
  DeclaredNames().push_back(this);
}

MemberName::~MemberName() { std::erase(DeclaredNames(), this); }

std::vector<const MemberName*> MemberName::All() { return DeclaredNames(); }

bool CallMethod(Component& component, std::string_view method, std::span<const Value> args) {
  const TypeInfo* type = component.Type();
  const MethodInfo* m = type != nullptr ? type->FindMethod(method) : nullptr;
  if (m == nullptr) return false;
  World::Guarded(&component.GetObject(), type->Name + "." + std::string(method), [&] { m->Call(component, args); });
  return true;
}

void SendMessage(Object& object, std::string_view method, const Value& argument) {
  if (!object.ActiveInHierarchy() || object.Destroying()) return;
  // Handles are gathered before any call because a method may add or destroy components: one
  // destroyed before its turn is skipped, and one added meanwhile gets no message.
  std::vector<Handle<Component>> receivers;
  for (int i = 0; i < object.ComponentCount(); ++i) receivers.emplace_back(&object.ComponentAt(i));
  // An empty argument is passed as no argument, so the method's parameters take their defaults.
  const std::span<const Value> args(&argument, argument.Empty() ? 0 : 1);
  for (const auto& h : receivers)
    if (Component* c = h.Get()) CallMethod(*c, method, args);
}

}  // namespace ostov
