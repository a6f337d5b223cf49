#pragma once
// Screen geometry for 2D drawing: rectangles and affine transforms, in pixels, y down.

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace ostov {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  Vec2 Position() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom(); }
  // The common part; empty (zero size) when they do not overlap.
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(Right(), o.Right()), y1 = std::min(Bottom(), o.Bottom());
    return {x0, y0, std::max(x1 - x0, 0.0F), std::max(y1 - y0, 0.0F)};
  }
  Rect Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o) applies o first, then this.
  Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // How much lengths grow, on average over directions.
  float Scale() const { return std::sqrt(std::abs(a * d - b * c)); }
  bool IsAxisAligned() const { return b == 0 && c == 0; }

  static Transform2D Translation(const Vec2& by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Transform2D Scaling(const Vec2& by) { return {by.x, 0, 0, by.y, 0, 0}; }
  // Positive degrees turn clockwise on screen (y points down).
  static Transform2D Rotation(float degrees) {
    const float r = degrees * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Transform2D RotationAbout(float degrees, const Vec2& pivot) {
    return Translation(pivot) * Rotation(degrees) * Translation(-pivot);
  }
};

}  // namespace ostov
