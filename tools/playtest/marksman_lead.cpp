// How the marksman shoots a soldier: he watches him a moment through the optic to see whether he
// stands or walks. One who stands is shot where he stands; one who walks is shot ahead, at a point
// of the line he walks, the trigger pressed when he is one time of flight short of it, that time
// read from the drop table at the range he reads. One who runs, or dashes from spot to spot, is
// followed in the optic until he stops, or awaited at a spot where he stood before if he makes for
// one; a runner who runs on for a while is led as a walker.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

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
// A man seen standing no longer ago than this, s, who moves now is dashing to another spot.
constexpr double kDashMemory = 12;
// Spots nearer than this are one, m; a spot he makes for is looked for within the reach, m.
constexpr double kSameSpot = 1.5;
constexpr double kSpotReach = 30;
// How long a dashing man is followed before he is taken for one who keeps going, s.
constexpr double kFollow = 8;
// How far he may draw from the reticle as he is followed, rad.
constexpr double kFollowSlack = 0.004;
// Over this last moment, s, his ground speed tells whether he has stopped or set off.
constexpr double kGlance = 0.3;
// The view pans with a walker it rides every frame, for the look pad turns the magnified view by
// no more than a small swipe in each, and each pan makes up this much of the way he is ahead of
// the reticle. How often one hidden behind cover is looked for again, frames.
constexpr float kCatchUp = 0.05F;
constexpr int kLookFrames = 3;
// Faster than this over the glance, m/s, one who stood sets off.
constexpr double kSetOff = 1.0;
// Farther than this aside of the view, rad, a point is turned to with the optic lowered.
constexpr double kFarAside = 0.015;
// A part of him that shows less than this across or up, m, beside a post or over a rise, is no
// mark: the bullet would as likely strike the cover.
constexpr double kLeastSight = 0.08;

// How near the reticle must come to a part of him `size` m across at `range` m, rad.
double Tolerance(double size, double range) { return std::max(0.03, size / 3.5) / range; }

bool Down(const ostov::Handle<ostov::Object>& soldier) {
  const auto* script = soldier ? soldier->GetComponent<Soldier2AnimationScript>() : nullptr;
  return script == nullptr || script->StopAnimation();
}

// Whether the eye, looking at `point`, sees the soldier's `part` there: the look meets the part,
// and nothing but the soldier comes before it.
bool SeesPart(const ostov::PhysicsScene& physics, const Vec3& eye, const Vec3& point, const ostov::Object& soldier,
              const ostov::Object& part) {
  const ostov::LayerMask struck = (1U << 24) | (1U << 25) | (1U << 29) | (1U << 30);
  const Vec3 line = point - eye;
  const float range = glm::length(line);
  if (range < 1e-3F) return false;
  const auto hits = physics.RaycastAll(eye, line / range, range + 1, struck, ostov::QueryTriggers::Ignore);
  const ostov::PhysicsHit* first = nullptr;
  bool meets = false;
  for (const auto& hit : hits) {
    if (first == nullptr || hit.Ray.Distance < first->Ray.Distance) first = &hit;
    meets = meets || hit.Transform.Get() == &part;
  }
  if (!meets) return false;
  const ostov::Object* in = first->Transform.Get();
  return in == &soldier || (in != nullptr && in->IsChildOf(soldier));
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

double Marksman::Track::Speed(double span) const {
  if (_seen.size() < 2) return 0;
  const Sighting& last = _seen.back();
  auto first = std::find_if(_seen.begin(), _seen.end(), [&](const Sighting& s) { return last.time - s.time <= span; });
  const double dt = last.time - first->time;
  return dt < span / 3 ? 0 : glm::length(Flat(last.point - first->point)) / dt;
}

void Marksman::SawStanding(const ostov::Object& soldier, const Vec3& at) {
  Whereabouts& seen = _whereabouts[soldier.InstanceId()];
  seen.stillAt = _host.GetWorld().Clock().Time;
  for (const Vec3& spot : seen.spots)
    if (glm::length(Flat(spot - at)) < kSameSpot) return;
  seen.spots.push_back(at);
}

std::optional<Vec3> Marksman::SpotAhead(const ostov::Object& soldier, const Vec3& at, const Vec3& velocity) const {
  // The nearest spot he stood at before that lies on his way, not much off the line he goes.
  const auto found = _whereabouts.find(soldier.InstanceId());
  if (found == _whereabouts.end() || glm::length(velocity) < 1e-3F) return std::nullopt;
  const Vec3 way = glm::normalize(Flat(velocity));
  std::optional<Vec3> nearest;
  for (const Vec3& spot : found->second.spots) {
    const Vec3 to = Flat(spot - at);
    const double d = glm::length(to);
    if (d < kSameSpot || d > kSpotReach || glm::dot(to, way) < 0.9 * d) continue;
    if (!nearest || d < glm::length(Flat(*nearest - at))) nearest = spot;
  }
  return nearest;
}

bool Marksman::Follow(const ostov::Handle<ostov::Object>& soldier, Track& track) {
  // As a person would, with the optic up: the reticle is brought a little ahead of him, for the
  // view lags the swipe, whenever he has drawn away from it, and he is watched between swipes.
  ostov::World& world = _host.GetWorld();
  if (!Aiming(true)) return false;
  const double start = world.Clock().Time;
  while (world.Clock().Time - start < kFollow) {
    if (!Watch(soldier, track, kGlance)) return false;
    if (track.Ready() && track.Speed(kGlance) < kStanding) return true;
    Vec3 at, velocity;
    track.Fit(at, velocity);
    const Vec3 ahead = at + Flat(velocity) * static_cast<float>(kGlance + 0.2);
    const ostov::Vec2 e = AimError(ahead);
    if (std::max(std::abs(e.x), std::abs(e.y)) > kFollowSlack && !AimAt(ahead, kFollowSlack / 2, false)) return false;
  }
  return false;
}

std::string Marksman::FireAtSoldier(ostov::Object& target) {
  const ostov::Handle<ostov::Object> soldier(&target);
  const std::string name = target.Name;
  ostov::World& world = _host.GetWorld();
  const double since = world.Clock().Time;
  // One followed for long who never stopped is led as a walker from then on.
  bool keepsGoing = false;
  const bool pastCover = std::exchange(_pastCover, false);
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
    // up and down, is led as a walker is. One who stood a moment ago and moves now dashes from
    // spot to spot: he is awaited where he stood before, if he makes for such a spot, or else
    // followed until he stops.
    const bool leadRunner = world.Clock().Time - since > kRunnerWait;
    const bool runs = glm::length(velocity) > kRunning && !leadRunner;
    const bool dashes = !keepsGoing && world.Clock().Time - _whereabouts[soldier->InstanceId()].stillAt < kDashMemory;
    std::optional<Vec3> spot;
    if (glm::length(velocity) <= kStanding) {
      SawStanding(*soldier, at);
    } else if (dashes || runs) {
      if (dashes) spot = SpotAhead(*soldier, at, velocity);
      if (!spot) {
        if (!Follow(soldier, track)) {
          if (Down(soldier)) return {};
          keepsGoing = !runs;
          continue;
        }
        at = track.Last();
        velocity = {0, 0, 0};
        SawStanding(*soldier, at);
      }
    }
    const bool walking = !spot && glm::length(velocity) > kStanding;
    if (Eye() == nullptr) return "no view to aim with";
    // He is aimed at in the middle of the part of him in sight, the chest when it can be seen.
    Vec3 part{0, 0, 0};
    double across = 0, height = 0;
    // Nothing of him in sight: he is aimed at his chest, and the trigger waits until he steps clear
    // of the cover; only one picked when nobody at all has been in sight for long is shot past it.
    bool hidden = false;
    const auto look = [&] {
      const bool before = hidden;
      hidden = !PartInSight(*soldier, part, across, height);
      if (!hidden) return;
      if (!before && !walking)
        std::printf("[marksman] %s is hidden; %s\n", name.c_str(),
                    pastCover ? "a shot past the cover" : "waiting for him to step clear");
      part = {0, 0, 0}, across = 0.3, height = 0.4;
    };
    if (!spot) look();
    // Where the view rests: on the part of him to hit, on the spot he makes for, or, roughly, where
    // a walker will be when the turrets are dialled and the view has turned there, by how long
    // that took last time.
    const double start = world.Clock().Time;
    const double ahead = walking ? _leadAim : 0;
    const Vec3 rest = spot ? *spot : at + part + velocity * static_cast<float>(ahead);
    const double range = glm::length(rest - Eye()->Position());
    std::string dialFailure;
    const Vec3 offset = HoldFor(rest, dialFailure, true) - rest;
    if (!dialFailure.empty()) return dialFailure;
    if (Down(soldier)) return {};
    // A rest point far aside of the view, as a walker's lead makes it, is turned to with the optic
    // lowered: the magnified view would take seconds to get there, in which he walks on.
    if (const ostov::Vec2 far = AimError(rest + offset); std::max(std::abs(far.x), std::abs(far.y)) > kFarAside) {
      if (!Aiming(false)) return "could not lower the optic";
      Look(rest + offset, kFarAside / 2);
      ReleaseLook();
    }
    if (!Aiming(true)) return "could not aim";
    if (Down(soldier)) return {};
    if (!AimAt(rest + offset, std::max(kSway, kRest / range), false)) {
      ReleaseLook();
      const ostov::Vec2 e = AimError(rest + offset);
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
    const double flight = FlightTime(range);
    // Awaited at a spot, he is given the time he needs to come, and a little more.
    const double coming = spot ? glm::length(Flat(*spot - at)) / std::max(0.5F, glm::length(velocity)) + 2 : 0;
    bool shot = false, arrived = false, setOff = false;
    ostov::Vec2 mean{0, 0};
    int seen = 0;
    // A walker who has come to the reticle is ridden: the view pans with him, so that the breath's
    // sway carries the reticle over him as over a man who stands.
    const ostov::Vec2 moves = AimError(at + velocity) - AimError(at);
    const ostov::Vec2 way = glm::length(moves) > 1e-6F ? glm::normalize(moves) : ostov::Vec2{0, 0};
    bool riding = false;
    int sinceLook = 0;
    double until = ahead + coming + kBreath + 0.5;
    for (double t = 0; t < until && !shot && !setOff; t += kFrame) {
      if (!_frame()) return _failure;
      if (Down(soldier)) return {};
      track.See(world.Clock().Time, AimPointOf(*soldier));
      if (!track.Ready()) continue;
      Vec3 now, v;
      track.Fit(now, v);
      v = Flat(v);
      const double glance = track.Speed(kGlance);
      Vec3 meets;
      if (walking) {
        if (glm::length(v) > kRunning && !leadRunner) break;
        // He turned back or stopped short of the point ahead: the lead is taken anew.
        if (glm::dot(v, velocity) < 0 || glance < kStanding) break;
        // The trigger and the shot take about two frames.
        if (hidden && ++sinceLook % kLookFrames == 0) look();
        if (hidden) continue;
        meets = now + part + v * static_cast<float>(flight + 2 * kFrame);
        const float along = glm::dot(AimError(meets + offset), way);
        if (!riding && along > -kSway) {
          riding = true;
          until = std::max(until, t + 1.5 * kBreath + 0.5);
          StartPan();
        }
        // As he goes, and a little more while he is ahead of the reticle, so that it catches up.
        if (riding) Pan(AimError(meets + v * kFrame + offset) - AimError(meets + offset) + way * (kCatchUp * along));
      } else {
        // One who stands is shot once he stands still, and let go when he sets off; one awaited
        // once he has come to the spot and stopped there.
        if (!spot && glance > kSetOff) setOff = true;
        if (spot && !arrived) {
          if (glm::length(Flat(track.Last() - *spot)) > kSameSpot || glance > kStanding) continue;
          arrived = true;
          look();
        }
        if (glance > kStanding) continue;
        if (hidden && !pastCover && ++sinceLook % kLookFrames == 0) look();
        if (hidden && !pastCover) continue;
        meets = track.Last() + part;
      }
      const ostov::Vec2 e = AimError(meets + offset);
      mean += e, ++seen;
      if (std::abs(e.x) >= Tolerance(across, range) || std::abs(e.y) >= Tolerance(height, range)) continue;
      // No shot while a post or a pipe he walks behind stands in the way, unless there is no
      // other way to reach him.
      if (!hidden && !InSight(*soldier, meets)) continue;
      if (glm::length(v) > kStanding && walking)
        std::printf("[marksman] %s walks %.1f m/s at %.0f m: led %.2f m for %.2f s of flight\n", name.c_str(),
                    glm::length(v), range, glm::length(v) * (flight + 2 * kFrame), flight);
      LogBlocked(*soldier, meets);
      if (std::string failure = PullTrigger(range, soldier); !failure.empty()) return failure;
      ++fired;
      shot = true;
    }
    // The sway never carried the reticle over him: the view is brought nearer by the mean of what
    // it did. For a walker, only across the way he moves in the optic: along it his walk brings
    // him to the reticle, whether he crosses the line of sight or walks down it.
    if (!shot && !setOff && seen > 0) {
      mean /= static_cast<float>(seen);
      if (walking && !riding) mean -= way * glm::dot(mean, way);
      if (!Nudge(mean)) return _failure;
    }
    // One who stood hidden all the while is left until he comes out; another may show meanwhile.
    if (!shot && !setOff && hidden && !walking && !pastCover) return {};
  }
  return Down(soldier) ? "" : name + " still stands after three shots";
}

bool Marksman::InSight(const ostov::Object& soldier, const Vec3& point) const {
  if (Eye() == nullptr) return false;
  const ostov::LayerMask struck = (1U << 24) | (1U << 25) | (1U << 29) | (1U << 30);
  auto hit = ostov::PhysicsScene::Of(_host.GetWorld())
                 .Linecast(Eye()->Position(), point, struck, ostov::QueryTriggers::Ignore);
  ostov::Object* in = hit ? hit->Transform.Get() : nullptr;
  return in == nullptr || in == &soldier || in->IsChildOf(soldier);
}

bool Marksman::PartInSight(const ostov::Object& soldier, Vec3& offset, double& across, double& height) const {
  // Of his chest, head, hips, thighs and shoulders, the one that shows the most of itself: a part
  // is in sight where the eye sees its middle, or a point to either side of it when a post hides
  // the middle, with nothing but him in between, and it shows the outline the eye sees of it from
  // there, if that is wide and tall enough to be a mark. A part's world bounds are no measure of
  // that: those of a man lying aslant the line of sight are twice as wide as his chest and a good
  // deal taller, and a part half behind a wall shows a sliver.
  if (Eye() == nullptr) return false;
  const Vec3 eye = Eye()->Position();
  const Vec3 chest = AimPointOf(soldier);
  static const char* const parts[] = {"Hips/Spine",  "Hips/Spine/Head", "Hips",           "Hips/UpLegL",
                                      "Hips/UpLegR", "Hips/Spine/ArmL", "Hips/Spine/ArmR"};
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(_host.GetWorld());
  bool found = false;
  for (const char* path : parts) {
    const ostov::Object* part = soldier.Find(path);
    const auto* box = part != nullptr ? part->GetComponent<ostov::Collider>() : nullptr;
    if (box == nullptr) continue;
    Vec3 min, max;
    box->Bounds(min, max);
    const Vec3 half = (max - min) * 0.5F;
    const Vec3 middle = (min + max) * 0.5F;
    const Vec3 line = glm::normalize(middle - eye);
    const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, line));
    const Vec3 up = glm::cross(line, right);
    // The most the part can reach from its middle along a way across the line of sight.
    const auto bound = [&](const Vec3& way) {
      return std::abs(half.x * way.x) + std::abs(half.y * way.y) + std::abs(half.z * way.z);
    };
    const double wide = 2 * bound(right);
    for (const float side : {0.0F, -0.3F, 0.3F, -0.45F, 0.45F}) {
      const Vec3 at = middle + right * static_cast<float>(side * wide);
      if (!SeesPart(physics, eye, at, soldier, *part)) continue;
      // How far the part goes from there each way, within its bounds, as the eye sees it.
      const auto reach = [&](const Vec3& way) {
        double in = 0, out = bound(way) + std::abs(side) * wide + 0.01;
        for (int step = 0; step < 7; ++step) {
          const double s = (in + out) / 2;
          (SeesPart(physics, eye, at + way * static_cast<float>(s), soldier, *part) ? in : out) = s;
        }
        return in;
      };
      const double toRight = reach(right), toLeft = reach(-right), toTop = reach(up), toBottom = reach(-up);
      if (toRight + toLeft < kLeastSight || toTop + toBottom < kLeastSight) continue;
      if (found && (toRight + toLeft) * (toTop + toBottom) <= across * height) break;
      // The middle of what is seen of it.
      offset = at + right * static_cast<float>((toRight - toLeft) / 2) +
               up * static_cast<float>((toTop - toBottom) / 2) - chest;
      across = toRight + toLeft;
      height = toTop + toBottom;
      found = true;
      break;
    }
  }
  return found;
}

}  // namespace talvorek::playtest
