/*
 * Hashes whole-number lattice points to directions and blends between them to get smooth
 * repeatable values. GradientNoise finds the cell round a point, folds its corners into the period
 * and blends the four contributions. FractalNoise layers that function in octaves, changing
 * frequency, amplitude and seed at each step. Nothing is kept between calls, so a result depends
 * on the arguments and fields alone.
 */
#include "engine/assets/noise.h"

#include <algorithm>
#include <cmath>

namespace ostov {

namespace {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9U;
  h ^= std::uint32_t(x) * 0x85EBCA6BU;
  h = (h ^ (h >> 13)) * 0xC2B2AE35U;
  h ^= std::uint32_t(y) * 0x27D4EB2FU;
  h = (h ^ (h >> 16)) * 0x85EBCA6BU;
  return h ^ (h >> 15);
}

Vec2 Gradient(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Sixteen directions round the circle, picked by the hash.
  static const float kAngles[16][2] = {{1, 0},  {0.92388F, 0.38268F},   {0.70711F, 0.70711F},   {0.38268F, 0.92388F},
                                       {0, 1},  {-0.38268F, 0.92388F},  {-0.70711F, 0.70711F},  {-0.92388F, 0.38268F},
                                       {-1, 0}, {-0.92388F, -0.38268F}, {-0.70711F, -0.70711F}, {-0.38268F, -0.92388F},
                                       {0, -1}, {0.38268F, -0.92388F},  {0.70711F, -0.70711F},  {0.92388F, -0.38268F}};
  const auto i = Hash(x, y, seed) & 15U;
  return {kAngles[i][0], kAngles[i][1]};
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

std::int32_t Wrap(std::int32_t v, int period) {
  if (period <= 0) return v;
  // The remainder takes the sign of `v`, so a negative one is lifted: with period 8, -1 gives 7
  // and 8 gives 0.
  const std::int32_t m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

float GradientNoise(const Vec2& p, std::uint32_t seed, int period) {
  // Rounding down, where a cast would round toward zero, keeps offsets in 0..1 for negative
  // points: -0.25 lies in cell -1 at 0.75.
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const auto x0 = std::int32_t(fx), y0 = std::int32_t(fy);
  const float tx = p.x - fx, ty = p.y - fy;
  auto corner = [&](std::int32_t dx, std::int32_t dy) {
    // Only the choice of gradient wraps. Offsets are measured from the true corner, so the last
    // cell meets the first without a jump.
    const Vec2 g = Gradient(Wrap(x0 + dx, period), Wrap(y0 + dy, period), seed);
    return g.x * (tx - float(dx)) + g.y * (ty - float(dy));
  };
  const float u = Fade(tx), v = Fade(ty);
  const float a = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
  const float b = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
  // Gradient noise peaks near 0.7; scale it out to about -1..1.
  return (a + (b - a) * v) * 1.4F;
}

float FractalNoise::At(const Vec2& p) const {
  float sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    // The period grows with the frequency: with period 8 and lacunarity 2 the octaves wrap at 8,
    // 16, 32, and the sum still repeats every 8 units of `p`.
    const int wrap = period > 0 ? int(std::lround(float(period) * frequency)) : 0;
    sum += GradientNoise(p * frequency, seed + std::uint32_t(i) * 101U, wrap) * amplitude;
    total += amplitude;
    amplitude *= gain;
    frequency *= lacunarity;
  }
  return total > 0 ? sum / total : 0;
}

float FractalNoise::Ridged(const Vec2& p) const {
  float sum = 0, amplitude = 1, total = 0, frequency = 1, weight = 1;
  for (int i = 0; i < octaves; ++i) {
    const int wrap = period > 0 ? int(std::lround(float(period) * frequency)) : 0;
    float n = 1.0F - std::abs(GradientNoise(p * frequency, seed + std::uint32_t(i) * 101U, wrap));
    n *= n;
    // Higher octaves show mostly on the crests, as erosion leaves them.
    n *= weight;
    // Noise of 0.5 gives n = 0.25 in the first octave, which halves the next one; from n = 0.5
    // upward it passes in full.
    weight = std::clamp(n * 2, 0.0F, 1.0F);
    sum += n * amplitude;
    total += amplitude;
    amplitude *= gain;
    frequency *= lacunarity;
  }
  return total > 0 ? sum / total : 0;
}

}  // namespace ostov
