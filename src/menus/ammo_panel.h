#pragma once
// The loadout screen: the rifles the coming mode allows, the scopes of the current rifle, the
// silencer, night and thermal sights, and the zero of a scope. Every choice goes at once into
// WeaponState, from which the shooting scenes build the rifle, and into the stored kit record.

#include <memory>
#include <string>
#include <vector>

#include "ballistics/devices/device_kinds.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "ballistics/scopes/scope.h"
#include "core/prefs/preference_helper.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "menus/player_ammunition_prefs.h"

namespace ostov {
class Button;
class Label;
class Object;
class Slider;
class Toggle;
}  // namespace ostov

namespace talvorek {

class CurrentRifle;
class SelectSkope;

// An entry of the loadout lists: a rifle with its scope entries, or one scope of a rifle.
struct Weapon {
  RiflesEnum Rifle = RiflesEnum::None;
  BinocularisEnum Binocularis = BinocularisEnum::None;
  MeteoEnum Meteo = MeteoEnum::None;
  std::string Text;   // a rifle's display name, or a scope's
  std::string Image;  // a rifle's picture resource
  bool IsCanGlushitel = false;
  bool IsCanNigth = false;
  bool IsCanThermo = false;
  std::shared_ptr<IScope> Scope;  // null for a fixed sight that is only named
  std::vector<Weapon> Scopes;     // a rifle's scope entries, never empty
  ScopeEnum ScopeType = ScopeEnum::None;
  std::string ReticleName;
};

class AmmoPanel : public PreferenceHelper {
 public:
  OSTOV_COMPONENT(AmmoPanel)

  std::vector<Weapon> Weapons;  // the offered rifles in display order
  bool IsAmo = false;           // a passive copy: builds nothing
  ostov::Handle<ostov::Label> SelectedRifleText;
  ostov::Handle<ostov::Object> SelectedRifle;
  ostov::Handle<ostov::Object> Scope;
  ostov::Handle<ostov::Toggle> Glushitel, Night, Thermo;
  ostov::Handle<ostov::Label> ScopeInfo, ScopeInfo2, ScopeInfo3, ScopeHeader;
  ostov::Handle<ostov::Slider> SliderZero;  // 1..5, hundreds of metres
  ostov::Handle<ostov::Button> ScopeBut1, ScopeBut2;
  ostov::Handle<talvorek::SelectSkope> SellectSkope;  // the scope chooser
  ostov::Handle<ostov::Object> SelectSkopeBn;         // the button that opens it
  ostov::Handle<CurrentRifle> CurrentRiflePanel;

  // What the coming mode lets the player fit; the selection screens set them before they open
  // the loadout.
  static inline bool IsAllowGlushitel = true;
  static inline bool IsAllowThermo = true;
  static inline bool IsAllowNight = true;

  bool isDedal5x20_DHF_GoldPurchased = false;
  bool isDedal5x20_DH_GoldPurchased = false;
  bool isOrsis264_GoldPurchased = false;

  static void DisableFuture() { IsAllowGlushitel = IsAllowThermo = IsAllowNight = false; }
  static void Default() { IsAllowGlushitel = IsAllowThermo = IsAllowNight = true; }

  static std::string GetRifleTexture(RiflesEnum rifle);  // empty for a kind without a picture
  static std::string GetBinocularisTexture(BinocularisEnum binocularis);
  static std::string GetMeteoTexture(MeteoEnum meteo);
  static std::string RifleName(RiflesEnum rifle);

  // Bound to the screen's controls.
  void UP();
  void Down();
  void ScopeUP();
  void ScopeDown();
  void SellectSkopeBnClick();
  void GlushitelToggle();
  void NightToggle();
  void ThermoToggle();
  void ZeroChange();

  void ReloadSkopeInfo();
  void SaveSettings();
  // The back key: asks whether to quit the game.
  void MessageWindow();

  static uint16_t RifleTypeConvert(RiflesEnum rifle);
  static uint16_t MeteoTypeConvert(MeteoEnum meteo);
  static MeteoEnum MeteoTypeBeck(uint16_t allowingMeteo);
  // The slider position for the current scope's zero range.
  static int GetSlidevValueByZero();

  const Weapon* CurrentWeapon() const { return _currentWeapon; }
  const Weapon* CurrentScope() const { return _currentScope; }

  // The screen's inner steps; public so that a test can drive them without waiting.
  void Reload();
  void SetCurrent();
  void UpdatePanels(const Weapon* first, bool isSetCurrent);
  void UpdateScope(const Weapon* first);
  std::vector<Weapon> AddScopesForOrsis() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AllowSkopeSelectBn(bool allow);
  void RedrawGlishitel();
  void RedrawNight();
  void Choose(int index, bool isSetCurrent);

  static inline bool _isInit = false;
  std::unique_ptr<PlayerAmmunitionPrefs> _amunitionPrefs;
  int _currentWeaponIndex = 0;
  int _currentScopeIndex = 0;  // -1 while a scope is being looked up
  const Weapon* _currentWeapon = nullptr;
  const Weapon* _currentScope = nullptr;
};

}  // namespace talvorek
