#pragma once
// A square grid of ground heights and the one way it is read between samples: each cell is
// split along the diagonal from sample (x + 1, z) to (x, z + 1), as the collider and the drawn
// ground split it, so that a height read here is the height a ray hits and the eye sees.

#include <vector>

#include "engine/base/math.h"

namespace ostov {

class Heightmap {
 public:
  Heightmap() = default;
  // `samples` per side (at least 2), `spacing` metres between them; all heights zero.
  Heightmap(int samples, float spacing);

  int Samples() const { return _samples; }
  float Spacing() const { return _spacing; }
  // The length of a side, metres.
  float Size() const { return float(_samples - 1) * _spacing; }

  float& At(int x, int z) { return _heights[std::size_t(z * _samples + x)]; }
  float At(int x, int z) const { return _heights[std::size_t(z * _samples + x)]; }
  // The sample, clamped to the grid.
  float Clamped(int x, int z) const;
  const std::vector<float>& Heights() const { return _heights; }

  // Height at a point in the grid's own metres (corner (0, 0) at sample (0, 0)), clamped at
  // the edges, following the triangles of the cells.
  float HeightAt(float x, float z) const;
  // The up-facing normal of the ground at a point, from the neighbouring samples.
  Vec3 NormalAt(float x, float z) const;
  Vec3 SampleNormal(int x, int z) const;
  // Slope at a point, degrees from level.
  float SlopeAt(float x, float z) const;

 private:
  int _samples = 0;
  float _spacing = 1;
  std::vector<float> _heights;
};

}  // namespace ostov
