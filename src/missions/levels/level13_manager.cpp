/*
 * Turns a fixed sniper row and a per-call runner row into soldiers, and gathers the runners'
 * arrivals into one order to advance. Each spawn call passes an index to a helper that configures
 * the soldier, names him and, for a runner, lists him in a rally zone. Arrival signals raise
 * `counter` until it equals the driver's living count, and the order is then given once per wave.
 * The call for a wave's first runner resets both the count and the flag, so it has to come before
 * that wave's arrivals.
 */
#include "missions/levels/level13_manager.h"

#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

namespace {

// Lies still and fires single shots that do not miss.
const SoldierSetup kSniper = [] {
  SoldierSetup s = ProneSniper("SoldierSniper", 200, 20);
  // Set after the preset has been built, so both ranges end at 200 whatever the preset gave them.
  s.WalkDetect = s.CroachDetect = 200;
  s.Miss = 0;
  return s;
}();

}  // namespace

MissionConditions Level13Manager::Conditions() const {
  // Fields not named here keep the defaults written in MissionConditions.
  return {.Rifle = RiflesEnum::VSS, .WindAlongZ = true, .WindSpeed = 5, .Weather = 2};
}

Soldier2AnimationScript* Level13Manager::SetSettengSoldierSniper(int sceneLogicIndex) {
  Soldier2AnimationScript* soldier = ConfigureSoldier(SceneLogic.Get(), sceneLogicIndex, kSniper);
  // An empty SniperShotClip leaves the soldier with the shot sound he has after configuration.
  if (soldier != nullptr && !SniperShotClip.empty()) soldier->ShotClip = SniperShotClip;
  return soldier;
}

void Level13Manager::Sniper(int sceneLogicIndex, const char* label) {
  if (Soldier2AnimationScript* soldier = SetSettengSoldierSniper(sceneLogicIndex)) soldier->GetObject().Name = label;
}

Soldier2AnimationScript* Level13Manager::SetSettengRunSoldier(int sceneLogicIndex, const ostov::Vec3& runVector) {
  SoldierSetup row = Dash("SoldierRun");
  row.WalkDetect = row.CroachDetect = 150;
  row.Bonus = 0;
  row.Visual = false;
  row.Detects = true;
  row.Defender = false;
  row.AnimatorOff = false;
  row.Silenced = true;
  row.MissAfterRun = 1;
  row.Run = true;
  Soldier2AnimationScript* soldier = ConfigureDash(SceneLogic.Get(), sceneLogicIndex, row, runVector);
  if (soldier == nullptr) return nullptr;
  // These two are written to the soldier himself after ConfigureDash, so that call cannot
  // overwrite them. The speed is drawn anew for each runner, so men sent to the same point can
  // arrive at different times.
  soldier->IsProneAfterRun = false;
  soldier->meshMoveSpeed = soldiers::Random(1, 1.8F);
  return soldier;
}

void Level13Manager::Runner(int sceneLogicIndex, const ostov::Vec3& runVector,
                            const ostov::Handle<ActivateTimeLine>& zone, const char* label, bool firstOfWave) {
  // Re-arming comes before the null check below, so a new wave counts from zero even when its
  // first runner could not be configured.
  if (firstOfWave) {
    _timelineSignalDisabled = false;
    counter = 0;
  }
  Soldier2AnimationScript* soldier = SetSettengRunSoldier(sceneLogicIndex, runVector);
  if (soldier == nullptr) return;
  soldier->GetObject().Name = label;
  // With no zone the runner still dashes to his point; only the counting of his arrival is lost.
  if (ActivateTimeLine* z = zone.Get())
    z->TriggeredObj.emplace_back(&soldier->GetObject());
  else
    ostov::Log::Warning("The rally zone of {} is missing: his arrival is not counted", label);
}

void Level13Manager::TimelineSignal() {
  if (_timelineSignalDisabled) return;
  ++counter;
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  // With CurrentLiving() at 4, the first three signals only raise the counter and the fourth goes
  // on to order the advance. The flag then makes later signals return before they count.
  if (logic == nullptr || counter != logic->CurrentLiving()) return;
  _timelineSignalDisabled = true;
  for (const auto& o : logic->Prefabs) {
    ostov::Object* object = o.Get();
    auto* soldier = object != nullptr ? object->GetComponent<Soldier2AnimationScript>() : nullptr;
    if (soldier == nullptr || soldier->StopAnimation()) continue;
    soldier->IsRun = false;
    soldier->RefreshSpeed();
    soldier->SetIsAimNavigationWalk(true);
    soldier->NavigationStopBeforeTarget = soldier->TargetTransform;
    soldier->SoldierDifficult = 2;
    soldier->IsDefenderShot = true;
    soldier->IsPlayerDetected = true;
    soldier->IsDetectByVisual = true;
    soldier->IsAnimatorDisabledWhenShot = true;
    soldier->WalkDetectFire = 180;
    soldier->CroachDetectFire = 180;
    soldier->DecreaseDetectedRangeWithShot = 30;
    soldier->IsGoToTargetAfterShot = true;
    const ostov::Object* target = soldier->TargetTransform.Get();
    // The list is replaced by a single point, the target's position at this moment. Without a
    // target the soldier's own position stands in, so the list is not left empty.
    soldier->RunPoints = {target != nullptr ? target->Position() : object->Position()};
    // The old walk is stopped and its finished mark cleared before GoToNextPoint, which needs the
    // new RunPoints already in place.
    soldier->StopNavigation();
    soldier->ClearNavigationFinished();
    soldier->GoToNextPoint();
  }
}

OSTOV_DESCRIBE(Level13Manager) {
  type.Extends<LevelManagerBase>();
  using M = Level13Manager;
  type.Field("SniperShotClip", &M::SniperShotClip)
      .Field("VectorToRun1", &M::VectorToRun1)
      .Field("VectorToRun2", &M::VectorToRun2)
      .Field("counter", &M::counter)
      .Field("TrigerLevel1", &M::TrigerLevel1)
      .Field("TrigerLevel2", &M::TrigerLevel2)
      .Field("TrigerLevel3", &M::TrigerLevel3)
      .Field("TrigerLevel4", &M::TrigerLevel4);
  type.Method("EnemyDead", &M::EnemyDead)
      .Method("TimelineSignal", &M::TimelineSignal)
      .Method("SetSettengSoldierSniper1", &M::SetSettengSoldierSniper1)
      .Method("SetSettengSoldierSniper2", &M::SetSettengSoldierSniper2)
      .Method("SetSettengSoldierSniper3", &M::SetSettengSoldierSniper3)
      .Method("SetSettengRunSoldier1", &M::SetSettengRunSoldier1)
      .Method("SetSettengRunSoldier2", &M::SetSettengRunSoldier2)
      .Method("SetSettengRunSoldier3", &M::SetSettengRunSoldier3)
      .Method("SetSettengRunSoldier4", &M::SetSettengRunSoldier4)
      .Method("SetSettengRunSoldier5", &M::SetSettengRunSoldier5)
      .Method("SetSettengRunSoldier6", &M::SetSettengRunSoldier6)
      .Method("SetSettengRunSoldier1Levl2", &M::SetSettengRunSoldier1Levl2)
      .Method("SetSettengRunSoldier2Levl2", &M::SetSettengRunSoldier2Levl2)
      .Method("SetSettengRunSoldier3Levl2", &M::SetSettengRunSoldier3Levl2)
      .Method("SetSettengRunSoldier4Levl2", &M::SetSettengRunSoldier4Levl2)
      .Method("SetSettengRunSoldier5Levl2", &M::SetSettengRunSoldier5Levl2);
}

}  // namespace talvorek
