#pragma once
// The settings screen: every control writes its option at once; the options record is saved
// when the screen is left.

#include <array>
#include <string>

#include "core/startup/start_up_rules.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Dropdown;
class Label;
class Slider;
class Toggle;
}  // namespace ostov

namespace talvorek {

class Settings : public ostov::Component {
 public:
  OSTOV_COMPONENT(Settings)

  // Screen widths the list offers, pixels, by index.
  static constexpr std::array<int, 7> Resolutions = {800, 960, 1024, 1280, 1366, 1680, 1920};
  static constexpr float SpeedJoySnap = 0.25F;  // slider values nearer 0 than this are 0

  ostov::Handle<ostov::Label> TextHeader, LeabelSkope, LeabelInstansing, LeabelWeaponEquipment, LeabelTracerBullets,
      LeabelTargetDirection, LeabelMoveTouchType, LeabelRotateTouchType, TextQuality, TextGrassRange, TextTreeRange,
      TextSpeedJoy, TextShadow, TextRealAtmosphere, TextResolution;
  ostov::Handle<ostov::Toggle> ToggleSkope, ToggleInstansing, ToggleWeaponEquipment, ToggleWeaponAnimations,
      ToggleTargetDirection, ToggleMoveTouchType, ToggleRotateTouchType, ToggleShadow, ToggleRealAtmosphere,
      ToggleMaxScreenResolution, ToggleGibrid, ToggleShortPanel, ToggleFireBn, ToggleAutoReloadBn, ToggleBigFireBn;
  ostov::Handle<ostov::Slider> SliderQuality, SliderGrassRange, SliderTreeRange, SliderSpeedJoyRange;
  ostov::Handle<ostov::Dropdown> DropdownReolution;

  void ToggleSkopeCheck(bool on);
  void ToggleInstansingCheck(bool on);
  void ToggleWeaponEquipmentCheck(bool on);
  void ToggleWeaponAnimationCheck(bool on);
  void ToggleTargetDirectionCheck(bool on);
  void ToggleMoveTouchTypeCheck(bool on);
  void ToggleRotateTouchTypeCheck(bool on);
  void ToggleGibridCheck(bool on);
  void ToggleShadowCheck(bool on);
  void ToggleNatureCheck(bool on);
  void ToggleMaxScreenResolutionCheck(bool on);
  void ToggleShortPanelCheck(bool on);
  void ToggleFireBnCheck(bool on);
  void ToggleEnbaleAutoReloadCheck(bool on);
  void ToggleBigFireCheck(bool on);
  void SliderQualityChange(float value);
  void SliderGrassChange(float value);
  void SliderTreeChange(float value);
  void SliderSpeedJoyChange(float value);
  void SelectResolution(int index);
  void SetResolution();

  // The list index of a stored width; 0 for a width the list lacks.
  static int ResolutionIndex(int width);
  // The width of a list index; 800 outside the list.
  static int ResolutionWidthOf(int index);
  // The joystick speed as its label shows it: "x1" at 0, else "x1.5" or "-x1.5".
  static std::string SpeedJoyText(float value);
  // The resolution line: the size the game renders at, the display's width and height, and the
  // safe area, the whole display on a screen without cut-outs.
  static std::string ResolutionText(const RenderSize& current, const RenderSize& display);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowQuality();
  void ShowGrass();
  void ShowTree();
  void ShowSpeedJoy();
  std::string SpeedJoyCaption() const;
};

}  // namespace talvorek
