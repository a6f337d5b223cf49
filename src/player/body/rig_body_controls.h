#pragma once
// What the player rig's stance buttons and look-settings panel do. The rig keeps one of these,
// fills its handles as it builds the scene's controls, and forwards its button methods to it.

#include <array>
#include <string>

#include "core/weapon_state.h"
#include "engine/scene/handle.h"

namespace ostov {
class Object;
class World;
class Slider;
class Toggle;
class UiImage;
}  // namespace ostov

namespace talvorek {

class SniperFirstPersonCharacter;
class SniperOnWalk;
class SniperSimpleMoseRotator;
class SniperTouchPad;

class RigBodyControls {
 public:
  ostov::Handle<SniperOnWalk> OnWalk;
  ostov::Handle<SniperFirstPersonCharacter> Body;
  ostov::Handle<SniperSimpleMoseRotator> Rotator;
  ostov::Handle<SniperTouchPad> LookPad;
  ostov::Handle<ostov::UiImage> ModeImage;  // shows the stance picture
  // The stance pictures, walking to lying; empty with the short panel.
  std::array<std::string, 3> StancePictures{"Buttons/SnipeMenu/Mode1", "Buttons/SnipeMenu/Mode2",
                                            "Buttons/SnipeMenu/Mode3"};
  ostov::Handle<ostov::Toggle> SettingsToggle;  // opens the look-settings panel
  int LookPadRangeY = 100;                      // px, the look pad's vertical range as the scene sets it

  // Stance buttons and gestures.
  void ButtonWalkModeClick() { ButtonModeClick(false, false); }
  void ButtonModeClick(bool isUp, bool isDown);
  void ButtonMode1Click() { ButtonModeNClick(SniperState::Walk); }
  void ButtonMode2Click() { ButtonModeNClick(SniperState::Crouch); }
  void ButtonMode3Click() { ButtonModeNClick(SniperState::Lay); }
  // With the long panel the matching stance button; with the short one the matching toggle of
  // the object tagged "PlayerMode", whose handler changes the stance.
  void SetWalkModeClick(ostov::World& world, SniperState walkModeToChange);
  // Speed factor and look range of the stance, and its picture.
  void ModeUpd();

  // Look-settings panel.
  void ButtonSettings();
  void SliderSpeedJoyChange(float value);
  void ToggleGibridCheck(bool on);
  void ToggleRotateTouchTypeCheck(bool on);
  void SetSettingsForRotateTouchPad();
  // The panel under the settings toggle: the hybrid toggle, the pointer-following toggle, the slider.
  ostov::Object* SettingsPanel() const;

 private:
  void ButtonModeNClick(SniperState stance);
  std::array<ostov::Handle<ostov::Toggle>, 3> _modeToggles;
  bool _modeTogglesFound = false;
};

}  // namespace talvorek
