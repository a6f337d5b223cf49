// How the marksman shoots a soldier: he watches him a moment through the optic to see whether he
// stands or walks. One who stands is shot where he stands; one who walks is shot ahead, at a point
// of the line he walks, the trigger pressed when he is one time of flight short of it, that time
// read from the drop table at the range he reads. One who runs is waited for until he stops, or
// led as a walker once he has run for a while.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "playtest/marksman.h"

namespace talvorek::playtest {

using ostov::Vec3;

namespace {

// Ground speeds, m/s: below the first a man stands, above the second he runs.
constexpr float kStanding = 0.25F;
constexpr float kRunning = 2.6F;
// How long a runner is waited for before he is led on the run, s.
constexpr double kRunnerWait = 20;
// How long a walker is watched before the lead is taken, s.
constexpr double kWatch = 0.6;
// How near the view is brought before the breath's sway is let carry it over him, m at the target.
constexpr double kRest = 0.25;

bool Down(const ostov::Handle<ostov::Object>& soldier) {
  const auto* script = soldier ? soldier->GetComponent<Soldier2AnimationScript>() : nullptr;
  return script == nullptr || script->StopAnimation();
}

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void Marksman::Track::See(double time, const Vec3& point) {
  _seen.push_back({time, point});
  while (_seen.size() > 1 && _seen.back().time - _seen.front().time > kWatch) _seen.erase(_seen.begin());
}

bool Marksman::Track::Ready() const { return _seen.size() > 2 && _seen.back().time - _seen.front().time > kWatch / 2; }

void Marksman::Track::Fit(Vec3& at, Vec3& velocity) const {
  // A straight line through what was seen, least squares: the stride's sway averages out.
  const double t0 = _seen.back().time;
  double st = 0, stt = 0;
  Vec3 sp{0, 0, 0}, stp{0, 0, 0};
  for (const auto& s : _seen) {
    const double t = s.time - t0;
    st += t, stt += t * t;
    sp += s.point, stp += s.point * static_cast<float>(t);
  }
  const double n = static_cast<double>(_seen.size());
  const double d = n * stt - st * st;
  velocity =
      d > 1e-9 ? (stp * static_cast<float>(n) - sp * static_cast<float>(st)) / static_cast<float>(d) : Vec3{0, 0, 0};
  at = (sp - velocity * static_cast<float>(st)) / static_cast<float>(n);
}

bool Marksman::Watch(const ostov::Handle<ostov::Object>& target, Track& track, double seconds) {
  ostov::World& world = _host.GetWorld();
  for (double t = 0; t < seconds; t += kFrame) {
    if (!target || !_frame()) return false;
    if (!target) return false;
    track.See(world.Clock().Time, AimPointOf(*target));
  }
  return true;
}

double Marksman::FlightTime(double range) const {
  const auto& rifle = WeaponState::Rifle;
  if (!rifle) return 0;
  const size_t row = static_cast<size_t>(std::max(1.0, std::round(range))) - 1;
  if (row >= rifle->DropDownTable.size()) return rifle->DropDownTable.empty() ? 0 : range / 600;
  return static_cast<double>(rifle->DropDownTable[row].Time.count()) / 1000;
}

std::string Marksman::FireAtSoldier(ostov::Object& target) {
  const ostov::Handle<ostov::Object> soldier(&target);
  const std::string name = target.Name;
  ostov::World& world = _host.GetWorld();
  const double since = world.Clock().Time;
  for (int fired = 0; fired < 3;) {
    if (Down(soldier)) return {};
    if (world.Clock().Time - since > 90) return name + " never came under the reticle";
    if (std::string failure = TakeRifle(); !failure.empty()) return failure;
    // Every wait below runs frames, in which he may fall and be taken away: he is looked up again
    // after each.
    if (Down(soldier)) return {};
    // The magnified view turns slowly: a target far aside is faced with the optic lowered.
    const ostov::Vec2 aside = AimError(AimPointOf(*soldier));
    if (WeaponState::IsAiming() && std::max(std::abs(aside.x), std::abs(aside.y)) > 0.03 && !Aiming(false))
      return "could not lower the optic";
    if (Down(soldier)) return {};
    if (!WeaponState::IsAiming()) {
      const bool turned = Look(AimPointOf(*soldier), 0.05);
      ReleaseLook();
      if (!turned) return "could not turn to " + name;
    }
    Track track;
    if (!Watch(soldier, track, kWatch)) return Down(soldier) ? "" : name + " went away";
    Vec3 at, velocity;
    track.Fit(at, velocity);
    velocity = Flat(velocity);
    // A runner is let run to where he is going; one who runs on and on, a patrol sent running
    // up and down, is led as a walker is.
    const bool leadRunner = world.Clock().Time - since > kRunnerWait;
    if (glm::length(velocity) > kRunning && !leadRunner) {
      if (!Frames(0.5)) return _failure;
      continue;
    }
    const bool walking = glm::length(velocity) > kStanding;
    if (Eye() == nullptr) return "no view to aim with";
    const double range = glm::length(at - Eye()->Position());
    std::string dialFailure;
    const Vec3 offset = HoldFor(at, dialFailure) - at;
    if (!dialFailure.empty()) return dialFailure;
    if (!Aiming(true)) return "could not aim";
    if (Down(soldier)) return {};
    // The view rests, roughly, where he will be a moment after it has turned there: how long the
    // turn took last time, and two seconds more for a walker to come.
    const double ahead = walking ? _leadAim + 2 : 0;
    const double start = world.Clock().Time;
    if (!AimAt(at + velocity * static_cast<float>(ahead) + offset, std::max(kSway, kRest / range), false)) {
      ReleaseLook();
      const ostov::Vec2 e = AimError(at + velocity * static_cast<float>(ahead) + offset);
      return fmt::format("could not hold the aim on {} ({:.1f}, {:.1f} mrad off)", name, e.x * 1000, e.y * 1000);
    }
    if (walking) _leadAim = std::clamp(world.Clock().Time - start, 0.5, 6.0);
    if (Down(soldier)) {
      ReleaseLook();
      return {};
    }
    struct LiftLook {
      Marksman& m;
      ~LiftLook() { m.ReleaseLook(); }
    } lift{*this};
    // The finger rests on the pad and the breath sways the reticle: the trigger is pressed when
    // it lies over the point where a bullet fired now meets him.
    // He is aimed at in the middle of the part of him in sight, the chest when it can be seen.
    Vec3 part{0, 0, 0};
    double across = 0, height = 0;
    if (!PartInSight(*soldier, part, across, height)) {
      // Nothing of him in sight: the shot goes past the cover at his chest.
      std::printf("[marksman] %s is hidden; a shot past the cover\n", name.c_str());
      across = 0.3, height = 0.4;
    }
    const double tolerance[2] = {std::max(0.03, across / 3.5) / range, std::max(0.03, height / 3.5) / range};
    const double flight = FlightTime(range);
    bool shot = false;
    ostov::Vec2 mean{0, 0};
    int seen = 0;
    for (double t = 0; t < ahead + kBreath + 0.5 && !shot; t += kFrame) {
      if (!_frame()) return _failure;
      if (Down(soldier)) return {};
      track.See(world.Clock().Time, AimPointOf(*soldier));
      if (!track.Ready()) continue;
      Vec3 now, v;
      track.Fit(now, v);
      if (glm::length(Flat(v)) > kRunning && !leadRunner) break;
      // The trigger and the shot take about two frames.
      const Vec3 meets = now + part + Flat(v) * static_cast<float>(flight + 2 * kFrame);
      const ostov::Vec2 e = AimError(meets + offset);
      mean += e, ++seen;
      if (std::abs(e.x) >= tolerance[0] || std::abs(e.y) >= tolerance[1]) continue;
      if (glm::length(Flat(v)) > kStanding)
        std::printf("[marksman] %s walks %.1f m/s at %.0f m: led %.2f m for %.2f s of flight\n", name.c_str(),
                    glm::length(Flat(v)), range, glm::length(Flat(v)) * (flight + 2 * kFrame), flight);
      if (std::string failure = PullTrigger(range, soldier); !failure.empty()) return failure;
      ++fired;
      shot = true;
    }
    // The sway never carried the reticle over him: the view is brought nearer by the mean of what
    // it did. For a walker, only across the way he moves in the optic: along it his walk brings
    // him to the reticle, whether he crosses the line of sight or walks down it.
    if (!shot && seen > 0) {
      mean /= static_cast<float>(seen);
      const ostov::Vec2 moves = AimError(at + velocity) - AimError(at);
      if (walking && glm::length(moves) > 1e-6F) {
        const ostov::Vec2 way = glm::normalize(moves);
        mean -= way * glm::dot(mean, way);
      }
      if (!Nudge(mean)) return _failure;
    }
  }
  return Down(soldier) ? "" : name + " still stands after three shots";
}

bool Marksman::PartInSight(const ostov::Object& soldier, Vec3& offset, double& across, double& height) const {
  // The chest first, then the head, the hips and the limbs: the first whose middle the eye sees
  // with nothing in between, and its size as it looks from the eye.
  if (Eye() == nullptr) return false;
  const Vec3 eye = Eye()->Position();
  const Vec3 chest = AimPointOf(soldier);
  static const char* const parts[] = {"Hips/Spine", "Hips/Spine/Head", "Hips", "Hips/UpLegL", "Hips/UpLegR"};
  const ostov::LayerMask struck = (1U << 24) | (1U << 25) | (1U << 29) | (1U << 30);
  for (const char* path : parts) {
    const ostov::Object* part = soldier.Find(path);
    const auto* box = part != nullptr ? part->GetComponent<ostov::Collider>() : nullptr;
    if (box == nullptr) continue;
    Vec3 min, max;
    box->Bounds(min, max);
    const Vec3 size = max - min;
    const Vec3 middle = (min + max) * 0.5F;
    const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, glm::normalize(Flat(middle - eye))));
    const double wide = std::abs(size.x * right.x) + std::abs(size.z * right.z);
    // Its middle, or either side of it when a post hides the middle; a side is a narrower mark.
    for (const float side : {0.0F, -0.3F, 0.3F}) {
      const Vec3 at = middle + right * static_cast<float>(side * wide);
      if (auto hit = ostov::PhysicsScene::Of(_host.GetWorld()).Linecast(eye, at, struck, ostov::QueryTriggers::Ignore))
        if (ostov::Object* in = hit->Transform.Get(); in != nullptr && in != &soldier && !in->IsChildOf(soldier))
          continue;
      offset = at - chest;
      across = side == 0 ? wide : wide * 0.4;
      height = size.y;
      return true;
    }
  }
  return false;
}

}  // namespace talvorek::playtest
