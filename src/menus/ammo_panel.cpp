/*
 * Builds the list of rifles the mode allows and keeps one rifle and one scope of it current,
 * copying both into WeaponState. Start runs Reload, which fills Weapons, then SetCurrent, which
 * picks the entry to show. From there Choose, UpdatePanels and UpdateScope run in that order, from
 * rifle down to scope, and UpdateScope ends by saving the kit. UP and Down join this path at
 * Choose, the scope steps at UpdateScope. _currentWeapon and _currentScope point into Weapons, so
 * they must be reset before that vector changes, as Reload does.
 */
#include "menus/ammo_panel.h"

#include <array>
#include <optional>

#include "ballistics/scopes/scopes.h"
#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectable.h"
#include "menus/current_rifle.h"
#include "menus/select_skope.h"
#include "menus/weapon_panel.h"

namespace talvorek {

namespace {

// Only the text is set, so Scope stays null and ScopeType stays None; UpdateScope then shows the
// name alone and leaves the zero slider locked.
Weapon FixedSight(const char* text) { return {.Text = text}; }

// The mounted scope entries of the two SV-98 rifles: one first-plane scope whose kind stays None.
std::vector<Weapon> Sv98Scopes() {
  // A new scope object on each call, so the two rifles do not share one zero.
  return {{.Text = "Гиперион 1п69 1-я фокальная плоскость", .Scope = std::make_shared<Hiperion_1П69>()}};
}

// One row per rifle: its kind, the bit that allows it in the mode's mask, and what can be fitted
// to it. Reload turns the rows into Weapons entries, and RifleTypeConvert reads the same rows to
// get from kind to bit.
struct Offer {
  RiflesEnum Rifle;
  AllowingRifles Flag;
  bool Silencer, Night, Thermal;
  const char* FixedSight;  // null: a rifle with scopes to choose
};

// The display order, which is not the order of the flags.
constexpr std::array<Offer, 11> kOffers = {{
    {RiflesEnum::VSK94, AllowingRifles::VSK94, false, true, false, "ПСО-1-M2-1 4x"},
    {RiflesEnum::VSS, AllowingRifles::VSS, false, true, false, "ПСО-1-M2-1 4x"},
    {RiflesEnum::SVD, AllowingRifles::SVD, false, true, false, "ПСО-1 4x"},
    {RiflesEnum::VSSK, AllowingRifles::VSSK, false, false, true, "ПКС-07-01 7х"},
    {RiflesEnum::SVU, AllowingRifles::SVU, false, true, false, "ПСО-1 4x"},
    {RiflesEnum::SV98, AllowingRifles::SV98, true, true, true, nullptr},
    {RiflesEnum::SV98338, AllowingRifles::SV98_338, true, true, true, nullptr},
    {RiflesEnum::ORSIS308, AllowingRifles::ORSIS308, true, true, true, nullptr},
    {RiflesEnum::ORSIS300, AllowingRifles::ORSIS300, true, true, true, nullptr},
    {RiflesEnum::ORSIS338, AllowingRifles::ORSIS338, true, true, true, nullptr},
    {RiflesEnum::ORSIS264, AllowingRifles::ORSIS254, true, true, true, nullptr},
}};

// With a mode mask of 0b0110, flag 0b0010 passes and 0b1000 does not.
bool Allowed(uint16_t flag) { return (static_cast<uint16_t>(GameSettings::AllowingRifles) & flag) != 0; }

// A handle that resolves to nothing is skipped, so a screen without this label still works.
void SetText(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

void SetToggle(const ostov::Handle<ostov::Toggle>& toggle, bool on, bool interactable) {
  if (auto* t = toggle.Get()) {
    t->SetIsOn(on);
    t->SetInteractable(interactable);
  }
}

// A missing toggle reads as off, so its handler then stores false in WeaponState.
bool ToggleOn(const ostov::Handle<ostov::Toggle>& toggle) {
  const auto* t = toggle.Get();
  return t != nullptr && t->IsOn();
}

}  // namespace

// Both SV-98 kinds share one picture, and so do the four Orsis kinds.
std::string AmmoPanel::GetRifleTexture(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::SVD:
      return "Textures/svd";
    case RiflesEnum::VSS:
      return "Textures/vss";
    case RiflesEnum::VSK94:
      return "Textures/vsk94";
    case RiflesEnum::VSSK:
      return "Textures/vssk";
    case RiflesEnum::SVU:
      return "Textures/SVU";
    case RiflesEnum::SV98:
    case RiflesEnum::SV98338:
      return "Textures/sv98";
    case RiflesEnum::M110SASS:
      return "Textures/M110SASS";
    case RiflesEnum::AWM:
      return "Textures/AWM";
    case RiflesEnum::M40A5:
      return "Textures/m40a5";
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      return "Textures/Orsis";
    default:
      return {};
  }
}

std::string AmmoPanel::GetBinocularisTexture(BinocularisEnum) { return "Textures/Binoculars"; }
std::string AmmoPanel::GetMeteoTexture(MeteoEnum) { return "Textures/Meteo"; }

std::string AmmoPanel::RifleName(RiflesEnum rifle) { return WeaponPanelScript::GetName(rifle); }

// A kind without a row in kOffers gets 1. SetCurrent still copes with it: no entry of Weapons has
// such a kind, so its second search picks the first allowed rifle.
uint16_t AmmoPanel::RifleTypeConvert(RiflesEnum rifle) {
  for (const Offer& offer : kOffers)
    if (offer.Rifle == rifle) return static_cast<uint16_t>(offer.Flag);
  return 1;
}

uint16_t AmmoPanel::MeteoTypeConvert(MeteoEnum meteo) {
  switch (meteo) {
    case MeteoEnum::SimpleMeteo:
      return static_cast<uint16_t>(AllowingMeteo::Simple);
    case MeteoEnum::MeteoWithBallisticCalc:
      return static_cast<uint16_t>(AllowingMeteo::Ballistic);
    case MeteoEnum::ZeroMeteo:
      return static_cast<uint16_t>(AllowingMeteo::Zero);
    default:
      return 0;
  }
}

// The mask may hold several bits, and the first match wins: ballistic, then simple, then zero. A
// mask with Simple and Zero set gives SimpleMeteo.
MeteoEnum AmmoPanel::MeteoTypeBeck(uint16_t allowingMeteo) {
  if ((allowingMeteo & static_cast<uint16_t>(AllowingMeteo::Ballistic)) != 0) return MeteoEnum::MeteoWithBallisticCalc;
  if ((allowingMeteo & static_cast<uint16_t>(AllowingMeteo::Simple)) != 0) return MeteoEnum::SimpleMeteo;
  if ((allowingMeteo & static_cast<uint16_t>(AllowingMeteo::Zero)) != 0) return MeteoEnum::ZeroMeteo;
  return MeteoEnum::None;
}

// Rounds the zero up to the next hundred metres and keeps it within the slider's 1 to 5: 100 gives
// 1, 250 and 300 give 3, 650 gives 5. With no scope, or a scope of kind None, the answer is 1.
int AmmoPanel::GetSlidevValueByZero() {
  const auto& scope = WeaponState::CurrentSkope();
  if (scope == nullptr || WeaponState::CurrentScopeType == ScopeEnum::None) return 1;
  const double zero = scope->ZeroDistance();
  if (zero > 400) return 5;
  if (zero > 300) return 4;
  if (zero > 200) return 3;
  if (zero > 100) return 2;
  return 1;
}

void AmmoPanel::Awake() {
  // _isInit is static, so the stored kit is loaded by the first panel to wake and not again in the
  // same run. Later panels leave here with _amunitionPrefs null, and SaveSettings creates it when
  // needed.
  if (_isInit) return;
  _amunitionPrefs = std::make_unique<PlayerAmmunitionPrefs>();
  _amunitionPrefs->Load();
  _isInit = true;
}

void AmmoPanel::Start() {
  SceneHelper::LevelStarted();
  // The list and its choice are in place before the screen's first frame: a start tapped at once
  // takes a rifle the mode offers, the one on show.
  Reload();
  SetCurrent();
}

// Gives four entries, plus one for each 5x20 scope that was purchased. Each call makes new scope
// objects, so a zero set on one Orsis rifle does not carry over to another.
std::vector<Weapon> AmmoPanel::AddScopesForOrsis() const {
  std::vector<Weapon> scopes;
  const auto add = [&scopes](std::shared_ptr<IScope> scope, const char* text, ScopeEnum kind) {
    scopes.push_back({.Text = text, .Scope = std::move(scope), .ScopeType = kind});
  };
  add(std::make_shared<DedalDH_3_12x56>(), "3x12 2-я фокальная плоскость", ScopeEnum::DedalDH_3_12);
  if (isDedal5x20_DH_GoldPurchased)
    add(std::make_shared<DedalDH_5_20x56>(), "5x20 2-я фокальная плоскость", ScopeEnum::DedalDH_5_20);
  add(std::make_shared<DedalDH_7_28x56>(), "7x28 2-я фокальная плоскость", ScopeEnum::DedalDH_7_28);
  add(std::make_shared<DedalDH_7_28x56_2>(), "7x28 2-я фокальная плоскость", ScopeEnum::DedalDH_7_28_2);
  add(std::make_shared<DedalDHF_3_12x56>(), "3x12 1-я фокальная плоскость", ScopeEnum::DedalDHF_3_12);
  if (isDedal5x20_DHF_GoldPurchased)
    add(std::make_shared<DedalDHF_5_20x56>(), "5x20 1-я фокальная плоскость", ScopeEnum::DedalDHF_5_20);
  return scopes;
}

void AmmoPanel::Reload() {
  // The entry on show outlives a rebuild (a device dropped on its slot rebuilds the list), with
  // its own scope objects and their zero.
  std::optional<Weapon> shown;
  // A non-null _currentWeapon means the index is valid. The entry has to be moved out before the
  // clear below, which destroys the elements that both pointers refer to.
  if (_currentWeapon != nullptr) shown = std::move(Weapons[static_cast<std::size_t>(_currentWeaponIndex)]);
  _currentWeapon = nullptr;
  _currentScope = nullptr;
  Weapons.clear();
  // A passive copy ends here with an empty list and null pointers, so UP, Down, ScopeUP and
  // ScopeDown return at once.
  if (IsAmo) return;
  if (GetGlobalVariableAsInt("VSK94") != 1) SaveGlobalVariableInt("VSK94", 1);
  // SetCurrent searches for CurrentRifleType, so an empty choice is given a rifle first.
  if (WeaponState::CurrentRifleType == RiflesEnum::None) WeaponState::CurrentRifleType = RiflesEnum::VSK94;

  const GoldDevicePrefs owned;
  try {
    // These flags must be settled before the loop below, since both the ORSIS264 check and
    // AddScopesForOrsis read them. They are only ever raised here, so a flag that is already true
    // stays true.
    if (owned.Load("dedal5x20DHF")) isDedal5x20_DHF_GoldPurchased = true;
    if (owned.Load("dedal5x20DH")) isDedal5x20_DH_GoldPurchased = true;
    if (owned.Load("orsis6.5х47Lapua")) isOrsis264_GoldPurchased = true;
  } catch (const std::exception&) {
    // Ownership that cannot be read counts as not owned.
  }

  for (const Offer& offer : kOffers) {
    if (!Allowed(static_cast<uint16_t>(offer.Flag))) continue;
    // This rifle needs both the mode's bit and the purchase; the others need the bit alone.
    if (offer.Rifle == RiflesEnum::ORSIS264 && !isOrsis264_GoldPurchased) continue;
    Weapon entry{.Rifle = offer.Rifle,
                 .Text = RifleName(offer.Rifle),
                 .Image = GetRifleTexture(offer.Rifle),
                 .IsCanGlushitel = offer.Silencer,
                 .IsCanNigth = offer.Night,
                 .IsCanThermo = offer.Thermal};
    // Each branch yields at least one scope entry, which is what keeps Scopes from being empty.
    if (offer.FixedSight != nullptr)
      entry.Scopes = {FixedSight(offer.FixedSight)};
    else if (IsOrsis(offer.Rifle))
      entry.Scopes = AddScopesForOrsis();
    else
      entry.Scopes = Sv98Scopes();
    Weapons.push_back(std::move(entry));
  }
  if (!shown) return;
  for (std::size_t i = 0; i < Weapons.size(); ++i) {
    if (Weapons[i].Rifle != shown->Rifle) continue;
    // The old entry replaces the one just built for the same rifle, so its scope objects keep the
    // zero the player set. If the mode no longer offers that rifle, no entry matches and both
    // current pointers stay null until SetCurrent chooses again.
    Weapons[i] = std::move(*shown);
    _currentWeaponIndex = static_cast<int>(i);
    _currentWeapon = &Weapons[i];
    const auto& scopes = _currentWeapon->Scopes;
    // The index still fits, because the scope list came over with the entry. The check covers the
    // -1 used during a lookup.
    if (_currentScopeIndex >= 0 && _currentScopeIndex < static_cast<int>(scopes.size()))
      _currentScope = &scopes[static_cast<std::size_t>(_currentScopeIndex)];
    break;
  }
}

void AmmoPanel::SetCurrent() {
  // A meteo device the mode does not allow is swapped for one it does, or for None if the mask
  // holds no known bit. A choice of None is left as it is.
  if (WeaponState::CurrentMeteoType != MeteoEnum::None &&
      (MeteoTypeConvert(WeaponState::CurrentMeteoType) & static_cast<uint16_t>(GameSettings::AllowingMeteo)) == 0)
    WeaponState::CurrentMeteoType = MeteoTypeBeck(static_cast<uint16_t>(GameSettings::AllowingMeteo));

  int chosen = -1;
  // The player's own rifle comes first, if the mode allows it and the list holds it. The second
  // loop runs only when this leaves chosen at -1, and takes the first allowed entry.
  if (Allowed(RifleTypeConvert(WeaponState::CurrentRifleType))) {
    for (std::size_t i = 0; i < Weapons.size() && chosen < 0; ++i)
      if (Weapons[i].Rifle == WeaponState::CurrentRifleType) chosen = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < Weapons.size() && chosen < 0; ++i)
    if (Allowed(RifleTypeConvert(Weapons[i].Rifle))) chosen = static_cast<int>(i);
  // With nothing on offer chosen stays -1, and the panel and WeaponState's rifle are left
  // untouched.
  if (chosen >= 0) Choose(chosen, true);
}

// The index is used unchecked and must lie within Weapons; the callers get it from a search or
// from a modulo by the list's size.
void AmmoPanel::Choose(int index, bool isSetCurrent) {
  _currentWeaponIndex = index;
  _currentWeapon = &Weapons[static_cast<std::size_t>(index)];
  UpdatePanels(_currentWeapon, isSetCurrent);
}

// With isSetCurrent true the panel shows what WeaponState already holds, including the accessories
// and the scope kind. With false the player has moved to another rifle, which starts with its
// accessories off and its first scope.
void AmmoPanel::UpdatePanels(const Weapon* first, bool isSetCurrent) {
  if (first == nullptr || IsAmo) return;
  // Has to precede the toggles, which are set from these three flags.
  if (!isSetCurrent) WeaponState::IsGlushitel = WeaponState::IsThermo = WeaponState::IsNight = false;
  // Each toggle keeps showing its state while it takes no input.
  SetToggle(Thermo, WeaponState::IsThermo, IsAllowThermo && first->IsCanThermo);
  SetToggle(Night, WeaponState::IsNight, IsAllowNight && first->IsCanNigth);
  SetToggle(Glushitel, WeaponState::IsGlushitel, IsAllowGlushitel && first->IsCanGlushitel);
  // Drops the previous rifle's scope; UpdateScope sets the new one at the end.
  WeaponState::SetCurrentSkope(nullptr);
  WeaponState::CurrentRifleType = first->Rifle;

  const bool manyScopes = first->Scopes.size() > 1;
  for (const auto* button : {&ScopeBut1, &ScopeBut2})
    if (auto* b = button->Get()) b->SetInteractable(manyScopes);
  AllowSkopeSelectBn(manyScopes);
  if (auto* card = CurrentRiflePanel.Get()) card->Reload();

  // -1 means no match yet. On an Orsis without purchased scopes, a stored kind of DedalDHF_3_12 is
  // found at index 3, after the three second-plane entries.
  _currentScopeIndex = -1;
  if (isSetCurrent) {
    for (std::size_t i = 0; i < first->Scopes.size() && _currentScopeIndex < 0; ++i)
      if (first->Scopes[i].ScopeType == WeaponState::CurrentScopeType) _currentScopeIndex = static_cast<int>(i);
    RedrawNight();
  }
  // Reached with -1 after a switch of rifle, or when this rifle has no scope of the stored kind.
  if (_currentScopeIndex < 0) _currentScopeIndex = 0;
  _currentScope = first->Scopes.empty() ? nullptr : &first->Scopes[static_cast<std::size_t>(_currentScopeIndex)];
  UpdateScope(_currentScope);
}

// Makes one scope entry current and shows its details. The slider is locked first and freed only
// for an entry with a scope object, so a fixed sight keeps it locked. A null entry changes neither
// the scope nor the texts, but the kit is still saved.
void AmmoPanel::UpdateScope(const Weapon* first) {
  auto* slider = SliderZero.Get();
  if (slider != nullptr) slider->SetInteractable(false);
  if (first != nullptr) {
    // The scope and its kind must be in WeaponState before the slider is set below, as
    // GetSlidevValueByZero reads them from there.
    WeaponState::SetCurrentSkope(first->Scope);
    WeaponState::CurrentScopeType = first->ScopeType;
    if (const auto& scope = first->Scope) {
      if (slider != nullptr) {
        // Setting the value silently keeps ZeroChange from answering it. A zero of 250 shows as
        // position 3, and ZeroChange would then turn it into 300.
        slider->SetValueWithoutNotify(static_cast<float>(GetSlidevValueByZero()));
        slider->SetInteractable(true);
      }
      SetText(ScopeInfo, scope->Name());
      SetText(ScopeInfo2, "Сетка " + scope->ReticleName());
      SetText(ScopeInfo3, SelectSkope::GetFocal(scope->FocalPlane()));
      SetText(ScopeHeader, scope->Name());
    } else {
      SetText(ScopeInfo, first->Text);
      SetText(ScopeHeader, first->Text);
      SetText(ScopeInfo2, "");
      SetText(ScopeInfo3, "");
    }
  }
  SaveSettings();
}

void AmmoPanel::UP() {
  if (Weapons.empty()) return;
  // Wraps at the end: with three rifles, index 2 goes to (2 + 1) % 3 = 0.
  Choose((_currentWeaponIndex + 1) % static_cast<int>(Weapons.size()), false);
}

void AmmoPanel::Down() {
  if (Weapons.empty()) return;
  const int n = static_cast<int>(Weapons.size());
  // Adding n keeps the left side from going negative: with three rifles, index 0 goes to (0 + 3 -
  // 1) % 3 = 2, where -1 % 3 would give -1.
  Choose((_currentWeaponIndex + n - 1) % n, false);
}

// Unlike the rifle list, the scope list does not wrap: the last entry stays current, and ScopeDown
// likewise stops at the first.
void AmmoPanel::ScopeUP() {
  if (_currentWeapon == nullptr) return;
  const auto& scopes = _currentWeapon->Scopes;
  if (_currentScopeIndex + 1 >= static_cast<int>(scopes.size())) return;
  _currentScope = &scopes[static_cast<std::size_t>(++_currentScopeIndex)];
  UpdateScope(_currentScope);
}

void AmmoPanel::ScopeDown() {
  if (_currentWeapon == nullptr || _currentScopeIndex <= 0) return;
  _currentScope = &_currentWeapon->Scopes[static_cast<std::size_t>(--_currentScopeIndex)];
  UpdateScope(_currentScope);
}

void AmmoPanel::AllowSkopeSelectBn(bool allow) {
  if (auto* button = SelectSkopeBn.Get()) button->SetActive(allow);
}

// With no rifle or no scopes there is nothing to choose from, so the button that opens the chooser
// is hidden instead.
void AmmoPanel::SellectSkopeBnClick() {
  if (_currentWeapon == nullptr || _currentWeapon->Scopes.empty()) {
    AllowSkopeSelectBn(false);
    return;
  }
  if (auto* chooser = SellectSkope.Get()) chooser->Init(_currentWeapon->Scopes);
}

// Brings the panel in line with a scope kind set in WeaponState from elsewhere. If this rifle has
// no scope of that kind, the scope current before stays, and UpdateScope writes its kind back into
// WeaponState.
void AmmoPanel::ReloadSkopeInfo() {
  if (_currentWeapon == nullptr) return;
  const auto& scopes = _currentWeapon->Scopes;
  for (std::size_t i = 0; i < scopes.size(); ++i) {
    if (scopes[i].ScopeType != WeaponState::CurrentScopeType) continue;
    _currentScopeIndex = static_cast<int>(i);
    _currentScope = &scopes[i];
    break;
  }
  UpdateScope(_currentScope);
}

void AmmoPanel::GlushitelToggle() {
  WeaponState::IsGlushitel = ToggleOn(Glushitel);
  SaveSettings();
  RedrawGlishitel();
}

void AmmoPanel::NightToggle() {
  WeaponState::IsNight = ToggleOn(Night);
  RedrawNight();
  SaveSettings();
}

void AmmoPanel::ThermoToggle() {
  WeaponState::IsThermo = ToggleOn(Thermo);
  RedrawNight();
  SaveSettings();
}

// Position 3 sets a zero of 300 metres. The call does nothing for a scope of kind None, for which
// GetSlidevValueByZero likewise reports a fixed 1.
void AmmoPanel::ZeroChange() {
  const auto& scope = WeaponState::CurrentSkope();
  const auto* slider = SliderZero.Get();
  if (scope == nullptr || slider == nullptr || WeaponState::CurrentScopeType == ScopeEnum::None) return;
  scope->SetZeroDistance(static_cast<double>(slider->Value()) * 100.0);
}

void AmmoPanel::RedrawGlishitel() {
  for (ostov::Object* silencer : GetObject().GetScene().FindWithTag("Glushitel", true))
    silencer->SetActive(WeaponState::IsGlushitel);
}

// Night and thermal sights share the objects with this tag, so switching one off leaves them
// visible while the other is on. Both toggle handlers therefore update their flag before calling
// this.
void AmmoPanel::RedrawNight() {
  for (ostov::Object* sight : GetObject().GetScene().FindWithTag("Night", true))
    sight->SetActive(WeaponState::IsThermo || WeaponState::IsNight);
}

void AmmoPanel::MessageWindow() {
  if (IsAmo) return;
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // Yes does not end the program here; it queues a Quit event for whatever reads the input queue.
  // Cancel has nothing to undo.
  SniperWindwosMessage::ShowYesCancel(
      texts.String3(), texts.String2(), [] { ostov::InputQueue::Shared().Push({.Type = ostov::InputEventType::Quit}); },
      [] {}, SniperWindwosMessage::InSceneOf(*this), "Messages/Message", 24);
}

void AmmoPanel::SaveSettings() {
  // Covers panels whose Awake returned early and left the record uncreated.
  if (_amunitionPrefs == nullptr) _amunitionPrefs = std::make_unique<PlayerAmmunitionPrefs>();
  _amunitionPrefs->Save();
}

OSTOV_DESCRIBE(AmmoPanel) {
  using S = AmmoPanel;
  type.Field("IsAmo", &S::IsAmo)
      .Field("SelectedRifleText", &S::SelectedRifleText)
      .Field("SelectedRifle", &S::SelectedRifle)
      .Field("Scope", &S::Scope)
      .Field("Glushitel", &S::Glushitel)
      .Field("Night", &S::Night)
      .Field("Thermo", &S::Thermo)
      .Field("ScopeInfo", &S::ScopeInfo)
      .Field("ScopeInfo2", &S::ScopeInfo2)
      .Field("ScopeInfo3", &S::ScopeInfo3)
      .Field("ScopeHeader", &S::ScopeHeader)
      .Field("SliderZero", &S::SliderZero)
      .Field("ScopeBut1", &S::ScopeBut1)
      .Field("ScopeBut2", &S::ScopeBut2)
      .Field("SellectSkope", &S::SellectSkope)
      .Field("SelectSkopeBn", &S::SelectSkopeBn)
      .Field("CurrentRiflePanel", &S::CurrentRiflePanel);
  // The handlers are registered by string, so renaming a method in C++ does not change the name it
  // is found under.
  type.Method("UP", &S::UP)
      .Method("Down", &S::Down)
      .Method("ScopeUP", &S::ScopeUP)
      .Method("ScopeDown", &S::ScopeDown)
      .Method("SellectSkopeBnClick", &S::SellectSkopeBnClick)
      .Method("GlushitelToggle", &S::GlushitelToggle)
      .Method("NightToggle", &S::NightToggle)
      .Method("ThermoToggle", &S::ThermoToggle)
      .Method("ZeroChange", &S::ZeroChange)
      .Method("ReloadSkopeInfo", &S::ReloadSkopeInfo)
      .Method("SaveSettings", &S::SaveSettings)
      .Method("MessageWindow", &S::MessageWindow);
}

}  // namespace talvorek
