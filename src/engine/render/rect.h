#pragma once
// Screen geometry shared by 2D drawing and the interface: rectangles and affine transforms.
// The origin is at the top-left corner and y grows downward.

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace ostov {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + w, y + h}; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Center() const { return {x + w * 0.5F, y + h * 0.5F}; }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  // The common part; zero size when they do not overlap.
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
  }
  Rect Scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
  Rect Inset(float l, float t, float r, float b) const { return {x + l, y + t, w - l - r, h - t - b}; }
  bool operator==(const Rect&) const = default;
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
