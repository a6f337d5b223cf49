#pragma once
// A call that content binds to an event: a button's click, a timeline signal, an animation
// event. It names an object, optionally one component type on it, a method and its arguments,
// and goes through the same registry as every other call by name.

#include <span>
#include <string>
#include <vector>

#include "engine/scene/value_traits.h"

namespace ostov {

struct BoundCall {
  Handle<Object> Target;
  std::string Component;  // a registered type name (derived types count); empty: every component
  std::string Method;
  std::vector<Value> Arguments;  // when empty, the event's own values are passed instead

  // Calls the method on the target's components that have it; false when none did (or the
  // target is gone). `eventArguments` are what the event carries (a slider's value, a toggle's state).
  bool Invoke(std::span<const Value> eventArguments = {}) const;
};

template <>
struct ValueTraits<BoundCall> {
  static ValueType Type() { return {ValueKind::Call, typeid(BoundCall), nullptr}; }
  static BoundCall From(const Value& v) {
    if (v.Is<std::any>())
      if (const auto* c = std::any_cast<BoundCall>(&v.As<std::any>())) return *c;
    ThrowWrongValue(v, "call");
  }
  static Value To(const BoundCall& v) { return Value::Payload(v); }
};

// Calls every bound call in order.
void InvokeAll(const std::vector<BoundCall>& calls, std::span<const Value> eventArguments = {});

}  // namespace ostov
