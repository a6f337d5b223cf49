// How the marksman fires: the device taken and the optic raised, the turrets dialled from the
// rifle's tables, the trigger pressed and the bullet waited for; and a soldier shot as a sniper
// would, lying down.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/physics/physics_scene.h"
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

Vec3 Marksman::HoldFor(const Vec3& point, std::string& failure, bool fine) {
  const auto& rifle = WeaponState::Rifle;
  ostov::Object* eye = Eye();
  if (!rifle || eye == nullptr) {
    failure = "no rifle in hand";
    return point;
  }
  const Vec3 line = point - eye->Position();
  const double range = glm::length(line);
  const size_t row = static_cast<size_t>(std::max(1.0, std::round(range))) - 1;
  const bool inTable = row < rifle->DropDownTable.size();
  const bool inWindTable = row < rifle->DropDownTableWind.size();
  // The table's correction in clicks, whole or, read from its mils, to a fraction of a click.
  const auto clicks = [&](int whole, double mil, double price) { return fine && price > 0 ? mil / price : whole; };
  const double elevation =
      inTable ? clicks(rifle->DropDownTable[row].VClick, rifle->DropDownTable[row].VMil, rifle->VerticalClickPrice) : 0;
  // The tables give the drift to the right, the spin's in the drop table and a 5 m/s cross wind's
  // in the wind table; the windage turret is dialled against it.
  double drift =
      inTable ? clicks(rifle->DropDownTable[row].HClick, rifle->DropDownTable[row].HMil, rifle->HorizontalClickPrice)
              : 0;
  if (inWindTable && WeaponState::Environment) {
    const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
    const double across = glm::dot(WeaponState::Environment->SpeedWindVector(), right);
    drift +=
        clicks(rifle->DropDownTableWind[row].HClick, rifle->DropDownTableWind[row].HMil, rifle->HorizontalClickPrice) *
        across / 5;
  }
  const double windageWanted = fine ? -drift : -std::lround(drift);
  const int windage = static_cast<int>(std::lround(-drift));
  // What the turrets cannot take is held over or off in the reticle, as a shooter would.
  const bool drum = rifle->IsMapedVerticalCorrection && !rifle->VerticalCorrectionMap.empty();
  auto clicksAt = [&](int count) {
    const auto it = rifle->VerticalCorrectionMap.find(count);
    return drum ? (it != rifle->VerticalCorrectionMap.end() ? it->second : 0.0) : double(count);
  };
  int wanted = static_cast<int>(std::lround(elevation));
  if (drum) {
    // A range drum: the mark nearest the table's elevation.
    wanted = 0;
    for (const auto& [m, clicks] : rifle->VerticalCorrectionMap)
      if (std::abs(clicks - elevation) < std::abs(clicksAt(wanted) - elevation)) wanted = m;
  }
  if (!Dial(true, wanted)) failure = fmt::format("could not dial {} clicks of elevation", wanted);
  if (!Dial(false, windage) && failure.empty()) failure = fmt::format("could not dial {} clicks of windage", windage);
  Vec3 aim = point;
  aim.y += static_cast<float>(range * (elevation - clicksAt(rifle->VerticalClickCountReal)) *
                              rifle->VerticalClickPrice / 1000);
  const Vec3 across = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(line)));
  aim += across * static_cast<float>(range * (windageWanted - rifle->HorizontalClickCountReal) *
                                     rifle->HorizontalClickPrice / 1000);
  return aim;
}

std::string Marksman::TakeRifle() {
  if (!HoldDevice(static_cast<int>(HandMode::Rifle))) return "could not take the rifle";
  if (WeaponState::RifleState == RifleState::OutOfAmmo) return "no cartridges left";
  for (double t = 0; t < 6 && WeaponState::RifleState == RifleState::ForReload; t += 0.5) {
    Tap("ReloadComponent");
    if (!Frames(0.5)) return _failure;
  }
  if (!WeaponState::Rifle || Eye() == nullptr) return "no rifle in hand";
  return {};
}

std::string Marksman::Fire(const ostov::Object& target) {
  const std::string name = target.Name;  // the target may go while the rifle is taken or the bullet flies
  const ostov::Handle<ostov::Object> held(const_cast<ostov::Object*>(&target));
  if (std::string failure = TakeRifle(); !failure.empty()) return failure;
  if (!held) return name + " is gone";
  const Vec3 point = _aimAt.value_or(AimPointOf(*held));
  const double range = glm::length(point - Eye()->Position());
  std::string dialFailure;
  const Vec3 aim = HoldFor(point, dialFailure);
  if (!dialFailure.empty() && !_holdOver) return dialFailure;
  // The magnified view turns slowly: face the target roughly before raising the optic.
  if (!WeaponState::IsAiming()) {
    const bool turned = Look(aim, 0.03);
    ReleaseLook();
    if (!turned) return "could not turn to " + name;
  }
  if (!Aiming(true)) return "could not aim";
  // Within a fifth of the target's least width, and never wider than 8 cm (16 cm on a match's
  // paper board, where the hold is on the middle of rings a metre across).
  if (!held) return name + " is gone";
  const double size = TargetSize(*held);
  const double widest = _paperHold ? 0.16 : 0.08;
  const double tolerance = std::max(0.00005, std::clamp(size / 5, 0.02, widest) / range);
  // On a paper board the power goes up once the mark is held, and the shot waits for the breath
  // to carry the reticle over it again.
  if (!AimAt(aim, tolerance, !_fireWhen) || (_paperHold && (!TurnScope(true) || !Steady(aim, tolerance, true)))) {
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
  return PullTrigger(range);
}

std::string Marksman::PullTrigger(double range, const ostov::Handle<ostov::Object>& soldier) {
  const auto& rifle = WeaponState::Rifle;
  const std::string name = soldier ? soldier->Name : "";
  const int shots = Level::ShotCount;
  if (!Tap("FireButton")) return "the fire button cannot be pressed";
  for (double t = 0; Level::ShotCount == shots; t += kFrame)
    if (t > 3 || !_frame()) return "the rifle did not fire";
  ++_rounds;
  const std::string passed = soldier ? Passed(*soldier) : "";
  // The bullet lands, the bullet camera (if any) comes back to normal time.
  for (double t = 0; t < 20; t += kFrame) {
    const bool flying = rifle && !rifle->LastShoting.empty();
    if (!flying && _host.GetWorld().Clock().TimeScale >= 1 && t > range / 600 + 1) break;
    if (!_frame()) return _failure;
  }
  if (!name.empty()) {
    const auto* script = soldier ? soldier->GetComponent<Soldier2AnimationScript>() : nullptr;
    const bool down = script == nullptr || script->StopAnimation();
    std::printf("[marksman] shot at %s, %.0f m: %s%s\n", name.c_str(), range, down ? "down" : "missed", passed.c_str());
    std::fflush(stdout);
  }
  return {};
}

void Marksman::LogBlocked(const ostov::Object& target, const Vec3& to) {
  // What a person would see in the optic: the ground or a wall between him and the target.
  if (Eye() == nullptr) return;
  const Vec3 from = Eye()->Position();
  const ostov::LayerMask struck = (1U << 24) | (1U << 25) | (1U << 29) | (1U << 30);
  if (auto hit = ostov::PhysicsScene::Of(_host.GetWorld()).Linecast(from, to, struck, ostov::QueryTriggers::Ignore))
    if (ostov::Object* in = hit->Transform.Get(); in != nullptr && !in->IsChildOf(target) && in != &target) {
      std::printf("[marksman] %s stands behind %s, %.1f m short of him, at (%.1f, %.1f, %.1f)\n", target.Name.c_str(),
                  in->Path().c_str(), glm::length(to - from) - hit->Ray.Distance, to.x, to.y, to.z);
      std::fflush(stdout);
    }
}

std::string Marksman::Passed(const ostov::Object& target) const {
  // Where the bullet's path crossed the target's range: how far off the aim point it went.
  const auto& rifle = WeaponState::Rifle;
  if (!rifle || rifle->LastShoting.empty() || Eye() == nullptr) return {};
  const Vec3 p = AimPointOf(target);
  const Vec3 from = Eye()->Position();
  for (const auto& seg : rifle->LastShoting.back())
    if (glm::length(seg.Point - from) >= glm::length(p - from)) {
      const Vec3 d = seg.Point - p;
      const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(p - from)));
      return fmt::format(" (passed {:.0f} cm up, {:.0f} cm right)", d.y * 100, glm::dot(d, right) * 100);
    }
  return {};
}

bool Marksman::TakeStance(int stance) {
  // The stance button steps through the stances, standing, kneeling and lying.
  const auto wanted = static_cast<SniperState>(stance);
  for (int press = 0; press < 3 && WeaponState::WalkMode != wanted; ++press) {
    if (WeaponState::IsAiming() && !Aiming(false)) return false;
    if (!Tap("PlayerMode") || !Frames(0.8)) return false;
  }
  return WeaponState::WalkMode == wanted;
}

bool Marksman::LieDown() { return TakeStance(static_cast<int>(SniperState::Lay)); }

bool Marksman::TakeStanceToSee(const ostov::Handle<ostov::Object>& soldier) {
  // A sniper shoots lying, out of the enemy's sight; one lying or crouching behind a rise or a
  // wall is looked for kneeling, then standing, and shot from the lowest stance that sees him.
  if (!LieDown()) return false;
  Vec3 part;
  double across = 0, height = 0;
  for (const SniperState stance : {SniperState::Crouch, SniperState::Walk}) {
    if (!soldier || PartInSight(*soldier, part, across, height)) return true;
    if (!TakeStance(static_cast<int>(stance))) return false;
  }
  if (!soldier || PartInSight(*soldier, part, across, height)) return true;
  return LieDown();
}

std::string Marksman::Shoot(const std::string& object) {
  ostov::Object* target = _host.GetWorld().Find(object);
  if (target == nullptr) return "no object " + object;
  _holdOver = OnRange();
  if (target->GetComponent<Soldier2AnimationScript>() == nullptr) return Fire(*target);
  return FireAtSoldier(*target);
}

}  // namespace talvorek::playtest
