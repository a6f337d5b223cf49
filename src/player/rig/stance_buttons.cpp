// The stance buttons: walking, crouching and lying.

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/rig_objects.h"

namespace talvorek {

void FirstPersonSniper::ButtonWalkModeClick() { ButtonModeClick(false, false); }

void FirstPersonSniper::ButtonModeClick(bool /*isUp*/, bool /*isDown*/) { ModeUpd(); }

void FirstPersonSniper::ButtonMode1Click() {
  if (WeaponState::WalkMode == SniperState::Walk) return;
  WeaponState::WalkMode = SniperState::Walk;
  ModeUpd();
}

void FirstPersonSniper::ButtonMode2Click() {
  if (WeaponState::WalkMode == SniperState::Crouch) return;
  WeaponState::WalkMode = SniperState::Crouch;
  ModeUpd();
}

void FirstPersonSniper::ButtonMode3Click() {
  if (WeaponState::WalkMode == SniperState::Lay) return;
  WeaponState::WalkMode = SniperState::Lay;
  ModeUpd();
}

void FirstPersonSniper::SetWalkModeClick(SniperState walkModeToChange) {
  if (GameSettings::IsShortPanelEnabled) {
    ostov::Object* stance = rig::FindByTag(GetWorld(), "PlayerMode", true);
    const int index = static_cast<int>(walkModeToChange);
    if (stance != nullptr && index >= 0 && index < stance->ChildCount() && index < 3)
      if (auto* toggle = stance->Child(index).GetComponent<ostov::Toggle>()) toggle->SetIsOn(true);
    return;
  }
  switch (walkModeToChange) {
    case SniperState::Walk:
      ButtonMode1Click();
      break;
    case SniperState::Crouch:
      ButtonMode2Click();
      break;
    case SniperState::Lay:
      ButtonMode3Click();
      break;
  }
}

void FirstPersonSniper::ModeUpd() {
  if (!ModeImageComponent) return;
  switch (WeaponState::WalkMode) {
    case SniperState::Walk:
      ModeImageComponent->Picture = _textSniper1;
      break;
    case SniperState::Crouch:
      ModeImageComponent->Picture = _textSniper2;
      break;
    case SniperState::Lay:
      ModeImageComponent->Picture = _textSniper3;
      break;
    default:
      ModeImageComponent->Picture.clear();
      break;
  }
}

}  // namespace talvorek
