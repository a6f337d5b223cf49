/*
 * Paints square pictures pixel by pixel from a few parameters, and multiplies one picture by
 * another. Each recipe turns a pixel's position into a pattern value, then uses it to mix or
 * choose between two colours. The noise and wood recipes draw on FractalNoise, while cloth takes
 * each thread's shade from a small hash of its own. No state is shared, so the same settings give
 * the same picture.
 */
#include "engine/assets/texture_recipes.h"

#include <algorithm>
#include <cmath>

namespace ostov {

namespace {

// Rises from 0 at `e0` to 1 at `e1`, level at both ends. The two edges must differ, since their
// distance is the divisor.
float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

// A number from 0 to 1 for thread `i` of a cloth.
float ThreadShade(std::uint32_t seed, int i) {
  std::uint32_t h = seed * 0x9E3779B9U ^ std::uint32_t(i) * 0x85EBCA6BU;
  h ^= h >> 15;
  h *= 0x2C1B3C6DU;
  h ^= h >> 12;
  return float(h & 0xFFFFU) / 65535.0F;
}

}  // namespace

Image NoiseTexture::Make() const {
  Image image(size, size);
  FractalNoise n = noise;
  // The noise's own `period` is replaced by the whole number of cells nearest to `cells`, at least
  // 1. The picture spans exactly that many units, so opposite edges match: 7.6 cells become 8.
  n.period = std::max(int(std::lround(cells)), 1);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p = Vec2(float(x) + 0.5F, float(y) + 0.5F) / float(size) * float(n.period);
      const float v = ridged ? n.Ridged(p) : n.At(p) * 0.5F + 0.5F;
      // Contrast stretches values away from the middle: at contrast 2, 0.6 becomes 0.7, and 0.8 is
      // clamped to 1.
      const float t = std::clamp((v - 0.5F) * contrast + 0.5F, 0.0F, 1.0F);
      image.SetFloat(x, y, glm::mix(low, high, t));
    }
  }
  return image;
}

Image CheckerImage(int size, int cells, const Vec4& a, const Vec4& b) {
  Image image(size, size);
  cells = std::max(cells, 1);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.SetFloat(x, y, ((x * cells / size + y * cells / size) % 2 == 0) ? a : b);
  return image;
}

Image StripesImage(int size, int count, const Vec4& a, const Vec4& b) {
  Image image(size, size);
  count = std::max(count, 1);
  // Whole-number division picks the band: with size 256 and count 4 there are 8 bands of 32 rows,
  // the even ones in `a`.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.SetFloat(x, y, (y * count * 2 / size) % 2 == 0 ? a : b);
  return image;
}

Image WoodImage(int size, const Vec4& early, const Vec4& late, std::uint32_t seed, float rings) {
  Image image(size, size);
  const FractalNoise warp{.octaves = 3, .seed = seed, .period = 4};
  const FractalNoise fibre{.octaves = 2, .seed = seed + 17, .period = 64};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p = Vec2(float(x), float(y)) / float(size);
      // The rings' centre lies left of the picture. Along the middle row the distance runs from
      // 0.4 to 1.4, so before the warp exactly `rings` rings are crossed.
      const float d = glm::length(p - Vec2(-0.4F, 0.5F)) + 0.08F * warp.At(p * 4.0F);
      const float ring = d * rings - std::floor(d * rings);
      // Each ring stays early wood for just over half its width, darkens or shifts toward `late`,
      // then drops back abruptly where the next begins.
      float t = SmoothStep(0.55F, 0.95F, ring);
      // Sixteen times more noise cells across than down draws the fibres out into streaks along
      // the y axis.
      t = std::clamp(t + 0.12F * fibre.At(Vec2(p.x * 64, p.y * 4)), 0.0F, 1.0F);
      image.SetFloat(x, y, glm::mix(early, late, t));
    }
  }
  return image;
}

Image WeaveTexture::Make() const {
  Image image(size, size);
  const int repeat = plain ? 2 : 3;
  // Rounds to the nearest whole repeat, at least one, so that the weave continues across the
  // picture's edges: for a twill, 25 threads become 24 and 26 become 27.
  const int n = std::max((threads + repeat / 2) / repeat, 1) * repeat;
  const float pi = 3.14159265F;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float tx = (float(x) + 0.5F) * float(n) / float(size);
      const float ty = (float(y) + 0.5F) * float(n) / float(size);
      const int i = int(tx), j = int(ty);
      const float fx = tx - float(i), fy = ty - float(j);
      // The warp lies on top over two crossings of every three; one row down, a step across.
      const int k = ((i - j) % repeat + repeat) % repeat;
      const bool warpOnTop = plain ? k == 0 : k != 0;
      const float across = warpOnTop ? fx : fy;  // across the thread on top
      const float along = warpOnTop ? fy : fx;
      const float round = 0.8F + 0.2F * std::sin(pi * across);
      const float bend = 0.9F + 0.1F * std::sin(pi * along);  // it dips to cross the next thread
      // The offset seed gives warp thread 3 and weft thread 3 separate shades. The factor stays
      // within 1 - shade to 1 + shade.
      const float own = 1 + shade * (2 * ThreadShade(seed + (warpOnTop ? 0U : 7919U), warpOnTop ? i : j) - 1);
      const Vec4 colour = warpOnTop ? warp : weft;
      image.SetFloat(x, y, Vec4(glm::clamp(Vec3(colour) * (round * bend * own), Vec3(0), Vec3(1)), colour.a));
    }
  }
  return image;
}

Image MultiplyImage(const Image& base, const Image& layer, const Vec2& repeat) {
  Image out = base;
  if (layer.Empty()) return out;
  for (int y = 0; y < base.Height(); ++y) {
    for (int x = 0; x < base.Width(); ++x) {
      // Pixel centres are scaled by the repeat: in a base 4 pixels wide with repeat 2, x = 2 gives
      // u = 1.25, a quarter of the way into the second copy.
      const float u = (float(x) + 0.5F) / float(base.Width()) * repeat.x;
      const float v = (float(y) + 0.5F) / float(base.Height()) * repeat.y;
      out.SetFloat(x, y, base.AtFloat(x, y) * layer.SampleRepeating(u, v));
    }
  }
  return out;
}

Image RingTarget::Make() const {
  Image image(size, size);
  const float half = float(size) * 0.5F;
  const float pixel = 1.0F / half;  // one pixel in units of the radius
  const float ringWidth = 1.0F / float(std::max(rings, 1));
  // Doubling turns a fraction of the width into one of the radius. A line is never thinner than
  // one pixel, so small targets keep their rings.
  const float line = std::max(lineWidth * 2, pixel);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float r = glm::length(Vec2(float(x) + 0.5F - half, float(y) + 0.5F - half)) / half;
      // Filled black disc out to the edge of the last black ring, smoothed over a pixel.
      const float blackEdge = float(blackRings) * ringWidth;
      const float inBlack = 1.0F - SmoothStep(blackEdge - pixel * 0.5F, blackEdge + pixel * 0.5F, r);
      // Distance to the nearest ring line.
      const float k = std::round(r / ringWidth);
      const float toLine = std::abs(r - k * ringWidth);
      // Ring 0 would put a dot at the centre, and numbers above `rings` would draw circles in the
      // corners, so neither gets a line.
      const float onLine = (k >= 1 && k <= float(rings))
                               ? 1.0F - SmoothStep(line * 0.5F - pixel * 0.5F, line * 0.5F + pixel * 0.5F, toLine)
                               : 0.0F;
      const float inside = 1.0F - SmoothStep(1.0F - pixel * 0.5F, 1.0F + pixel * 0.5F, r);
      Vec4 c = glm::mix(paper, ink, inBlack);
      // Lines are ink on paper and paper on ink.
      c = glm::mix(c, glm::mix(ink, paper, inBlack), onLine * inside);
      image.SetFloat(x, y, c);
    }
  }
  return image;
}

}  // namespace ostov
