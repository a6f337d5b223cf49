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
  Value(bool v) : data_(v) {}
  Value(int v) : data_(int64_t{v}) {}
  Value(int64_t v) : data_(v) {}
  Value(float v) : data_(double{v}) {}
  Value(double v) : data_(v) {}
  Value(const char* v) : data_(std::string(v)) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(const Vec2& v) : data_(v) {}
  Value(const Vec3& v) : data_(v) {}
  Value(const Vec4& v) : data_(v) {}
  Value(const Quat& v) : data_(v) {}
  Value(const Color& v) : data_(v) {}
  Value(Handle<Object> v) : data_(std::move(v)) {}
  Value(Handle<Component> v) : data_(std::move(v)) {}
  Value(List v) : data_(std::move(v)) {}
  // Any other type: an opaque payload.
  static Value Payload(std::any v) {
    Value out;
    out.data_ = std::move(v);
    return out;
  }

  bool Empty() const { return std::holds_alternative<std::monostate>(data_); }
  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(data_);
  }
  template <typename T>
  const T& As() const {
    return std::get<T>(data_);
  }
  const Storage& Data() const { return data_; }
  Storage& Data() { return data_; }

  // Numbers of either kind read as a double; false for anything else.
  bool Number(double& out) const;
  // A short description for error texts: "int 3", "text \"Ok\"", "list of 2".
  std::string Describe() const;

 private:
  Storage data_;
};

}  // namespace ostov
