/*
 * Fills the bullet list of the current rifle and carries the player's choice of bullet and muzzle
 * speed into WeaponState. Init builds one row per bullet of the wanted family and gives it a
 * BulletForSelect; Select on a row stores its bullet in the rifle's slot and sets up the shared
 * speed slider. Slider moves go through SpeedSliderCheck, which updates the text and holds the
 * speed in NewSpeedValue. Close writes that speed into the chosen bullet and then refreshes the
 * rifle card.
 */
#include "menus/select_bullets.h"

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/solver/environment.h"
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
#include "missions/maps.h"

namespace talvorek {

namespace {

// Makes a new object on each call, so a speed set on one bullet never reaches another of the same
// type.
template <typename B>
std::shared_ptr<IBullet> New() {
  return std::make_shared<B>();
}

// A .300 Win Mag load of a bullet that the .308 list flies at its catalogue speed.
template <typename B>
std::shared_ptr<IBullet> New(double speed, double speedMin, double speedMax) {
  auto bullet = New<B>();
  bullet->SetBulletSpeed(speed);
  bullet->SetBulletSpeedMin(speedMin);
  bullet->SetBulletSpeedMax(speedMax);
  return bullet;
}

// Returns the address of the slot, not the bullet, so that Select can replace what it holds. Null
// means the rifle has no choice of bullet; a slot itself may also hold null.
std::shared_ptr<IBullet>* ChosenOf(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::ORSIS300:
      return &WeaponState::Current300WinMagBullet;
    case RiflesEnum::ORSIS308:
      return &WeaponState::Current308WinBullet;
    case RiflesEnum::ORSIS338:
      return &WeaponState::Current338LapuaMagBullet;
    case RiflesEnum::ORSIS264:
      return &WeaponState::Current264LapuaBullet;
    default:
      return nullptr;
  }
}

// The calibre (in) and chosen twist (in per turn) of a tunable rifle.
struct Barrel {
  double Caliber = 0;
  double Twist = 0;
};

// Covers the same four rifles as ChosenOf and BulletsFor. A further tunable rifle needs a case in
// all three, or its list, slot or stability factor stays empty.
std::optional<Barrel> BarrelOf(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::ORSIS300:
      return Barrel{0.3, WeaponState::ORSIS300Twist};
    case RiflesEnum::ORSIS308:
      return Barrel{0.308, WeaponState::ORSIS308Twist};
    case RiflesEnum::ORSIS338:
      return Barrel{0.338, WeaponState::ORSIS338Twist};
    case RiflesEnum::ORSIS264:
      return Barrel{0.264, WeaponState::ORSIS264Twist};
    default:
      return std::nullopt;
  }
}

std::string MetresPerSecond(double speed) { return ostov::FormatPattern(speed, "000") + " м/с"; }

void SetText(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

// The row template's first child holds the picture, then the name, mass, speed, coefficient and
// length labels, from this position on.
constexpr int kPicture = 1;

// Null when the row has no children or too few, so a template with fewer parts just shows less.
ostov::Object* RowPart(ostov::Object& row, int position) {
  if (row.ChildCount() == 0) return nullptr;
  ostov::Object& parts = row.Child(0);
  return position < parts.ChildCount() ? &parts.Child(position) : nullptr;
}

void WriteRow(ostov::Object& row, int position, const std::string& text) {
  if (ostov::Object* part = RowPart(row, position))
    if (auto* label = part->GetComponent<ostov::Label>()) label->SetText(text);
}

}  // namespace

// Builds the whole list anew at each call, in the order the rows appear. The objects are never
// those of an earlier call, which is why Init recognises the chosen bullet by name and not by
// pointer.
std::vector<std::shared_ptr<IBullet>> SellectBullets::BulletsFor(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::ORSIS300:
      // The numbers are speed, lowest and highest speed: this bullet starts at 930 and may be set
      // from 830 to 980. Entries without numbers keep the speeds of their type.
      return {New<Lapua150LockBase>(930, 830, 980),
              New<Lapua155GrScenar>(920, 850, 975),
              New<Nosler165grAccubond>(),
              New<Lapua167GrScenar>(895, 840, 970),
              New<Lapua170LockBase>(925, 820, 940),
              New<Hornady178GrAMAX>(),
              New<Lapua185GrScenar>(930, 805, 940),
              New<Lapua185GrD46>(920, 805, 940),
              New<Sierra190GrMatchKing>(895, 785, 930),
              New<Sierra200GrMatchKing>(),
              New<Lapua200GrD46>(),
              New<Hornady208GrAMAX>(880, 780, 905),
              New<Sierra210GrMatchKing>(),
              New<Sierra220GrMatchKing>(),
              New<Berger230grHybridOTMTactical>(),
              New<Hornady230ATipMatch>(),
              New<Sierra240GrMatchKing>(),
              New<Hornady250ATipMatch>()};
    case RiflesEnum::ORSIS308:
      return {New<M118LRBullet>(),
              New<Nosler110Varmagedon>(),
              New<Nosler125grBallisticTip>(),
              New<Sierra125MatchKing>(),
              New<Lapua150LockBase>(),
              New<Lapua155GrScenar>(),
              New<Nosler155grCustomCompetition>(),
              New<Lapua167GrScenar>(),
              New<Nosler168grCustomCompetition>(),
              New<Sierra168grMatchKing>(),
              New<Lapua170LockBase>(),
              New<Berger175grOTMTactical>(),
              New<Sierra175grMatchKing>(),
              New<Lapua185GrScenar>(),
              New<Berger185grVLD>(),
              New<Berger185grJuggernautOTMTactical>(),
              New<Lapua185GrD46>(),
              New<Sierra190GrMatchKing>(),
              New<Hornady208GrAMAX>(),
              New<Berger210grVLD>(),
              New<JLK210GrVldLbt>()};
    case RiflesEnum::ORSIS338:
      return {New<NoslerAccubond225Gr>(),
              New<LehighDefense230Gr>(),
              New<GSCustom232Gr>(),
              New<Lapua248GrArmorPiercing>(),
              New<Lapua250GrScenar>(),
              New<Lapua250GrLockBase>(),
              New<Sierra250grMatchKing>(),
              New<Hornady250GrBTHPMatch>(),
              New<Hornady285GrELDMatch>(),
              New<Lapua300rScenar>(),
              New<Lapua300rArmorPiercing>(),
              New<Sierra300grMatchKing>(),
              New<Berger300grHybridOTMTactical>()};
    case RiflesEnum::ORSIS264:
      return {New<Lapua103GrScenar>(),
              New<Sierra107GrMatchKing>(),
              New<Lapua108GrScenar>(),
              New<Lapua123GrScenar>(),
              New<Berger130GrHybridOTMTactical>(),
              New<Lapua139GrScenar>(),
              New<Hornady140GrAmax>(),
              New<JLK140GrVLD>()};
    default:
      return {};
  }
}

std::string SellectBullets::GetSG(const IBullet& bullet, bool isUseSpeed, std::optional<double> speed) {
  const auto barrel = BarrelOf(WeaponState::CurrentRifleType);
  // Without a barrel there is no twist to compute with; the result is then empty text, not a zero.
  if (!barrel) return {};
  // A given speed counts only together with isUseSpeed; otherwise the bullet's own speed is used.
  const double v = speed && isUseSpeed ? *speed : bullet.BulletSpeed();
  const auto& weather = WeaponState::Environment;
  // The weather of the last shooting scene, when there was one, corrects for the air as well.
  const double sg = weather != nullptr ? Maps::GetSG(barrel->Caliber, bullet.BulletLength(), bullet.BulletMass(),
                                                     barrel->Twist, v, weather->Alt(), weather->Temp(), true, true)
                                       : Maps::GetSG(barrel->Caliber, bullet.BulletLength(), bullet.BulletMass(),
                                                     barrel->Twist, v, 0, 0, false, isUseSpeed);
  return ostov::FormatFixed(sg, 2);
}

// The returned pointer shares the object in WeaponState, so setting a speed through it changes the
// loadout itself. `tw` is always written, with 0 for a rifle without a barrel entry.
std::shared_ptr<IBullet> SellectBullets::GetCurrentBullet(double& tw) {
  const RiflesEnum rifle = WeaponState::CurrentRifleType;
  const auto* chosen = ChosenOf(rifle);
  const auto barrel = BarrelOf(rifle);
  tw = barrel ? barrel->Twist : 0;
  return chosen != nullptr ? *chosen : nullptr;
}

void SellectBullets::Init(BulletType bulletType) {
  // Hidden until a bullet is chosen; UpdateSliderInfo shows it again, below for a bullet already
  // chosen or later on a pick.
  if (auto* slider = SpeedSlider.Get()) slider->GetObject().SetActive(false);
  // Rows of the last opening go first, or they would stand beside the new ones. A handle whose row
  // is already gone is passed over.
  for (const auto& row : _bullets)
    if (ostov::Object* object = row.Get()) GetWorld().Destroy(*object);
  _bullets.clear();
  selectedComponent = {};
  // A speed set in an earlier opening was for the bullet of that opening, perhaps of another rifle.
  NewSpeedValue = 0;

  const RiflesEnum rifle = WeaponState::CurrentRifleType;
  const auto* chosenSlot = ChosenOf(rifle);
  const std::shared_ptr<IBullet> chosen = chosenSlot != nullptr ? *chosenSlot : nullptr;
  ostov::Content* content = ostov::Content::For(GetWorld());
  for (const auto& bullet : BulletsFor(rifle)) {
    const std::string sg = GetSG(*bullet, false);
    bullet->SetFSG(sg);
    if (!SharesFamily(bullet->BulletType(), bulletType) || content == nullptr) continue;
    ostov::Object& row = content->Instantiate(Prefab, Content.Get());
    auto& offer = row.AddComponent<BulletForSelect>();
    // The row is made at run time, so it gets its bullet, the shared labels and slider, and the
    // way back to this picker here. This has to precede UpdateSliderInfo, which uses them.
    offer.RifleBullet = bullet;
    offer.Rile = rifle;
    offer.MinSpeed = MinSpeed;
    offer.MaxSpeed = MaxSpeed;
    offer.SpeedSlider = SpeedSlider;
    offer.SellectBullets = ostov::Handle<SellectBullets>(this);
    auto* toggle = row.GetComponent<ostov::Toggle>();
    if (toggle != nullptr) toggle->SetGroup(ToggleGroup);
    WriteRow(row, kPicture + 1, bullet->Name() + " ФГС:" + sg);
    WriteRow(row, kPicture + 2, "Масса: " + ostov::FormatShortest(bullet->BulletMass()) + "g");
    WriteRow(row, kPicture + 4,
             "БК: " + ostov::FormatShortest(bullet->BulletBallisticFactor()) + "(" + bullet->BulletDrag() + ")");
    WriteRow(row, kPicture + 5, "Длина: " + ostov::FormatShortest(bullet->BulletLength()) + "мм");
    if (chosen != nullptr && chosen->Name() == bullet->Name()) {
      if (toggle != nullptr) toggle->SetIsOnWithoutNotify(true);
      // The list holds a new object at its catalogue speed, so the player's speed is copied over
      // before the speed label is written. A bullet of 930 that was set to 900 shows 900.
      bullet->SetBulletSpeed(chosen->BulletSpeed());
      offer.UpdateSliderInfo();
      selectedComponent = &row;
    }
    WriteRow(row, kPicture + 3, "Скорость: " + ostov::FormatShortest(bullet->BulletSpeed()) + "м/с");
    if (ostov::Object* picture = RowPart(row, kPicture))
      if (auto* image = picture->GetComponent<ostov::UiImage>()) image->Picture = bullet->ImageResource();
    // Connected after the chosen toggle was set silently, so opening the list does not count as a
    // pick.
    if (toggle != nullptr) SelectWhenOn(*toggle, offer);
    _bullets.emplace_back(&row);
  }
  // The window is this object's parent and opens once the rows are in place.
  if (ostov::Object* window = GetObject().Parent()) window->SetActive(true);
  _scroll.Arm(static_cast<bool>(selectedComponent));
}

void SellectBullets::Update() { _scroll.Tick(Clock().DeltaTime, ContentScrol.Get(), selectedComponent.Get()); }

void SellectBullets::Close() {
  if (ostov::Object* window = GetObject().Parent()) window->SetActive(false);
  double twist = 0;
  const auto chosen = GetCurrentBullet(twist);
  // 0 means the player set no speed, and the bullet keeps its own. The write comes before
  // ReloadBulletInfo so that the card reads the new speed.
  if (chosen != nullptr && NewSpeedValue != 0) chosen->SetBulletSpeed(NewSpeedValue);
  NewSpeedValue = 0;
  if (auto* card = CurrentRifleScript.Get()) card->ReloadBulletInfo();
}

// With true the slider's value becomes the pending speed; with false the text describes the bullet
// at its own speed. Neither changes the bullet: moving from 930 to 900 shows 900 and its stability
// factor, while the bullet holds 930 until Close.
void SellectBullets::SpeedSliderCheck(bool changValueSpeed) {
  double twist = 0;
  const auto bullet = GetCurrentBullet(twist);
  if (bullet == nullptr) return;
  _isWatchingSlider = true;
  double speed = bullet->BulletSpeed();
  std::string sg;
  if (changValueSpeed) {
    if (const auto* slider = SpeedSlider.Get()) NewSpeedValue = slider->Value();
    speed = NewSpeedValue;
    sg = GetSG(*bullet, true, speed);
  } else {
    sg = GetSG(*bullet, true);
  }
  SetText(NewSpeed, "Скорость вылета пули " + bullet->Name() + " из канала ствола для твиста 1-" +
                        ostov::FormatShortest(twist) + "\" - " + ostov::FormatShortest(speed) +
                        " м/с. Фактор гироскопической стабильности " + sg + ".");
}

void SellectBullets::SpeedSliderValueChanged() {
  // Slider events count only after SpeedSliderCheck has run once for a chosen bullet; earlier ones
  // set no speed.
  if (_isWatchingSlider) SpeedSliderCheck(true);
}

void BulletForSelect::Select() {
  // Stored first, because UpdateSliderInfo ends in SpeedSliderCheck, which reads the bullet back
  // from WeaponState; the other way round the text would describe the bullet picked before.
  if (auto* chosen = ChosenOf(Rile)) *chosen = RifleBullet;
  // The speed set for the bullet picked before is not this one's.
  if (auto* picker = SellectBullets.Get()) picker->NewSpeedValue = 0;
  UpdateSliderInfo();
}

void BulletForSelect::UpdateSliderInfo() {
  if (RifleBullet == nullptr) return;
  SetText(MinSpeed, MetresPerSecond(RifleBullet->BulletSpeedMin()));
  SetText(MaxSpeed, MetresPerSecond(RifleBullet->BulletSpeedMax()));
  if (auto* slider = SpeedSlider.Get()) {
    slider->GetObject().SetActive(true);
    // Fractions are cut off, not rounded: a lowest speed of 822.9 gives 822. The speed labels
    // above use the uncut values.
    slider->MinValue = static_cast<float>(static_cast<int>(RifleBullet->BulletSpeedMin()));
    slider->MaxValue = static_cast<float>(static_cast<int>(RifleBullet->BulletSpeedMax()));
    // Placed without a change event: only the player's own move is a new speed.
    slider->SetValueWithoutNotify(static_cast<float>(static_cast<int>(RifleBullet->BulletSpeed())));
  }
  // Passing false leaves NewSpeedValue alone, so merely showing a bullet does not make Close
  // change its speed.
  if (auto* picker = SellectBullets.Get()) picker->SpeedSliderCheck(false);
}

// Only rewrites the text at the bullet's stored speed; the picker's handler of the same name is
// the one that takes the slider's value.
void BulletForSelect::SpeedSliderValueChanged() {
  if (auto* picker = SellectBullets.Get()) picker->SpeedSliderCheck(false);
}

OSTOV_DESCRIBE(SellectBullets) {
  using S = SellectBullets;
  type.Field("Prefab", &S::Prefab)
      .Field("ToggleGroup", &S::ToggleGroup)
      .Field("Content", &S::Content)
      .Field("CurrentRifleScript", &S::CurrentRifleScript)
      .Field("ContentScrol", &S::ContentScrol)
      .Field("MinSpeed", &S::MinSpeed)
      .Field("MaxSpeed", &S::MaxSpeed)
      .Field("NewSpeed", &S::NewSpeed)
      .Field("SpeedSlider", &S::SpeedSlider);
  type.Method("Close", &S::Close).Method("SpeedSliderValueChanged", &S::SpeedSliderValueChanged);
}

// No fields are described, since Init fills them in code on each new row.
OSTOV_DESCRIBE(BulletForSelect) {
  using S = BulletForSelect;
  type.Method("Select", &S::Select)
      .Method("UpdateSliderInfo", &S::UpdateSliderInfo)
      .Method("SpeedSliderValueChanged", &S::SpeedSliderValueChanged);
}

}  // namespace talvorek
