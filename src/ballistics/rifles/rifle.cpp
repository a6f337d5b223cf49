/*
 * Keeps the turret counts of a rifle and turns them into angles for the shot, the scope camera and
 * the wheel models. Apply and TakeScope fill the limits and click values that all later steps
 * read. A click is limited first, then stored as a position and an effective count, and only then
 * shown on the scene. The launch direction is worked out from the effective counts passed in, so
 * shooting does not depend on the scene models. Scene work is skipped while WeaponScene::Current
 * is null, but the counts still change.
 */
#include "ballistics/rifles/rifle.h"

#include <algorithm>
#include <cmath>

#include "ballistics/rifles/weapon_scene.h"
#include "core/game_settings.h"

namespace talvorek {

namespace {

// Clicks x click value (mrad) in degrees: the milliradians are narrowed to single precision
// with 0.001 as a single-precision constant, then turned to degrees in single precision.
float ClickAngle(double clicksTimesPrice) {
  // 10 clicks of 0.1 mrad give 1 mrad, 0.001 rad, about 0.0573 degrees. Doing the steps in another
  // order or precision would shift the last digits of the angles.
  return static_cast<float>(clicksTimesPrice * static_cast<double>(0.001F)) * ostov::kRadToDeg;
}

ostov::Vec3 Rotate(const ostov::Vec3& v, float degrees, const ostov::Vec3& axis) {
  const float length = glm::length(axis);
  // A zero axis, such as the cross product of two parallel vectors, cannot be normalised; the
  // vector comes back unturned instead of as NaN.
  if (length < 1e-6F) return v;
  return glm::angleAxis(degrees * ostov::kDegToRad, axis / length) * v;
}

}  // namespace

// The limits come from the derived class's GetVerticalClick. The effective count must be refreshed
// before RotateSkopeReticle, which reads it.
void RifleBase::VerticalClick(int click) {
  VerticalClickCount = GetVerticalClick(VerticalClickCount, click);
  VerticalClickCountReal = GetVerticalClickReal(VerticalClickCount);
  RotateSkopeReticle();
  if (!WeaponScene::Current) return;
  // Degrees per click: 0.098125 rad is about 5.62 degrees, so ten clicks turn the wheel about
  // 56.2. The angle is set outright from the count, not added, so repeated calls do not drift.
  const float u = _clickUpRad * ostov::kRadToDeg;
  const auto v = static_cast<float>(VerticalWheelCount());
  WeaponScene::Current->SetLocalEulerAngles(
      "WheelVertical", _wheelStyle == WheelStyle::Side ? ostov::Vec3(270, u * v - 90, 0) : ostov::Vec3(270, u * v, 0));
}

void RifleBase::HorizontalClick(int click) {
  HorizontalClickCount = GetHorizontalClick(HorizontalClickCount, click);
  HorizontalClickCountReal = GetHorizontalClickReal(HorizontalClickCount);
  RotateSkopeReticle();
  if (!WeaponScene::Current) return;
  const float r = _clickRigthRad * ostov::kRadToDeg;
  const auto h = static_cast<float>(HorizontalClickCount);
  WeaponScene::Current->SetLocalEulerAngles("WheelHorizontal", _wheelStyle == WheelStyle::Side
                                                                   ? ostov::Vec3(r * h - 90, 0, -90)
                                                                   : ostov::Vec3(r * h + 270, 0, 0));
}

float RifleBase::GetVerticalCoorrectAngle(int click, double clickPrice, bool isForReticle) const {
  // Only the shot goes through the drum map, and a mark missing from it counts as plain clicks.
  // Passing isForReticle skips the map.
  if (!isForReticle && IsMapedVerticalCorrection) {
    auto mapped = VerticalCorrectionMap.find(click);
    if (mapped != VerticalCorrectionMap.end()) return ClickAngle(mapped->second * clickPrice);
  }
  return ClickAngle(click * clickPrice);
}

float RifleBase::GetHorizontalCorrectAngle(int click, double clickPrice) const {
  return ClickAngle(-click * clickPrice);
}

int RifleBase::GetAutoCorrectClick() {
  // Row 0 stands for magnification 0.01, so 4.0 reads row 399. A magnification of 0 gives -1, and
  // an empty table has no rows; both end in 0 clicks.
  const int row = static_cast<int>(CurrentIncreaseRate * 100.0F - 1.0F);
  if (row < 0 || row >= static_cast<int>(DropDownTable.size())) return 0;
  return DropDownTable[static_cast<size_t>(row)].VClick;
}

ostov::Vec3 RifleBase::GetVerticalAndHorizontalCorretDirection(const ostov::Vec3& norm, int verticalClickCountReal,
                                                               int horizontalClickCountReal) {
  const ostov::Vec3 up(0, 1, 0);
  // For an aim along +z this axis is -x, so positive elevation raises the shot. It is shorter than
  // 1 on an inclined aim, which Rotate evens out by normalising.
  const ostov::Vec3 a = glm::cross(norm, up);
  const float elevation = IsAutoCorrectionEnable && IsAutoCorrectionOn
                              ? ClickAngle(GetAutoCorrectClick() * VerticalClickPrice)
                              : GetVerticalCoorrectAngle(verticalClickCountReal, VerticalClickPrice, false);
  const ostov::Vec3 p = Rotate(norm, elevation, a);
  // The windage axis is built from the already raised direction, so elevation has to be applied
  // first. For an aim along +z it points down, and the negated clicks then turn the shot towards
  // +x for positive windage.
  const ostov::Vec3 b = glm::cross(p, a);
  return Rotate(p, ClickAngle(-horizontalClickCountReal * HorizontalClickPrice), b);
}

void RifleBase::RotateSkopeReticle() {
  // Needs some rifle in WeaponState, yet the angles below come from this object's own counts.
  if (!WeaponState::Rifle || !WeaponScene::Current) return;
  const int elevation = IsAutoCorrectionEnable && IsAutoCorrectionOn ? GetAutoCorrectClick() : VerticalClickCountReal;
  WeaponScene::Current->SetLocalEulerAngles(
      "SkopeCamera", ostov::Vec3(ClickAngle(elevation * VerticalClickPrice),
                                 ClickAngle(-HorizontalClickCountReal * HorizontalClickPrice), 0));
}

void RifleBase::NightVision() {
  if (!IsNightVisionEnable || !WeaponScene::Current) return;
  const bool viewing = WeaponState::IsAiming() || GameSettings::IsEnableScopeDisplay();
  // The effect is also sent when it is off, so this must run again after a change of aiming or of
  // the switch for the view to follow.
  WeaponScene::Current->SetNightVisionEffect("SkopeCamera", viewing && IsNightVisionOn);
}

bool RifleBase::ThermoVisionUpdate() {
  if (!IsThermoVisionEnable || !WeaponScene::Current) return false;
  const bool enabled = (WeaponState::IsAiming() || GameSettings::IsEnableScopeDisplay()) && IsThermoVisionOn;
  // True from here on means the effect exists on the scope camera, not that it is switched on; the
  // off state is applied through the same call.
  if (!WeaponScene::Current->SetThermalEffect("SkopeCamera", enabled)) return false;
  if (enabled && GameSettings::IsEnableScopeDisplay()) {
    WeaponScene::Current->AnnounceThermalVision(WeaponState::IsAiming());
  }
  return true;
}

void RifleBase::ThermoVisionForce() {
  // The update has to come first: its true result also proves that WeaponScene::Current is not
  // null for the call below.
  if (ThermoVisionUpdate() && IsThermoVisionOn && (WeaponState::IsAiming() || GameSettings::IsEnableScopeDisplay())) {
    WeaponScene::Current->AnnounceThermalVision(true);
  }
}

// Sets constants only; turret counts and the night and thermal vision flags keep their values.
// TakeScope writes some of the same fields, so whichever runs last wins.
void RifleBase::Apply(const Row& row) {
  Bullet = row.Bullet;
  RifleCaliber = row.Caliber;
  RifleCaliberString = row.CaliberText;
  Mass = row.Mass;
  RifleLength = row.Length;
  RifleTvist = row.TwistMetres;
  RifleTwistInch = row.TwistInches;
  RiflePricelHeigth = row.SightHeight;
  RifleDistanceShot = row.Zero;
  RifleAccuracy = row.Accuracy;
  RifleEffectiveRange = row.RangeText;
  MaxShotDistance = row.MaxRange;
  VerticalClickPrice = row.VerticalClickPrice;
  HorizontalClickPrice = row.HorizontalClickPrice;
  MaxVerticalClick = row.MaxVerticalClick;
  MinVerticalClick = row.MinVerticalClick;
  MaxHorizontalClick = row.MaxHorizontalClick;
  IncreaseRate = row.Magnifications;
  MinZoom = row.MinZoom;
  MaxZoom = row.MaxZoom;
  IsZoomedScope = row.Variable;
  MagazineСapacity = row.Magazine;
  FireRate = row.FireRate;
  AutoFireRate = row.AutoFireRate;
  // Automatic fire has no flag of its own in the row: an interval of 0 rules it out.
  IsAllowAutoShooting = row.AutoFireRate > 0;
  IsSilencer = row.Silenced;
  IsBigCaliber = row.BigCaliber;
  DropDownTableBeginRange = row.TableBegin;
  DropDownTableStep = row.TableStep;
  IsMapedVerticalCorrection = row.Drum;
  IsAutoCorrectionEnable = row.AutoCorrection;
  BallisticTableLength = row.TableLength;
  _wheelStyle = row.Wheels;
  _clickUpRad = row.ClickUpRad;
  _clickRigthRad = row.ClickRigthRad;
}

int RifleBase::GetHorizontalClick(int currentClick, int click) {
  // With a limit of 50, five clicks from 48 stop at 50. MaxHorizontalClick must not be negative,
  // since std::clamp needs its lower bound not above the upper.
  return std::clamp(currentClick + click, -MaxHorizontalClick, MaxHorizontalClick);
}

// Leaves IncreaseRate and IsZoomedScope alone, so the list of magnifications must be set to suit
// the scope's zoom range separately.
void RifleBase::TakeScope(const IScope& scope) {
  RiflePricelHeigth = scope.Heigth();
  RifleDistanceShot = scope.ZeroDistance();
  VerticalClickPrice = scope.VerticalClickPrice();
  HorizontalClickPrice = scope.HorizontalClickPrice();
  MaxVerticalClick = scope.MaxVerticalClick();
  MinVerticalClick = scope.MinVerticalClick();
  MaxHorizontalClick = scope.MaxHorizontalClick();
  MinZoom = static_cast<float>(scope.MinZoom());
  MaxZoom = static_cast<float>(scope.MaxZoom());
}

}  // namespace talvorek
