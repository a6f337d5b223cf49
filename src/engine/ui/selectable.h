#pragma once
// Widgets that take pointers. PointerHandler is what any component implements to hear the
// pointer events of its object; Selectable adds the interactable flag and the normal,
// highlighted, pressed, selected and disabled looks; Button runs its calls on a click;
// EventTrigger runs calls (or code) on any pointer event.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/widget.h"

namespace ostov {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The PointerKind bits it wants now; 0 lets pointers pass to the parent.
  virtual uint32_t PointerMask() const = 0;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}
  virtual void OnSelect(const PointerEvent&) {}
  virtual void OnDeselect(const PointerEvent&) {}
  void Dispatch(uint32_t kind, const PointerEvent& e);
};

class Selectable : public Component, public PointerHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable and enabled.
  bool IsInteractable() const;
  // The widget style of the theme that gives its looks; empty: tints of its own graphic.
  std::string Style;
  // The image that shows the state; the one on the same object when empty.
  Handle<UiImage> TargetGraphic;

  WidgetState State() const;
  bool IsPressed() const { return _pressed > 0; }
  bool IsHovered() const { return _hovered > 0; }

  uint32_t PointerMask() const override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  // Selected look (a toggle that is on, a chosen row).
  virtual bool ShowsSelected() const { return false; }
  void ApplyLook();

  template <typename T>
  static void DescribeSelectable(TypeBuilder<T>& type) {
    type.Property("Interactable", &T::Interactable, &T::SetInteractable);
    type.Field("Style", &T::Style);
    type.Field("TargetGraphic", &T::TargetGraphic);
  }

 private:
  bool _interactable = true;
  int _pressed = 0;
  int _hovered = 0;
};

class Button : public Selectable {
 public:
  OSTOV_COMPONENT(Button)
  UiEvent<> OnClick;
  bool Chosen = false;  // shows the selected look: the chosen row of a list, the current tab

  // Runs the click as a tap would, when the button is interactable.
  void Click();
  void OnPointerClick(const PointerEvent&) override;
  uint32_t PointerMask() const override;

  OSTOV_EVENT_CALLS(OnClick)

 protected:
  bool ShowsSelected() const override { return Chosen; }
};

// Runs calls or code on pointer events of its object, without a look of its own.
class EventTrigger : public Component, public PointerHandler {
 public:
  OSTOV_COMPONENT(EventTrigger)
  UiEvent<> OnDown, OnUp, OnClick, OnEnter, OnExit;
  OSTOV_EVENT_CALLS(OnDown)
  OSTOV_EVENT_CALLS(OnUp)
  OSTOV_EVENT_CALLS(OnClick)
  OSTOV_EVENT_CALLS(OnEnter)
  OSTOV_EVENT_CALLS(OnExit)

  // Code that wants the event itself.
  void Add(uint32_t kind, const Trackable& owner, std::function<void(const PointerEvent&)> callback);

  uint32_t PointerMask() const override;
  void OnPointerEnter(const PointerEvent& e) override { Fire(PointerKind::Enter, OnEnter, e); }
  void OnPointerExit(const PointerEvent& e) override { Fire(PointerKind::Exit, OnExit, e); }
  void OnPointerDown(const PointerEvent& e) override { Fire(PointerKind::Down, OnDown, e); }
  void OnPointerUp(const PointerEvent& e) override { Fire(PointerKind::Up, OnUp, e); }
  void OnPointerClick(const PointerEvent& e) override { Fire(PointerKind::Click, OnClick, e); }
  void OnBeginDrag(const PointerEvent& e) override { Fire(PointerKind::BeginDrag, nullptr, e); }
  void OnDrag(const PointerEvent& e) override { Fire(PointerKind::Drag, nullptr, e); }
  void OnEndDrag(const PointerEvent& e) override { Fire(PointerKind::EndDrag, nullptr, e); }

 private:
  struct Entry {
    uint32_t kind;
    std::shared_ptr<const Lifetime> owner;
    std::function<void(const PointerEvent&)> callback;
  };
  void Fire(uint32_t kind, const UiEvent<>* event, const PointerEvent& e);
  void Fire(uint32_t kind, const UiEvent<>& event, const PointerEvent& e) { Fire(kind, &event, e); }
  std::vector<Entry> _entries;
};

// Shows the graphics of its object only while the control above it takes no input: the
// padlock of a locked tile.
class DisabledMark : public Component {
 public:
  OSTOV_COMPONENT(DisabledMark)

 protected:
  void LateUpdate() override;
};

}  // namespace ostov
