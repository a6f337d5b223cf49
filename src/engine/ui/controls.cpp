/*
 * Keeps toggles, their groups and sliders consistent, whether a change comes from the pointer or
 * from code. Toggle changes pass through Toggle::Set, which settles matters with the group first,
 * then updates the look and fires the event last. A slider turns a pointer position into a
 * fraction, then into a value, and Slider::Set limits it, places the parts and fires the event.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/object.h"

namespace ostov {

OSTOV_DESCRIBE(Toggle) {
  DescribeSelectable(type);
  type.Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
  type.Field("Checkmark", &Toggle::Checkmark);
  type.Property("Group", &Toggle::Group, &Toggle::SetGroup);
  type.Property("OnValueChanged", &Toggle::OnValueChangedCalls, &Toggle::SetOnValueChangedCalls);
  type.Method("SetIsOn", &Toggle::SetIsOn);
}

OSTOV_DESCRIBE(ToggleGroup) {
  type.Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff);
  type.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

OSTOV_DESCRIBE(Slider) {
  DescribeSelectable(type);
  type.Field("MinValue", &Slider::MinValue);
  type.Field("MaxValue", &Slider::MaxValue);
  type.Field("WholeNumbers", &Slider::WholeNumbers);
  type.Field("Direction", &Slider::Direction);
  type.Field("Fill", &Slider::Fill);
  type.Field("HandleRect", &Slider::HandleRect);
  // Writing this property fires no event, but it clamps to the range of that moment: 50 written
  // while MaxValue is still 1 becomes 1.
  type.Property("Value", &Slider::Value, &Slider::SetValueWithoutNotify);
  type.Property("OnValueChanged", &Slider::OnValueChangedCalls, &Slider::SetOnValueChangedCalls);
  type.Method("SetValue", &Slider::SetValue);
}

void Toggle::SetGroup(const Handle<ToggleGroup>& group) {
  if (group == _group) return;
  if (ToggleGroup* old = _group.Get()) old->Leave(*this);
  _group = group;
  // A toggle that is not active and enabled only remembers the group here; OnEnable joins it
  // later.
  if (ToggleGroup* g = _group.Get(); g != nullptr && ActiveAndEnabled()) {
    g->Join(*this);
    if (_isOn) g->TurnOthersOff(this, true);
  }
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowCheckmark();
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = _group.Get()) g->Join(*this);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = _group.Get()) g->Leave(*this);
}

uint32_t Toggle::PointerMask() const { return Selectable::PointerMask() | PointerKind::Click; }

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (on == _isOn) return;
  ToggleGroup* g = _group.Get();
  if (g != nullptr && ActiveAndEnabled()) {
    if (!on && !g->AllowSwitchOff && !g->OthersOn(*this)) return;  // the last one on stays on
    if (on) g->TurnOthersOff(this, notify);
  }
  // Stored before the event fires, so a listener that reads IsOn sees the new value, and one that
  // sets the same value again returns at once.
  _isOn = on;
  ShowCheckmark();
  ApplyLook();
  if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
  if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(_isOn);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : _toggles)
    if (Toggle* t = h.Get(); t != nullptr && t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) { TurnOthersOff(nullptr, notify); }

void ToggleGroup::Join(Toggle& toggle) {
  for (const auto& h : _toggles)
    if (h.Get() == &toggle) return;
  _toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
  // Also drops handles whose toggle is gone.
  std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle* keep, bool notify) {
  const bool allow = AllowSwitchOff;
  // Needed because the new toggle is not on yet: with A on and B being turned on, A is the last
  // one on and its Set would refuse to go off.
  AllowSwitchOff = true;
  for (Toggle* t : ActiveToggles())
    if (t != keep) t->Set(false, notify);
  AllowSwitchOff = allow;
}

bool ToggleGroup::OthersOn(const Toggle& toggle) const {
  for (Toggle* t : ActiveToggles())
    if (t != &toggle) return true;
  return false;
}

float Slider::NormalizedValue() const {
  if (MaxValue == MinValue) return 0;
  // A reversed range works too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0F, 1.0F);
}

void Slider::Set(float value, bool notify) {
  // std::clamp needs a low bound that is not above the high one, and MinValue may be the larger.
  const float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
  value = std::clamp(value, lo, hi);
  if (WholeNumbers) value = static_cast<float>(RoundHalfEven(value));
  if (value == _value) {
    // The parts are placed even when the value stays, because the range or Direction may have
    // changed.
    PlaceParts();
    return;
  }
  _value = value;
  PlaceParts();
  if (notify) OnValueChanged.Invoke(_value);
}

void Slider::Start() {
  // Fits the stored value to the range as it stands now, without an event.
  Set(_value, false);
  PlaceParts();
}

uint32_t Slider::PointerMask() const {
  return Selectable::PointerMask() | PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag |
         PointerKind::ImmediateDrag;
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::FromPointer(Vec2 p) {
  const UiRect* rect = GetObject().GetComponent<UiRect>();
  if (rect == nullptr) return;
  const Rect r = rect->ScreenRect();
  float t = 0;
  switch (Direction) {
    case SliderDirection::LeftToRight:
      t = r.w > 0 ? (p.x - r.x) / r.w : 0;
      break;
    case SliderDirection::RightToLeft:
      // For a rect from x 100 with width 200, a pointer at 150 gives 1 - 0.25 = 0.75. An empty
      // rect gives 0 instead of a division by zero.
      t = r.w > 0 ? 1 - (p.x - r.x) / r.w : 0;
      break;
    case SliderDirection::TopToBottom:
      t = r.h > 0 ? (p.y - r.y) / r.h : 0;
      break;
    case SliderDirection::BottomToTop:
      t = r.h > 0 ? 1 - (p.y - r.y) / r.h : 0;
      break;
  }
  SetNormalizedValue(std::clamp(t, 0.0F, 1.0F));
}

void Slider::PlaceParts() {
  const float t = NormalizedValue();
  const bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
  const bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::BottomToTop;
  const int axis = horizontal ? 0 : 1;
  if (UiRect* fill = Fill.Get()) {
    // Only the slider's own axis is written. At t = 0.25 a reversed fill spans 0.75 to 1 and a
    // forward one 0 to 0.25.
    fill->AnchorMin[axis] = reversed ? 1 - t : 0;
    fill->AnchorMax[axis] = reversed ? 1 : t;
  }
  if (UiRect* handle = HandleRect.Get()) {
    handle->AnchorMin[axis] = handle->AnchorMax[axis] = reversed ? 1 - t : t;
  }
}

}  // namespace ostov
