#pragma once
// Rectangles and anchored placement. Interface space has its origin at the top-left corner
// and y growing downward; a screen is laid out in reference units (1280 x 720 by default)
// and drawn at its own pixel size.

#include <algorithm>

#include "engine/base/math.h"

namespace ostov {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + w, y + h}; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Center() const { return {x + w * 0.5F, y + h * 0.5F}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
  }
  Rect Scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
  Rect Inset(float l, float t, float r, float b) const { return {x + l, y + t, w - l - r, h - t - b}; }
  bool operator==(const Rect&) const = default;
};

// Where a widget sits in its parent. The anchors are fractions of the parent (0,0 top-left,
// 1,1 bottom-right); when the two coincide the widget keeps `Size`, when they differ it
// stretches with the parent and `Size` is added to the stretched span (negative: an inset).
struct Anchoring {
  Vec2 AnchorMin{0.5F, 0.5F};  // 0..1 of the parent
  Vec2 AnchorMax{0.5F, 0.5F};  // 0..1 of the parent
  Vec2 Pivot{0.5F, 0.5F};      // 0..1 of the widget: the point that Position places
  Vec2 Position{0, 0};         // reference units from the anchors' pivot point
  Vec2 Size{100, 100};         // reference units

  Rect Resolve(const Rect& parent) const {
    const Vec2 lo = parent.Min() + AnchorMin * parent.Size();
    const Vec2 hi = parent.Min() + AnchorMax * parent.Size();
    const Vec2 size = (hi - lo) + Size;
    const Vec2 pivotAt = lo + Pivot * (hi - lo) + Position;
    const Vec2 corner = pivotAt - Pivot * size;
    return {corner.x, corner.y, size.x, size.y};
  }
};

// Reference units to pixels: the whole reference rectangle always fits the screen, and the
// spare room on a wider (20:9) or squarer (4:3) screen goes to the anchors.
inline float CanvasScale(Vec2 screenPixels, Vec2 reference) {
  if (reference.x <= 0 || reference.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) return 1;
  return std::min(screenPixels.x / reference.x, screenPixels.y / reference.y);
}

}  // namespace ostov
