#pragma once
// Toggles, toggle groups and sliders. A value set by code fires its event only when it
// changes; in a group the old toggle's "off" comes before the new one's "on".

#include <vector>

#include "engine/ui/selectable.h"

namespace ostov {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  OSTOV_COMPONENT(Toggle)
  Handle<Graphic> Checkmark;  // shown while on; none: the selected look shows it
  UiEvent<bool> OnValueChanged;
  OSTOV_EVENT_CALLS(OnValueChanged)

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  const Handle<ToggleGroup>& Group() const { return _group; }
  void SetGroup(const Handle<ToggleGroup>& group);

  uint32_t PointerMask() const override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool ShowsSelected() const override { return _isOn && !Checkmark; }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();
  bool _isOn = false;
  Handle<ToggleGroup> _group;
};

class ToggleGroup : public Component {
 public:
  OSTOV_COMPONENT(ToggleGroup)
  bool AllowSwitchOff = false;  // false: one toggle always stays on once one is

  bool AnyTogglesOn() const;
  // The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Join(Toggle& toggle);
  void Leave(Toggle& toggle);
  // Turns every toggle but `keep` off (it may be null).
  void TurnOthersOff(const Toggle* keep, bool notify);
  bool OthersOn(const Toggle& toggle) const;
  std::vector<Handle<Toggle>> _toggles;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  OSTOV_COMPONENT(Slider)
  float MinValue = 0;
  float MaxValue = 1;
  bool WholeNumbers = false;
  SliderDirection Direction = SliderDirection::LeftToRight;
  Handle<UiRect> Fill;        // stretched from the start to the value
  Handle<UiRect> HandleRect;  // placed at the value
  UiEvent<float> OnValueChanged;
  OSTOV_EVENT_CALLS(OnValueChanged)

  float Value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0..1 between MinValue and MaxValue.
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(MinValue + (MaxValue - MinValue) * t); }

  uint32_t PointerMask() const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  void Set(float value, bool notify);
  void FromPointer(Vec2 screen);
  void PlaceParts();
  float _value = 0;
};

}  // namespace ostov
