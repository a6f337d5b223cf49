/*
 * Lists the barrel twists that the current rifle can have and stores the chosen one in that
 * rifle's field of WeaponState. TwistsFor makes the list, Init turns it into rows, and a row's
 * Twist writes its value back and has the picker recompute the stability text. Init must run at
 * each opening, because it reads the rifle and its twist afresh; Close hides the window and
 * refreshes the rifle card.
 */
#include "menus/select_twist.h"

#include <algorithm>

#include "ballistics/solver/stability.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "menus/current_rifle.h"
#include "menus/picker_rows.h"
#include "menus/select_bullets.h"

namespace talvorek {

namespace {

// One pointer serves both reading in CurrentTwist and writing in Twist::Select. Null means the
// rifle has no twist to change.
double* TwistOf(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::ORSIS300:
      return &WeaponState::ORSIS300Twist;
    case RiflesEnum::ORSIS308:
      return &WeaponState::ORSIS308Twist;
    case RiflesEnum::ORSIS338:
      return &WeaponState::ORSIS338Twist;
    case RiflesEnum::ORSIS264:
      return &WeaponState::ORSIS264Twist;
    default:
      return nullptr;
  }
}

// `base` and `owned` and the factory twist, each once, ascending.
std::vector<double> Joined(std::vector<double> base, const std::vector<double>& owned, double factory) {
  base.insert(base.end(), owned.begin(), owned.end());
  base.push_back(factory);
  std::sort(base.begin(), base.end());
  // unique drops only neighbouring equals, hence the sort before it. With base {10, 11}, owned {9}
  // and factory 11 the result is {9, 10, 11}. Values are compared exactly, so two nearly equal
  // twists would both stay.
  base.erase(std::unique(base.begin(), base.end()), base.end());
  return base;
}

ostov::Label* FirstLabel(ostov::Object& row) {
  for (int i = 0; i < row.ChildCount(); ++i)
    if (auto* label = row.Child(i).GetComponent<ostov::Label>()) return label;
  return nullptr;
}

}  // namespace

// Without an owned list the rifle's base list is offered as it stands. ORSIS338 ignores the owned
// list, and ORSIS264 has no base, so it offers nothing until a list is given.
std::vector<double> SelectTwist::TwistsFor(RiflesEnum rifle, const std::optional<std::vector<double>>& owned) {
  switch (rifle) {
    case RiflesEnum::ORSIS300:
      return owned ? Joined(TWIST::Orsis300AllowingTwists, *owned, TWIST::TWIST11) : TWIST::Orsis300AllowingTwists;
    case RiflesEnum::ORSIS308:
      return owned ? Joined(TWIST::Orsis308AllowingTwists, *owned, TWIST::TWIST11) : TWIST::Orsis308AllowingTwists;
    case RiflesEnum::ORSIS338:
      return TWIST::Orsis338AllowingTwists;
    case RiflesEnum::ORSIS264:
      return owned ? Joined({}, *owned, TWIST::TWIST8) : std::vector<double>{};
    default:
      return {};
  }
}

double SelectTwist::CurrentTwist(RiflesEnum rifle) {
  const double* twist = TwistOf(rifle);
  // A rifle without a field of its own is reported with TWIST11.
  return twist != nullptr ? *twist : TWIST::TWIST11;
}

void SelectTwist::Init() {
  if (auto* text = TwistText.Get()) text->SetText("");
  for (const auto& row : _twists)
    if (ostov::Object* object = row.Get()) GetWorld().Destroy(*object);
  _twists.clear();
  selectedComponent = {};

  const RiflesEnum rifle = WeaponState::CurrentRifleType;
  const double current = CurrentTwist(rifle);
  ostov::Content* content = ostov::Content::For(GetWorld());
  for (const double value : TwistsFor(rifle, ConcreteTwists)) {
    if (content == nullptr) break;
    ostov::Object& row = content->Instantiate(Prefab, Content.Get());
    auto& offer = row.AddComponent<Twist>();
    offer.SelectTwist = ostov::Handle<SelectTwist>(this);
    offer.Rile = rifle;
    offer.RifleTwist = value;
    if (auto* toggle = row.GetComponent<ostov::Toggle>()) {
      // Exact comparison: if no row holds the very value in WeaponState, none is marked, the text
      // stays empty and the scroll is armed with false.
      if (value == current) {
        // Marked silently and before SelectWhenOn, so Select does not run; that is why the text is
        // refreshed by hand on the next line.
        toggle->SetIsOnWithoutNotify(true);
        UpdateSGInfo();
        selectedComponent = &row;
      }
      toggle->SetGroup(ToggleGroup);
      SelectWhenOn(*toggle, offer);
    }
    if (auto* label = FirstLabel(row)) label->SetText("Твист: 1:" + ostov::FormatShortest(value) + "\"");
    _twists.emplace_back(&row);
  }
  if (ostov::Object* window = GetObject().Parent()) window->SetActive(true);
  _scroll.Arm(static_cast<bool>(selectedComponent));
}

void SelectTwist::Update() { _scroll.Tick(Clock().DeltaTime, ContentScrol.Get(), selectedComponent.Get()); }

void SelectTwist::UpdateSGInfo() {
  double twist = 0;
  // The call also fills `twist` through its reference. With no bullet the text is left as it was.
  const auto bullet = SellectBullets::GetCurrentBullet(twist);
  if (bullet == nullptr) return;
  if (auto* text = TwistText.Get())
    text->SetText("Для пули " + bullet->Name() + " с твистом 1-" + ostov::FormatShortest(twist) + "\"" +
                  " и скоростью вылета из канала ствола " + ostov::FormatShortest(bullet->BulletSpeed()) + " м/с " +
                  "фактор гироскопической стабильности составит " + SellectBullets::GetSG(*bullet, true) + ". ");
}

void SelectTwist::Close() {
  if (ostov::Object* window = GetObject().Parent()) window->SetActive(false);
  if (auto* card = CurrentRifleScript.Get()) card->ReloadTwistInfo();
}

void Twist::Select() {
  // The value is stored before the text is refreshed, so that the text can reflect the new twist.
  if (double* twist = TwistOf(Rile)) *twist = RifleTwist;
  if (auto* picker = SelectTwist.Get()) picker->UpdateSGInfo();
}

OSTOV_DESCRIBE(SelectTwist) {
  using S = SelectTwist;
  type.Field("Prefab", &S::Prefab)
      .Field("ToggleGroup", &S::ToggleGroup)
      .Field("Content", &S::Content)
      .Field("CurrentRifleScript", &S::CurrentRifleScript)
      .Field("TwistText", &S::TwistText)
      .Field("ContentScrol", &S::ContentScrol);
  type.Method("Init", &S::Init).Method("Close", &S::Close).Method("UpdateSGInfo", &S::UpdateSGInfo);
}

OSTOV_DESCRIBE(Twist) {
  using S = Twist;
  type.Method("Select", &S::Select);
}

}  // namespace talvorek
