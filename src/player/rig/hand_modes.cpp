// Which device is in the player's hands, and aiming with it.

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"
#include "engine/animation/animator.h"
#include "engine/render/components.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "player/body/correctors_hide.h"
#include "player/body/panel_script.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/rig_objects.h"
#include "player/views/on_aim.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {

namespace {

using Mode = ::talvorek::HandMode;

constexpr ostov::Color kAimingColour{1, 0.92156863F, 0.015686275F, 1};

}  // namespace

// The animator sits on the first child of the arms object, not on the arms themselves. With no
// arms, no child or no animator the call does nothing, so mode changes can run before the arms are
// built.
void FirstPersonSniper::SetArmsBool(const char* parameter, bool value) {
  if (!_arms || _arms->ChildCount() == 0) return;
  if (auto* animator = _arms->Child(0).GetComponent<ostov::Animator>()) animator->SetBool(parameter, value);
}

// Reads the same animator that SetArmsBool writes. A missing arms object or animator reads as
// false: varifyThatModeChange then takes the hands as free, and UpdatePerson takes the device as
// not yet shown.
bool FirstPersonSniper::ArmsBool(const char* parameter) const {
  if (!_arms || _arms->ChildCount() == 0) return false;
  auto* animator = _arms->Child(0).GetComponent<ostov::Animator>();
  return animator != nullptr && animator->GetBool(parameter);
}

void FirstPersonSniper::CloseEquipmentPanel() {
  // The panel is closed only while the short panel is disabled in the settings. The device and aim
  // handlers call this before their own checks, so the panel closes even when the request itself
  // is then refused.
  if (!GameSettings::IsShortPanelEnabled && PanelScript) PanelScript->Click(false);
}

void FirstPersonSniper::ShowFireButtons(bool show) {
  if (FireComponent) FireComponent->SetActive(show);
  // The second button needs both `show` and its own setting, so with the setting off it stays
  // hidden even when the first one appears.
  if (FireComponentDouble) FireComponentDouble->SetActive(show && GameSettings::IsEnbaleDoubleFireButton);
}

void FirstPersonSniper::ShowTurretWheels(bool show) {
  // The wheels turn the rifle's turrets: they go with the rifle, and never come in arcade mode.
  ostov::Object* hud = CorrectorsHide ? &CorrectorsHide->GetObject() : nullptr;
  if (hud == nullptr) return;
  for (const char* name : {"CorrectorVer", "CorrectorHor"})
    if (ostov::Object* wheel = hud->Find(name)) wheel->SetActive(show && !GameSettings::IsArcade);
}

void FirstPersonSniper::SetAimColour(bool aiming) {
  if (SkopeImageComponent) SkopeImageComponent->Color = aiming ? kAimingColour : ostov::Color::White();
}

// Only the rifle can hold the player back; binoculars and weather station can be left at any time.
// Rifle mode with no rifle object also answers false. ButtonSkopeClick asks this too, so aiming
// cannot start or end during those clips either.
bool FirstPersonSniper::varifyThatModeChange() const {
  if (GameSettings::HandMode != Mode::Rifle) return true;
  if (!_rifle) return false;
  // The clips that keep the hands busy play on the arms that hold the rifle, not on the rifle:
  // a reload, a shot or a turn of a turret runs to its end before the hands take anything else.
  for (const char* busy : {"IsReload", "IsHorizontalCorrect", "IsVerticalCorrect", "IsShot"})
    if (ArmsBool(busy)) return false;
  return true;
}

// With `force` the whole switch runs even if the rifle is already in hand: the old and new modes
// are then both Rifle, and UpdatePerson puts the rifle away and brings it up again in one call. No
// busy check is needed, since varifyThatModeChange refuses only while the rifle is held.
void FirstPersonSniper::RifleDown(bool force) {
  CloseEquipmentPanel();
  if (!force && GameSettings::HandMode == Mode::Rifle) return;
  const Mode old = GameSettings::HandMode;
  GameSettings::HandMode = Mode::Rifle;
  UpdatePerson(old);
  if (CorrectorsHide) {
    CorrectorsHide->ZoomSwitchOff();
    CorrectorsHide->ZoomSwitchOn();
  }
  UpadateButtonsAfterChangeRifle();
}

void FirstPersonSniper::BinocleDown() {
  CloseEquipmentPanel();
  if (GameSettings::HandMode == Mode::Binocularis || !varifyThatModeChange()) return;
  // The old mode is saved before the global is overwritten, because UpdatePerson takes the old one
  // as its argument and reads the new one from GameSettings.
  const Mode old = GameSettings::HandMode;
  GameSettings::HandMode = Mode::Binocularis;
  UpdatePerson(old);
  if (CorrectorsHide) {
    CorrectorsHide->ZoomSwitchOff();
    CorrectorsHide->ZoomSwitchOn();
  }
  UpadateButtonsAfterChangeBinocularis();
}

void FirstPersonSniper::MeteoDown() {
  CloseEquipmentPanel();
  // This check comes before any state changes: with no station owned the window opens and the
  // device in hand stays as it was.
  if (WeaponState::CurrentMeteoType == MeteoEnum::None) {
    NoMeteoWindow();
    return;
  }
  if (GameSettings::HandMode == Mode::Meteo || !varifyThatModeChange()) return;
  const Mode old = GameSettings::HandMode;
  GameSettings::HandMode = Mode::Meteo;
  UpdatePerson(old);
  // The zoom controls are switched off and not on again, unlike for the rifle and the binoculars.
  if (CorrectorsHide) CorrectorsHide->ZoomSwitchOff();
  UpadateButtonsAfterChangeMeteo();
}

void FirstPersonSniper::RifleDownByToggleClick() {
  if (riffleToggle && riffleToggle->IsOn()) RifleDown(false);
  // Runs whether or not the switch took place, passing on the mode really in force. For example, a
  // click on the binoculars during a reload is refused by BinocleDown, the mode is still Rifle,
  // and the toggles are set for Rifle.
  SetDeviceToggleStates(GameSettings::HandMode);
}

void FirstPersonSniper::BinocleDownByToggleClick() {
  if (binToggle && binToggle->IsOn()) BinocleDown();
  SetDeviceToggleStates(GameSettings::HandMode);
}

void FirstPersonSniper::MeteoDownByToggleClick() {
  if (metToggle && metToggle->IsOn()) MeteoDown();
  SetDeviceToggleStates(GameSettings::HandMode);
}

// Changes no mode itself: it turns the toggle on and leaves the switch to the toggle's own
// handler. A toggle that is already on is left alone.
void FirstPersonSniper::RifleDown_WEBGL() {
  if (riffleToggle && !riffleToggle->IsOn()) riffleToggle->SetIsOn(true);
}

void FirstPersonSniper::BinocleDown_WEBGL() {
  if (binToggle && !binToggle->IsOn()) binToggle->SetIsOn(true);
}

void FirstPersonSniper::MeteoDown_WEBGL() {
  if (metToggle && !metToggle->IsOn()) metToggle->SetIsOn(true);
}

void FirstPersonSniper::SetHandMode(Mode mode) {
  switch (mode) {
    case Mode::Rifle:
      if (riffleToggle) riffleToggle->SetIsOn(true);
      break;
    case Mode::Binocularis:
      if (binToggle) binToggle->SetIsOn(false);
      break;
    case Mode::Meteo:
      if (metToggle) metToggle->SetIsOn(false);
      break;
  }
}

// Callers must set GameSettings::HandMode to the new mode first. The first switch takes down what
// the old device left on, the second sets up the new one; the order matters because a forced rifle
// change goes through the Rifle case of both, and the second must have the last word on the
// correctors.
void FirstPersonSniper::UpdatePerson(Mode oldHandMode) {
  if (_sniperMouseRotator) _sniperMouseRotator->autoZeroVerticalOnMobile = false;
  SetAimColour(false);

  switch (oldHandMode) {
    case Mode::Rifle:
      if (Aim) Aim->OnOfCorrectors(true);
      if (WeaponState::IsScopeReticleOn) {
        WeaponState::IsScopeReticleOn = false;
        if (Aim) Aim->OnOf(false, true, false, false);
        if (_mainCamera) _mainCamera->NearClip = 0.01F;
      }
      SetArmsBool("IsAiming", false);
      EnableDisableGunShot(false);
      break;
    case Mode::Binocularis:
      if (SpeedTextComponent) SpeedTextComponent->GetObject().SetActive(false);
      if (RangeTextComponent) RangeTextComponent->GetObject().SetActive(false);
      // Glasses put away at the eye come down from it first, whether or not their picture is up
      // yet: else the eye's camera stays off and the view goes black.
      if (WeaponState::IsScopeReticleOn || WeaponState::IsAiming()) {
        WeaponState::IsScopeReticleOn = false;
        if (AimBinocularis) AimBinocularis->OnOf(false, true, false, false);
        if (_mainCamera) _mainCamera->NearClip = 0.01F;
      }
      SetArmsBool("IsAimingBinocle", false);
      break;
    case Mode::Meteo:
      // The weather station has no view object to leave, so the aiming flag is cleared here
      // directly.
      WeaponState::SetIsAiming(false);
      SetArmsBool("IsAimingMeteo", false);
      break;
  }

  // Every call below passes exactly one true, so raising one device also lowers the other two. The
  // ArmsBool tests before the calls skip this when the device's flag is already set.
  const auto show = [this](bool rifle, bool binocle, bool meteo) {
    SetArmsBool("IsShow", rifle);
    SetArmsBool("IsShowBinocle", binocle);
    SetArmsBool("IsShowMeteo", meteo);
  };
  switch (GameSettings::HandMode) {
    case Mode::Binocularis:
      ScopeStubCanvas(false);
      if (AimBinocularis) AimBinocularis->UpdateTextState();
      ShowFireButtons(false);
      ShowTurretWheels(false);
      if (!ArmsBool("IsShowBinocle")) show(false, true, false);
      if (AimBinocularis) {
        if (WeaponState::Binocularis && WeaponState::Binocularis->IsZoomedScope()) AimBinocularis->SetMagnification();
        AimBinocularis->OnOffMainCamerCullingMask(false);
      }
      break;
    case Mode::Rifle:
      ScopeStubCanvas(false);
      ShowFireButtons(true);
      ShowTurretWheels(true);
      if (!ArmsBool("IsShow")) show(true, false, false);
      if (Aim) {
        Aim->OnOfCorrectors(false);
        if (WeaponState::Rifle && WeaponState::Rifle->IsZoomedScope) Aim->SetMagnification();
        Aim->OnOffMainCamerCullingMask(false);
      }
      break;
    case Mode::Meteo:
      // The station has no view of its own, so the culling mask is switched through the view of
      // the device just put away.
      if (oldHandMode == Mode::Binocularis && AimBinocularis) AimBinocularis->OnOffMainCamerCullingMask(true);
      if (oldHandMode == Mode::Rifle && Aim) Aim->OnOffMainCamerCullingMask(true);
      ScopeStubCanvas(false);
      if (!ArmsBool("IsShowMeteo")) show(false, false, true);
      ShowFireButtons(false);
      ShowTurretWheels(false);
      break;
  }
}

// With no rifle model the four flags are false, so those optional buttons are hidden while light
// and reload still show.
void FirstPersonSniper::UpadateButtonsAfterChangeRifle() {
  const std::shared_ptr<IConcreteRifle>& rifle = WeaponState::Rifle;
  for (const auto* light : {&LightComponent, &LightComponent2}) SetButtonShown(light->Get(), true);
  SetButtonShown(ReloadComponent.Get(), true);
  SetButtonShown(ReloadComponent2.Get(), true);
  const bool automatic = rifle && rifle->IsAllowAutoShooting;
  const bool autoCorrection = rifle && rifle->IsAutoCorrectionEnable;
  const bool night = rifle && rifle->IsNightVisionEnable;
  const bool thermal = rifle && rifle->IsThermoVisionEnable;
  for (const auto* b : {&AutoButtonComponent, &AutoButtonComponent2}) SetButtonShown(b->Get(), automatic);
  for (const auto* b : {&AutocorrectionButtonComponent, &AutocorrectionButtonComponent2})
    SetButtonShown(b->Get(), autoCorrection);
  for (const auto* b : {&NightVisionButtonComponent, &NightVisionButtonComponent2}) {
    SetButtonShown(b->Get(), night);
    // `night` is true only when the rifle exists, which makes the dereference valid. The toggle is
    // set without notifying, so showing the stored state does not run the button's handler and
    // flip night vision.
    if (ostov::Toggle* t = ButtonToggle(*b); t != nullptr && night) t->SetIsOnWithoutNotify(rifle->IsNightVisionOn);
  }
  for (const auto* b : {&ThermoVisionButtonComponent, &ThermoVisionButtonComponent2}) SetButtonShown(b->Get(), thermal);
}

// Night vision is the only switch the binoculars can offer here; without a model it is hidden as
// well.
void FirstPersonSniper::UpadateButtonsAfterChangeBinocularis() {
  const std::shared_ptr<IConcreteBinocularis>& binoculars = WeaponState::Binocularis;
  const bool night = binoculars && binoculars->IsNightVisionEnable();
  for (const auto* b : {&LightComponent, &LightComponent2, &ReloadComponent, &ReloadComponent2, &AutoButtonComponent,
                        &AutoButtonComponent2, &AutocorrectionButtonComponent, &AutocorrectionButtonComponent2,
                        &ThermoVisionButtonComponent, &ThermoVisionButtonComponent2})
    SetButtonShown(b->Get(), false);
  for (const auto* b : {&NightVisionButtonComponent, &NightVisionButtonComponent2}) {
    SetButtonShown(b->Get(), night);
    if (ostov::Toggle* t = ButtonToggle(*b); t != nullptr && night)
      t->SetIsOnWithoutNotify(binoculars->IsNightVisionOn());
  }
}

void FirstPersonSniper::UpadateButtonsAfterChangeMeteo() {
  for (const auto* b : {&LightComponent, &LightComponent2, &ReloadComponent, &ReloadComponent2, &AutoButtonComponent,
                        &AutoButtonComponent2, &AutocorrectionButtonComponent, &AutocorrectionButtonComponent2,
                        &NightVisionButtonComponent, &NightVisionButtonComponent2, &ThermoVisionButtonComponent,
                        &ThermoVisionButtonComponent2})
    SetButtonShown(b->Get(), false);
}

void FirstPersonSniper::SetButtonShown(ostov::Object* button, bool shown) {
  if (button != nullptr) button->SetActive(shown);
}

void FirstPersonSniper::ButtonSkopeClick() {
  CloseEquipmentPanel();
  if (!varifyThatModeChange()) return;
  ScopeStubCanvas(false);
  // Read before the switch because the station case flips the flag itself. Starting from not
  // aiming, `entering` is true, the flag becomes true, and the button gets the aiming colour; read
  // afterwards, the result would be reversed.
  const bool entering = !WeaponState::IsAiming();
  switch (GameSettings::HandMode) {
    case Mode::Rifle:
      if (Aim) Aim->SkopeClick();
      break;
    case Mode::Binocularis:
      if (AimBinocularis) AimBinocularis->SkopeClick();
      // Hidden on every click, both raising and lowering the glasses. ActionAfterAimEnd brings the
      // buttons back once the glasses are up, and only for the two detector kinds.
      ShowFireButtons(false);
      break;
    case Mode::Meteo: {
      WeaponState::SetIsAiming(!WeaponState::IsAiming());
      for (ostov::Object* o : GetWorld().FindWithTag("AimControl"))
        if (auto* animator = o->GetComponent<ostov::Animator>())
          animator->SetBool("IsAimingMeteo", WeaponState::IsAiming());
      break;
    }
  }
  if (entering && _sniperMouseRotator) _sniperMouseRotator->autoZeroVerticalOnMobile = false;
  SetAimColour(entering);
}

// Serves both directions of the animation: IsAiming tells whether the device has just come up or
// gone down. For rifle and binoculars the stub that ButtonSkopeClick hid is shown again in either
// case; for the station it stays hidden.
void FirstPersonSniper::ActionAfterAimEnd() {
  if (_mainCamera) _mainCamera->NearClip = 0.1F;
  switch (GameSettings::HandMode) {
    case Mode::Meteo:
      ScopeStubCanvas(false);
      break;
    case Mode::Binocularis: {
      if (!WeaponState::IsAiming() && AimBinocularis) AimBinocularis->OnOf(false, true, true, false);
      const auto kind = WeaponState::CurrentBinocularisType;
      if (WeaponState::IsAiming() &&
          (kind == BinocularisEnum::x8_RangeDetector || kind == BinocularisEnum::x8_SpeedDetector))
        ShowFireButtons(true);
      if (AimBinocularis) AimBinocularis->UpdateTextState();
      ScopeStubCanvas(true);
      break;
    }
    case Mode::Rifle:
      if (!WeaponState::IsAiming() && Aim) Aim->OnOf(false, true, true, false);
      ScopeStubCanvas(true);
      break;
  }
}

// Lowers the device through the ordinary aim click, so the same busy check applies: during a
// reload the request is dropped, not kept for later. When not aiming it does nothing, where a bare
// click would start aiming.
void FirstPersonSniper::ButtonDisableAim() {
  if (WeaponState::IsAiming()) ButtonSkopeClick();
}

}  // namespace talvorek
