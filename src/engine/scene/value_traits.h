/*
 * Maps C++ types to Value and back through one template, ValueTraits, with a specialization per
 * family of types. Type describes what a field takes, From converts a Value or throws, and To
 * wraps a C++ value. TypeOf, FromValue and ToValue are the entry points and strip const and
 * references before choosing the specialization. Containers and vectors convert their elements
 * through the elements' own traits, so a rule set for one type also holds inside lists.
 */
#pragma once
// Conversions between C++ types and Value, and the kind of value each type takes from content.

#include <any>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/value.h"

namespace ostov {

class Object;
class Component;

enum class ValueKind {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Vec4,
  Rotation,
  Color,
  Enum,
  Object,
  Component,
  Call,
  List,
  Payload
};

// What a field or parameter takes: its kind, the C++ type (enums, components, payloads) and, for a
// list, its element.
struct ValueType {
  // The defaults describe an opaque payload of no particular type.
  ValueKind Kind = ValueKind::Payload;
  std::type_index Cpp = typeid(void);
  // Null except for lists, where it may nest: std::vector<std::vector<int>> gives List, then List,
  // then Int. A pointer is needed because the struct cannot contain itself.
  std::shared_ptr<const ValueType> Element;
};

// Enum names by type, filled through TypeRegistry::AddEnum.
bool EnumFromName(std::type_index type, const std::string& name, int64_t& out);
std::string EnumName(std::type_index type, int64_t value);

// Declared here so the helpers can name it; the general definition near the end serves types that
// no specialization matches.
template <typename T>
struct ValueTraits;

template <typename T>
ValueType TypeOf() {
  // A parameter of type const std::string& therefore uses the traits of std::string.
  return ValueTraits<std::remove_cvref_t<T>>::Type();
}
template <typename T>
std::remove_cvref_t<T> FromValue(const Value& v) {
  return ValueTraits<std::remove_cvref_t<T>>::From(v);
}
template <typename T>
Value ToValue(const T& v) {
  return ValueTraits<std::remove_cvref_t<T>>::To(v);
}

// Being noreturn, it can end a From function that has no value left to return.
[[noreturn]] void ThrowWrongValue(const Value& v, const char* wanted);

namespace detail {
template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
// The target of a handle value, checked against T.
template <typename T>
T* Target(const Value& v) {
  // An empty value means no target and gives null, whereas a value of the wrong kind throws.
  if (v.Empty()) return nullptr;
  if (v.Is<Handle<Object>>()) {
    Object* o = v.As<Handle<Object>>().Get();
    if constexpr (std::is_same_v<T, Object>)
      return o;
    else
      return o != nullptr ? o->GetComponent<T>() : nullptr;  // the object's first T
  }
  if (v.Is<Handle<Component>>()) {
    Component* c = v.As<Handle<Component>>().Get();
    // A handle whose target is gone gives null rather than a type error, so this test comes before
    // the cast.
    if (c == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
      ThrowWrongValue(v, "object");
    } else {
      // A dynamic_cast because T may be an interface that the component implements beside its base
      // class.
      T* t = dynamic_cast<T*>(c);
      if (t == nullptr) ThrowWrongValue(v, typeid(T).name());
      return t;
    }
  }
  if (v.Is<std::any>()) {
    // any_cast matches the exact type only: a payload holding a pointer to a class derived from T
    // is not accepted as T*.
    if (const auto* h = std::any_cast<Handle<T>>(&v.As<std::any>())) return h->Get();
    if (const auto* p = std::any_cast<T*>(&v.As<std::any>())) return *p;
  }
  ThrowWrongValue(v, "object or component");
}
}  // namespace detail

template <>
struct ValueTraits<bool> {
  static ValueType Type() { return {ValueKind::Bool, typeid(bool), nullptr}; }
  static bool From(const Value& v) {
    if (v.Is<bool>()) return v.As<bool>();
    // Integers count as true unless zero, but a floating-point 1.0 is refused.
    if (v.Is<int64_t>()) return v.As<int64_t>() != 0;
    ThrowWrongValue(v, "true or false");
  }
  static Value To(bool v) { return Value(v); }
};

template <>
struct ValueTraits<std::string> {
  static ValueType Type() { return {ValueKind::String, typeid(std::string), nullptr}; }
  static std::string From(const Value& v) {
    if (v.Is<std::string>()) return v.As<std::string>();
    // Empty reads as empty text; numbers are not turned into text.
    if (v.Empty()) return {};
    ThrowWrongValue(v, "text");
  }
  static Value To(const std::string& v) { return Value(v); }
};

template <typename T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct ValueTraits<T> {
  static ValueType Type() { return {std::is_integral_v<T> ? ValueKind::Int : ValueKind::Float, typeid(T), nullptr}; }
  static T From(const Value& v) {
    double d = 0;
    // Integers skip the double step below, which would round large 64-bit values.
    if (v.Is<int64_t>()) return static_cast<T>(v.As<int64_t>());
    if (!v.Number(d)) ThrowWrongValue(v, "number");
    if constexpr (std::is_integral_v<T>) {
      // For an integer type 2.0 reads as 2 while 2.5 throws. NaN throws as well, since it never
      // equals itself.
      if (d != std::floor(d)) ThrowWrongValue(v, "whole number");
    }
    return static_cast<T>(d);
  }
  static Value To(T v) {
    if constexpr (std::is_integral_v<T>)
      return Value(static_cast<int64_t>(v));
    else
      return Value(static_cast<double>(v));
  }
};

template <typename T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
  static ValueType Type() { return {ValueKind::Enum, typeid(T), nullptr}; }
  static T From(const Value& v) {
    // An integer is cast directly; only text goes through the registered names.
    if (v.Is<int64_t>()) return static_cast<T>(v.As<int64_t>());
    if (v.Is<std::string>()) {
      int64_t out = 0;
      if (!EnumFromName(typeid(T), v.As<std::string>(), out))
        throw std::invalid_argument("unknown value \"" + v.As<std::string>() + "\"");
      return static_cast<T>(out);
    }
    ThrowWrongValue(v, "name");
  }
  // Writes the name, not the number, so reading the result back depends on the enum's names being
  // registered.
  static Value To(T v) { return Value(EnumName(typeid(T), static_cast<int64_t>(v))); }
};

// Vectors, rotations and colours read from their own kind, or from a list of numbers.
template <typename V>
requires(std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>) struct ValueTraits<V> {
  static constexpr int N = V::length();
  static ValueType Type() {
    return {N == 2 ? ValueKind::Vec2 : N == 3 ? ValueKind::Vec3 : ValueKind::Vec4, typeid(V), nullptr};
  }
  static V From(const Value& v) {
    if (v.Is<V>()) return v.As<V>();
    // The length must match exactly: a list of 1 and 2.5 reads as a Vec2, but not as a Vec3.
    // Elements go through the float traits, so integers are accepted and text throws.
    if (v.Is<Value::List>() && v.As<Value::List>().size() == static_cast<size_t>(N)) {
      V out;
      for (int i = 0; i < N; ++i) out[i] = ValueTraits<float>::From(v.As<Value::List>()[static_cast<size_t>(i)]);
      return out;
    }
    ThrowWrongValue(v, N == 2 ? "2-vector" : N == 3 ? "3-vector" : "4-vector");
  }
  static Value To(const V& v) { return Value(v); }
};

template <>
struct ValueTraits<Quat> {
  static ValueType Type() { return {ValueKind::Rotation, typeid(Quat), nullptr}; }
  // From a rotation, or from Euler angles in degrees.
  static Quat From(const Value& v) {
    if (v.Is<Quat>()) return v.As<Quat>();
    // The Vec3 traits also accept a list, so the three numbers 0, 90, 0 work as angles. Other
    // input throws an error that asks for a 3-vector.
    return QuatFromEuler(ValueTraits<Vec3>::From(v));
  }
  static Value To(const Quat& v) { return Value(v); }
};

template <>
struct ValueTraits<Color> {
  static ValueType Type() { return {ValueKind::Color, typeid(Color), nullptr}; }
  static Color From(const Value& v) {
    if (v.Is<Color>()) return v.As<Color>();
    if (v.Is<Value::List>() && (v.As<Value::List>().size() == 3 || v.As<Value::List>().size() == 4)) {
      const auto& l = v.As<Value::List>();
      // Three numbers leave alpha at 1, so 1, 0, 0 gives an opaque red.
      return Color{ValueTraits<float>::From(l[0]), ValueTraits<float>::From(l[1]), ValueTraits<float>::From(l[2]),
                   l.size() == 4 ? ValueTraits<float>::From(l[3]) : 1.0F};
    }
    ThrowWrongValue(v, "colour");
  }
  static Value To(const Color& v) { return Value(v); }
};

// Handles and pointers to objects, components and interfaces.
template <typename T>
struct ValueTraits<Handle<T>> {
  static ValueType Type() {
    return {std::is_same_v<T, Object> ? ValueKind::Object : ValueKind::Component, typeid(T), nullptr};
  }
  // A null target gives a handle to nothing, so an empty value clears a handle field.
  static Handle<T> From(const Value& v) { return Handle<T>(detail::Target<T>(v)); }
  static Value To(const Handle<T>& v) {
    if constexpr (std::is_same_v<T, Object>)
      return Value(v);
    else
      return Value(Handle<Component>(dynamic_cast<Component*>(v.Get())));
  }
};

template <typename T>
requires std::is_polymorphic_v<T>
struct ValueTraits<T*> {
  static ValueType Type() { return ValueTraits<Handle<T>>::Type(); }
  static T* From(const Value& v) { return detail::Target<T>(v); }
  static Value To(T* v) { return ValueTraits<Handle<T>>::To(Handle<T>(v)); }
};

template <typename T>
struct ValueTraits<std::vector<T>> {
  static ValueType Type() {
    // Builds the element description recursively, down to a type that is not a list.
    return {ValueKind::List, typeid(std::vector<T>), std::make_shared<const ValueType>(TypeOf<T>())};
  }
  static std::vector<T> From(const Value& v) {
    std::vector<T> out;
    if (v.Empty()) return out;
    // The payload must hold exactly std::vector<T>; anything else throws std::bad_any_cast instead
    // of going through ThrowWrongValue.
    if (v.Is<std::any>()) return std::any_cast<std::vector<T>>(v.As<std::any>());
    if (!v.Is<Value::List>()) ThrowWrongValue(v, "list");
    // One element that cannot be converted throws for the whole list. Integer 1 and number 2.0
    // read into std::vector<int> as 1 and 2.
    for (const Value& e : v.As<Value::List>()) out.push_back(ValueTraits<T>::From(e));
    return out;
  }
  static Value To(const std::vector<T>& v) {
    Value::List out;
    for (const T& e : v) out.push_back(ValueTraits<T>::To(e));
    return Value(std::move(out));
  }
};

// Anything else is an opaque payload that content cannot write.
template <typename T>
struct ValueTraits {
  static ValueType Type() { return {ValueKind::Payload, typeid(T), nullptr}; }
  static T From(const Value& v) {
    if (v.Is<std::any>())
      if (const T* t = std::any_cast<T>(&v.As<std::any>())) return *t;
    ThrowWrongValue(v, typeid(T).name());
  }
  // std::any needs a copyable T, and so does sending one this way.
  static Value To(const T& v) { return Value::Payload(std::any(v)); }
};

// Lets a receiver take a Value whatever it holds. The general template would wrap it as a payload
// inside another Value and refuse plain values on reading.
template <>
struct ValueTraits<Value> {
  static ValueType Type() { return {ValueKind::Payload, typeid(Value), nullptr}; }
  static Value From(const Value& v) { return v; }
  static Value To(const Value& v) { return v; }
};

}  // namespace ostov
