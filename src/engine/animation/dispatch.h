#pragma once
// Calls by name that animation content makes: clip events and timeline signals.

#include <span>
#include <string_view>

#include "engine/scene/value.h"

namespace ostov {

class Object;

// Calls the method with the arguments on every component of the object whose registered type
// has it, in attachment order; false when none has it. An exception from a method is logged with
// the object's path and the others still run.
bool CallOnObject(Object& object, std::string_view method, std::span<const Value> arguments);

}  // namespace ostov
