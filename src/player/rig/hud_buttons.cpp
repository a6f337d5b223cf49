// The HUD's buttons: vision and fire switches, zoom, reload, and the windows it opens.

#include <algorithm>
#include <exception>
#include <optional>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"
#include "core/localization/localization.h"
#include "core/messages/message.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/scenes/find_interfaces.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "missions/level.h"
#include "player/rig/drop_table.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/match_exit.h"
#include "player/rig/rig_objects.h"
#include "player/shot/shot_init.h"
#include "player/views/on_aim.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {

namespace {
constexpr float kLeastStatisticsHeight = 160;  // reference units: the close button and a line

using Mode = ::talvorek::HandMode;

const ILocalization& Texts() { return LocalizationManager::Instance().LocalizationCollection(); }

// The magnification a device may take, and how it re-applies one.
struct Zoom {
  // Current, Min and Max are copies taken when HeldZoom runs, so a Zoom is meant to be fetched
  // afresh for each press and not kept.
  float Current = 0;
  float Min = 0;
  float Max = 0;
  // Borrowed from the device's own list, so it is valid only while that device lives.
  const std::vector<float>* Steps = nullptr;
  bool IsRifle = false;
};

// Describes the device in hand, and is empty unless HandMode matches a device that exists and has
// a zooming scope. The zoom buttons all start here, so an empty result makes the press do nothing.
std::optional<Zoom> HeldZoom() {
  if (GameSettings::HandMode == Mode::Rifle && WeaponState::Rifle && WeaponState::Rifle->IsZoomedScope) {
    const IConcreteRifle& r = *WeaponState::Rifle;
    return Zoom{r.CurrentIncreaseRate, r.MinZoom, r.MaxZoom, &r.IncreaseRate, true};
  }
  if (GameSettings::HandMode == Mode::Binocularis && WeaponState::Binocularis &&
      WeaponState::Binocularis->IsZoomedScope()) {
    const IConcreteBinocularis& b = *WeaponState::Binocularis;
    return Zoom{b.CurrentIncreaseRate(), static_cast<float>(b.MinZoom()), static_cast<float>(b.MaxZoom()),
                &b.IncreaseRate(), false};
  }
  return std::nullopt;
}

// Dereferences the held device without a check, so the zoom must come from a HeldZoom call made
// just before. The new rate is stored first because SetMagnification takes no argument; a null
// view only skips that refresh.
void SetZoom(const Zoom& zoom, float value, OnAim* view) {
  if (zoom.IsRifle)
    WeaponState::Rifle->CurrentIncreaseRate = value;
  else
    WeaponState::Binocularis->SetCurrentIncreaseRate(value);
  if (view != nullptr) view->SetMagnification();
}

// The next (or previous) listed step after the current magnification, wrapping round; none when
// the magnification is between steps.
std::optional<float> NeighbourStep(const Zoom& zoom, int direction) {
  if (zoom.Steps == nullptr || zoom.Steps->empty()) return std::nullopt;
  const std::vector<float>& steps = *zoom.Steps;
  // An exact float comparison: it matches because the buttons store values copied from this same
  // list. A rate left between steps by ZoomValue finds nothing, and the press is ignored.
  const auto at = std::find(steps.begin(), steps.end(), zoom.Current);
  if (at == steps.end()) return std::nullopt;
  const auto count = static_cast<long>(steps.size());
  // Adding count keeps the left side of % from going negative. With four steps, going back from
  // index 0 gives (0 - 1 + 4) % 4 = 3, the last step; going forward from 3 gives 8 - 4 = 4, and (3
  // + 1 + 4) % 4 = 0.
  const long next = ((at - steps.begin()) + direction + count) % count;
  return steps[static_cast<size_t>(next)];
}

}  // namespace

void FirstPersonSniper::ButtonExit() { MessageWindow(); }

void FirstPersonSniper::MessageWindow() {
  // One exit dialog at a time: the flag stays set until either answer clears it, so repeated
  // presses do not stack windows.
  if (_isMessage) return;
  _isMessage = true;
  // The callbacks run later, when the player answers, so they hold a handle and test it instead of
  // capturing a bare pointer to the rig.
  const ostov::Handle<FirstPersonSniper> self(this);
  auto yes = [self] {
    if (!self) return;
    self->_isMessage = false;
    const std::string& scene = self->GetObject().GetScene().Name();
    if (scene == "Tournament" || scene == "TournamentTir") {
      const std::vector<IExitBuUser*> matches = FindInterfaces::Find<IExitBuUser>(self->GetWorld());
      // The lowest ExitOrder wins, and on a tie the one found first. With orders 1 and 0, the
      // match with 0 is ended and the other is not called.
      const auto first =
          std::min_element(matches.begin(), matches.end(),
                           [](const IExitBuUser* a, const IExitBuUser* b) { return a->ExitOrder() < b->ExitOrder(); });
      // With no match in the scene, min_element returns end and the code goes on to the plain
      // GameExit.
      if (first != matches.end()) {
        try {
          (*first)->ExitBuUser();
          return;
        } catch (const std::exception& e) {
          // A match that throws must not trap the player in the scene: the error is logged and
          // control falls through to GameExit. A match that ends normally has already returned
          // above.
          ostov::Log::Error("{}: the match could not end: {}", self->GetObject().Path(), e.what());
        }
      }
    }
    self->GameExit();
  };
  auto cancel = [self] {
    if (self) self->_isMessage = false;
  };
  SniperWindwosMessage::ShowYesCancel(Texts().String3(), Texts().String2(), yes, cancel,
                                      SniperWindwosMessage::InSceneOf(*this), "Messages/Message", 24);
}

void FirstPersonSniper::NoMeteoWindow() {
  // Has its own flag, separate from the exit dialog's, so either window can be up without blocking
  // the other.
  if (_isMessWindWeatherStation) return;
  _isMessWindWeatherStation = true;
  const ostov::Handle<FirstPersonSniper> self(this);
  SniperWindwosMessage::ShowОк(
      Texts().String25(), Texts().String22(),
      [self] {
        if (self) self->_isMessWindWeatherStation = false;
      },
      SniperWindwosMessage::InSceneOf(*this));
}

void FirstPersonSniper::HelpOpen() {
  // A failed MakeTemplate leaves _help empty, so the next press simply tries again.
  if (_help) return;
  _help = rig::MakeTemplate(*this, "Prefabs/WorldActivity/Control", nullptr);
}

void FirstPersonSniper::HelpExit() {
  if (_help && _help->ActiveInHierarchy()) GetWorld().Destroy(*_help);
  // Cleared whether or not anything was destroyed, since HelpOpen refuses to work while _help is
  // set.
  _help.Reset();
}

// Flips the panel and refills its text on opening only, so the figures are those of the moment of
// the press and do not follow later shots.
void FirstPersonSniper::ButtonStat() {
  _isShowStat = !_isShowStat;
  if (!StatisticText) return;
  if (_isShowStat) {
    int inMagazine = 0;
    int carried = 0;
    if (WeaponState::Ammunition) {
      for (const auto& [pack, cartridges] : WeaponState::Ammunition->Ammo()) {
        // The total includes the pack in use: with 5 cartridges in the current pack and 10 in
        // another, the text shows 5 in the magazine and 15 in all.
        carried += static_cast<int>(cartridges.size());
        if (pack == WeaponState::Ammunition->CurrentPack()) inMagazine = static_cast<int>(cartridges.size());
      }
    }
    StatisticText->SetText("Выстрелов: " + ostov::FormatPattern(Level::ShotCount, "0") +
                           "\nВ магазине: " + ostov::FormatPattern(inMagazine, "0") +
                           "\nВсего патронов: " + ostov::FormatPattern(carried, "0"));
    // Must follow SetText, as the frame is fitted to the text just set.
    SniperWindwosMessage::FitFrameToBody(*StatisticText, kLeastStatisticsHeight);
  }
  // The text's parent is what gets shown or hidden; a text without a parent is left as it is.
  if (ostov::Object* panel = StatisticText->GetObject().Parent()) panel->SetActive(_isShowStat);
}

void FirstPersonSniper::ButtonStatClose() {
  // Sets the flag outright instead of flipping it, so closing twice is harmless and the next
  // ButtonStat opens the panel.
  _isShowStat = false;
  if (StatisticText)
    if (ostov::Object* panel = StatisticText->GetObject().Parent()) panel->SetActive(false);
}

// Turns a name into exactly twenty characters for fixed-width display: zero-width spaces are
// removed first so that they use up no places, then the rest is cut or padded with spaces.
std::string FirstPersonSniper::GetStrictName(const std::string& name) {
  static const std::string kZeroWidthSpace = "\u200B";
  std::string plain;
  for (size_t i = 0; i < name.size();) {
    if (name.compare(i, kZeroWidthSpace.size(), kZeroWidthSpace) == 0) {
      i += kZeroWidthSpace.size();
      continue;
    }
    plain += name[i++];
  }
  // Twenty characters, not bytes: Russian names take two bytes a letter.
  std::string out;
  // Counts code points, while i moves in bytes.
  int characters = 0;
  for (size_t i = 0; i < plain.size() && characters < 20; ++characters) {
    size_t length = 1;
    // The lead byte gives the length of a UTF-8 sequence. A Cyrillic letter begins with 0xD0 or
    // 0xD1, so it falls in the two-byte case; ASCII stays at one.
    const auto lead = static_cast<unsigned char>(plain[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // Copying whole sequences keeps the cut from splitting a letter. At the end of the string
    // substr takes only the bytes that remain.
    out += plain.substr(i, length);
    i += length;
  }
  // The loop stops at 20, so the count is never negative. A name of five Cyrillic letters, ten
  // bytes long, gets 15 spaces.
  out.append(static_cast<size_t>(20 - characters), ' ');
  return out;
}

// --- Vision and fire switches ---

void FirstPersonSniper::ButtonNigthVision() {
  // Copies the toggle's position to the device in hand. The flag is written before the apply call,
  // which takes no argument. A device that does not offer night vision is left untouched.
  ostov::Toggle* toggle = ButtonToggle(NightVisionButtonComponent);
  if (toggle == nullptr) return;
  if (GameSettings::HandMode == Mode::Rifle && WeaponState::Rifle && WeaponState::Rifle->IsNightVisionEnable) {
    WeaponState::Rifle->IsNightVisionOn = toggle->IsOn();
    NightVision();
  } else if (GameSettings::HandMode == Mode::Binocularis && WeaponState::Binocularis &&
             WeaponState::Binocularis->IsNightVisionEnable()) {
    WeaponState::Binocularis->SetIsNightVisionOn(toggle->IsOn());
    NightVisionBinocularis();
  }
}

void FirstPersonSniper::ButtonNigthVision_WEBGL() {
  // Works the other way round from ButtonNigthVision: the device's flag is read and the toggle is
  // set to its opposite, while the flag itself is not written here.
  ostov::Toggle* toggle = ButtonToggle(NightVisionButtonComponent);
  if (toggle == nullptr) return;
  if (GameSettings::HandMode == Mode::Rifle && WeaponState::Rifle && WeaponState::Rifle->IsNightVisionEnable)
    toggle->SetIsOn(!WeaponState::Rifle->IsNightVisionOn);
  else if (GameSettings::HandMode == Mode::Binocularis && WeaponState::Binocularis &&
           WeaponState::Binocularis->IsNightVisionEnable())
    toggle->SetIsOn(!WeaponState::Binocularis->IsNightVisionOn());
}

void FirstPersonSniper::NightVision() {
  if (WeaponState::Rifle) WeaponState::Rifle->NightVision();
}

void FirstPersonSniper::NightVisionBinocularis() {
  if (WeaponState::Binocularis) WeaponState::Binocularis->NightVision();
}

void FirstPersonSniper::ButtonThermoVision() {
  ostov::Toggle* toggle = ButtonToggle(ThermoVisionButtonComponent);
  // A rifle without IsThermoVisionEnable keeps its flag, whatever the toggle shows.
  if (toggle == nullptr || !WeaponState::Rifle || !WeaponState::Rifle->IsThermoVisionEnable) return;
  WeaponState::Rifle->IsThermoVisionOn = toggle->IsOn();
  ThermoVision();
}

void FirstPersonSniper::ButtonThermoVision_WEBGL() {
  ostov::Toggle* toggle = ButtonToggle(ThermoVisionButtonComponent);
  if (toggle == nullptr || !WeaponState::Rifle || !WeaponState::Rifle->IsThermoVisionEnable) return;
  // Starts from the rifle's flag, not from the toggle's own position, so a toggle that had drifted
  // from the rifle is brought back in step.
  toggle->SetIsOn(!WeaponState::Rifle->IsThermoVisionOn);
}

void FirstPersonSniper::ThermoVision() {
  if (WeaponState::Rifle) WeaponState::Rifle->ThermoVision();
}

void FirstPersonSniper::ButtonAutocorrect() {
  ostov::Toggle* toggle = ButtonToggle(AutocorrectionButtonComponent);
  if (toggle == nullptr || !WeaponState::Rifle || !WeaponState::Rifle->IsAutoCorrectionEnable) return;
  WeaponState::Rifle->IsAutoCorrectionOn = toggle->IsOn();
  // Runs for both positions of the switch, after the new flag is stored.
  AutoCorrect();
}

void FirstPersonSniper::ButtonAutocorrect_WEBGL() {
  ostov::Toggle* toggle = ButtonToggle(AutocorrectionButtonComponent);
  if (toggle == nullptr || !WeaponState::Rifle || !WeaponState::Rifle->IsAutoCorrectionEnable) return;
  toggle->SetIsOn(!WeaponState::Rifle->IsAutoCorrectionOn);
}

void FirstPersonSniper::AutoCorrect() {
  // Passes zero clicks, so no turn of its own is asked for; ZoomValue calls this again after a
  // change of magnification.
  if (WeaponState::Rifle) WeaponState::Rifle->VerticalClick(0);
}

void FirstPersonSniper::ButtonAutolick() {
  ostov::Toggle* toggle = ButtonToggle(AutoButtonComponent);
  // IsAllowAutoShooting is the rifle's permission and IsEnableAutoShooting the player's choice;
  // the second is changed only where the first holds.
  if (toggle == nullptr || !WeaponState::Rifle || !WeaponState::Rifle->IsAllowAutoShooting) return;
  WeaponState::Rifle->IsEnableAutoShooting = toggle->IsOn();
}

void FirstPersonSniper::ButtonAutolick_WEBGL() {
  ostov::Toggle* toggle = ButtonToggle(AutoButtonComponent);
  if (toggle == nullptr || !WeaponState::Rifle || !WeaponState::Rifle->IsAllowAutoShooting) return;
  toggle->SetIsOn(!WeaponState::Rifle->IsEnableAutoShooting);
}

void FirstPersonSniper::ButtonLightClick() {
  ostov::Toggle* toggle = ButtonToggle(LightComponent);
  if (toggle == nullptr) return;
  // This switch lives in the settings, not on the rifle, so it works with no rifle in hand. It is
  // stored before ChangeReticle is called.
  GameSettings::IsReticleLigthOn = toggle->IsOn();
  ChangeReticle();
}

void FirstPersonSniper::ButtonLightClick_WEBGL() {
  if (ostov::Toggle* toggle = ButtonToggle(LightComponent)) toggle->SetIsOn(!GameSettings::IsReticleLigthOn);
}

// --- Zoom ---

OnAim* FirstPersonSniper::ZoomView(const bool isRifle) const {
  // May be null when that view is absent; SetZoom accepts this.
  return isRifle ? static_cast<OnAim*>(Aim.Get()) : static_cast<OnAim*>(AimBinocularis.Get());
}

void FirstPersonSniper::ZoomValue(float delta) {
  const std::optional<Zoom> zoom = HeldZoom();
  if (!zoom) return;
  // Stops at the ends of the range instead of wrapping: from 9 with a delta of 3 and a Max of 10,
  // the result is 10.
  SetZoom(*zoom, std::clamp(zoom->Current + delta, zoom->Min, zoom->Max), ZoomView(zoom->IsRifle));
  // A rifle with autocorrection fitted and switched on is corrected again, after the new rate is
  // in place.
  if (zoom->IsRifle && WeaponState::Rifle->IsAutoCorrectionEnable && WeaponState::Rifle->IsAutoCorrectionOn)
    AutoCorrect();
}

void FirstPersonSniper::ButtonZoomMaxClick() {
  if (const std::optional<Zoom> zoom = HeldZoom()) SetZoom(*zoom, zoom->Max, ZoomView(zoom->IsRifle));
}

void FirstPersonSniper::ButtonZoomMinClick() {
  const std::optional<Zoom> zoom = HeldZoom();
  if (!zoom) return;
  // A rifle goes to its Min, but binoculars go to the first listed step, and stay put if the list
  // is empty.
  if (zoom->IsRifle)
    SetZoom(*zoom, zoom->Min, ZoomView(zoom->IsRifle));
  else if (zoom->Steps != nullptr && !zoom->Steps->empty())
    SetZoom(*zoom, zoom->Steps->front(), ZoomView(zoom->IsRifle));
}

void FirstPersonSniper::ButtonZoomClick() {
  if (const std::optional<Zoom> zoom = HeldZoom())
    if (const std::optional<float> step = NeighbourStep(*zoom, 1)) SetZoom(*zoom, *step, ZoomView(zoom->IsRifle));
}

void FirstPersonSniper::ButtonZoomClickBack() {
  if (const std::optional<Zoom> zoom = HeldZoom())
    if (const std::optional<float> step = NeighbourStep(*zoom, -1)) SetZoom(*zoom, *step, ZoomView(zoom->IsRifle));
}

// --- Reload ---

void FirstPersonSniper::ButtonReloadClick() {
  CloseEquipmentPanel();
  if (!WeaponState::Ammunition) return;
  const AmmoPacks& packs = WeaponState::Ammunition->Ammo();
  // One cartridge in any pack is enough, not necessarily the current one. With no packs at all
  // any_of is false and nothing is reloaded.
  const bool any = std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return !pack.second.empty(); });
  if (any && _fireInit) _fireInit->Reload();
}

// --- Drop table ---

void FirstPersonSniper::DropTableDown() {
  CloseEquipmentPanel();
  if (DropTableImageComponent) DropTableImageComponent->Picture = _textureDropDownOn;
  // Comes before SetActive because it may destroy the old table and put a new one in _dropTable.
  BallisticWindow();
  GameSettings::IsShowDropDownTable = true;
  if (_dropTable) _dropTable->SetActive(true);
}

void FirstPersonSniper::DropTableUp() {
  GameSettings::IsShowDropDownTable = false;
  if (DropTableImageComponent) DropTableImageComponent->Picture = _textureDropDown;
  if (_dropTable) _dropTable->SetActive(false);
}

// Makes sure _dropTable fits the rifle in hand, rebuilding it only when it is absent, marked for
// re-creation or made for another rifle.
void FirstPersonSniper::BallisticWindow() {
  const std::shared_ptr<IConcreteRifle>& rifle = WeaponState::Rifle;
  // A table built for another rifle than the one in hand is out of date as well.
  const bool sameRifle = rifle.get() == _tableRifle.lock().get() && _currentrifle == _tableRifleKind;
  if (_dropTable && !WeaponState::DropDownTableRecrete && sameRifle) return;
  // Leaves before the flag is cleared, so a pending rebuild waits until there is a rifle.
  if (!rifle) return;
  WeaponState::DropDownTableRecrete = false;
  if (_dropTable) GetWorld().Destroy(*_dropTable);
  _dropTable = rig::MakeTemplate(*this, "Messages/DropDownMessage", nullptr);
  // Both stay null if the template cannot be made; the next call then finds no table and tries
  // again.
  _scriptDropTable = _dropTable ? _dropTable->GetComponent<DropTableMessage>() : nullptr;
  _tableRifle = rifle;
  _tableRifleKind = _currentrifle;

  const DropTableTexts texts = MakeDropTableTexts(*rifle, _currentrifle);
  const DropTableLayout layout = DropTableLayoutFor(_currentrifle);
  // The rifle's paths and the table's layout are kept in the rig even when the window has no
  // DropTableMessage to fill.
  _path = rifle->DropDownTable;
  _pathWind = rifle->DropDownTableWind;
  _tableStep = layout.Step;
  _tableMax = layout.LastRow;
  _titleDropDaownTable = texts.Caption;
  if (!_scriptDropTable) return;
  DropTableMessage& window = *_scriptDropTable;
  if (window.Capiton) window.Capiton->SetText(texts.Caption);
  const std::array headers{window.Header1.Get(), window.Header2.Get(), window.Header3.Get(), window.Header4.Get(),
                           window.Header5.Get()};
  const std::array columns{window.Content1.Get(), window.Content2.Get(), window.Content3.Get(), window.Content4.Get(),
                           window.Content5.Get()};
  // The two arrays run in parallel, header i over column i. A window may lack some of the five;
  // those texts are skipped and the rest keep their places.
  for (size_t i = 0; i < 5; ++i) {
    if (headers[i] != nullptr) headers[i]->SetText(texts.Headers[i]);
    if (columns[i] != nullptr) columns[i]->SetText(texts.Columns[i]);
  }
}

}  // namespace talvorek
