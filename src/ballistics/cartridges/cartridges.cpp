/*
 * Builds the calibre rounds and picks the cartridge that belongs to a rifle kind. A calibre round
 * first gets its fixed row through BaseBullet; then, if the caller asks for it and WeaponState
 * holds a chosen bullet of that calibre, ToBullet is called with that bullet. StandardBullet asks
 * for the chosen bullet only for the AWM and the ORSIS kinds.
 */
#include "ballistics/cartridges/cartridges.h"

#include "core/weapon_state.h"

namespace talvorek {

namespace {

// A function, not a constant: the kit's defaults build this round while the program starts.
BulletRow M118LR() {
  return {.Name = "M118LR",
          .Drag = "G1",
          .Bc = 0.495,
          .Speed = 783,
          .Mass = 10.76,
          .Length = 33,
          .Radius = 0.004F,
          .Type = BulletType::Tactical};
}

}  // namespace

M118LRBullet::M118LRBullet() : BaseBullet(M118LR()) {}

// Only ORSIS308 takes up the chosen bullet; another kind, such as M40A5, gets the same round as
// the default constructor.
M118LRBullet::M118LRBullet(RiflesEnum rifle) : BaseBullet(M118LR()) {
  if (rifle == RiflesEnum::ORSIS308 && WeaponState::Current308WinBullet) {
    ToBullet(*WeaponState::Current308WinBullet);
  }
}

Bullet338LM::Bullet338LM(bool isSignSavedBullet)
    : BaseBullet(
          {.Name = "338LM", .Drag = "G1", .Bc = 0.63, .Speed = 914, .Mass = 16.2, .Length = 32, .Radius = 0.004F}) {
  if (isSignSavedBullet && WeaponState::Current338LapuaMagBullet) {
    ToBullet(*WeaponState::Current338LapuaMagBullet);
  }
}

Bullet300WM::Bullet300WM(bool isSignSavedBullet)
    : BaseBullet(
          {.Name = "300WM", .Drag = "G1", .Bc = 0.51, .Speed = 920, .Mass = 11.66, .Length = 33, .Radius = 0.004F}) {
  if (isSignSavedBullet && WeaponState::Current300WinMagBullet) {
    ToBullet(*WeaponState::Current300WinMagBullet);
  }
}

// The coefficient 0.225 belongs to the G7 drag model, so it cannot be compared with the G1
// coefficients of the other rounds; change Drag and Bc together.
Bullet264L::Bullet264L(bool isSignSavedBullet)
    : BaseBullet({.Name = "264L", .Drag = "G7", .Bc = 0.225, .Speed = 950, .Mass = 7, .Length = 33, .Radius = 0.004F}) {
  if (isSignSavedBullet && WeaponState::Current264LapuaBullet) {
    ToBullet(*WeaponState::Current264LapuaBullet);
  }
}

// The rifle rows in catalogue.cpp name their bullets themselves, so a new round for a kind has to
// be entered in both places.
std::shared_ptr<IBullet> StandardBullet(RiflesEnum kind) {
  switch (kind) {
    case RiflesEnum::SVD:
    case RiflesEnum::SVU:
    case RiflesEnum::SV98:
      return std::make_shared<b7n1Bullet>();
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return std::make_shared<sp5Bullet>();
    case RiflesEnum::VSSK:
      return std::make_shared<sc130>();
    case RiflesEnum::SV98338:
      return std::make_shared<sc152>();
    case RiflesEnum::M110SASS:
    case RiflesEnum::M40A5:
      return std::make_shared<M118LRBullet>();
    case RiflesEnum::AWM:
    case RiflesEnum::ORSIS338:
      return std::make_shared<Bullet338LM>(true);
    case RiflesEnum::ORSIS300:
      return std::make_shared<Bullet300WM>(true);
    case RiflesEnum::ORSIS308:
      return std::make_shared<M118LRBullet>(RiflesEnum::ORSIS308);
    case RiflesEnum::ORSIS264:
      return std::make_shared<Bullet264L>(true);
    case RiflesEnum::None:
      break;
  }
  return nullptr;
}

}  // namespace talvorek
