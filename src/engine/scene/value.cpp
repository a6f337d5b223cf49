/*
 * Reads numbers out of a Value and words its content for error texts, both by the exact type held
 * in the variant.
 */
#include "engine/scene/value.h"

#include <fmt/format.h>

namespace ostov {

// Leaves out untouched when it returns false. A bool is not a number here, and an integer beyond
// 2^53 may be rounded.
bool Value::Number(double& out) const {
  if (const auto* i = std::get_if<int64_t>(&_data)) {
    out = static_cast<double>(*i);
    return true;
  }
  if (const auto* d = std::get_if<double>(&_data)) {
    out = *d;
    return true;
  }
  return false;
}

std::string Value::Describe() const {
  // An alternative without its own overload may still compile by converting to std::any, and would
  // then be described as a payload, so add an overload along with each new alternative.
  struct Visitor {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int64_t v) const { return fmt::format("int {}", v); }
    std::string operator()(double v) const { return fmt::format("number {}", v); }
    std::string operator()(const std::string& v) const { return fmt::format("text \"{}\"", v); }
    std::string operator()(const Vec2&) const { return "2-vector"; }
    std::string operator()(const Vec3&) const { return "3-vector"; }
    std::string operator()(const Vec4&) const { return "4-vector"; }
    std::string operator()(const Quat&) const { return "rotation"; }
    std::string operator()(const Color&) const { return "colour"; }
    std::string operator()(const Handle<Object>&) const { return "object"; }
    std::string operator()(const Handle<Component>&) const { return "component"; }
    // Gives only the element count, so nested lists are not expanded.
    std::string operator()(const List& v) const { return fmt::format("list of {}", v.size()); }
    std::string operator()(const std::any& v) const { return fmt::format("payload {}", v.type().name()); }
  };
  return std::visit(Visitor{}, _data);
}

}  // namespace ostov
