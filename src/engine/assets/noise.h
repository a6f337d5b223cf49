#pragma once
// Smooth noise for recipes: the same seed and point always give the same value, on every
// machine. Values lie in about -1..1.

#include <cstdint>

#include "engine/base/math.h"

namespace ostov {

// Gradient noise at `p`, repeating every `period` units along both axes when period > 0.
float GradientNoise(const Vec2& p, std::uint32_t seed, int period = 0);

struct FractalNoise {
  int octaves = 5;
  float lacunarity = 2;  // frequency step between octaves
  float gain = 0.5F;     // amplitude step between octaves
  std::uint32_t seed = 1;
  int period = 0;  // repeats every `period` units of the first octave (0: never)

  // Octaves summed, scaled back to about -1..1.
  float At(const Vec2& p) const;
  // Sharp crests where the noise crosses zero, 0..1: mountain ridges.
  float Ridged(const Vec2& p) const;
};

}  // namespace ostov
