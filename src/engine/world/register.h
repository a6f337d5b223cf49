#pragma once

namespace ostov {

class TypeRegistry;

// The landscape's components: terrain and its shaping, plants, sky, wind and cloth.
void RegisterWorld(TypeRegistry& registry);
// Mesh colliders without a mesh of their own take the mesh their object draws.
void UseDrawnMeshesForColliders();

}  // namespace ostov
