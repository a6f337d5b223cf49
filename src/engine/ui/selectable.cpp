/*
 * Turns pointer events into widget looks and bound calls. Dispatch hands an event to the virtual
 * handler for its kind. Selectable counts hovers and presses in those handlers, State derives one
 * state from the counts and flags, and ApplyLook writes it to the image and labels on each
 * LateUpdate. Button adds a click on top, EventTrigger passes events to its bound calls and then
 * its callbacks, and DisabledMark follows the flag of the Selectable above it.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace ostov {

// Expects a single PointerKind bit: a combination of bits matches no case and is dropped.
void PointerHandler::Dispatch(uint32_t kind, const PointerEvent& e) {
  switch (kind) {
    case PointerKind::Enter:
      OnPointerEnter(e);
      break;
    case PointerKind::Exit:
      OnPointerExit(e);
      break;
    case PointerKind::Down:
      OnPointerDown(e);
      break;
    case PointerKind::Up:
      OnPointerUp(e);
      break;
    case PointerKind::Click:
      OnPointerClick(e);
      break;
    case PointerKind::BeginDrag:
      OnBeginDrag(e);
      break;
    case PointerKind::Drag:
      OnDrag(e);
      break;
    case PointerKind::EndDrag:
      OnEndDrag(e);
      break;
    case PointerKind::Scroll:
      OnScroll(e);
      break;
    case PointerKind::Select:
      OnSelect(e);
      break;
    case PointerKind::Deselect:
      OnDeselect(e);
      break;
    default:
      break;
  }
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Forgets a press under way, so the widget does not look pressed when it is enabled again; the
  // release that follows stops at zero.
  if (!interactable) _pressed = 0;
  ApplyLook();
}

bool Selectable::IsInteractable() const { return _interactable && ActiveAndEnabled(); }

WidgetState Selectable::State() const {
  if (!IsInteractable()) return WidgetState::Disabled;
  // A press shows only while a pointer is also over the widget: with _pressed 1 and _hovered 0 the
  // state falls through to Selected or Normal.
  if (_pressed > 0 && _hovered > 0) return WidgetState::Pressed;
  if (ShowsSelected()) return WidgetState::Selected;
  if (_hovered > 0) return WidgetState::Highlighted;
  return WidgetState::Normal;
}

uint32_t Selectable::PointerMask() const {
  // A disabled widget still catches pointers, so nothing below it reacts instead.
  return PointerKind::Enter | PointerKind::Exit | PointerKind::Down | PointerKind::Up;
}

// A count and not a flag, since several pointers can be over the widget: when one of two leaves,
// it is still hovered.
void Selectable::OnPointerEnter(const PointerEvent&) { ++_hovered; }
void Selectable::OnPointerExit(const PointerEvent&) { _hovered = std::max(0, _hovered - 1); }
void Selectable::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) ++_pressed;
}
// A press on a disabled widget was not counted, yet its release still arrives, hence the floor at
// zero.
void Selectable::OnPointerUp(const PointerEvent&) { _pressed = std::max(0, _pressed - 1); }

void Selectable::Awake() {
  if (!TargetGraphic) TargetGraphic = Handle<UiImage>(GetObject().GetComponent<UiImage>());
  ApplyLook();
}

// Refreshing here lets a change to a plain field such as Style or Button::Chosen show without a
// setter.
void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::ApplyLook() {
  const WidgetState state = State();
  const WidgetLook* look = Style.empty() ? nullptr : Theme::Shared().Widget(Style);
  if (UiImage* image = TargetGraphic.Get()) {
    // Each branch clears what the other one sets, so changing Style leaves no old box or tint on
    // the image.
    if (look != nullptr) {
      image->StateBox = &look->For(state);
      image->StateColor.reset();
    } else {
      // No style: tints of the graphic's own colour.
      static constexpr float kShade[] = {1.0F, 1.08F, 0.78F, 1.0F, 1.0F};
      // The table is indexed by the value of WidgetState, so its entries must keep the order of
      // that enum.
      const float k = kShade[static_cast<int>(state)];
      image->StateBox = nullptr;
      image->StateColor = Color(k, k, k, state == WidgetState::Disabled ? 0.45F : 1.0F);
    }
  }
  if (look != nullptr) {
    // The labels of the widget follow its text colour, unless a child widget has its own.
    for (Label* label : GetObject().GetComponentsInChildren<Label>()) {
      if (label->GetObject().GetComponentInParent<Selectable>() == this) label->StateColor = look->TextFor(state);
    }
  }
}

OSTOV_DESCRIBE(Button) {
  DescribeSelectable(type);
  type.Property("OnClick", &Button::OnClickCalls, &Button::SetOnClickCalls);
  type.Field("Chosen", &Button::Chosen);
  type.Method("Click", &Button::Click);
}

uint32_t Button::PointerMask() const { return Selectable::PointerMask() | PointerKind::Click; }

void Button::Click() {
  // The check sits here because PointerMask asks for clicks even when the button is disabled, and
  // Click can also be called directly.
  if (IsInteractable()) OnClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

OSTOV_DESCRIBE(EventTrigger) {
  type.Property("OnDown", &EventTrigger::OnDownCalls, &EventTrigger::SetOnDownCalls);
  type.Property("OnUp", &EventTrigger::OnUpCalls, &EventTrigger::SetOnUpCalls);
  type.Property("OnClick", &EventTrigger::OnClickCalls, &EventTrigger::SetOnClickCalls);
  type.Property("OnEnter", &EventTrigger::OnEnterCalls, &EventTrigger::SetOnEnterCalls);
  type.Property("OnExit", &EventTrigger::OnExitCalls, &EventTrigger::SetOnExitCalls);
}

// Pass one bit as the kind: Fire compares for equality, so a combined value would widen the mask
// but never match.
void EventTrigger::Add(uint32_t kind, const Trackable& owner, std::function<void(const PointerEvent&)> callback) {
  _entries.push_back({kind, owner.Life(), std::move(callback)});
}

// Built from what is listening now: with only OnClick bound the mask is 16, and presses and hovers
// go on to an ancestor that takes them.
uint32_t EventTrigger::PointerMask() const {
  uint32_t mask = 0;
  if (!OnDown.Calls.empty() || OnDown.ListenerCount() > 0) mask |= PointerKind::Down;
  if (!OnUp.Calls.empty() || OnUp.ListenerCount() > 0) mask |= PointerKind::Up;
  if (!OnClick.Calls.empty() || OnClick.ListenerCount() > 0) mask |= PointerKind::Click;
  if (!OnEnter.Calls.empty() || OnEnter.ListenerCount() > 0) mask |= PointerKind::Enter;
  if (!OnExit.Calls.empty() || OnExit.ListenerCount() > 0) mask |= PointerKind::Exit;
  for (const auto& e : _entries) mask |= e.kind;
  return mask;
}

void EventTrigger::Fire(uint32_t kind, const UiEvent<>* event, const PointerEvent& e) {
  if (event != nullptr) event->Invoke();
  // Works on a copy, because a callback may call Add and reallocate _entries; an entry added that
  // way first hears the next event.
  const auto entries = _entries;
  for (const auto& entry : entries) {
    if (entry.kind == kind && entry.owner->Alive) entry.callback(e);
  }
}

void DisabledMark::LateUpdate() {
  const Object* parent = GetObject().Parent();
  const auto* control = parent != nullptr ? parent->GetComponentInParent<Selectable>() : nullptr;
  // Reads the flag alone, not IsInteractable, so a control that is merely inactive does not bring
  // up the mark.
  const bool show = control != nullptr && !control->Interactable();
  for (Graphic* graphic : GetObject().GetComponents<Graphic>())
    if (graphic->Enabled() != show) graphic->SetEnabled(show);
}

OSTOV_DESCRIBE(DisabledMark) {}

}  // namespace ostov
