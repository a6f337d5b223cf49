#pragma once
// A colour with straight (not premultiplied) alpha, components 0..1 as displayed (above 1 for
// HDR light). Content, the scene's values, 2D drawing and the renderer all share it.

#include <cstdint>

#include "engine/base/math.h"

namespace ostov {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  // 0xRRGGBB or, with `alpha`, any opacity.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.0F, float((rgb >> 8) & 0xFF) / 255.0F, float(rgb & 0xFF) / 255.0F, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace ostov
