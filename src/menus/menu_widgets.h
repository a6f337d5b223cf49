#pragma once
// Small behaviours of toggles and labels: a toggle that dims a while after its last use, a
// toggle that shows either its box or its mark, a tooltip with its trigger, a text blanked for a
// while, a header picture chosen through the text table, and two marker components.

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/ui/selectable.h"
#include "player/body/button_hide.h"

namespace ostov {
class Graphic;
class Label;
class Toggle;
}  // namespace ostov

namespace talvorek {

class ToogleHide : public ostov::Component, public IButtonHide {
 public:
  OSTOV_COMPONENT(ToogleHide)

  static constexpr float IdleSeconds = 3;     // s of physics-step time after a use before the dimming
  static constexpr float WakeSeconds = 0.1F;  // s, back to full view

  float strobeDuration = 1;      // s the dimming takes
  float strobeDuration1 = 0.8F;  // s from the start of the dimming until the toggle counts as dimmed

  void ImgSwitchOn() override;
  void ImgSwitchOff() { _isHideImg = true; }
  bool IsHidden() const { return _isHideImg; }

 protected:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  // A change of the toggle's value: a use.
  void Switched();

  bool _isHideImg = false;
  float _delayHideImg = 0;         // s left before the dimming
  float _delayImgTransparent = 0;  // s left before it counts as dimmed
  ostov::Handle<ostov::Toggle> _toggle;
  ostov::Handle<ostov::Graphic> _graphic;
};

class ToggleHideSourceImgIsOn : public ostov::Component, public IButtonHide {
 public:
  OSTOV_COMPONENT(ToggleHideSourceImgIsOn)
  void ImgSwitchOn() override;
  void ImgSwitchOff() {}

 protected:
  void Start() override;

 private:
  ostov::Handle<ostov::Toggle> _toggle;
  ostov::Handle<ostov::Graphic> _graphic;
};

class TooltipView : public ostov::Component {
 public:
  OSTOV_COMPONENT(TooltipView)

  ostov::Handle<ostov::Label> tooltipText;

  // The panel of the scene: the one recorded, else the first found; null when none.
  static TooltipView* Instance(const ostov::World& world);
  // `position` in the canvas's reference units, from its top-left corner.
  void ShowTooltip(const std::string& text, ostov::Vec2 position);
  void HideTooltip();
  bool IsActive() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ostov::Handle<TooltipView> instance;
};

class TooltipTrigger : public ostov::Component, public ostov::PointerHandler {
 public:
  OSTOV_COMPONENT(TooltipTrigger)

  static constexpr float BelowPointer = 18;  // reference units between the pointer and the tooltip

  std::string text;

  void StartHover(ostov::Vec2 position);
  void StopHover();

  uint32_t PointerMask() const override;
  void OnPointerEnter(const ostov::PointerEvent& e) override;
  void OnPointerExit(const ostov::PointerEvent&) override { StopHover(); }
  void OnSelect(const ostov::PointerEvent&) override;
  void OnDeselect(const ostov::PointerEvent&) override { StopHover(); }
};

class InfoTextScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(InfoTextScript)

  float t = 20;        // share of `duration` run since the blanking, 0..; above 2 the label is left alone
  float duration = 5;  // s

  void ShowStart();
  void ShowStop();
  void ColorStart() { t = 0; }

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Handle<ostov::Label> _text;
};

class ChangeTextHeader : public ostov::Component {
 public:
  OSTOV_COMPONENT(ChangeTextHeader)
  enum class ObjType : int32_t { Weapon = 0, Ammunition = 1 };
  ObjType _direction = ObjType::Weapon;
  ObjType CurrentObjType() const { return _direction; }
  // The picture's resource path, named by the text table.
  static std::string PictureOf(ObjType type);
  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
};

// Markers that scenes carry; they do nothing themselves.
class SwitchOnOff : public ostov::Component {
 public:
  OSTOV_COMPONENT(SwitchOnOff)
};

class WeatherInfoScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(WeatherInfoScript)
};

}  // namespace talvorek
