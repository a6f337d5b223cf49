#pragma once
// The player's kit and shooting state: one process-wide record. Every member is static, comes up
// with its default and lives until the process ends; a scene change does not reset it.

#include <cstdint>
#include <memory>

#include "ballistics/bullets/bullet.h"
#include "ballistics/devices/device_kinds.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "ballistics/scopes/scope.h"
#include "engine/scene/handle.h"

namespace talvorek {

class IAmmunition;
class IShotEnvironment;
class IConcreteRifle;
class IConcreteBinocularis;
class IConcreteMeteo;
class GunShot;  // the held rifle's muzzle flash, a component of the player rig

// The state of the rifle's action.
enum class RifleState : int32_t {
  Ready = 0,      // a cartridge is chambered
  Shot = 1,       // fired; the action is cycling
  Reload = 2,     // the reload animation runs
  ForReload = 3,  // the magazine in use is empty; change it before the next shot
  Misfire = 4,
  Wedge = 5,
  OutOfAmmo = 6,  // no cartridge left in any magazine
};

// The player's stance.
enum class SniperState : int32_t { Walk = 0, Crouch = 1, Lay = 2 };

class WeaponState {
 public:
  WeaponState() = delete;

  static inline bool IsShowHorizontalCorrect = true;
  static inline bool IsShowVerticalCorrect = true;
  static inline BinocularisEnum CurrentBinocularisType = BinocularisEnum::x7;

  // The player looks through the scope or the binoculars. Setting it, even to the same value,
  // has the live rifle and binoculars switch their night and thermal views.
  static bool IsAiming() { return _isAiming; }
  static void SetIsAiming(bool value);

  static inline MeteoEnum CurrentMeteoType = MeteoEnum::ZeroMeteo;
  static std::shared_ptr<IAmmunition> Ammunition;               // the loaded cartridges
  static inline std::shared_ptr<IShotEnvironment> Environment;  // the scene's one weather record, or null
  static inline bool IsThermo = false;                          // a thermal sight is fitted

  // The scope mounted on the rifles that take one; setting a scope also sets CurrentScopeType
  // (a null scope leaves the kind as it was).
  static const std::shared_ptr<IScope>& CurrentSkope() { return _currentSkope; }
  static void SetCurrentSkope(std::shared_ptr<IScope> scope);

  static inline bool IsScopeReticleOn = false;
  static inline std::shared_ptr<IConcreteRifle> Rifle;  // the live rifle of the running scene
  static inline std::shared_ptr<IConcreteBinocularis> Binocularis;
  static inline std::shared_ptr<IConcreteMeteo> Meteostation;
  static inline RiflesEnum CurrentRifleType = RiflesEnum::None;
  static inline ScopeEnum CurrentScopeType = ScopeEnum::None;
  static inline ::talvorek::RifleState RifleState = ::talvorek::RifleState::Ready;
  static inline bool ShortShot = false;
  static inline SniperState WalkMode = SniperState::Walk;
  // The muzzle flash of the held rifle; empty once its scene is gone.
  static inline ostov::Handle<GunShot> GunParticals;
  static inline bool MenuOn = false;
  static inline bool BeginShoting = false;  // a shot sequence is in progress
  static inline bool BeginFindRange = false;
  static inline bool IsGlushitel = false;  // a silencer is fitted
  static inline bool IsNight = false;      // a night sight is fitted
  static inline bool IsNightBinocularis = true;

  // The bullet chosen for each calibre of the tunable rifles.
  static std::shared_ptr<IBullet> Current308WinBullet;
  static std::shared_ptr<IBullet> Current338LapuaMagBullet;
  static std::shared_ptr<IBullet> Current300WinMagBullet;
  static std::shared_ptr<IBullet> Current264LapuaBullet;

  // Barrel twists chosen for the tunable rifles, inches per turn.
  static inline double ORSIS300Twist = 11;
  static inline double ORSIS308Twist = 11;
  static inline double ORSIS338Twist = 11;
  static inline double ORSIS264Twist = 8;

  // Bullet families the bullet chooser offers.
  static inline ::talvorek::BulletType BulletType =
      ::talvorek::BulletType::Matched | ::talvorek::BulletType::Tactical | ::talvorek::BulletType::Hunter;
  static inline bool DropDownTableRecrete = true;  // the drop-table window must rebuild its table

  // Resets the kit before a mode starts: bullet filter, scope, twists (not the .264's), the four
  // chosen bullets to the plain calibre cartridges, silencer and sights, and the equipment kinds.
  static void ClearWeaponKits();

 private:
  static inline bool _isAiming = false;
  static inline std::shared_ptr<IScope> _currentSkope;
};

}  // namespace talvorek
