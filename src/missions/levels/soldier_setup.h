#pragma once
// How a mission script configures a soldier the mission driver has just spawned. Every level
// manager's set-ups are rows of this one record, applied by one recipe: an empty value leaves
// what the soldier's template gave it.

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {

class IEnemyDead;
class SceneLogic;

struct SoldierSetup {
  // Who hears of the death: nobody new (the template's list stays), the driver, or the driver
  // and then the manager.
  enum class Listeners { Keep, Driver, DriverAndManager };
  // How the set-up leaves the soldier's navigation.
  enum class Navigation { Untouched, MoveStop, Stop };

  const char* Label = nullptr;  // the object's new name; none keeps it
  bool RemoveAgent = false;     // stationary: the navigation agent goes
  Listeners Listen = Listeners::Driver;
  std::optional<float> WalkDetect;    // m, detection range of a walking player
  std::optional<float> CroachDetect;  // m, of a crouching one
  std::optional<float> Sight;         // m
  std::optional<float> Bonus;         // m added to the ranges per counted shot of the player
  std::optional<float> Miss;          // m, upper bound of the miss at the target
  std::optional<int> BurstMin;        // shots, inclusive
  std::optional<int> BurstMax;        // shots, exclusive
  std::optional<bool> Visual;         // detection needs sight
  std::optional<bool> Detects;        // the soldier looks for the player
  std::optional<bool> Defender;       // crouches and pauses between bursts
  std::optional<bool> AnimatorOff;    // the animator rests while the soldier fires
  std::optional<bool> Silenced;       // the soldier's rifle is quiet
  bool AutoDestroy = true;            // the body goes 10 s after death
  std::optional<Soldier2AnimationScript::RunType> Mode;
  bool Route = false;  // the route handed to the set-up becomes the soldier's
  std::optional<bool> GoToTargetAfterShot;
  std::optional<bool> AwareField;          // a plain write of IsAware, with no animator update
  std::optional<bool> VerifyHeight;        // keep the start height
  std::optional<float> VerifyHeightDelta;  // m
  std::optional<float> ColliderRadius;     // m, of the body's sphere collider
  ostov::Vec3 ColliderCentre{0, 0, 0};     // m, with ColliderRadius
  // A straight run to a point.
  std::optional<ostov::Vec3> RunTo;
  std::optional<float> MissAfterRun;  // m, the miss bound once the run ends
  // Stance and movement, applied last in this order.
  std::optional<bool> Prone;
  std::optional<bool> Aware;  // through SetAware, with the animator
  std::optional<bool> Move;
  std::optional<bool> Run;  // runs rather than walks
  bool AimWalk = false;
  Navigation Nav = Navigation::Untouched;
  std::optional<float> PauseMin;  // s at a route point
  std::optional<float> PauseMax;
  bool DrawPause = false;  // draw the first pause from the bounds
};

// A guard who holds his post, watches by sight and fires long bursts of 6 to 8; the ranges are in
// metres, `bonus` added to them per counted shot of the player.
SoldierSetup Standing(const char* label, float walk, float croach, float sight, float bonus, float miss);

// A standing guard with his animator resting as he fires: the stationary guards of the village
// missions.
SoldierSetup GuardPost(const char* label, float sight, float miss);

// A sniper who lies still at his post and fires single shots, keeping his height: he sees a
// walking player at 8 m and a crouching one at 5 m, and `sight` m by sight.
SoldierSetup ProneSniper(const char* label, float sight, float bonus);

// A soldier who dashes by the navigation mesh to one point, stops there after a pause of under a
// second and fires bursts of 6 to 8 with a miss of 5 m; he sees 170 m.
SoldierSetup Dash(const char* label);

// Applies `row` to the soldier at `index` of the driver's spawned objects, with `route` as its
// route when the row takes one; `manager` is the manager that hears of the death after the
// driver. Returns the soldier, or null (and changes nothing) when the index is outside the list
// or the object is not a soldier.
Soldier2AnimationScript* ConfigureSoldier(SceneLogic* logic, int index, const SoldierSetup& row,
                                          IEnemyDead* manager = nullptr,
                                          const std::vector<ostov::Vec3>* route = nullptr);

// Applies a dash `row` with `point` as its one route point; there the soldier turns to his target.
Soldier2AnimationScript* ConfigureDash(SceneLogic* logic, int index, const SoldierSetup& row, const ostov::Vec3& point);

}  // namespace talvorek
