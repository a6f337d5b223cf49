#pragma once
// A value that content, messages and bound calls pass around: a field's value read from a
// scene file, a button's argument, a message's payload. Anything else a C++ caller sends
// travels as an opaque payload and reaches receivers that take exactly that type.

#include <any>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace ostov {

class Object;
class Component;

class Value {
 public:
  using List = std::vector<Value>;
  using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Vec3, Vec4, Quat, Color,
                               Handle<Object>, Handle<Component>, List, std::any>;

  Value() = default;
  Value(bool v) : _data(v) {}
  Value(int v) : _data(int64_t{v}) {}
  Value(int64_t v) : _data(v) {}
  Value(float v) : _data(double{v}) {}
  Value(double v) : _data(v) {}
  Value(const char* v) : _data(std::string(v)) {}
  Value(std::string v) : _data(std::move(v)) {}
  Value(const Vec2& v) : _data(v) {}
  Value(const Vec3& v) : _data(v) {}
  Value(const Vec4& v) : _data(v) {}
  Value(const Quat& v) : _data(v) {}
  Value(const Color& v) : _data(v) {}
  Value(Handle<Object> v) : _data(std::move(v)) {}
  Value(Handle<Component> v) : _data(std::move(v)) {}
  Value(List v) : _data(std::move(v)) {}
  // Any other type: an opaque payload.
  static Value Payload(std::any v) {
    Value out;
    out._data = std::move(v);
    return out;
  }

  bool Empty() const { return std::holds_alternative<std::monostate>(_data); }
  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(_data);
  }
  template <typename T>
  const T& As() const {
    return std::get<T>(_data);
  }
  const Storage& Data() const { return _data; }
  Storage& Data() { return _data; }

  // Numbers of either kind read as a double; false for anything else.
  bool Number(double& out) const;
  // A short description for error texts: "int 3", "text \"Ok\"", "list of 2".
  std::string Describe() const;

 private:
  Storage _data;
};

}  // namespace ostov
