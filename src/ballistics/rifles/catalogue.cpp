/*
 * Builds each rifle kind from a row of figures that its constructor hands to Apply before calling
 * FinishConstruction. Related rifles start from a shared row and overwrite what differs: M40A5
 * from the AWM row, SVU from the SVD row, VSS from the VSK94 row, and the ORSIS calibres from
 * OrsisRow. The GetVerticalClick functions hold the elevation rules, turning a requested change
 * into a position the sight can take. MakeRifle chooses the class for a kind and supplies the
 * scope and barrel twist where the constructor needs them.
 */
#include "ballistics/rifles/catalogue.h"

#include <algorithm>

#include "ballistics/cartridges/cartridges.h"
#include "ballistics/rifles/weapon_scene.h"
#include "ballistics/scopes/scopes.h"

namespace talvorek {

namespace {

// The text table's millimetre sign, after the calibre of the Russian rifles.
constexpr const char* kMillimetres = "мм";

std::string Millimetres(const char* calibre) { return std::string(calibre) + kMillimetres; }

std::vector<float> M110Magnifications() {
  std::vector<float> rates;
  for (float rate = 3.5F; rate <= 10; rate += 0.5F) rates.push_back(rate);
  return rates;
}

}  // namespace

// The lower limit is the negated MaxVerticalClick; MinVerticalClick is not read here. With a
// maximum of 520, a step of 10 from 515 stops at 520, and a step of -10 from -515 stops at -520.
int SymmetricElevationRifle::GetVerticalClick(int currentClick, int click) {
  return std::clamp(currentClick + click, -MaxVerticalClick, MaxVerticalClick);
}

// Each call makes a new bullet object, so rifles built from this row do not share one. M40A5Rifle
// starts from the same row, so a change to a field it does not overwrite changes both rifles.
RifleBase::Row SymmetricElevationRifle::AWMRow() {
  return {.Bullet = std::make_shared<Bullet338LM>(true),
          .Caliber = 8.6,
          .CaliberText = ".338",
          .Mass = 6.8F,
          .Length = 1.23F,
          .TwistMetres = 0.286,
          .SightHeight = 68,
          .Zero = 300,
          .Accuracy = 0.6,
          .RangeText = "до 1800м",
          .MaxRange = 1800,
          .VerticalClickPrice = 0.0727,
          .HorizontalClickPrice = 0.0727,
          .MaxVerticalClick = 520,
          .MinVerticalClick = -520,
          .MaxHorizontalClick = 260,
          .Magnifications = {10},
          .Magazine = 5,
          .FireRate = 2200,
          .TableLength = 2500,
          .Wheels = WheelStyle::Side,
          .ClickUpRad = CLICK_UP_RAD,
          .ClickRigthRad = CLICK_RIGTH_RAD};
}

AWMRifle::AWMRifle(bool isOnlyParametersInit) {
  Apply(AWMRow());
  FinishConstruction(isOnlyParametersInit, false);
}

M110Rifle::M110Rifle(bool isOnlyParametersInit) {
  // Designated initializers have to follow the order in which Row declares its fields; a new entry
  // must be put in its declared place or the code does not compile.
  Apply({.Bullet = std::make_shared<M118LRBullet>(),
         .Caliber = 7.62,
         .CaliberText = ".308",
         .Mass = 7.26F,
         .Length = 1.219F,
         .TwistMetres = 0.286,
         .SightHeight = 68,
         .Zero = 100,
         .Accuracy = 1.27,
         .RangeText = "до 800м",
         .MaxRange = 1300,
         .VerticalClickPrice = 0.0727,
         .HorizontalClickPrice = 0.0727,
         .MaxVerticalClick = 320,
         .MinVerticalClick = -260,
         .MaxHorizontalClick = 320,
         .Magnifications = M110Magnifications(),
         .MinZoom = 3.5F,
         .MaxZoom = 10,
         .Variable = true,
         .Magazine = 20,
         .FireRate = 500,
         .TableLength = 1800,
         .ClickUpRad = CLICK_UP_RAD,
         .ClickRigthRad = CLICK_RIGTH_RAD});
  FinishConstruction(isOnlyParametersInit, false);
}

M40A5Rifle::M40A5Rifle(bool isOnlyParametersInit) {
  // The sight height, click prices and limits, the single magnification of 10, the magazine of 5
  // and the fire rate stay those of the AWM; only the fields assigned below differ.
  Row row = AWMRow();
  // Passing M40A5 keeps the fixed .308 round: M118LRBullet takes up the player's chosen bullet
  // only for ORSIS308.
  row.Bullet = std::make_shared<M118LRBullet>(RiflesEnum::M40A5);
  row.Caliber = 7.62;
  row.CaliberText = ".308";
  row.Mass = 7.5F;
  row.Length = 1.124F;
  row.Zero = 100;
  row.Accuracy = 1.0;
  row.RangeText = "до 800м";
  row.MaxRange = 1300;
  row.TableLength = 1800;
  Apply(row);
  FinishConstruction(isOnlyParametersInit, false);
}

VSSKRifle::VSSKRifle(bool isOnlyParametersInit) {
  Apply({.Bullet = std::make_shared<sc130>(),
         .Caliber = 12.7,
         .CaliberText = Millimetres("12.7 "),
         .Mass = 7.3F,
         .Length = 1.125F,
         .TwistMetres = 0.355,
         .TwistInches = 14,
         .SightHeight = 70,
         .Zero = 100,
         .Accuracy = 0.86,
         .RangeText = "500м",
         .MaxRange = 600,
         .VerticalClickPrice = 0.2909,
         .HorizontalClickPrice = 0.2531,
         .MaxVerticalClick = 260,
         .MinVerticalClick = -260,
         .MaxHorizontalClick = 72,
         .Magnifications = {7},
         .MinZoom = 7,
         .MaxZoom = 7,
         .Magazine = 5,
         .FireRate = 1500,
         .Silenced = true,
         .BigCaliber = true,
         .TableBegin = 50,
         .TableStep = 50,
         .TableLength = 1000,
         .Wheels = WheelStyle::Side,
         .ClickUpRad = CLICK_UP_RAD,
         .ClickRigthRad = CLICK_RIGTH_RAD});
  FinishConstruction(isOnlyParametersInit, false);
}

// Positions 1, 3 and 5 are skipped in the direction of travel, so the drum rests at 0, 2, 4, 6 and
// then at every number up to MaxVerticalClick. From 0 a step of 1 gives 2; from 6 a step of -1
// gives 4, while a step of 1 gives 7. A step of 0 returns the position unchanged, without any
// limit check.
int Drum100Rifle::GetVerticalClick(int currentClick, int click) {
  const int next = currentClick + click;
  if (click < 0) {
    if (next == 1 || next == 3 || next == 5) return next - 1;
    return std::max(next, 0);
  }
  if (click > 0) {
    if (next == 1 || next == 3 || next == 5) return next + 1;
    return std::min(next, MaxVerticalClick);
  }
  return next;
}

// Closes the gaps that GetVerticalClick leaves, so resting positions get consecutive numbers: 2, 4
// and 6 become 1, 2 and 3, then 7 becomes 4 and 20 becomes 17. The two formulas meet at 6, where
// both give 3, so a change to the skipped positions has to be carried over here.
int Drum100Rifle::GetVerticalClickReal(int currentClick) {
  if (currentClick <= 0) return 0;
  if (currentClick <= 6) return (currentClick + 1) / 2;
  return currentClick - 3;
}

void Drum100Rifle::TriggerClick(float handle) {
  if (WeaponScene::Current) {
    // A hundredth of the handle value is taken as radians and turned into degrees, then subtracted
    // from the rest angle of 270: a handle of 0 stays at 270, and 10 gives about 264.27.
    WeaponScene::Current->SetLocalEulerAngles("WeaponTrigger", ostov::Vec3(handle * -57.29578F * 0.01F + 270, 0, 0));
  }
}

// Shared by SVDRifle and SVURifle. MaxVerticalClick is a drum position, not a count of stops:
// because GetVerticalClick skips 1, 3 and 5, the limit of 20 is the 17th stop above zero.
RifleBase::Row Drum100Rifle::SVDRow() {
  return {.Bullet = std::make_shared<b7n1Bullet>(),
          .Caliber = 7.62,
          .CaliberText = Millimetres("7.62 "),
          .Mass = 4.5F,
          .Length = 1.21F,
          .TwistMetres = 0.32,
          .TwistInches = 12.6,
          .SightHeight = 80,
          .Zero = 0,
          .Accuracy = 1.04,
          .RangeText = "700-800м",
          .MaxRange = 1300,
          .VerticalClickPrice = 0.745,
          .HorizontalClickPrice = 0.5,
          .MaxVerticalClick = 20,
          .MinVerticalClick = 0,
          .MaxHorizontalClick = 20,
          .Magnifications = {4},
          .MinZoom = 4,
          .MaxZoom = 4,
          .Magazine = 10,
          .FireRate = 500,
          .Drum = true,
          .TableLength = 1800,
          .ClickUpRad = CLICK_UP_RAD,
          .ClickRigthRad = CLICK_RIGTH_RAD};
}

SVDRifle::SVDRifle(bool isOnlyParametersInit) {
  Apply(SVDRow());
  FinishConstruction(isOnlyParametersInit, false);
}

SVURifle::SVURifle(bool isOnlyParametersInit) {
  // The bullet, twist, click prices, drum limits and table length stay those of the SVD, so
  // changing them in SVDRow changes this rifle too.
  Row row = SVDRow();
  row.Mass = 4.4F;
  row.Length = 0.98F;
  row.Accuracy = 1.2;
  row.Silenced = true;
  Apply(row);
  FinishConstruction(isOnlyParametersInit, false);
}

// Unlike on the 100 drum no position is skipped; the result stays within 0..MaxVerticalClick. With
// a maximum of 16, a step of 3 from 15 gives 16, and a step of -3 from 2 gives 0.
int Drum25Rifle::GetVerticalClick(int currentClick, int click) {
  const int next = currentClick + click;
  return next <= 0 ? 0 : std::min(next, MaxVerticalClick);
}

// Needs a filled DropDownTable: a mark whose row is not there gets a correction of 0, so with an
// empty table the whole map is zeros. The map is built aside and then moved in, which drops
// entries from an earlier fill.
void Drum25Rifle::FillVerticalCorrectionMap() {
  std::map<int, double> map;
  map[0] = 0;
  // The 16 marks match the MaxVerticalClick of 16 in VSK94Row; raising that limit alone would give
  // positions without an entry in the map.
  for (int mark = 1; mark <= 16; ++mark) {
    // Mark 1 reads index 24, mark 4 index 99 and mark 16 index 399, so the table needs at least
    // 400 rows to serve all marks.
    const auto row = static_cast<size_t>(25 * mark - 1);
    map[mark] = row < DropDownTable.size() ? DropDownTable[row].VClick : 0;
  }
  VerticalCorrectionMap = std::move(map);
}

RifleBase::Row Drum25Rifle::VSK94Row() {
  return {.Bullet = std::make_shared<sp5Bullet>(),
          .Caliber = 9,
          .CaliberText = Millimetres("9 "),
          .Mass = 3.93F,
          .Length = 0.932F,
          .TwistMetres = 0.24,
          .TwistInches = 9.45,
          .SightHeight = 80,
          .Zero = 0,
          .Accuracy = 3.44,
          .RangeText = "200-300м",
          .MaxRange = 400,
          .VerticalClickPrice = 0.745,
          .HorizontalClickPrice = 0.5,
          .MaxVerticalClick = 16,
          .MinVerticalClick = 0,
          .MaxHorizontalClick = 20,
          .Magnifications = {4},
          .MinZoom = 4,
          .MaxZoom = 4,
          .Magazine = 20,
          .FireRate = 400,
          .AutoFireRate = 85,
          .Silenced = true,
          .TableBegin = 25,
          .TableStep = 25,
          .Drum = true,
          .TableLength = 800,
          .ClickUpRad = CLICK_UP_RAD,
          .ClickRigthRad = CLICK_RIGTH_RAD};
}

VSK94Rifle::VSK94Rifle(bool isOnlyParametersInit) {
  Apply(VSK94Row());
  FinishConstruction(isOnlyParametersInit, false);
}

VSSRifle::VSSRifle(bool isOnlyParametersInit) {
  // Only weight, length, accuracy, magazine and the two fire rates differ from the VSK94; the
  // sp5Bullet, the drum and the silencer flag come with the row.
  Row row = VSK94Row();
  row.Mass = 3.41F;
  row.Length = 0.894F;
  row.Accuracy = 2.58;
  row.Magazine = 10;
  row.FireRate = 300;
  row.AutoFireRate = 75;
  Apply(row);
  FinishConstruction(isOnlyParametersInit, false);
}

SV98Rifle::SV98Rifle(bool isInit, bool isOnlyParametersInit, const IScope& scope) {
  // SV98338Rifle passes false here, so that this round and these figures are not applied and
  // finished before its own.
  if (!isInit) return;
  Apply({.Bullet = std::make_shared<b7n1Bullet>(),
         .Caliber = 7.62,
         .CaliberText = Millimetres("7.62 "),
         .Mass = 7.8F,
         .Length = 1.27F,
         .TwistMetres = 0.32,
         .TwistInches = 12.6,
         .Accuracy = 0.7,
         .RangeText = "до 1000м",
         .MaxRange = 1300,
         .Variable = true,
         .Magazine = 10,
         .FireRate = 2200,
         .AutoCorrection = true,
         .TableLength = 2100,
         .ClickUpRad = CLICK_UP_RAD,
         .ClickRigthRad = CLICK_RIGTH_RAD});
  // The row above sets no sight height, zero distance, click price or click limit; the scope is
  // handed over separately, after Apply and before FinishConstruction.
  TakeScope(scope);
  FinishConstruction(isOnlyParametersInit, false);
}

// Both limits are read as they stand, so the range may be uneven around zero; std::clamp requires
// MinVerticalClick not to exceed MaxVerticalClick.
int SV98Rifle::GetVerticalClick(int currentClick, int click) {
  return std::clamp(currentClick + click, MinVerticalClick, MaxVerticalClick);
}

// With isInit false the base constructor returns at once, so Apply, TakeScope and
// FinishConstruction each run a single time, with the .338 figures.
SV98338Rifle::SV98338Rifle(bool isOnlyParametersInit, const IScope& scope) : SV98Rifle(false, false, scope) {
  Apply({.Bullet = std::make_shared<sc152>(),
         .Caliber = 8.6,
         .CaliberText = Millimetres("8.6 "),
         .Mass = 8.2F,
         .Length = 1.3F,
         .TwistMetres = 0.254,
         .TwistInches = 10,
         .Accuracy = 0.6,
         .RangeText = "до 1300м",
         .MaxRange = 1800,
         .Variable = true,
         .Magazine = 5,
         .FireRate = 2200,
         .AutoCorrection = true,
         .TableLength = 2500,
         .ClickUpRad = CLICK_UP_RAD,
         .ClickRigthRad = CLICK_RIGTH_RAD});
  TakeScope(scope);
  FinishConstruction(isOnlyParametersInit, false);
}

// Common ground of the ORSIS rifles, filled with .338 figures that the other calibres overwrite.
// The scope's height, zero, click prices, limits and zoom range are read when the row is built.
// The twist comes in inches per turn and is also stored in metres: 10 gives 10 * 25.4 / 1000 =
// 0.254.
RifleBase::Row ORSIS338Rifle::OrsisRow(std::shared_ptr<IBullet> bullet, const IScope& scope, double twist) {
  return {.Bullet = std::move(bullet),
          .Caliber = 8.6,
          .CaliberText = ".338",
          .Mass = 6.5F,
          .Length = 1.297F,
          .TwistMetres = twist * 25.4 / 1000,
          .TwistInches = twist,
          .SightHeight = scope.Heigth(),
          .Zero = scope.ZeroDistance(),
          .Accuracy = 0.5,
          .RangeText = "до 1800м",
          .MaxRange = 1800,
          .VerticalClickPrice = scope.VerticalClickPrice(),
          .HorizontalClickPrice = scope.HorizontalClickPrice(),
          .MaxVerticalClick = scope.MaxVerticalClick(),
          .MinVerticalClick = scope.MinVerticalClick(),
          .MaxHorizontalClick = scope.MaxHorizontalClick(),
          .MinZoom = static_cast<float>(scope.MinZoom()),
          .MaxZoom = static_cast<float>(scope.MaxZoom()),
          .Variable = true,
          .Magazine = 5,
          .FireRate = 2200,
          .Wheels = WheelStyle::Side,
          .ClickUpRad = CLICK_UP_RAD,
          .ClickRigthRad = CLICK_RIGTH_RAD};
}

ORSIS338Rifle::ORSIS338Rifle(bool isInit, bool isOnlyParametersInit, const IScope& scope, double twist) {
  // The three derived calibres pass false, so the .338 row is neither applied nor finished for
  // them before their own row is ready.
  if (!isInit) return;
  Apply(OrsisRow(std::make_shared<Bullet338LM>(true), scope, twist));
  FinishConstruction(isOnlyParametersInit, true);
}

// Both flags are refreshed from the scope before the base class turns the drum, since
// GetVerticalClick works from the stored _isSetZero. Without a scope the last values hold. On a
// reversing scope a click of 1 is passed on as -1.
void ORSIS338Rifle::VerticalClick(int click) {
  if (const auto& scope = WeaponState::CurrentSkope()) {
    _isSetZero = scope->IsSetZero();
    _isReverse = scope->IsVerticalClickRevers();
  }
  RifleBase::VerticalClick(_isReverse ? -click : click);
}

// Gives the signed step without turning anything and without storing the flag it reads; on a
// reversing scope 3 gives -3.
int ORSIS338Rifle::VerticalClickTurn(int click) const {
  // The scope in the kit decides, as VerticalClick reads it; without one the last reading holds.
  const auto& scope = WeaponState::CurrentSkope();
  const bool reverse = scope ? scope->IsVerticalClickRevers() : _isReverse;
  return reverse ? -click : click;
}

// With _isSetZero the drum stops at zero on the way down; otherwise it goes on to
// MinVerticalClick. From 2 a step of -5 gives 0 in the first case and -3 in the second, if the
// minimum is -3 or lower. The flag is the one stored by the latest VerticalClick.
int ORSIS338Rifle::GetVerticalClick(int currentClick, int click) {
  const int next = currentClick + click;
  if (next < 0) return _isSetZero ? 0 : std::max(next, MinVerticalClick);
  if (next > 0) return std::min(next, MaxVerticalClick);
  return 0;
}

ORSIS264Rifle::ORSIS264Rifle(bool isOnlyParametersInit, const IScope& scope, double twist)
    : ORSIS338Rifle(false, false, scope, twist) {
  // Length, accuracy, magazine and fire rate are left at the values of OrsisRow; the scope figures
  // and the twist come from the arguments.
  Row row = OrsisRow(std::make_shared<Bullet264L>(true), scope, twist);
  row.Caliber = 6.5;
  row.CaliberText = ".264L";
  row.Mass = 6.3F;
  row.RangeText = "до 1000м";
  row.MaxRange = 1300;
  Apply(row);
  FinishConstruction(isOnlyParametersInit, true);
}

ORSIS300Rifle::ORSIS300Rifle(bool isOnlyParametersInit, const IScope& scope, double twist)
    : ORSIS338Rifle(false, false, scope, twist) {
  // The magazine of 5 and the length of 1.297 stay from OrsisRow, while the maximum range drops
  // from 1800 to 1500.
  Row row = OrsisRow(std::make_shared<Bullet300WM>(true), scope, twist);
  row.Caliber = 7.62;
  row.CaliberText = ".300WM";
  row.Mass = 6.3F;
  row.RangeText = "до 1300м";
  row.MaxRange = 1500;
  Apply(row);
  FinishConstruction(isOnlyParametersInit, true);
}

ORSIS308Rifle::ORSIS308Rifle(bool isOnlyParametersInit, const IScope& scope, double twist)
    : ORSIS338Rifle(false, false, scope, twist) {
  // The rifle kind is what lets M118LRBullet take up the player's chosen .308 bullet; its default
  // constructor would give the fixed round.
  Row row = OrsisRow(std::make_shared<M118LRBullet>(RiflesEnum::ORSIS308), scope, twist);
  row.Caliber = 7.62;
  row.CaliberText = ".308";
  row.Mass = 6.1F;
  row.Length = 1.24F;
  // Replaces the scope's own height that OrsisRow filled in, so the mounted scope does not affect
  // the sight height of this rifle.
  row.SightHeight = 40;
  row.RangeText = "до 1000м";
  row.MaxRange = 1300;
  row.Magazine = 10;
  Apply(row);
  FinishConstruction(isOnlyParametersInit, true);
}

// Returns a new rifle on each call. Only the ORSIS kinds use the scope from WeaponState and a
// stored twist; the SV98 kinds get a Hiperion_1П69, and the other constructors take no scope.
std::shared_ptr<RifleBase> MakeRifle(RiflesEnum kind, bool isOnlyParametersInit) {
  std::shared_ptr<IScope> scope = WeaponState::CurrentSkope();
  if (!scope) scope = std::make_shared<DedalDH_3_12x56>();
  switch (kind) {
    case RiflesEnum::SVD:
      return std::make_shared<SVDRifle>(isOnlyParametersInit);
    case RiflesEnum::VSS:
      return std::make_shared<VSSRifle>(isOnlyParametersInit);
    case RiflesEnum::VSK94:
      return std::make_shared<VSK94Rifle>(isOnlyParametersInit);
    case RiflesEnum::VSSK:
      return std::make_shared<VSSKRifle>(isOnlyParametersInit);
    case RiflesEnum::SVU:
      return std::make_shared<SVURifle>(isOnlyParametersInit);
    case RiflesEnum::SV98:
      // This temporary scope is destroyed when the return statement ends, so the rifle must not
      // keep a reference to it.
      return std::make_shared<SV98Rifle>(true, isOnlyParametersInit, Hiperion_1П69());
    case RiflesEnum::M110SASS:
      return std::make_shared<M110Rifle>(isOnlyParametersInit);
    case RiflesEnum::SV98338:
      return std::make_shared<SV98338Rifle>(isOnlyParametersInit, Hiperion_1П69());
    case RiflesEnum::AWM:
      return std::make_shared<AWMRifle>(isOnlyParametersInit);
    case RiflesEnum::M40A5:
      return std::make_shared<M40A5Rifle>(isOnlyParametersInit);
    case RiflesEnum::ORSIS300:
      return std::make_shared<ORSIS300Rifle>(isOnlyParametersInit, *scope, WeaponState::ORSIS300Twist);
    case RiflesEnum::ORSIS308:
      return std::make_shared<ORSIS308Rifle>(isOnlyParametersInit, *scope, WeaponState::ORSIS308Twist);
    case RiflesEnum::ORSIS338:
      return std::make_shared<ORSIS338Rifle>(true, isOnlyParametersInit, *scope, WeaponState::ORSIS338Twist);
    case RiflesEnum::ORSIS264:
      return std::make_shared<ORSIS264Rifle>(isOnlyParametersInit, *scope, WeaponState::ORSIS264Twist);
    case RiflesEnum::None:
      break;
  }
  // Reached for None and for a value outside the enum; callers have to be ready for null.
  return nullptr;
}

}  // namespace talvorek
