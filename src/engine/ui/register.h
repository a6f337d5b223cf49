#pragma once

namespace ostov {

class TypeRegistry;

// Registers the interface components and their enums.
void RegisterUi(TypeRegistry& registry);

}  // namespace ostov
