/*
 * Carries stance and look-control choices from the interface to the parts of the player rig.
 * Stance requests go to SniperOnWalk, after which ModeUpd reads WeaponState::WalkMode and passes
 * it on to the walking speed, the look range and the stance picture. Look choices are written to
 * GameSettings first and then applied to the rotator or the touch pad, while ButtonSettings goes
 * the other way and fills the widgets from GameSettings.
 */
#include "player/body/rig_body_controls.h"

#include <cmath>

#include "core/game_settings.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_on_walk.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/body/sniper_touch_pad.h"

namespace talvorek {

void RigBodyControls::ButtonModeClick(bool isUp, bool isDown) {
  SniperOnWalk* walk = OnWalk.Get();
  if (walk == nullptr) {
    ostov::Log::Warning("the player rig has no stance switcher");
    return;
  }
  // Up wins if both flags are set; with neither, the switcher gets its plain click.
  if (isUp) {
    walk->WalkClickUp();
  } else if (isDown) {
    walk->WalkClickDown();
  } else {
    walk->WalkClick();
  }
  // Has to follow the switcher's call, because it takes the stance from WeaponState and not from
  // the arguments.
  ModeUpd();
}

void RigBodyControls::ButtonModeNClick(SniperState stance) {
  // Asking for the stance already held ends here, without even a ModeUpd.
  if (WeaponState::WalkMode == stance) return;
  SniperOnWalk* walk = OnWalk.Get();
  if (walk == nullptr) {
    ostov::Log::Warning("the player rig has no stance switcher");
    return;
  }
  switch (stance) {
    case SniperState::Walk:
      walk->WalkClickMode1();
      break;
    case SniperState::Crouch:
      walk->WalkClickMode2();
      break;
    case SniperState::Lay:
      walk->WalkClickMode3();
      break;
  }
  ModeUpd();
}

void RigBodyControls::SetWalkModeClick(ostov::World& world, SniperState walkModeToChange) {
  if (!GameSettings::IsShortPanelEnabled) {
    ButtonModeNClick(walkModeToChange);
    return;
  }
  // The flag is set only once a tagged group exists, so an early call with no panel in the world
  // searches again next time.
  if (!_modeTogglesFound) {
    const auto groups = world.FindWithTag("PlayerMode");
    if (!groups.empty()) {
      const ostov::Object& group = *groups.front();
      for (int i = 0; i < 3 && i < group.ChildCount(); ++i)
        _modeToggles[static_cast<size_t>(i)] = group.Child(i).GetComponent<ostov::Toggle>();
      _modeTogglesFound = true;
    }
  }
  // The toggles are indexed by the stance's number, so the group's first three children must stand
  // in the order of SniperState.
  ostov::Toggle* toggle = _modeToggles[static_cast<size_t>(walkModeToChange)].Get();
  if (toggle == nullptr) {
    ostov::Log::Warning("the short panel has no stance toggle {}", static_cast<int>(walkModeToChange));
    return;
  }
  // Set with notification, unlike the widgets in ButtonSettings, so that the toggle's listeners
  // hear of the new stance.
  toggle->SetIsOn(true);
}

void RigBodyControls::ModeUpd() {
  const int stance = static_cast<int>(WeaponState::WalkMode);
  ostov::UiImage* image = ModeImage.Get();
  // Keeps the index into StancePictures within 0..2; any other stance blanks the picture and
  // leaves speed and look range as they were.
  if (stance < 0 || stance > 2) {
    if (image != nullptr) image->Picture.clear();
    return;
  }
  const StanceShape shape = ShapeOf(WeaponState::WalkMode, 1.8F);
  if (SniperFirstPersonCharacter* body = Body.Get()) body->SetWalkSpeed(shape.SpeedFactor);
  if (SniperSimpleMoseRotator* rotator = Rotator.Get()) rotator->rotationRange = ostov::Vec2(shape.LookPitchRange, 361);
  if (image != nullptr) image->Picture = StancePictures[static_cast<size_t>(stance)];
}

// The panel is found by position: the first child of the toggle's second child. Reordering those
// objects in the scene breaks the lookup.
ostov::Object* RigBodyControls::SettingsPanel() const {
  const ostov::Toggle* toggle = SettingsToggle.Get();
  if (toggle == nullptr || toggle->GetObject().ChildCount() < 2) return nullptr;
  const ostov::Object& second = toggle->GetObject().Child(1);
  return second.ChildCount() > 0 ? &second.Child(0) : nullptr;
}

void RigBodyControls::ButtonSettings() {
  ostov::Object* panel = SettingsPanel();
  const ostov::Toggle* toggle = SettingsToggle.Get();
  if (panel == nullptr || toggle == nullptr) {
    ostov::Log::Warning("the look settings have no panel to show");
    return;
  }
  if (!toggle->IsOn()) {
    panel->SetActive(false);
    return;
  }
  panel->SetActive(true);
  // Children 0, 1 and 2 must be the hybrid toggle, the follow toggle and the speed slider, in that
  // order.
  if (panel->ChildCount() < 3) return;
  auto* hybrid = panel->Child(0).GetComponent<ostov::Toggle>();
  auto* follow = panel->Child(1).GetComponent<ostov::Toggle>();
  auto* speed = panel->Child(2).GetComponent<ostov::Slider>();
  // Filled without notification, so that showing the stored values does not come back as a change
  // made by the player.
  if (hybrid != nullptr) hybrid->SetIsOnWithoutNotify(GameSettings::IsGibridRotateJoysticControlStyle);
  if (follow != nullptr) {
    follow->SetIsOnWithoutNotify(GameSettings::IsUseRotateTouchTypeAbsolute);
    // ToggleGibridCheck applies the same rule while the panel is open: follow cannot be changed
    // while hybrid is on.
    follow->SetInteractable(!GameSettings::IsGibridRotateJoysticControlStyle);
  }
  if (speed != nullptr) speed->SetValueWithoutNotify(GameSettings::SpeedJoy);
}

void RigBodyControls::SliderSpeedJoyChange(float value) {
  // A dead zone round the middle of the slider: 0.2 becomes 0, while 0.25 and -0.3 are kept.
  if (std::abs(value) < 0.25F) value = 0;
  GameSettings::SpeedJoy = value;
  if (SniperSimpleMoseRotator* rotator = Rotator.Get()) rotator->SetSettings();
}

void RigBodyControls::ToggleGibridCheck(bool on) {
  GameSettings::IsGibridRotateJoysticControlStyle = on;
  ostov::Object* panel = SettingsPanel();
  if (panel == nullptr || panel->ChildCount() < 2) return;
  if (auto* follow = panel->Child(1).GetComponent<ostov::Toggle>()) follow->SetInteractable(!on);
}

void RigBodyControls::ToggleRotateTouchTypeCheck(bool on) {
  GameSettings::IsUseRotateTouchTypeAbsolute = on;
  SetSettingsForRotateTouchPad();
}

void RigBodyControls::SetSettingsForRotateTouchPad() {
  SniperTouchPad* pad = LookPad.Get();
  if (pad == nullptr) return;
  if (GameSettings::IsUseRotateTouchTypeAbsolute) {
    pad->SetControlType(ControlStyle::Swipe);
    pad->MovementRangeY = LookPadRangeY;
  } else {
    pad->SetControlType(ControlStyle::Relative);
    // Worked out from LookPadRangeY and not from the pad's present range, so repeated calls do not
    // keep doubling it: 100 gives 200 each time.
    pad->MovementRangeY = LookPadRangeY * 2;
  }
}

}  // namespace talvorek
