#pragma once
// Makes the effect components (particles, decals) known to content.

namespace ostov {

class TypeRegistry;

void RegisterEffects(TypeRegistry& registry);

}  // namespace ostov
