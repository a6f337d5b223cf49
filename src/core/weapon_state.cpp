/*
 * Holds the starting ammunition and bullets, the setters that do more than store a value, and the
 * reset of the kit. The state is shared by the whole process, so a change here is seen by every
 * reader.
 */
#include "core/weapon_state.h"

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/ammunition.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"

namespace talvorek {

std::shared_ptr<IAmmunition> WeaponState::Ammunition = std::make_shared<BaseAmmo>();
std::shared_ptr<IBullet> WeaponState::Current308WinBullet = std::make_shared<M118LRBullet>();
std::shared_ptr<IBullet> WeaponState::Current338LapuaMagBullet = std::make_shared<NoslerAccubond225Gr>();
std::shared_ptr<IBullet> WeaponState::Current300WinMagBullet = std::make_shared<Berger230grHybridOTMTactical>();
std::shared_ptr<IBullet> WeaponState::Current264LapuaBullet = std::make_shared<Berger130GrHybridOTMTactical>();

void WeaponState::SetIsAiming(bool value) {
  // Stored before the calls below, so a view that reads IsAiming gets the new value.
  _isAiming = value;
  if (Rifle) {
    Rifle->NightVision();
    Rifle->ThermoVision();
  }
  if (Binocularis) Binocularis->NightVision();
}

void WeaponState::SetCurrentSkope(std::shared_ptr<IScope> scope) {
  // The kind must be read before the move, which leaves the parameter empty.
  if (scope) CurrentScopeType = scope->ScopeType();
  _currentSkope = std::move(scope);
}

void WeaponState::ClearWeaponKits() {
  // The full qualification is needed because the member BulletType hides the type of the same
  // name.
  BulletType = ::talvorek::BulletType::Matched | ::talvorek::BulletType::Tactical | ::talvorek::BulletType::Hunter;
  SetCurrentSkope(nullptr);
  ORSIS300Twist = 11;
  ORSIS308Twist = 11;
  ORSIS338Twist = 11;
  Current308WinBullet = std::make_shared<M118LRBullet>();
  // Unlike the .308, this calibre and the next two get a different bullet type than at process
  // start.
  Current338LapuaMagBullet = std::make_shared<Bullet338LM>(false);
  Current300WinMagBullet = std::make_shared<Bullet300WM>(false);
  Current264LapuaBullet = std::make_shared<Bullet264L>(false);
  IsGlushitel = false;
  IsThermo = false;
  IsNight = false;
  CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;
  CurrentBinocularisType = BinocularisEnum::x8_SpeedDetector;
}

}  // namespace talvorek
