// Firing one round: take the cartridge, find where the bullet starts and which way it leaves,
// fly it with the solver, and tell the provider, the bullet flight and the mission.
#include <cmath>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/rifles/weapon_scene.h"
#include "ballistics/solver/ballistic.h"
#include "engine/base/random.h"
#include "missions/level.h"
#include "player/shooting_provider.h"

namespace talvorek {

namespace {

// Looks at every pack, not just the current one, which lets Shot tell a needed reload from having
// no rounds left.
bool AnyPackLoaded(AmmoPacks& packs) {
  for (auto& [number, pack] : packs) {
    if (!pack.empty()) return true;
  }
  return false;
}

ostov::Vec3 Rotate(const ostov::Vec3& v, float degrees, const ostov::Vec3& axis) {
  const float length = glm::length(axis);
  if (length < 1e-6F) return v;
  return glm::angleAxis(degrees * ostov::kDegToRad, axis / length) * v;
}

// Inclination of the aim, degrees, up positive.
double Inclination(const ostov::Vec3& forward) {
  // Expects a unit vector, whose horizontal length is the cosine of the inclination: y = -0.5
  // gives 0.866 and so -30 degrees. Rounding may push the length above 1, where acos would return
  // NaN, hence the min below.
  const float horizontal = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  const float angle = std::acos(std::min(horizontal, 1.0F)) * ostov::kRadToDeg;
  return forward.y < 0 ? -angle : angle;
}

}  // namespace

// The early returns leave ammunition, counters and recoil untouched. Past them the round is spent.
RifleState RifleBase::Shot() {
  auto& ammunition = WeaponState::Ammunition;
  if (!ammunition) return RifleState::OutOfAmmo;
  AmmoPacks& packs = ammunition->Ammo();
  const int current = ammunition->CurrentPack();
  if (current > static_cast<int>(packs.size()) || !AnyPackLoaded(packs)) return RifleState::OutOfAmmo;
  // Pack 0 is no pack at all (none inserted yet): the same as an empty one.
  auto pack = packs.find(current);
  if (pack == packs.end() || pack->second.empty()) return RifleState::ForReload;
  std::shared_ptr<IBullet> bullet = pack->second.top();
  pack->second.pop();
  const size_t left = pack->second.size();

  const std::shared_ptr<IWeaponScene> scene = WeaponScene::Current;
  ostov::Vec3 cameraPosition(0, 0, 0);
  ostov::Vec3 forward(0, 0, 1);
  if (scene) scene->RifleCamera(cameraPosition, forward);
  // The bullet starts one rifle length ahead of the camera, unless the hip-shot branch below
  // replaces the start.
  ostov::Vec3 start = cameraPosition + forward * RifleLength;
  ostov::Vec3 direction =
      GetVerticalAndHorizontalCorretDirection(forward, VerticalClickCountReal, HorizontalClickCountReal);

  // The rifle's own dispersion: a stream apart, so that nothing drawn between two shots moves it.
  auto& random = ostov::Random::Stream("shot");
  // The draws share one stream, so their number and order decide the later shots; both branches of
  // share draw once.
  const int roll = random.Range(-180, 180);
  const int kind = random.Range(0, 3);
  const float share = kind == 0 ? random.Range(0.0F, 101.0F) : random.Range(60.0F, 101.0F);
  // Half the group in degrees, 21600 being the arc minutes of a circle: 0.6 MOA in total gives
  // 0.005 degrees.
  const auto halfGroup = static_cast<float>((ammunition->AddRifleAccuracy() + RifleAccuracy) * 0.5 * 360 / 21600);
  // An axis square to the direction, rolled around it, so the tilt can go to any side.
  const ostov::Vec3 axis = Rotate(glm::cross(direction, ostov::Vec3(0, -1, 0)), static_cast<float>(roll), direction);
  direction = Rotate(direction, halfGroup * share / 100, axis);

  std::shared_ptr<IShotEnvironment> weather = WeaponState::Environment;
  if (!weather) weather = std::make_shared<BaseEnvironment>();
  // Takes the line of sight, not the turned launch direction, and writes to the shared environment
  // when there is one.
  weather->SetTargetAngle(Inclination(forward));

  const bool aiming = WeaponState::IsAiming();
  // From the hip the held barrel replaces the start and the direction, and with them the turret
  // and dispersion angles worked out above.
  if (!aiming && scene) {
    if (auto held = scene->HeldRiflePosition()) start = *held;
    if (auto barrel = scene->HeldBarrel()) {
      start = barrel->Start;
      direction = barrel->Direction;
    }
  }
  const int step = WeaponState::Rifle && WeaponState::Rifle->IsEnableAutoShooting ? 5 : 1;

  Trajectory trajectory =
      IsShoting && aiming ? Ballistic::CalculateBallisticForShot(*bullet, *this, *weather, start, direction, step)
                          : Ballistic::CalculateBallisticForHipShot(*bullet, *this, *weather, start, direction, step);
  // The first point carries the bullet along; an empty trajectory has no such point but is still
  // queued.
  if (!trajectory.empty()) trajectory.front().Bullet = bullet;
  if (NetorkShootinProvider) NetorkShootinProvider->Shot(start, direction);
  LastShoting.push_back(std::move(trajectory));

  Level::ShotCount += 1;
  Level::CurrentShotCount += 1;
  Level::ShotCountOnLevel += 1;
  if (IsSilencer) {
    Level::IsSilencerShot = true;
  } else {
    Level::IsBigShot = true;
  }
  // Read again before StartRecoil, so the recorded direction does not include this shot's kick.
  if (scene) scene->RifleCamera(cameraPosition, forward);
  Level::LastShotDirection = forward;
  if (scene) scene->StartRecoil();

  // Checked before `left`, because an empty current pack calls for a reload only while another
  // pack still holds rounds.
  if (!AnyPackLoaded(packs)) return RifleState::OutOfAmmo;
  return left == 0 ? RifleState::ForReload : RifleState::Shot;
}

}  // namespace talvorek
