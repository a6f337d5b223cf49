/*
 * Reads heights, normals and slopes from a square grid of samples. Point queries all go through
 * HeightAt, so normals and slopes follow the same triangles as heights; SampleNormal reads
 * neighbouring samples directly.
 */
#include "engine/world/heightmap.h"

#include <algorithm>
#include <cmath>

namespace ostov {

Heightmap::Heightmap(int samples, float spacing)
    : _samples(std::max(samples, 2)), _spacing(std::max(spacing, 1e-3F)), _heights(std::size_t(_samples * _samples)) {}

float Heightmap::Clamped(int x, int z) const {
  return At(std::clamp(x, 0, _samples - 1), std::clamp(z, 0, _samples - 1));
}

float Heightmap::HeightAt(float x, float z) const {
  // A default-made grid holds no samples to read.
  if (_samples < 2) return 0;
  const float last = float(_samples - 1);
  const float gx = std::clamp(x / _spacing, 0.0F, last);
  const float gz = std::clamp(z / _spacing, 0.0F, last);
  // Stopping at the last cell keeps ix + 1 inside the grid: with 5 samples, gx = 4 gives ix = 3
  // and fx = 1.
  const int ix = std::min(int(gx), _samples - 2);
  const int iz = std::min(int(gz), _samples - 2);
  const float fx = gx - float(ix);
  const float fz = gz - float(iz);
  const float h00 = At(ix, iz);
  const float h10 = At(ix + 1, iz);
  const float h01 = At(ix, iz + 1);
  const float h11 = At(ix + 1, iz + 1);
  // Below the diagonal from (1, 0) to (0, 1) the triangle (0,0) (1,0) (0,1); above it (1,1) (0,1) (1,0).
  if (fx + fz <= 1) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
  // Measured back from h11: at fx = 1, fz = 0.5 this is halfway between h11 and h10.
  return h11 + (h01 - h11) * (1 - fx) + (h10 - h11) * (1 - fz);
}

Vec3 Heightmap::SampleNormal(int x, int z) const {
  const float dx = Clamped(x + 1, z) - Clamped(x - 1, z);
  const float dz = Clamped(x, z + 1) - Clamped(x, z - 1);
  return glm::normalize(Vec3(-dx, 2 * _spacing, -dz));
}

Vec3 Heightmap::NormalAt(float x, float z) const {
  const float e = _spacing;
  const float dx = HeightAt(x + e, z) - HeightAt(x - e, z);
  const float dz = HeightAt(x, z + e) - HeightAt(x, z - e);
  return glm::normalize(Vec3(-dx, 2 * e, -dz));
}

float Heightmap::SlopeAt(float x, float z) const {
  // Rounding can push y past 1, where acos gives NaN.
  return std::acos(std::clamp(NormalAt(x, z).y, -1.0F, 1.0F)) * kRadToDeg;
}

}  // namespace ostov
