// The rig's start and end, and its description for content.

#include "player/rig/first_person_sniper.h"

#include "ballistics/rifles/rifle.h"
#include "core/prefs/settings_records.h"
#include "engine/base/format.h"
#include "engine/platform/window.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"
#include "player/body/correctors_hide.h"
#include "player/body/mini_map.h"
#include "player/body/panel_script.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_on_walk.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/body/sniper_touch_pad.h"
#include "player/rig/rig_objects.h"
#include "player/rig/rig_weapon_scene.h"
#include "player/shot/shot_init.h"
#include "player/views/on_aim.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {

namespace {

// Runs on every frame from LateUpdate, so the label is written only when its text differs. A
// turret resting at 12 clicks costs a comparison and no SetText.
void ShowCount(ostov::Label* label, int clicks) {
  if (label == nullptr) return;
  std::string text = ostov::FormatPattern(clicks, "0");
  if (label->Text() != text) label->SetText(text);
}

}  // namespace

// Brings the rig up in a fixed order: the weapon scene, the kit, the look controls, the range
// handler, then the HUD. Later steps read what earlier ones set, so moving one needs care. A proxy
// rig returns at once and gets none of this, so its own handles may stay empty.
void FirstPersonSniper::Start() {
  if (IsProxy) return;
  _mainCamera = ostov::Camera::Main(GetWorld());
  if (EventSystemObject && !EventSystemObject->ActiveSelf()) EventSystemObject->SetActive(true);
  // The rifle model turns its scope and turrets and aims through this rig from its first click.
  WeaponScene::Current = std::make_shared<RigWeaponScene>(*this);

  _textureDropDown = "Buttons/Menu/DropDown2";
  _textureDropDownOn = "Buttons/Menu/DropDown";
  // Set before SetUpLook runs, because that copies the three names into _body as the stance
  // pictures.
  if (!GameSettings::IsShortPanelEnabled) {
    _textSniper1 = "Buttons/SnipeMenu/Mode1";
    _textSniper2 = "Buttons/SnipeMenu/Mode2";
    _textSniper3 = "Buttons/SnipeMenu/Mode3";
  }
  StartAwake(true, true, true);
  // WireArms finds Aim only when both a rifle and its arms were made; this search runs in every
  // case. The walk component below has to be found before SetUpLook, which passes it to _body.
  Aim = GetObject().GetComponentInChildren<OnAim>(true);
  _walk = GetObject().GetComponentInChildren<SniperOnWalk>(true);
  SetUpLook();
  // The shooting screen is laid out for a screen held sideways, either way up.
  ostov::AllowOrientations(ostov::Orientations::Landscape);

  if (_fireInit) {
    // The handler is stored in another component and may be called after this rig is gone, so it
    // captures a handle instead of a plain pointer and tests it on each call. AimBinocularis is
    // also read at call time, so replaced binoculars receive the readings without the handler
    // being set again.
    const ostov::Handle<FirstPersonSniper> self(this);
    _fireInit->DetectRangeHandler = [self](const std::string& range, const std::string& speed) {
      if (!self || !self->AimBinocularis) return;
      self->AimBinocularis->SetRange(range);
      self->AimBinocularis->SetSpeed(speed);
    };
  }

  WindowSizeChanged();
  // Follows StartAwake because it shows the state of the rifle made there. SetUpPanels comes last,
  // since it may exchange the toggles and then repeats this refresh.
  RefreshAfterChangeRifle();
  SetDeviceToggleStates(::talvorek::HandMode::Rifle);
  SetUpPanels();
}

void FirstPersonSniper::LateUpdate() {
  // The turret frames follow every turn of the turrets, wherever it was made, not only the counts
  // of the last kit change.
  if (const auto& rifle = WeaponState::Rifle; rifle && !IsProxy) {
    ShowCount(LeftRamkaTextComponent.Get(), rifle->VerticalClickCount);
    ShowCount(RigthRamkaTextComponent.Get(), rifle->HorizontalClickCount);
  }
  // The current weapon scene can be absent, of another kind or owned by another rig. The cast
  // gives null for the first two and BelongsTo sorts out the third, so a rig notes the sight only
  // in its own scene. OnDestroy uses the same test.
  if (auto* mine = dynamic_cast<RigWeaponScene*>(WeaponScene::Current.get()); mine != nullptr && mine->BelongsTo(*this))
    mine->NoteSight();
}

// Adds the look rotator to the body, the root's first child, and hands it to both touch pads and
// to _body. Each call adds a rotator, so this belongs to the single run of Start. Without a child
// there is no body, and neither the pads nor _body are set up.
void FirstPersonSniper::SetUpLook() {
  ostov::Object& root = GetObject();
  if (root.ChildCount() == 0) return;
  auto& rotator = root.Child(0).AddComponent<SniperSimpleMoseRotator>();
  rotator.autoZeroVerticalOnMobile = false;
  rotator.autoZeroHorizontalOnMobile = false;
  rotator.relative = true;
  rotator.rotationRange = {90, 361};
  _sniperMouseRotator = &rotator;
  // The left pad moves the player and the right pad turns the view, yet both are given the same
  // rotator. Only the left one takes the joystick setting.
  if (_leftTouchPad) {
    _leftTouchPad->SetSniperMouseRotator(&rotator);
    _leftTouchPad->SetIsMove(true);
    _leftTouchPad->IsJoystick = GameSettings::IsUseMoveTouchTypeAbsolute;
  }
  if (_rightTouchPad) {
    _rightTouchPad->SetSniperMouseRotator(&rotator);
    _rightTouchPad->SetIsMove(false);
  }
  // These are copies of the handles as they are now. Replacing one of the rig's members later does
  // not change _body, which would need the new value as well.
  _body.OnWalk = _walk;
  _body.Body = SniperCharacter;
  _body.Rotator = _sniperMouseRotator;
  _body.LookPad = _rightTouchPad;
  _body.ModeImage = ModeImageComponent;
  _body.SettingsToggle = SettingsToggle;
  _body.StancePictures = {_textSniper1, _textSniper2, _textSniper3};
  // The pad's vertical range is noted as it stands before SetSettingsForRotateTouchPad is called
  // below.
  if (_rightTouchPad) _body.LookPadRangeY = _rightTouchPad->MovementRangeY;
  SetSettingsForRotateTouchPad();
}

// Chooses between the long and the short button panel. For the short one, the ordinary members are
// pointed at the widgets of the second set, so the rest of the rig keeps using the same names
// whichever panel is shown.
void FirstPersonSniper::SetUpPanels() {
  if (GameSettings::IsShortPanelEnabled) {
    if (LongPanel) LongPanel->SetActive(false);
    riffleToggle = riffleToggle2;
    binToggle = binToggle2;
    metToggle = metToggle2;
    NightVisionButtonComponent = NightVisionButtonComponent2;
    ThermoVisionButtonComponent = ThermoVisionButtonComponent2;
    AutoButtonComponent = AutoButtonComponent2;
    AutocorrectionButtonComponent = AutocorrectionButtonComponent2;
    LightComponent = LightComponent2;
    if (ShortPanel) PanelScript = ShortPanel->GetComponent<::talvorek::PanelScript>();
    // Both refreshes are repeated because the ones in Start ran while the members still pointed at
    // the long panel. Without the second, the night vision, thermal vision, auto fire,
    // autocorrection and light toggles of the short panel would not show the rifle's state.
    SetDeviceToggleStates(::talvorek::HandMode::Rifle);
    RefreshAfterChangeRifle();
  } else if (ShortPanel) {
    // The short panel is hidden first, whether or not it is then destroyed. When the flag asks for
    // its destruction, code that uses the second set of widgets has to allow for them being gone,
    // as SetDeviceToggleStates does by testing each toggle.
    ShortPanel->SetActive(false);
    if (IsDestroyShortPanelIfLongPanelActive) GetWorld().Destroy(*ShortPanel);
  }
}

// Removes the weapon scene only if it is this rig's own: another rig may have installed its scene
// before this one is destroyed, and clearing that would leave the rifle without it. Settings are
// saved on the way out, except by a proxy, which did not load them in Start either.
void FirstPersonSniper::OnDestroy() {
  if (IsProxy) return;
  if (auto* mine = dynamic_cast<RigWeaponScene*>(WeaponScene::Current.get()); mine != nullptr && mine->BelongsTo(*this))
    WeaponScene::Current.reset();
  GameSettingsPrefs().Save();
}

// Gives null both for a button that is not set and for one without a Toggle, so callers can test
// and use the result in a single condition.
ostov::Toggle* FirstPersonSniper::ButtonToggle(const ostov::Handle<ostov::Object>& button) const {
  return button ? button->GetComponent<ostov::Toggle>() : nullptr;
}

// Walks the three devices, each with its toggle from the long and the short panel, and skips
// toggles that are not set. Once SetUpPanels has chosen the short panel, both entries of a pair
// are the same toggle; setting it twice gives the same result.
void FirstPersonSniper::SetDeviceToggleStates(::talvorek::HandMode held) {
  // The toggle of the device in hand shows on and cannot be pressed again; a refused change
  // (a reload still running) leaves the toggles showing what is really held.
  for (const auto& [toggles, mode] :
       {std::pair{std::array{riffleToggle.Get(), riffleToggle2.Get()}, ::talvorek::HandMode::Rifle},
        std::pair{std::array{binToggle.Get(), binToggle2.Get()}, ::talvorek::HandMode::Binocularis},
        std::pair{std::array{metToggle.Get(), metToggle2.Get()}, ::talvorek::HandMode::Meteo}})
    for (ostov::Toggle* toggle : toggles)
      if (toggle != nullptr) {
        // With the binoculars held, their toggles show on and cannot be pressed, while those of
        // the rifle and the station show off and can be. Notification is left out so that showing
        // the state does not itself ask for a change of device.
        toggle->SetIsOnWithoutNotify(mode == held);
        toggle->SetInteractable(mode != held);
      }
}

// Lists what content can set and call on the rig, in three parts: fields, HUD handlers, and
// methods for timelines and scenario signals. The strings are the names used from outside, so a
// member may be renamed in code while its string stays, but a changed string loses whatever refers
// to it.
OSTOV_DESCRIBE(FirstPersonSniper) {
  // Odd spellings are part of these names and have to stay. RifleToggle and riffleToggle are two
  // separate fields: WireArms passes the first to Aim, while SetDeviceToggleStates sets the
  // second. Names ending in 2 mostly belong to the short panel, and SetUpPanels copies such
  // handles over the ordinary ones. WeaponIsNigth goes through a getter and a setter, so it is
  // listed as a property.
  type.Field("Aim", &FirstPersonSniper::Aim)
      .Field("AimBinocularis", &FirstPersonSniper::AimBinocularis)
      .Field("TargetDirection", &FirstPersonSniper::TargetDirection)
      .Field("SniperCharacter", &FirstPersonSniper::SniperCharacter)
      .Field("_leftTouchPad", &FirstPersonSniper::_leftTouchPad)
      .Field("_rightTouchPad", &FirstPersonSniper::_rightTouchPad)
      .Field("_fireInit", &FirstPersonSniper::_fireInit)
      .Field("PanelScript", &FirstPersonSniper::PanelScript)
      .Field("CorrectorsHide", &FirstPersonSniper::CorrectorsHide)
      .Field("ScopeCanvas", &FirstPersonSniper::ScopeCanvas)
      .Field("EventSystemObject", &FirstPersonSniper::EventSystemObject)
      .Field("FireComponent", &FirstPersonSniper::FireComponent)
      .Field("FireComponentDouble", &FirstPersonSniper::FireComponentDouble)
      .Field("ReloadComponent", &FirstPersonSniper::ReloadComponent)
      .Field("ReloadComponent2", &FirstPersonSniper::ReloadComponent2)
      .Field("RifleToggle", &FirstPersonSniper::RifleToggle)
      .Field("BinocleToggle", &FirstPersonSniper::BinocleToggle)
      .Field("MeteoToggle", &FirstPersonSniper::MeteoToggle)
      .Field("SkopeButton", &FirstPersonSniper::SkopeButton)
      .Field("riffleToggle", &FirstPersonSniper::riffleToggle)
      .Field("binToggle", &FirstPersonSniper::binToggle)
      .Field("metToggle", &FirstPersonSniper::metToggle)
      .Field("riffleToggle2", &FirstPersonSniper::riffleToggle2)
      .Field("binToggle2", &FirstPersonSniper::binToggle2)
      .Field("metToggle2", &FirstPersonSniper::metToggle2)
      .Field("LongPanel", &FirstPersonSniper::LongPanel)
      .Field("ShortPanel", &FirstPersonSniper::ShortPanel)
      .Field("IsDestroyShortPanelIfLongPanelActive", &FirstPersonSniper::IsDestroyShortPanelIfLongPanelActive)
      .Field("SettingsToggle", &FirstPersonSniper::SettingsToggle)
      .Field("AutoButtonComponent", &FirstPersonSniper::AutoButtonComponent)
      .Field("AutoButtonComponent2", &FirstPersonSniper::AutoButtonComponent2)
      .Field("AutocorrectionButtonComponent", &FirstPersonSniper::AutocorrectionButtonComponent)
      .Field("AutocorrectionButtonComponent2", &FirstPersonSniper::AutocorrectionButtonComponent2)
      .Field("NightVisionButtonComponent", &FirstPersonSniper::NightVisionButtonComponent)
      .Field("NightVisionButtonComponent2", &FirstPersonSniper::NightVisionButtonComponent2)
      .Field("ThermoVisionButtonComponent", &FirstPersonSniper::ThermoVisionButtonComponent)
      .Field("ThermoVisionButtonComponent2", &FirstPersonSniper::ThermoVisionButtonComponent2)
      .Field("LightComponent", &FirstPersonSniper::LightComponent)
      .Field("LightComponent2", &FirstPersonSniper::LightComponent2)
      .Field("SkopeImageComponent", &FirstPersonSniper::SkopeImageComponent)
      .Field("ModeImageComponent", &FirstPersonSniper::ModeImageComponent)
      .Field("DropTableImageComponent", &FirstPersonSniper::DropTableImageComponent)
      .Field("LeftRamkaComponent", &FirstPersonSniper::LeftRamkaComponent)
      .Field("RigthRamkaComponent", &FirstPersonSniper::RigthRamkaComponent)
      .Field("LeftRamkaTextComponent", &FirstPersonSniper::LeftRamkaTextComponent)
      .Field("RigthRamkaTextComponent", &FirstPersonSniper::RigthRamkaTextComponent)
      .Field("HorRamka", &FirstPersonSniper::HorRamka)
      .Field("VerRamka", &FirstPersonSniper::VerRamka)
      .Field("HorRamkaText", &FirstPersonSniper::HorRamkaText)
      .Field("VerRamkaText", &FirstPersonSniper::VerRamkaText)
      .Field("HorRamkaText2", &FirstPersonSniper::HorRamkaText2)
      .Field("VerRamkaText2", &FirstPersonSniper::VerRamkaText2)
      .Field("HorArrow", &FirstPersonSniper::HorArrow)
      .Field("VerArrow", &FirstPersonSniper::VerArrow)
      .Field("SpeedTextComponent", &FirstPersonSniper::SpeedTextComponent)
      .Field("RangeTextComponent", &FirstPersonSniper::RangeTextComponent)
      .Field("StatisticText", &FirstPersonSniper::StatisticText)
      .Field("EnabledWhenNetowrk", &FirstPersonSniper::EnabledWhenNetowrk)
      .Property("WeaponIsNigth", &FirstPersonSniper::WeaponIsNigth, &FirstPersonSniper::SetWeaponIsNigth)
      .Field("IsProxy", &FirstPersonSniper::IsProxy);

  // The HUD's handlers, bound to its widgets by name.
  type.Method("RifleDownByToggleClick", &FirstPersonSniper::RifleDownByToggleClick)
      .Method("BinocleDownByToggleClick", &FirstPersonSniper::BinocleDownByToggleClick)
      .Method("MeteoDownByToggleClick", &FirstPersonSniper::MeteoDownByToggleClick)
      .Method("RifleDown_WEBGL", &FirstPersonSniper::RifleDown_WEBGL)
      .Method("BinocleDown_WEBGL", &FirstPersonSniper::BinocleDown_WEBGL)
      .Method("MeteoDown_WEBGL", &FirstPersonSniper::MeteoDown_WEBGL)
      .Method("RifleDown", &FirstPersonSniper::RifleDown)
      .Method("BinocleDown", &FirstPersonSniper::BinocleDown)
      .Method("MeteoDown", &FirstPersonSniper::MeteoDown)
      .Method("ButtonSkopeClick", &FirstPersonSniper::ButtonSkopeClick)
      .Method("ButtonDisableAim", &FirstPersonSniper::ButtonDisableAim)
      .Method("ActionAfterAimEnd", &FirstPersonSniper::ActionAfterAimEnd)
      .Method("ButtonExit", &FirstPersonSniper::ButtonExit)
      .Method("HelpOpen", &FirstPersonSniper::HelpOpen)
      .Method("HelpExit", &FirstPersonSniper::HelpExit)
      .Method("ButtonStat", &FirstPersonSniper::ButtonStat)
      .Method("ButtonStatClose", &FirstPersonSniper::ButtonStatClose)
      .Method("ButtonSurpriseAttack", &FirstPersonSniper::ButtonSurpriseAttack)
      .Method("ButtonNigthVision", &FirstPersonSniper::ButtonNigthVision)
      .Method("ButtonNigthVision_WEBGL", &FirstPersonSniper::ButtonNigthVision_WEBGL)
      .Method("ButtonThermoVision", &FirstPersonSniper::ButtonThermoVision)
      .Method("ButtonThermoVision_WEBGL", &FirstPersonSniper::ButtonThermoVision_WEBGL)
      .Method("ButtonAutocorrect", &FirstPersonSniper::ButtonAutocorrect)
      .Method("ButtonAutocorrect_WEBGL", &FirstPersonSniper::ButtonAutocorrect_WEBGL)
      .Method("ButtonAutolick", &FirstPersonSniper::ButtonAutolick)
      .Method("ButtonAutolick_WEBGL", &FirstPersonSniper::ButtonAutolick_WEBGL)
      .Method("ButtonLightClick", &FirstPersonSniper::ButtonLightClick)
      .Method("ButtonLightClick_WEBGL", &FirstPersonSniper::ButtonLightClick_WEBGL)
      .Method("ButtonZoomClick", &FirstPersonSniper::ButtonZoomClick)
      .Method("ButtonZoomClickBack", &FirstPersonSniper::ButtonZoomClickBack)
      .Method("ButtonZoomMaxClick", &FirstPersonSniper::ButtonZoomMaxClick)
      .Method("ButtonZoomMinClick", &FirstPersonSniper::ButtonZoomMinClick)
      .Method("ZoomValue", &FirstPersonSniper::ZoomValue)
      .Method("ButtonReloadClick", &FirstPersonSniper::ButtonReloadClick)
      .Method("DropTableDown", &FirstPersonSniper::DropTableDown)
      .Method("DropTableUp", &FirstPersonSniper::DropTableUp)
      .Method("ButtonWalkModeClick", &FirstPersonSniper::ButtonWalkModeClick)
      .Method("ButtonModeClick", &FirstPersonSniper::ButtonModeClick)
      .Method("ButtonMode1Click", &FirstPersonSniper::ButtonMode1Click)
      .Method("ButtonMode2Click", &FirstPersonSniper::ButtonMode2Click)
      .Method("ButtonMode3Click", &FirstPersonSniper::ButtonMode3Click)
      .Method("ButtonSettings", &FirstPersonSniper::ButtonSettings)
      .Method("SliderSpeedJoyChange", &FirstPersonSniper::SliderSpeedJoyChange)
      .Method("ToggleGibridCheck", &FirstPersonSniper::ToggleGibridCheck)
      .Method("ToggleRotateTouchTypeCheck", &FirstPersonSniper::ToggleRotateTouchTypeCheck)
      .Method("SetSettingsForRotateTouchPad", &FirstPersonSniper::SetSettingsForRotateTouchPad);

  // What timelines and scenario signals call.
  type.Method("GameExit", &FirstPersonSniper::GameExit)
      .Method("DisableMarkerSet", &FirstPersonSniper::DisableMarkerSet)
      .Method("Reseration", &FirstPersonSniper::Reseration)
      .Method("SetFromAiming", &FirstPersonSniper::SetFromAiming)
      .Method("SetToAiming", &FirstPersonSniper::SetToAiming)
      .Method("ChangeRifle", &FirstPersonSniper::ChangeRifle)
      .Method("ChangeTimeHour", &FirstPersonSniper::ChangeTimeHour)
      .Method("ChangeWeather", &FirstPersonSniper::ChangeWeather)
      .Method("Freeze", &FirstPersonSniper::Freeze)
      .Method("DistributeCartreidgies", &FirstPersonSniper::DistributeCartreidgies)
      .Method("StartText", &FirstPersonSniper::StartText)
      .Method("PrepareReinit", &FirstPersonSniper::PrepareReinit)
      .Method("ChangeRifelToORSIS338", &FirstPersonSniper::ChangeRifelToORSIS338)
      .Method("EnableDisableGunShot", &FirstPersonSniper::EnableDisableGunShot)
      .Method("RotateToVectorDirection", &FirstPersonSniper::RotateToVectorDirection)
      .Method("LoadLevel", &FirstPersonSniper::LoadLevel)
      .Method("SwitchMove", &FirstPersonSniper::SwitchMove)
      .Method("SwitchSkope", &FirstPersonSniper::SwitchSkope)
      .Method("SwitchFire", &FirstPersonSniper::SwitchFire)
      .Method("SwitchPlayerMode", &FirstPersonSniper::SwitchPlayerMode)
      .Method("SwitchToogleGroupRifle", &FirstPersonSniper::SwitchToogleGroupRifle)
      .Method("SwitchToogleRifle", &FirstPersonSniper::SwitchToogleRifle)
      .Method("SwitchToogleMeteo", &FirstPersonSniper::SwitchToogleMeteo)
      .Method("SwitchToogleBinocle", &FirstPersonSniper::SwitchToogleBinocle);
}

}  // namespace talvorek
