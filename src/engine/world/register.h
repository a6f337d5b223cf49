#pragma once

namespace ostov {

class TypeRegistry;

// The landscape's components: terrain and its shaping, plants, sky, wind and cloth.
void RegisterWorld(TypeRegistry& registry);

}  // namespace ostov
