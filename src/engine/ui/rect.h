#pragma once
// Anchored placement (the rectangle itself is shared with 2D drawing). Interface space has its origin at the top-left
// corner and y growing downward; a screen is laid out in reference units (1280 x 720 by default) and drawn at its own
// pixel size.

#include <algorithm>

#include "engine/base/math.h"
#include "engine/render/rect.h"

namespace ostov {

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
