/*
 * Fills the loadout card from the choices kept in WeaponState. Reload is the full refresh: it
 * branches on CurrentWindow, sets picture and name, and for a rifle also the 3D model, the start
 * button and the bullet and twist buttons, then lets ReloadText write the table. ReloadText builds
 * the `rifle` object that ReloadBulletInfo and ReloadTwistInfo later change in place, so those two
 * do nothing until a rifle refresh has succeeded. The barrel twists the player owns are read from
 * the purchase records once and kept for the card's life.
 */
#include "menus/current_rifle.h"

#include <map>

#include "ballistics/rifles/rifle.h"
#include "core/localization/localization.h"
#include "core/prefs/progress_records.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectable.h"
#include "menus/ammo_panel.h"
#include "menus/gold_purschase.h"
#include "menus/select_bullets.h"
#include "menus/select_twist.h"
#include "menus/weapon_panel.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

namespace {

// A label that is not wired is skipped, so each form of the card needs only its own labels.
void Write(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

// Inches per turn in the usual notation: 9.5 becomes 1-9.5".
std::string TwistText(double inches) { return "1-" + ostov::FormatShortest(inches) + "\""; }

// The rifle on the card's stand, named after its family; null for a kind without one.
struct Preview {
  const char* Path;
  const char* System;  // the RifleSystem member
};

// The entries are static, so the returned pointer stays valid. Several kinds share one entry: both
// SV98 kinds use the SV98 model and the four ORSIS kinds the T5000.
const Preview* PreviewOf(RiflesEnum kind) {
  static constexpr Preview kSvd{"Prefabs/SvdRifle", "SVD"}, kVss{"Prefabs/VSSRifle", "VSS"},
      kVsk94{"Prefabs/VSK94Rifle", "VSK94"}, kVssk{"Prefabs/VSSKRifle", "VSSK"}, kSvu{"Prefabs/SVURifle", "SVU"},
      kSv98{"Prefabs/SV98Rifle", "SV98"}, kT5000{"Prefabs/T5000Rifle", "T5000"};
  switch (kind) {
    case RiflesEnum::SVD:
      return &kSvd;
    case RiflesEnum::VSS:
      return &kVss;
    case RiflesEnum::VSK94:
      return &kVsk94;
    case RiflesEnum::VSSK:
      return &kVssk;
    case RiflesEnum::SVU:
      return &kSvu;
    case RiflesEnum::SV98:
    case RiflesEnum::SV98338:
      return &kSv98;
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      return &kT5000;
    default:
      return nullptr;
  }
}

}  // namespace

namespace {

// The turret's step of each rifle, in the card's Russian and English forms.
struct ClickNote {
  const char* Russian;
  const char* English;
};

// An unlisted kind gets two empty strings rather than null pointers, because the callers build a
// std::string straight from the result.
ClickNote ClickNoteOf(RiflesEnum kind) {
  switch (kind) {
    case RiflesEnum::SVD:
      return {"↑ 50 метров\n← 0.5 тыс.", "↑↓ 50 meters\n←→ 3,44 MOA"};
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return {"↑ 25 метров\n← 0.5 тыс.", "↑↓ 25 meters\n←→ 3,44 MOA"};
    case RiflesEnum::VSSK:
      return {"↑ 0.3 тыс.\n← 0.25 тыс", "↑↓ 1 MOA\n←→ 0.87 MOA"};
    case RiflesEnum::SVU:
      return {"↓ 50 метров\n← 0.5 тыс.", "↑↓ 50 meters\n←→ 3,44 MOAh"};
    case RiflesEnum::M110SASS:
    case RiflesEnum::AWM:
    case RiflesEnum::M40A5:
      return {"↑ 1/4 MOA\n← 1/4 MOA", "↑↓ 1/4 MOA\n←→ 1/4 MOA"};
    case RiflesEnum::SV98:
    case RiflesEnum::SV98338:
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      return {"↑ 0.1 тыс.\n← 0.1 тыс.", "↑↓ 1/3 MOA\n←→ 1/3 MOA"};
    default:
      return {"", ""};
  }
}

}  // namespace

std::string CurrentRifle::GetWeaponInfoRu(RiflesEnum kind) { return ClickNoteOf(kind).Russian; }

std::string CurrentRifle::GetWeaponInfo(RiflesEnum kind) { return ClickNoteOf(kind).English; }

void CurrentRifle::Start() {
  // The kit brought from the menu may not be the mode's: the start button answers only once the
  // loadout has chosen one of the mode's rifles, and stays off where the mode offers none.
  _isHoldingStart = true;
  // EnableStart runs inside this refresh and may already find the button, but the flag keeps it
  // from switching it on. The next rifle refresh does that.
  Reload();
  _isHoldingStart = false;
}

// Works in one direction: it makes the button usable and hides the mark, and nothing in this class
// reverses that. Both therefore have to begin in their unavailable state in the scene. Only the
// rifle form of the card gets here.
void CurrentRifle::EnableStart() {
  // The scene search is repeated at each refresh until a button has been found; after that the
  // kept handles serve.
  if (!_buttonTap) {
    if (ostov::Object* start = GetObject().GetScene().Find("MainButton")) {
      _buttonTap = start->GetComponent<ostov::Button>();
      if (ostov::Object* mark = start->Find("Unavailable")) _unavailableSprite = mark;
    }
  }
  // Placed after the lookup, so a held refresh still prepares the handles for the next one.
  if (_isHoldingStart) return;
  if (auto* button = _buttonTap.Get()) button->SetInteractable(true);
  if (auto* mark = _unavailableSprite.Get()) mark->SetActive(false);
}

void CurrentRifle::ShowItem(const std::string& picture, const std::string& name) {
  if (ostov::Object* image = Image.Get()) {
    if (auto* graphic = image->GetComponent<ostov::UiImage>()) {
      graphic->Picture = picture;
      // Opaque white, so a tint or transparency set on the image before does not carry over to the
      // new picture.
      graphic->Color = {1, 1, 1, 1};
    }
  }
  Write(Text, name);
}

// The refresh to call after a change of the current item. The device forms return early and never
// touch the model, the start button or the bullet and twist buttons.
void CurrentRifle::Reload() {
  if (CurrentWindow == TypeWindow::Binoculars) {
    const BinocularisEnum kind = WeaponState::CurrentBinocularisType;
    // With no device chosen the picture and name stay as they were, while ReloadText puts a dash
    // in the table.
    if (kind != BinocularisEnum::None)
      ShowItem(AmmoPanel::GetBinocularisTexture(kind), WeaponPanelScript::GetBinocularsName(kind));
    ReloadText();
    return;
  }
  if (CurrentWindow == TypeWindow::Meteo) {
    const MeteoEnum kind = WeaponState::CurrentMeteoType;
    if (kind != MeteoEnum::None) ShowItem(AmmoPanel::GetMeteoTexture(kind), WeaponPanelScript::GetMeteoName(kind));
    ReloadText();
    return;
  }
  AllowBulletAndTwist(false);
  // The fallback is written back to WeaponState, not just used here, so everything that reads the
  // current rifle afterwards sees VSK94 too.
  if (WeaponState::CurrentRifleType == RiflesEnum::None) WeaponState::CurrentRifleType = RiflesEnum::VSK94;
  const RiflesEnum kind = WeaponState::CurrentRifleType;
  ShowItem(AmmoPanel::GetRifleTexture(kind), AmmoPanel::RifleName(kind));
  EnableStart();
  AllowBulletAndTwist(false);
  if (IsReloadRifleModel) {
    // A model stays while it bears the rifle's own name: the families shared by several rifles
    // (the SV-98s, the T-5000s) are built anew at each refresh.
    ostov::Object* model = _model.Get();
    if (model == nullptr || model->Name != RiflesEnumName(kind)) {
      if (model != nullptr) GetWorld().Destroy(*model);
      // Cleared because the new kind may have no preview: going from an SVD to an AWM leaves the
      // stand empty.
      _model = {};
      if (const Preview* preview = PreviewOf(kind)) _model = CreateRifle(preview->Path, preview->System);
    }
  }
  // The buttons were hidden above for every rifle; only this family brings them back, and
  // AllowBulletAndTwist decides about the twist button itself.
  if (IsOrsis(kind)) AllowBulletAndTwist(true);
  ReloadText();
}

// The instance is renamed to the family name because Reload compares that name at the next refresh
// to decide whether the model may stay. Without a content service it returns null, and the next
// refresh tries again.
ostov::Object* CurrentRifle::CreateRifle(const std::string& path, const std::string& system) {
  ostov::Content* content = ostov::Content::For(GetWorld());
  if (content == nullptr) return nullptr;
  ostov::Object& model = content->Instantiate(path, RiflePosition.Get());
  model.Name = system;
  return &model;
}

// Writes the table: headings once, values at each call. TextRifle9 serves two forms, as the
// binocular heading and as the twist heading of a rifle. A device refresh clears _isInit as well,
// so a card is expected to keep one form: switched to Rifle afterwards, it would get no rifle
// headings.
void CurrentRifle::ReloadText() {
  const auto& names = LocalizationManager::Instance().LocalizationCollection();
  const auto orDash = [](const std::string& name) { return name.empty() ? std::string("-") : name; };
  if (CurrentWindow == TypeWindow::Binoculars) {
    Write(TextRifle9, names.String52());
    Write(TextRifle91, orDash(WeaponPanelScript::GetBinocularsName(WeaponState::CurrentBinocularisType)));
    _isInit = false;
    return;
  }
  if (CurrentWindow == TypeWindow::Meteo) {
    Write(TextRifle10, names.String53());
    Write(TextRifle101, orDash(WeaponPanelScript::GetMeteoName(WeaponState::CurrentMeteoType)));
    _isInit = false;
    return;
  }
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  if (_isInit) {
    Write(TextRifle1, texts.String54());
    Write(TextRifle2, texts.String55());
    Write(TextRifle3, texts.String56());
    Write(TextRifle4, texts.String57());
    Write(TextRifle5, texts.String58());
    Write(TextRifle6, texts.String59());
    Write(TextRifle7, "Патрон");
    Write(TextRifle8, texts.String66());
    Write(TextRifle9, "Твист(нарезы)");
  }
  _isInit = false;
  // A new object replaces the previous one, so a bullet or twist written into the old one by the
  // partial refreshes does not carry over by itself.
  rifle = FirstPersonSniper::InitRifle(WeaponState::CurrentRifleType, true);
  // A kind without parameters gets a dash in each value row and empty info lines, so no figures of
  // the previous rifle remain. The null `rifle` also makes the partial refreshes return at once.
  if (rifle == nullptr) {
    for (const auto* label : {&TextRifle11, &TextRifle21, &TextRifle31, &TextRifle41, &TextRifle51, &TextRifle61,
                              &TextRifle71, &TextRifle81, &TextRifle91})
      Write(*label, "-");
    Write(BulletInfo, "");
    Write(TwistInfo, "");
    return;
  }
  const RiflesEnum kind = WeaponState::CurrentRifleType;
  Write(TextRifle11, AmmoPanel::RifleName(kind));
  Write(TextRifle21, rifle->RifleCaliberString);
  Write(TextRifle31, rifle->RifleEffectiveRange);
  // Two decimals always: an accuracy of 0.5 reads 0.50 MOA.
  Write(TextRifle41, ostov::FormatFixed(rifle->RifleAccuracy, 2) + " MOA");
  Write(TextRifle51, ostov::FormatFixed(rifle->Mass, 2) + " " + texts.String62());
  Write(TextRifle61, std::to_string(rifle->MagazineСapacity));
  // Every language other than Russian gets the English click values.
  const bool russian = LocalizationManager::Instance().LanguageCode() == "Ru";
  Write(TextRifle81, russian ? GetWeaponInfoRu(kind) : GetWeaponInfo(kind));
  UpdateBulletInfo(rifle->Bullet);
  UpdateTwist(rifle->RifleTwistInch, rifle->RifleCaliberString);
}

// Without a bullet the row shows a dash and the line is emptied. Otherwise the line has two
// endings, depending on whether GetSG returns text: with speed 830 and value 1.5 it ends "Скорость
// 830 м/с. ФГС 1.5. ", with an empty value it stops after the speed.
void CurrentRifle::UpdateBulletInfo(const std::shared_ptr<IBullet>& bullet) {
  if (bullet == nullptr) {
    Write(TextRifle71, "-");
    Write(BulletInfo, "");
    return;
  }
  Write(TextRifle71, bullet->Name());
  const std::string speed = ostov::FormatShortest(bullet->BulletSpeed());
  const std::string sg = SellectBullets::GetSG(*bullet, true);
  Write(BulletInfo, "Пуля " + bullet->Name() + ". " +
                        (sg.empty() ? "Скорость " + speed : "Скорость " + speed + " м/с. ФГС " + sg + ". "));
}

void CurrentRifle::UpdateTwist(double RifleTwistInch, const std::string& RifleCaliberString) {
  Write(TextRifle91, TwistText(RifleTwistInch));
  Write(TwistInfo, "Калибр " + RifleCaliberString + ". Шаг нарезов (твист) " + TwistText(RifleTwistInch) + ".");
}

// Puts the bullet chosen for the current ORSIS calibre into the existing rifle and rewrites only
// the bullet texts. Other rifles keep the bullet they were built with. A null choice is allowed,
// since UpdateBulletInfo handles it.
void CurrentRifle::ReloadBulletInfo() {
  if (rifle == nullptr) return;
  switch (WeaponState::CurrentRifleType) {
    case RiflesEnum::ORSIS300:
      rifle->Bullet = WeaponState::Current300WinMagBullet;
      break;
    case RiflesEnum::ORSIS308:
      rifle->Bullet = WeaponState::Current308WinBullet;
      break;
    case RiflesEnum::ORSIS338:
      rifle->Bullet = WeaponState::Current338LapuaMagBullet;
      break;
    case RiflesEnum::ORSIS264:
      rifle->Bullet = WeaponState::Current264LapuaBullet;
      break;
    default:
      break;
  }
  UpdateBulletInfo(rifle->Bullet);
}

void CurrentRifle::ReloadTwistInfo() {
  if (rifle == nullptr) return;
  // The twist is held twice, in inches and in metres per turn, and both must change together: 10
  // inches gives 10 * 25.4 / 1000 = 0.254 m.
  const auto twist = [&](double inches) {
    rifle->RifleTwistInch = inches;
    rifle->RifleTvist = inches * 25.4 / 1000;
  };
  switch (WeaponState::CurrentRifleType) {
    case RiflesEnum::ORSIS300:
      twist(WeaponState::ORSIS300Twist);
      break;
    case RiflesEnum::ORSIS308:
      twist(WeaponState::ORSIS308Twist);
      break;
    case RiflesEnum::ORSIS338:
      twist(WeaponState::ORSIS338Twist);
      break;
    case RiflesEnum::ORSIS264:
      twist(WeaponState::ORSIS264Twist);
      break;
    default:
      break;
  }
  UpdateTwist(rifle->RifleTwistInch, rifle->RifleCaliberString);
  // Runs last, so the bullet texts are also renewed after a twist change and one call brings both
  // lines up to date.
  ReloadBulletInfo();
}

// Shows or hides the two picker buttons and prepares the twist picker. The bullet button simply
// follows `allow`; the twist button also depends on the rifle and on the barrels owned.
void CurrentRifle::AllowBulletAndTwist(bool allow) {
  if (auto* button = SellectBulletsBn.Get()) button->SetActive(allow);
  auto* twistButton = SelectTwistBn.Get();
  if (!allow) {
    if (twistButton != nullptr) twistButton->SetActive(false);
    return;
  }
  auto* picker = SelectTwist.Get();
  // Dropped first, so a list made for another rifle cannot stay behind when nothing is owned for
  // this one.
  if (picker != nullptr) picker->ConcreteTwists.reset();
  const RiflesEnum kind = WeaponState::CurrentRifleType;
  // These three show the twist button even with no barrel owned. ORSIS264 is left out: its button
  // appears only once at least one barrel is owned.
  const bool fullList = kind == RiflesEnum::ORSIS300 || kind == RiflesEnum::ORSIS308 || kind == RiflesEnum::ORSIS338;
  std::vector<double> owned = GetAllowSelectTwistContcrete();
  if (twistButton != nullptr) twistButton->SetActive(fullList || !owned.empty());
  // Must stay after the emptiness test above, because the move gives the vector's contents away.
  if (picker != nullptr && !owned.empty()) picker->ConcreteTwists = std::move(owned);
}

// Returns a copy of the cached list, which lets AllowBulletAndTwist move it into the picker
// without emptying the cache. ORSIS338 has no catalogue here, so its result is empty and the
// picker gets no list.
std::vector<double> CurrentRifle::GetAllowSelectTwistContcrete() {
  switch (WeaponState::CurrentRifleType) {
    case RiflesEnum::ORSIS300:
      return IsGoldORSIS300Twist();
    case RiflesEnum::ORSIS308:
      return IsGoldORSIS308Twist();
    case RiflesEnum::ORSIS264:
      return IsGoldORSIS65Twist();
    default:
      return {};
  }
}

namespace {

// The twists of the barrels of `catalogue` (item name to twist) that the player owns, in
// inches per turn; read once into `list`.
const std::vector<double>& OwnedTwists(std::optional<std::vector<double>>& list,
                                       const std::map<std::string, double>& catalogue) {
  // An engaged optional means the records were read, even if the list is empty; owning nothing
  // therefore does not cause another read. A barrel bought while this card exists is not seen by
  // it.
  if (list) return *list;
  // Engaged before the reading starts, so a failed read also counts as done and is not repeated.
  list.emplace();
  const GoldDevicePrefs owned;
  try {
    // The map is walked in order of item name, so the twists come out in that order and not
    // necessarily by size.
    for (const auto& [name, twist] : catalogue)
      if (owned.Load(name)) list->push_back(twist);
  } catch (const std::exception&) {
    // What could not be read counts as not owned; what was read stays.
  }
  return *list;
}

}  // namespace

const std::vector<double>& CurrentRifle::IsGoldORSIS300Twist() {
  return OwnedTwists(_300TwistList, GoldPurschaseNames::DevicesTwotOrsis300());
}
const std::vector<double>& CurrentRifle::IsGoldORSIS308Twist() {
  return OwnedTwists(_308TwistList, GoldPurschaseNames::DevicesTwotOrsis308());
}
const std::vector<double>& CurrentRifle::IsGoldORSIS65Twist() {
  return OwnedTwists(_65TwistList, GoldPurschaseNames::DevicesTwotOrsis65());
}

// The picker opens on the bullet type held in WeaponState. The button leading here is shown only
// for the ORSIS family.
void CurrentRifle::SellectBulletsBnClick() {
  if (auto* picker = SellectBullets.Get()) picker->Init(WeaponState::BulletType);
}

void CurrentRifle::SelectTwistBnClick() {
  if (auto* picker = SelectTwist.Get()) picker->Init();
}

// The names have to stay paired with these enumerators; CurrentWindow, described below, is of this
// type.
void CurrentRifle::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<TypeWindow>(
      {{"Binoculars", TypeWindow::Binoculars}, {"Meteo", TypeWindow::Meteo}, {"Rifle", TypeWindow::Rifle}});
}

// The names are plain strings: renaming a member in C++ does not rename its entry here.
OSTOV_DESCRIBE(CurrentRifle) {
  using S = CurrentRifle;
  type.Field("Text", &S::Text)
      .Field("Image", &S::Image)
      .Field("CurrentWindow", &S::CurrentWindow)
      .Field("IsReloadRifleModel", &S::IsReloadRifleModel)
      .Field("TextRifle1", &S::TextRifle1)
      .Field("TextRifle2", &S::TextRifle2)
      .Field("TextRifle3", &S::TextRifle3)
      .Field("TextRifle4", &S::TextRifle4)
      .Field("TextRifle5", &S::TextRifle5)
      .Field("TextRifle6", &S::TextRifle6)
      .Field("TextRifle7", &S::TextRifle7)
      .Field("TextRifle8", &S::TextRifle8)
      .Field("TextRifle9", &S::TextRifle9)
      .Field("TextRifle10", &S::TextRifle10)
      .Field("TextRifle11", &S::TextRifle11)
      .Field("TextRifle21", &S::TextRifle21)
      .Field("TextRifle31", &S::TextRifle31)
      .Field("TextRifle41", &S::TextRifle41)
      .Field("TextRifle51", &S::TextRifle51)
      .Field("TextRifle61", &S::TextRifle61)
      .Field("TextRifle71", &S::TextRifle71)
      .Field("TextRifle81", &S::TextRifle81)
      .Field("TextRifle91", &S::TextRifle91)
      .Field("TextRifle101", &S::TextRifle101)
      .Field("BulletInfo", &S::BulletInfo)
      .Field("TwistInfo", &S::TwistInfo)
      .Field("SelectTwist", &S::SelectTwist)
      .Field("SellectBullets", &S::SellectBullets)
      .Field("SellectBulletsBn", &S::SellectBulletsBn)
      .Field("SelectTwistBn", &S::SelectTwistBn)
      .Field("RiflePosition", &S::RiflePosition);
  // Only calls without arguments are listed: the full refresh, the two partial ones and the two
  // button clicks. The helpers that take values are reached through them.
  type.Method("Reload", &S::Reload)
      .Method("ReloadBulletInfo", &S::ReloadBulletInfo)
      .Method("ReloadTwistInfo", &S::ReloadTwistInfo)
      .Method("SellectBulletsBnClick", &S::SellectBulletsBnClick)
      .Method("SelectTwistBnClick", &S::SelectTwistBnClick);
}

}  // namespace talvorek
