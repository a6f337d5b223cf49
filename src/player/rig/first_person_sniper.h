#pragma once
// The player rig: the component at the root of the player's template in every shooting scene
// (tag "Sniper"). At start it builds what the player holds (arms, rifle, binoculars, weather
// station and the rifle model) and wires the HUD to them; missions and match modes drive it
// through `ISceneHelper` and the public operations below; the HUD's buttons call its handlers
// by name.
//
// The code is split by topic: first_person_sniper.cpp (start and end), equipment.cpp (building
// the kit), scenario.cpp (what missions call), hand_modes.cpp (devices and aiming),
// hud_buttons.cpp (switches, zoom, reload, windows), drop_table.cpp, stance_buttons.cpp.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ballistics/rifles/rifle_kinds.h"
#include "ballistics/solver/trajectory_point.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/body/rig_body_controls.h"
#include "player/rig/scene_helper_interface.h"

namespace ostov {
class Camera;
class Label;
class Toggle;
class Button;
class UiImage;
class UiRect;
}  // namespace ostov

namespace talvorek {

class IConcreteRifle;
class IDistributeCartridges;
class DropTableMessage;
// The rig's partners, each built in its own folder.
class OnAim;
class OnAimBinocularis;
class MiniMap;
class SniperFirstPersonCharacter;
class SniperTouchPad;
class SniperSimpleMoseRotator;
class SniperOnWalk;
class ShotInit;
class PanelScript;
class CorrectorsHide;
class ZoomCorrect;

class FirstPersonSniper : public ostov::Component, public ISceneHelper {
 public:
  OSTOV_COMPONENT(FirstPersonSniper)

  // --- Set in the scene ---

  // Views and cameras.
  ostov::Handle<::talvorek::OnAim> Aim;
  ostov::Handle<::talvorek::OnAimBinocularis> AimBinocularis;
  ostov::Handle<ostov::Object> ScopeCanvas;  // the stub over the scope picture
  ostov::Handle<::talvorek::MiniMap> TargetDirection;

  // Body and input.
  ostov::Handle<::talvorek::SniperFirstPersonCharacter> SniperCharacter;
  ostov::Handle<SniperTouchPad> _leftTouchPad;   // the move pad
  ostov::Handle<SniperTouchPad> _rightTouchPad;  // the look pad
  ostov::Handle<ostov::Object> EventSystemObject;

  // Fire.
  ostov::Handle<ShotInit> _fireInit;
  ostov::Handle<ostov::Object> FireComponent;
  ostov::Handle<ostov::Object> FireComponentDouble;  // the optional second fire button
  ostov::Handle<ostov::Object> ReloadComponent;
  ostov::Handle<ostov::Object> ReloadComponent2;

  // Hand toggles: the three handed to the scope view, and those of the long and short panels.
  ostov::Handle<ostov::Toggle> RifleToggle;
  ostov::Handle<ostov::Toggle> BinocleToggle;
  ostov::Handle<ostov::Toggle> MeteoToggle;
  ostov::Handle<ostov::Button> SkopeButton;
  ostov::Handle<ostov::Toggle> riffleToggle, binToggle, metToggle;
  ostov::Handle<ostov::Toggle> riffleToggle2, binToggle2, metToggle2;

  // Panels.
  ostov::Handle<ostov::Object> LongPanel;
  ostov::Handle<ostov::Object> ShortPanel;
  bool IsDestroyShortPanelIfLongPanelActive = true;
  ostov::Handle<::talvorek::PanelScript> PanelScript;
  ostov::Handle<ostov::Toggle> SettingsToggle;

  // HUD buttons; each object carries a Toggle. The "2" variants sit on the short panel.
  ostov::Handle<ostov::Object> AutoButtonComponent, AutoButtonComponent2;
  ostov::Handle<ostov::Object> AutocorrectionButtonComponent, AutocorrectionButtonComponent2;
  ostov::Handle<ostov::Object> NightVisionButtonComponent, NightVisionButtonComponent2;
  ostov::Handle<ostov::Object> ThermoVisionButtonComponent, ThermoVisionButtonComponent2;
  ostov::Handle<ostov::Object> LightComponent, LightComponent2;
  ostov::Handle<ostov::UiImage> SkopeImageComponent;      // the aim button's picture
  ostov::Handle<ostov::UiImage> ModeImageComponent;       // the stance picture
  ostov::Handle<ostov::UiImage> DropTableImageComponent;  // the drop-table button's picture

  // Turret frames.
  ostov::Handle<ostov::Object> LeftRamkaComponent, RigthRamkaComponent;
  ostov::Handle<ostov::Label> LeftRamkaTextComponent, RigthRamkaTextComponent;
  ostov::Handle<ostov::UiImage> HorRamka, VerRamka;
  ostov::Handle<ostov::UiRect> HorRamkaText, VerRamkaText, HorRamkaText2, VerRamkaText2;
  ostov::Handle<ostov::Object> HorArrow, VerArrow;
  ostov::Handle<::talvorek::ZoomCorrect> ZoomCorrect;
  ostov::Handle<::talvorek::CorrectorsHide> CorrectorsHide;

  // Binocular readouts.
  ostov::Handle<ostov::Label> SpeedTextComponent;
  ostov::Handle<ostov::Label> RangeTextComponent;

  // Other.
  ostov::Handle<ostov::Label> StatisticText;
  std::vector<ostov::Handle<ostov::Object>> EnabledWhenNetowrk;  // switched off by the match modes
  // The held rifle carries a night scope.
  bool WeaponIsNigth() const { return _weaponIsNigth; }
  void SetWeaponIsNigth(bool value) { _weaponIsNigth = value; }

  // When true, the scene start does nothing (a stand-in rig).
  bool IsProxy = false;

  // --- Accessors ---

  ShotInit* FireInit() const { return _fireInit.Get(); }
  SniperTouchPad* LeftTouchPad() const { return _leftTouchPad.Get(); }
  SniperTouchPad* RightTouchPad() const { return _rightTouchPad.Get(); }
  SniperSimpleMoseRotator* SniperMouseRotator() const { return _sniperMouseRotator.Get(); }
  ostov::Object* HeldRifle() const { return _rifle.Get(); }
  ostov::Object* HeldBinocle() const { return _binocle.Get(); }
  ostov::Object* HeldMeteo() const { return _meteo.Get(); }
  ostov::Object* Arms() const { return _arms.Get(); }
  RiflesEnum CurrentRifle() const { return _currentrifle; }
  ::talvorek::RifleSystem CurrentRifleSystem() const { return _rifleSystem; }

  // --- The kit ---

  // Does nothing here; called once at start.
  virtual void WindowSizeChanged() {}
  // Builds the held equipment; always called with all three true.
  void StartAwake(bool weapon, bool binocle, bool meteostation);
  // The rifle model of a kind; null for None or a value outside the kinds.
  static std::shared_ptr<IConcreteRifle> InitRifle(RiflesEnum rifle, bool isOnlyParametersInit);
  // The held-rifle template and animation family of a kind; empty path for None.
  struct HeldRifleTemplate {
    std::string Path;
    ::talvorek::RifleSystem System = ::talvorek::RifleSystem::SVD;
  };
  static HeldRifleTemplate HeldRifleFor(RiflesEnum rifle);
  // The arms rig (made from "Prefabs/Rifle") and the held rifle in its hands; returns the rifle.
  ostov::Object* CreateRifle(const std::string& path, ostov::Object*& arms, ::talvorek::RifleSystem system);
  ostov::Object* CreateBinocle(const std::string& path, ostov::Object* arms);
  ostov::Object* CreateMeteo(const std::string& path, ostov::Object* arms);
  // Shadows received by every mesh under `tr`, per GameSettings::IsShadow.
  static void EnableDisableShadow(ostov::Object& tr);
  // Views and HUD after the kit was (re)built.
  void RefreshAfterChangeRifle();
  // The reticle's illumination colour.
  void ChangeReticle();
  // Shows or hides the stub over the scope picture.
  void ScopeStubCanvas(bool val);
  // Among live components of type T, the first whose object carries `tag`; the last one looked
  // at when none does; null when there are none.
  template <typename T>
  T* GetScriptBytTag(const std::string& tag) const;

  // --- Scenario operations (ISceneHelper and the rest) ---

  bool IsChangeSpeedWind() const override { return _isChangeSpeedWind; }
  bool IsChangeTimeHour() const override { return _isChangeTimeHour; }
  void GameExit() override;
  void DisableMarkerSet() override;
  void Reseration() override;
  void SetFromAiming() override;
  void SetToAiming() override;
  void ChangeRifle(int rifle) override;
  void ChangeTimeHour(int hour) override;
  void ChangeSpeedWind(int speed) override;
  void ChangeSpeedWind(int speed, const ostov::Vec3& vector) override;
  void ChangeWeather(int weather) override;
  void Freeze(bool enable, bool reinitAmmo) override;

  void DistributeCartreidgies(int cartridgies);
  void Distribute(int count);
  void StartText(const std::string& text);
  void PrepareReinit();
  void ChangeRifelToORSIS338();
  void EnableDisableGunShot(bool enable);
  void RotateToVectorDirection(const ostov::Vec3& point);
  void LoadLevel(const std::string& level);
  void SwitchMove(bool enable);
  void SwitchSkope(bool enable);
  void SwitchFire(bool enable);
  void SwitchPlayerMode(bool enable);
  void SwitchToogleGroupRifle(bool enable);
  void SwitchToogleRifle(bool enable) { _enableToogleRifle = enable; }
  void SwitchToogleMeteo(bool enable) { _enableToogleMeteo = enable; }
  void SwitchToogleBinocle(bool enable) { _enableToogleBinocle = enable; }

  // --- Hand modes and aiming ---

  void RifleDownByToggleClick();
  void BinocleDownByToggleClick();
  void MeteoDownByToggleClick();
  void RifleDown_WEBGL();
  void BinocleDown_WEBGL();
  void MeteoDown_WEBGL();
  void RifleDown(bool force);
  void BinocleDown();
  void MeteoDown();
  void ButtonSkopeClick();
  void ButtonDisableAim();
  // The end of the aim animation.
  void ActionAfterAimEnd();
  void SetHandMode(::talvorek::HandMode mode);
  // Whether the held device may be put down now.
  bool varifyThatModeChange() const;

  // --- HUD buttons ---

  void ButtonExit();
  void HelpOpen();
  void HelpExit();
  void ButtonStat();
  void ButtonStatClose();
  void ButtonSurpriseAttack() {}
  void ButtonNigthVision();
  void ButtonNigthVision_WEBGL();
  void ButtonThermoVision();
  void ButtonThermoVision_WEBGL();
  void ButtonAutocorrect();
  void ButtonAutocorrect_WEBGL();
  void ButtonAutolick();
  void ButtonAutolick_WEBGL();
  void ButtonLightClick();
  void ButtonLightClick_WEBGL();
  void ButtonZoomClick();
  void ButtonZoomClickBack();
  void ButtonZoomMaxClick();
  void ButtonZoomMinClick();
  // Magnification change by `delta` (the zoom ring), clamped to the device's range.
  void ZoomValue(float delta);
  void ButtonReloadClick();
  void DropTableDown();
  void DropTableUp();
  // The first 20 characters of `name` without zero-width spaces, padded with spaces to 20.
  static std::string GetStrictName(const std::string& name);

  // --- Stance buttons ---

  void ButtonWalkModeClick();
  void ButtonModeClick(bool isUp, bool isDown);
  void ButtonMode1Click();
  void ButtonMode2Click();
  void ButtonMode3Click();
  void SetWalkModeClick(SniperState walkModeToChange);
  void ModeUpd();

  // --- Look-settings panel ---

  void ButtonSettings();
  void SliderSpeedJoyChange();
  void ToggleGibridCheck();
  void ToggleRotateTouchTypeCheck();
  void SetSettingsForRotateTouchPad();

  // --- State a test or a helper may read ---

  bool IsMessageOpen() const { return _isMessage; }
  bool IsNoMeteoMessageOpen() const { return _isMessWindWeatherStation; }
  bool IsStatisticShown() const { return _isShowStat; }
  ostov::Object* DropTableWindow() const { return _dropTable.Get(); }
  const std::string& DropTableCaption() const { return _titleDropDaownTable; }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Hand modes.
  void UpdatePerson(::talvorek::HandMode oldHandMode);
  void UpadateButtonsAfterChangeRifle();
  void UpadateButtonsAfterChangeBinocularis();
  void UpadateButtonsAfterChangeMeteo();
  void CloseEquipmentPanel();
  void SetDeviceToggleStates(::talvorek::HandMode held);
  void SetArmsBool(const char* parameter, bool value);
  bool ArmsBool(const char* parameter) const;
  void ShowFireButtons(bool show);
  void ShowTurretWheels(bool show);
  void SetAimColour(bool aiming);
  // The view that shows a zoom change: the scope's or the binoculars'.
  OnAim* ZoomView(bool isRifle) const;
  // HUD switches.
  void AutoCorrect();
  void NightVision();
  void NightVisionBinocularis();
  void ThermoVision();
  void MessageWindow();
  void NoMeteoWindow();
  void BallisticWindow();
  void SetButtonShown(ostov::Object* button, bool shown);
  ostov::Toggle* ButtonToggle(const ostov::Handle<ostov::Object>& button) const;
  // Freeze.
  void RecordDevices();
  ostov::Routine ApplyWeatherLater(int weather);
  // Start.
  ostov::Object* CreateDevice(const std::string& path, ostov::Object* arms, const char* name);
  void SetUpLook();
  void WireArms();
  void WireBinoculars();
  void SetUpPanels();
  ostov::Object* FindTagged(const std::string& tag) const;

  ostov::Handle<ostov::Camera> _mainCamera;
  ostov::Handle<ostov::Object> _rifle, _binocle, _meteo;  // "Rifle", "Binocle", "Meteo" in the hands
  RiflesEnum _currentrifle = RiflesEnum::None;
  ::talvorek::RifleSystem _rifleSystem = ::talvorek::RifleSystem::SVD;
  std::vector<ostov::Handle<ostov::Object>> childs;
  std::vector<ostov::Handle<ostov::Object>> childsAmmo;
  std::vector<bool> childsAmmoActive;
  ostov::Handle<GunShot> _gunShot;
  ostov::Handle<ostov::Object> _arms;
  ostov::Handle<SniperSimpleMoseRotator> _sniperMouseRotator;
  ostov::Handle<SniperOnWalk> _walk;
  ostov::Handle<IDistributeCartridges> _distribCartr;
  RigBodyControls _body;  // the stance buttons and the look settings
  bool _weaponIsNigth = false;
  bool _isChangeSpeedWind = false;
  bool _isChangeTimeHour = false;
  std::string _textureDropDown, _textureDropDownOn;
  std::string _textSniper1, _textSniper2, _textSniper3;
  bool _enableMove = true, _enableSkope = true, _enableFire = true, _enablePlayerMode = true;
  bool _enableToogleRifle = true, _enableToogleMeteo = true, _enableToogleBinocle = true;

  // HUD windows.
  bool _isMessage = false;
  bool _isMessWindWeatherStation = false;
  ostov::Handle<ostov::Object> _help;
  bool _isShowStat = false;
  ostov::Handle<ostov::Object> _dropTable;
  ostov::Handle<DropTableMessage> _scriptDropTable;
  Trajectory _path, _pathWind;
  std::string _titleDropDaownTable;
  std::weak_ptr<IConcreteRifle> _tableRifle;  // the rifle model the window's table came from
  RiflesEnum _tableRifleKind = RiflesEnum::None;
  int _tableStep = 0;  // m
  int _tableMax = 0;   // m
};

template <typename T>
T* FirstPersonSniper::GetScriptBytTag(const std::string& tag) const {
  T* last = nullptr;
  for (T* candidate : GetWorld().template FindAll<T>(true)) {
    if (candidate->GetObject().HasTag(tag)) return candidate;
    last = candidate;
  }
  return last;
}

}  // namespace talvorek
