#pragma once
// A rifle's fixed data, as the solver, the menus and the controls read it.

#include <memory>
#include <string>
#include <vector>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle_kinds.h"

namespace talvorek {

class IWeapon {
 public:
  virtual ~IWeapon() = default;

  bool IsShoting = true;    // fires aimed shots through the scope
  double RifleCaliber = 0;  // bore, mm
  std::string RifleCaliberString;
  double RiflePricelHeigth = 0;  // sight height over the bore, mm
  double RifleDistanceShot = 0;  // zero range, m; 0: no zeroing angle
  int RifleClickShot = 0;
  double RifleTvist = 0;      // barrel twist, m per turn
  double RifleTwistInch = 0;  // barrel twist, inches per turn; 0 where only RifleTvist is set
  double RifleAccuracy = 0;   // inherent dispersion, minutes of angle
  std::string RifleEffectiveRange;
  ::talvorek::DerivationDirection DerivationDirection = ::talvorek::DerivationDirection::Rigth;
  std::shared_ptr<IBullet> Bullet;  // the current bullet
  double VerticalClickPrice = 0;    // mrad per elevation click
  bool IsSilencer = false;
  double HorizontalClickPrice = 0;  // mrad per windage click
  int MaxVerticalClick = 0;
  int MinVerticalClick = 0;
  float MinZoom = 0;                  // lowest magnification; 0: fixed
  float MaxZoom = 0;                  // highest magnification
  int MaxHorizontalClick = 0;         // the same to both sides
  int MagazineСapacity = 0;           // rounds per magazine
  bool IsZoomedScope = false;         // variable magnification
  bool IsEnableAutoShooting = false;  // automatic fire switched on
  bool IsAllowAutoShooting = false;   // the rifle has an automatic mode
  int FireRate = 0;                   // ms between single shots
  int AutoFireRate = 0;               // ms between rounds of automatic fire
  std::vector<float> IncreaseRate;    // magnification steps; may be empty
  float CurrentIncreaseRate = 0;      // current magnification
  int MaxShotDistance = 0;            // m
  float Mass = 0;                     // kg
  float RifleLength = 0;              // m; an aimed shot starts this far ahead of the scope camera
  int BallisticTableLength = 2001;    // rows the solver samples for this rifle
};

}  // namespace talvorek
