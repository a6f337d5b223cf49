#pragma once
// Row and column layouts, and clipped scroll views. A layout places its active children one
// after another; a scroll view clips its children to its own rectangle and moves its
// content by drags and the wheel. A drag in a scroll view is never a click.

#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace ostov {

enum class LayoutDirection { Column, Row };
enum class LayoutAlign { Start, Center, End };

class LayoutGroup : public Component {
 public:
  OSTOV_COMPONENT(LayoutGroup)
  LayoutDirection Direction = LayoutDirection::Column;
  float Spacing = 8;                       // reference units between children
  Vec4 Padding{0, 0, 0, 0};                // reference units: left, top, right, bottom
  LayoutAlign Align = LayoutAlign::Start;  // across the direction, for children that don't stretch
  bool StretchChildren = true;             // children fill the group across the direction
  bool FitContent = false;                 // the group grows or shrinks along the direction to hold them
  // In a stretching column, a child label that wraps stands as tall as its text, and a child made
  // of parts hung from its top stands as tall as its lowest part, its wrapping labels fitted so.
  bool FitText = false;

  // Places the children in a group of `size` (reference units) drawn at `scale` pixels to the
  // unit; returns the length they need along the direction.
  float Arrange(Vec2 size = Vec2(0), float scale = 1);
};

class ScrollView : public Component, public PointerHandler {
 public:
  OSTOV_COMPONENT(ScrollView)
  Handle<UiRect> Content;  // the moving child; its rectangle is the scrolled extent
  bool Horizontal = false;
  bool Vertical = true;
  float WheelStep = 60;         // reference units per wheel step
  float Deceleration = 0.135F;  // share of the fling speed left after a second, 0..1; 0: none
  // A vertical view whose content is shorter than its rectangle shrinks to the content from its
  // top, so that its frame never hangs empty below the last row.
  bool FitContent = false;

  // Reference units scrolled from the content's resting place, 0 .. its overhang.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset, _velocity = Vec2(0); }
  // Scrolls the least that brings `target` (a descendant of the content) fully into view.
  void ScrollIntoView(const Object& target);

  uint32_t PointerMask() const override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

  // How far the content reaches past the viewport (reference units), set by each layout.
  Vec2 Overhang() const { return _overhang; }
  bool Dragging() const { return _dragging; }

 protected:
  void Update() override;

 private:
  friend class UiSystem;
  void Clamp();
  float Scale() const;
  Vec2 _offset{0, 0};
  Vec2 _overhang{0, 0};
  Vec2 _velocity{0, 0};  // reference units per second
  bool _dragging = false;
};

}  // namespace ostov
