#pragma once
// The pictures and materials effects draw with when content gives none of their own.

#include <memory>

#include "engine/assets/image.h"

namespace ostov {

class Material;

// A soft white dot, bright at its centre and clear at its rim.
Image MakeSoftDot(int size);
// Bullet holes in a grid of cells (AtlasColumns × AtlasRows of a decal set's default):
// dark holes with a torn, lighter rim, each cell a little different.
Image MakeBulletHoleAtlas(int cellSize, int columns, int rows);

// Shared defaults, made once.
std::shared_ptr<Material> DefaultParticleMaterial();
std::shared_ptr<Material> DefaultDecalMaterial();

}  // namespace ostov
