#pragma once
// The animation components and enums, described to the type registry.

namespace ostov {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& registry);

}  // namespace ostov
