// How the marksman fires: the device taken and the optic raised, the turrets dialled from the
// rifle's tables, the trigger pressed and the bullet waited for; and a soldier shot as a sniper
// would, lying down.

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "playtest/marksman.h"

namespace talvorek::playtest {

using ostov::Vec3;

bool Marksman::HoldDevice(int handMode) {
  static const char* const toggles[] = {"riffleToggle", "binToggle", "metToggle"};
  static const char* const shortToggles[] = {"riffleToggle2", "binToggle2", "metToggle2"};
  for (double t = 0; t < 4; t += 0.5) {
    if (static_cast<int>(GameSettings::HandMode) == handMode) return true;
    if (WeaponState::IsAiming() && !Aiming(false)) return false;
    // The equipment drawer may have slid away: its handle brings it back.
    if (!Visible(toggles[handMode]) && !Visible(shortToggles[handMode])) {
      Tap("PanelHandle");
      if (!Frames(0.6)) return false;
    }
    if (!Tap(toggles[handMode]) && !Tap(shortToggles[handMode]) && !Frames(0.1)) return false;
    if (!Frames(0.5)) return false;
  }
  return static_cast<int>(GameSettings::HandMode) == handMode;
}

bool Marksman::Aiming(bool on) {
  // The aim button toggles, and the hands take a moment to bring the optic to the eye: one press,
  // then a wait, before pressing again.
  for (int press = 0; press < 2; ++press) {
    if (WeaponState::IsAiming() == on) return true;
    Tap("SkopeButton");
    for (double t = 0; t < 3 && WeaponState::IsAiming() != on; t += kFrame)
      if (!_frame()) return false;
  }
  return WeaponState::IsAiming() == on;
}

std::string Marksman::Fire(const ostov::Object& target) {
  if (!HoldDevice(static_cast<int>(HandMode::Rifle))) return "could not take the rifle";
  if (WeaponState::RifleState == RifleState::OutOfAmmo) return "no cartridges left";
  for (double t = 0; t < 6 && WeaponState::RifleState == RifleState::ForReload; t += 0.5) {
    Tap("ReloadComponent");
    if (!Frames(0.5)) return _failure;
  }
  const auto& rifle = WeaponState::Rifle;
  ostov::Object* eye = Eye();
  if (!rifle || eye == nullptr) return "no rifle in hand";
  const Vec3 point = _aimAt.value_or(AimPointOf(target));
  const std::string name = target.Name;  // the target may go while the bullet flies
  const Vec3 line = point - eye->Position();
  const double range = glm::length(line);
  const size_t row = static_cast<size_t>(std::max(1.0, std::round(range))) - 1;
  int elevation = row < rifle->DropDownTable.size() ? rifle->DropDownTable[row].VClick : 0;
  // The tables give the drift to the right, the spin's in the drop table and a 5 m/s cross wind's
  // in the wind table; the windage turret is dialled against it.
  double drift = row < rifle->DropDownTable.size() ? rifle->DropDownTable[row].HClick : 0;
  if (row < rifle->DropDownTableWind.size() && WeaponState::Environment) {
    const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
    const double across = glm::dot(WeaponState::Environment->SpeedWindVector(), right);
    drift += rifle->DropDownTableWind[row].HClick * across / 5;
  }
  int windage = -static_cast<int>(std::lround(drift));
  // What the turrets cannot take is held over or off in the reticle, as a shooter would.
  const bool drum = rifle->IsMapedVerticalCorrection && !rifle->VerticalCorrectionMap.empty();
  auto clicksAt = [&](int count) {
    const auto it = rifle->VerticalCorrectionMap.find(count);
    return drum ? (it != rifle->VerticalCorrectionMap.end() ? it->second : 0.0) : double(count);
  };
  int wanted = elevation;
  if (drum) {
    // A range drum: the mark nearest the table's elevation.
    wanted = 0;
    for (const auto& [m, clicks] : rifle->VerticalCorrectionMap)
      if (std::abs(clicks - elevation) < std::abs(clicksAt(wanted) - elevation)) wanted = m;
  }
  if (!Dial(true, wanted) && !_holdOver) return fmt::format("could not dial {} clicks of elevation", wanted);
  if (!Dial(false, windage) && !_holdOver) return fmt::format("could not dial {} clicks of windage", windage);
  Vec3 aim = point;
  aim.y += static_cast<float>(range * (elevation - clicksAt(rifle->VerticalClickCountReal)) *
                              rifle->VerticalClickPrice / 1000);
  const Vec3 across = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
  aim += across *
         static_cast<float>(range * (windage - rifle->HorizontalClickCountReal) * rifle->HorizontalClickPrice / 1000);
  // The magnified view turns slowly: face the target roughly before raising the optic.
  if (!WeaponState::IsAiming()) {
    const bool turned = Look(aim, 0.03);
    ReleaseLook();
    if (!turned) return "could not turn to " + name;
  }
  if (!Aiming(true)) return "could not aim";
  // Within a fifth of the target's least width, and never wider than 8 cm (16 cm on a match's
  // paper board, where the hold is on the middle of rings a metre across).
  const double size = TargetSize(target);
  const double widest = _paperHold ? 0.16 : 0.08;
  if (!AimAt(aim, std::max(0.00005, std::clamp(size / 5, 0.02, widest) / range), !_fireWhen)) {
    ReleaseLook();
    return "could not hold the aim on " + name;
  }
  // The finger on the look pad holds the aim while another presses the fire button.
  struct LiftLook {
    Marksman& m;
    ~LiftLook() { m.ReleaseLook(); }
  } lift{*this};
  for (double t = 0; _fireWhen && !_fireWhen(); t += kFrame)
    if (t > 30 || !_frame()) return "the moving target did not come";
  const int shots = Level::ShotCount;
  if (!Tap("FireButton")) return "the fire button cannot be pressed";
  for (double t = 0; Level::ShotCount == shots; t += kFrame)
    if (t > 3 || !_frame()) return "the rifle did not fire";
  // The bullet lands, the bullet camera (if any) comes back to normal time.
  for (double t = 0; t < 20; t += kFrame) {
    const bool flying = rifle && !rifle->LastShoting.empty();
    if (!flying && _host.GetWorld().Clock().TimeScale >= 1 && t > range / 600 + 1) break;
    if (!_frame()) return _failure;
  }
  return {};
}

bool Marksman::LieDown() {
  // The stance button steps through the stances; a sniper shoots lying, out of the enemy's sight.
  for (int press = 0; press < 3 && WeaponState::WalkMode != SniperState::Lay; ++press) {
    if (WeaponState::IsAiming() && !Aiming(false)) return false;
    if (!Tap("PlayerMode") || !Frames(0.8)) return false;
  }
  return WeaponState::WalkMode == SniperState::Lay;
}

std::string Marksman::Shoot(const std::string& object) {
  ostov::Object* target = _host.GetWorld().Find(object);
  if (target == nullptr) return "no object " + object;
  _holdOver = OnRange();
  if (target->GetComponent<Soldier2AnimationScript>() == nullptr) return Fire(*target);
  // A shot without lead misses a walking soldier: face him, wait for him to stop at a point of
  // his route, and fire again while he still stands, as a sniper would.
  const ostov::Handle<ostov::Object> soldier(target);
  if (!HoldDevice(static_cast<int>(HandMode::Rifle))) return "could not take the rifle";
  for (int shot = 0; shot < 3; ++shot) {
    const ostov::Object* body = soldier.Get();
    if (body == nullptr) return object + " went away";
    if (!WeaponState::IsAiming()) {
      const bool turned = Look(AimPointOf(*body), 0.05);
      ReleaseLook();
      if (!turned) return "could not turn to " + object;
    }
    // Watch him a moment to see where he goes: the point of his route ahead is where he will
    // stop, and the rifle waits for him there. One who stands is shot where he stands.
    const Vec3 before = body->Position();
    if (!Frames(0.5)) return _failure;
    if ((body = soldier.Get()) == nullptr) return object + " went away";
    Vec3 heading = body->Position() - before;
    heading.y = 0;
    std::optional<Vec3> stop;
    if (glm::length(heading) > 0.05F)
      for (const Vec3& p : body->GetComponent<Soldier2AnimationScript>()->RunPoints) {
        const Vec3 to(p.x - body->Position().x, 0, p.z - body->Position().z);
        if (glm::dot(to, heading) > 0 &&
            (!stop || glm::length(to) <
                          glm::length(Vec3(stop->x, 0, stop->z) - Vec3(body->Position().x, 0, body->Position().z))))
          stop = p;
      }
    if (stop) {
      const Vec3 chest = AimPointOf(*body) - body->Position();
      _aimAt = Vec3(stop->x, body->Position().y, stop->z) + chest;
      auto last = std::make_shared<Vec3>(body->Position());
      _fireWhen = [soldier, at = *stop, last] {
        const ostov::Object* b = soldier.Get();
        if (b == nullptr) return true;
        const Vec3 now = b->Position();
        const bool still = glm::length(now - *last) < 0.005F;
        *last = now;
        return still && glm::length(Vec3(now.x - at.x, 0, now.z - at.z)) < 1.0F;
      };
    }
    struct Forget {
      Marksman& m;
      ~Forget() {
        m._aimAt.reset();
        m._fireWhen = nullptr;
      }
    } forget{*this};
    if (std::string failure = Fire(*soldier.Get()); !failure.empty()) return failure;
    const auto* alive = soldier ? soldier.Get()->GetComponent<Soldier2AnimationScript>() : nullptr;
    if (alive == nullptr || alive->StopAnimation()) return {};
  }
  return object + " still stands after three shots";
}

}  // namespace talvorek::playtest
