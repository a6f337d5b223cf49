#pragma once
// The fourteen rifles. Each class is the rifle's row of constants over the turret rules of its
// family; `isOnlyParametersInit` builds the data alone, without tables, for the menus.

#include <memory>

#include "ballistics/rifles/rifle.h"
#include "ballistics/scopes/scope.h"

namespace talvorek {

// Elevation limited to -MaxVerticalClick .. MaxVerticalClick.
class SymmetricElevationRifle : public RifleBase {
 public:
  // Radians the turret models turn per click (the AWM, M110 and M40A5).
  static constexpr float CLICK_UP_RAD = 0.098125F;
  static constexpr float CLICK_RIGTH_RAD = 0.098125F;

  int GetVerticalClick(int currentClick, int click) override;

 protected:
  static Row AWMRow();
};

class AWMRifle : public SymmetricElevationRifle {
 public:
  explicit AWMRifle(bool isOnlyParametersInit);
};

// Its elevation runs -320 .. 320 while the elevation wheel stops at MinVerticalClick (-260).
class M110Rifle : public SymmetricElevationRifle {
 public:
  explicit M110Rifle(bool isOnlyParametersInit);
};

class M40A5Rifle : public SymmetricElevationRifle {
 public:
  explicit M40A5Rifle(bool isOnlyParametersInit);
};

class VSSKRifle : public SymmetricElevationRifle {
 public:
  static constexpr float CLICK_UP_RAD = 0.31415927F;
  static constexpr float CLICK_RIGTH_RAD = 0.08726646F;

  explicit VSSKRifle(bool isOnlyParametersInit);
};

// The 100 m range drum: positions 0 .. MaxVerticalClick that skip 1, 3 and 5, so the first three
// marks take two wheel steps each.
class Drum100Rifle : public RifleBase {
 public:
  static constexpr float CLICK_UP_RAD = 0.20915F;
  static constexpr float CLICK_RIGTH_RAD = 0.1472F;

  int GetVerticalClick(int currentClick, int click) override;
  // The drum mark of a position.
  int GetVerticalClickReal(int currentClick) override;
  // Turns the trigger model.
  void TriggerClick(float handle) override;

 protected:
  static Row SVDRow();
};

class SVDRifle : public Drum100Rifle {
 public:
  explicit SVDRifle(bool isOnlyParametersInit);
};

class SVURifle : public Drum100Rifle {
 public:
  explicit SVURifle(bool isOnlyParametersInit);
};

// The 25 m range drum: marks 0 .. MaxVerticalClick, one per 25 m.
class Drum25Rifle : public RifleBase {
 public:
  static constexpr float CLICK_UP_RAD = 0.20915F;
  static constexpr float CLICK_RIGTH_RAD = 0.1472F;

  int GetVerticalClick(int currentClick, int click) override;
  void FillVerticalCorrectionMap() override;

 protected:
  static Row VSK94Row();
};

class VSK94Rifle : public Drum25Rifle {
 public:
  explicit VSK94Rifle(bool isOnlyParametersInit);
};

class VSSRifle : public Drum25Rifle {
 public:
  explicit VSSRifle(bool isOnlyParametersInit);
};

// Takes its sight and turrets from its scope; elevation limited to MinVerticalClick .. MaxVerticalClick.
class SV98Rifle : public RifleBase {
 public:
  static constexpr float CLICK_UP_RAD = 0.09973F;
  static constexpr float CLICK_RIGTH_RAD = 0.09973F;

  // isInit false leaves the constants to a derived rifle.
  SV98Rifle(bool isInit, bool isOnlyParametersInit, const IScope& scope);
  int GetVerticalClick(int currentClick, int click) override;
};

class SV98338Rifle : public SV98Rifle {
 public:
  SV98338Rifle(bool isOnlyParametersInit, const IScope& scope);
};

// The tunable rifles: the chosen scope, twist (inches per turn) and bullet. The scope in the kit
// decides whether the elevation counts the other way and whether it stops at zero.
class ORSIS338Rifle : public RifleBase {
 public:
  static constexpr float CLICK_UP_RAD = 0.06283185F;
  static constexpr float CLICK_RIGTH_RAD = 0.06283185F;

  // isInit false leaves the constants to a derived rifle.
  ORSIS338Rifle(bool isInit, bool isOnlyParametersInit, const IScope& scope, double twist);
  void VerticalClick(int click) override;
  int VerticalClickTurn(int click) const override;
  int GetVerticalClick(int currentClick, int click) override;

 protected:
  int VerticalWheelCount() const override { return _isReverse ? -VerticalClickCount : VerticalClickCount; }
  // The constants the four share.
  static Row OrsisRow(std::shared_ptr<IBullet> bullet, const IScope& scope, double twist);

 private:
  bool _isSetZero = false;  // stop at zero clicks
  bool _isReverse = false;  // elevation counts the other way
};

class ORSIS264Rifle : public ORSIS338Rifle {
 public:
  ORSIS264Rifle(bool isOnlyParametersInit, const IScope& scope, double twist);
};

class ORSIS300Rifle : public ORSIS338Rifle {
 public:
  ORSIS300Rifle(bool isOnlyParametersInit, const IScope& scope, double twist);
};

// Keeps a 40 mm sight height with every scope.
class ORSIS308Rifle : public ORSIS338Rifle {
 public:
  ORSIS308Rifle(bool isOnlyParametersInit, const IScope& scope, double twist);
};

// The rifle factory: the rifle of a kind with the kit's scope and twists from WeaponState (the
// tunable rifles take a DedalDH_3_12x56 when no scope is chosen; the SV98 rifles always a new
// Hiperion_1П69). Null for a kind that is no rifle.
std::shared_ptr<RifleBase> MakeRifle(RiflesEnum kind, bool isOnlyParametersInit);

}  // namespace talvorek
