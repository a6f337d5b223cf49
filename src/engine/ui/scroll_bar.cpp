/*
 * Draws a scroll thumb afresh on each paint from the parent's ScrollView and UiRect, keeping no
 * scroll state of its own.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace ostov {

OSTOV_DESCRIBE(ScrollBar) {
  DescribeGraphic(type);
  type.Field("MinLength", &ScrollBar::MinLength);
}

void ScrollBar::Paint(Painter& painter, const Rect& screen, float scale) {
  const Object* parent = GetObject().Parent();
  const ScrollView* view = parent != nullptr ? parent->GetComponent<ScrollView>() : nullptr;
  const UiRect* viewport = parent != nullptr ? parent->GetComponent<UiRect>() : nullptr;
  if (view == nullptr || viewport == nullptr) return;
  const bool vertical = view->Vertical;
  const int along = vertical ? 1 : 0;
  const float overhang = view->Overhang()[along] * scale;  // px
  // Also keeps zero out of the division by overhang below.
  if (overhang < 1) return;
  const float seen = vertical ? viewport->ScreenRect().h : viewport->ScreenRect().w;
  const float track = vertical ? screen.h : screen.w;
  if (seen <= 0 || track <= 0) return;
  // With track 300, seen 300 and overhang 100 the thumb is 225 long. The inner min keeps the lower
  // bound from passing the upper one on a track shorter than MinLength, which std::clamp does not
  // allow.
  const float length = std::clamp(track * seen / (seen + overhang), std::min(MinLength * scale, track), track);
  // An offset outside the range leaves the thumb at an end of the track.
  const float share = std::clamp(view->Offset()[along] * scale / overhang, 0.0F, 1.0F);
  const float start = (track - length) * share;
  const Rect thumb = vertical ? Rect{screen.x, screen.y + start, screen.w, length}
                              : Rect{screen.x + start, screen.y, length, screen.h};
  const float thickness = vertical ? screen.w : screen.h;
  painter.FillRect(thumb, Resolved(ostov::Color{1, 1, 1, 0.35F}), thickness * 0.5F);
}

}  // namespace ostov
