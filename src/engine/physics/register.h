#pragma once
// Makes the physics components known to content.

namespace ostov {

class TypeRegistry;

void RegisterPhysics(TypeRegistry& registry);

}  // namespace ostov
