#pragma once
// The thumb of a scrolled list: put it beside the content under the ScrollView's object, after
// the content so that it draws on top. It shows how much of the list is in view and where, and
// only while the list has more than fits.

#include "engine/ui/widget.h"

namespace ostov {

class ScrollBar : public Graphic {
 public:
  OSTOV_COMPONENT(ScrollBar)
  float MinLength = 32;  // reference units: the shortest thumb

  ScrollBar() { RaycastTarget = false; }
  void Paint(Painter& painter, const Rect& screen, float scale) override;
};

}  // namespace ostov
