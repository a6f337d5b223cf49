/*
 * Sizes and places the children of rows and columns, and keeps the scroll state of scroll views.
 * Arrange writes straight into the children's rectangles, with a running cursor along one axis and
 * padding or alignment across the other. In a scroll view, drags, the wheel, the fling in Update
 * and ScrollIntoView all change one offset and then clamp it to the overhang. Offsets are in
 * reference units but pointer deltas and screen rectangles are in pixels, hence the divisions by
 * the scale.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace ostov {

OSTOV_DESCRIBE(LayoutGroup) {
  type.Field("Direction", &LayoutGroup::Direction);
  type.Field("Spacing", &LayoutGroup::Spacing);
  type.Field("Padding", &LayoutGroup::Padding);
  type.Field("Align", &LayoutGroup::Align);
  type.Field("StretchChildren", &LayoutGroup::StretchChildren);
  type.Field("FitContent", &LayoutGroup::FitContent);
  type.Field("FitText", &LayoutGroup::FitText);
}

OSTOV_DESCRIBE(ScrollView) {
  type.Field("Content", &ScrollView::Content);
  type.Field("Horizontal", &ScrollView::Horizontal);
  type.Field("Vertical", &ScrollView::Vertical);
  type.Field("WheelStep", &ScrollView::WheelStep);
  type.Field("Deceleration", &ScrollView::Deceleration);
  type.Field("FitContent", &ScrollView::FitContent);
}

namespace {

Label* WrappingLabel(Object& o) {
  Label* text = o.GetComponent<Label>();
  return text != nullptr && text->Enabled() && text->Wrap ? text : nullptr;
}

// The height a child of a text-fitting column takes: a wrapping label's lines, or the lowest of
// its parts that hang from its top, a wrapping part of fixed width fitted to its lines first;
// nothing when it is neither.
float FittedHeight(Object& child, float width, float scale) {
  if (Label* text = WrappingLabel(child)) return text->PreferredSize(width, scale).y;
  float bottom = 0;
  for (int i = 0; i < child.ChildCount(); ++i) {
    Object& part = child.Child(i);
    UiRect* r = part.GetComponent<UiRect>();
    // With both anchors and the pivot at the top, Position.y is the part's top edge, so a part at
    // 10 that is 60 tall has its bottom at 70.
    if (r == nullptr || !part.ActiveSelf() || r->AnchorMin.y != 0 || r->AnchorMax.y != 0 || r->Pivot.y != 0) continue;
    // Size.x is the real width only when the horizontal anchors meet; on a stretched part it is a
    // difference from the parent's.
    if (Label* text = WrappingLabel(part); text != nullptr && r->AnchorMin.x == r->AnchorMax.x)
      r->Size.y = text->PreferredSize(r->Size.x, scale).y;
    bottom = std::max(bottom, r->Position.y + r->Size.y);
  }
  return bottom;
}

}  // namespace

// In a column with padding 10 above and below, spacing 8 and children 30 and 40 tall, the children
// land at 10 and 48, and 98 is returned. Inactive children take neither room nor spacing.
float LayoutGroup::Arrange(Vec2 size, float scale) {
  const bool column = Direction == LayoutDirection::Column;
  const int along = column ? 1 : 0;
  const int across = column ? 0 : 1;
  const float startPad = column ? Padding.y : Padding.x;
  const float endPad = column ? Padding.w : Padding.z;
  const float acrossStart = column ? Padding.x : Padding.y;
  const float acrossEnd = column ? Padding.z : Padding.w;
  float cursor = startPad;
  bool first = true;
  Object& me = GetObject();
  for (int i = 0; i < me.ChildCount(); ++i) {
    Object& child = me.Child(i);
    UiRect* r = child.GetComponent<UiRect>();
    if (r == nullptr || !child.ActiveSelf()) continue;
    if (!first) cursor += Spacing;
    first = false;
    // Children hang from the group's start corner along the direction.
    r->AnchorMin[along] = r->AnchorMax[along] = 0;
    r->Pivot[along] = 0;
    r->Position[along] = cursor;
    if (StretchChildren) {
      r->AnchorMin[across] = 0;
      r->AnchorMax[across] = 1;
      r->Pivot[across] = 0;
      // On a stretched axis the size is relative to the anchor span: paddings of 10 and 20 in a
      // group 300 wide give -30, a child 270 wide that starts at 10.
      r->Size[across] = -(acrossStart + acrossEnd);
      r->Position[across] = acrossStart;
      const float width = size.x - acrossStart - acrossEnd;
      // The height must be set before the cursor moves on by it. A result of zero leaves the
      // child's own height, and the default group size of zero turns fitting off.
      if (FitText && column && width > 0)
        if (const float height = FittedHeight(child, width, scale); height > 0) r->Size.y = height;
    } else {
      const float a = Align == LayoutAlign::Start ? 0.0F : Align == LayoutAlign::Center ? 0.5F : 1.0F;
      r->AnchorMin[across] = r->AnchorMax[across] = a;
      r->Pivot[across] = a;
      r->Position[across] = a == 0 ? acrossStart : a == 1 ? -acrossEnd : (acrossStart - acrossEnd) * 0.5F;
    }
    cursor += r->Size[along];
  }
  const float needed = cursor + endPad;
  if (FitContent) {
    if (UiRect* own = me.GetComponent<UiRect>()) {
      const float stretched = (own->AnchorMax[along] - own->AnchorMin[along]);
      // Only a rectangle of its own size can fit its content; a stretched one keeps its span.
      if (stretched == 0) own->Size[along] = needed;
    }
  }
  return needed;
}

uint32_t ScrollView::PointerMask() const {
  return PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag | PointerKind::Scroll;
}

float ScrollView::Scale() const {
  const UiCanvas* c = GetObject().GetComponentInParent<UiCanvas>();
  return c != nullptr && c->Scale() > 0 ? c->Scale() : 1;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& e) {
  Vec2 d = e.delta / Scale();
  if (!Horizontal) d.x = 0;
  if (!Vertical) d.y = 0;
  // The content follows the pointer, so the offset moves against it: at scale 2, a drag of 20 px
  // upward adds 10 units.
  _offset -= d;
  Clamp();
  // The floor on the frame time keeps the division sound on a zero or very short frame, and
  // averaging with the last speed smooths uneven drags.
  const float dt = std::max(Clock().UnscaledDeltaTime, 1.0F / 120.0F);
  _velocity = _velocity * 0.5F + (-d / dt) * 0.5F;
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnScroll(const PointerEvent& e) {
  // A wheel turned toward the user (negative) moves the content up, like a page.
  if (Vertical)
    _offset.y -= e.scroll.y * WheelStep;
  else if (Horizontal)
    _offset.x -= e.scroll.y * WheelStep;
  if (Horizontal) _offset.x += e.scroll.x * WheelStep;
  _velocity = Vec2(0);
  Clamp();
}

void ScrollView::Update() {
  if (_dragging || Deceleration <= 0) return;
  const float dt = Clock().UnscaledDeltaTime;
  if (glm::length(_velocity) < 1) {
    _velocity = Vec2(0);
    return;
  }
  _offset += _velocity * dt;
  // Raising to the power of the frame time makes the slowdown independent of frame rate: at 0.135,
  // two half-second steps of about 0.367 leave the same share as one full second.
  _velocity *= std::pow(Deceleration, dt);
  Clamp();
}

// Raising a negative overhang to zero pins the offset at zero when the content is shorter than the
// view.
void ScrollView::Clamp() { _offset = glm::clamp(_offset, Vec2(0), glm::max(_overhang, Vec2(0))); }

void ScrollView::ScrollIntoView(const Object& target) {
  const UiRect* view = GetObject().GetComponent<UiRect>();
  const UiRect* t = target.GetComponent<UiRect>();
  if (view == nullptr || t == nullptr) return;
  const float s = Scale();
  const Rect v = view->ScreenRect();
  const Rect r = t->ScreenRect();
  Vec2 shift(0);
  // For a view spanning 0 to 100, a target at 130 to 160 shifts by 60; one at 20 to 220 shifts by
  // 20, not 120, so its start lands on the view's edge.
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = axis == 0 ? r.x - v.x : r.y - v.y;
    const float hi = axis == 0 ? r.Right() - v.Right() : r.Bottom() - v.Bottom();
    if (lo < 0)
      shift[axis] = lo;  // above or left of the view
    else if (hi > 0)
      shift[axis] = std::min(hi, lo);  // below or right, but keep its start visible
  }
  if (!Horizontal) shift.x = 0;
  if (!Vertical) shift.y = 0;
  _offset += shift / s;
  _velocity = Vec2(0);
  Clamp();
}

}  // namespace ostov
