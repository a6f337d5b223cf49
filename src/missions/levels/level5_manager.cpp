/*
 * Runs a mission in waves, where too many shots turn the patrols from walking to crawling. Setters
 * configure soldier n only while exactly n prefabs have spawned, and list him in the trigger zone
 * of his wave. Deaths of patrols reach EnemyDead, which calls ProneWalk until the crawl has begun
 * once; _disbleEnemyDead holds that state, and the first patrol or first helper clears it for a
 * new run. Position soldiers stay at one drawn spot, and their deaths are reported to the scene
 * logic alone.
 */
#include "missions/levels/level5_manager.h"

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/patrol_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

// Rifle, suppressor and thermal sight belong together here; wind and weather carry the same values
// as in Level4Manager.
MissionConditions Level5Manager::Conditions() const {
  // At night, with the thermal sight and a silenced rifle.
  return {.Hour = 1,
          .Suppressor = true,
          .ThermalScope = true,
          .Rifle = RiflesEnum::SV98,
          .WindAlongZ = true,
          .WindSpeed = 5,
          .Weather = 2};
}

// Once the crawl has begun, further deaths are ignored, so crawling soldiers are not stopped and
// sent off again each time one falls.
void Level5Manager::EnemyDead() {
  if (!_disbleEnemyDead) ProneWalk();
}

// Acts only in the LastStand stage and does not look at _disbleEnemyDead, so there it can order
// the crawl again even after a death has done so.
void Level5Manager::ShotFailAction() {
  const ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic != nullptr && logic->CurrentMotor() == LastStand) ProneWalk();
}

void Level5Manager::ProneWalk() {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr) return;
  // Outside the last stand the shot count must exceed the limit: if the limit were 3, a death at 3
  // shots changes nothing and one at 4 starts the crawl. This return leaves the flag clear, so the
  // next death asks again.
  if (Level::CurrentShotCount <= ShotsBeforeCrawl && logic->CurrentMotor() != LastStand) return;
  // Set as soon as the condition holds, even if the loop then finds nobody to send.
  _disbleEnemyDead = true;
  for (const auto& o : logic->Prefabs) {
    ostov::Object* object = o.Get();
    if (object == nullptr || object->Destroying() || !object->ActiveInHierarchy()) continue;
    auto* soldier = object->GetComponent<Soldier2AnimationScript>();
    // The dead stay where they fell.
    if (soldier == nullptr || soldier->StopAnimation()) continue;
    // The stance changes and the current walk is stopped first; the finished mark is cleared next,
    // and only then is the next point asked for. Asking earlier would start a move that
    // StopNavigation then cancels.
    soldier->IsProneAfterRun = true;
    soldier->SetIsProne(true);
    soldier->SetAware(false);
    soldier->SetIsMove(false);
    soldier->StopNavigation();
    soldier->SetProneWalk(true);
    soldier->ClearNavigationFinished();
    soldier->GoToNextPoint();
  }
}

// Only hides the failure. Unlike the method of this name in Level4Manager, it does not restart the
// scene logic.
void Level5Manager::ReseractionFailMotorShot() {
  if (ostov::Director* fail = FailMotorShot.Get()) {
    fail->Stop();
    fail->GetObject().SetActive(false);
  }
}

// Shows one of the given texts at random. The list must not be empty, as the chosen element is
// read without a check; with three texts k is 0, 1 or 2.
void Level5Manager::ShowText(std::initializer_list<const char*> texts) {
  const int k = soldiers::RandomInt(0, static_cast<int>(texts.size()));
  // An initializer_list has no index operator, hence the pointer arithmetic. Without a label
  // nothing is shown.
  if (ostov::Label* label = _failMissionText.Get()) label->SetText(*(texts.begin() + k));
}

// Two variants: too many rounds spent, or better to slip away before being noticed. Both end by
// offering another try.
void Level5Manager::SetTextLevel0() {
  ShowText({"Слишком много патронов! Как можно так криво стрелять!  Попробовать еще раз?",
            "Так нельзя! Лучше свалить пока не заметили! Еще раз?"});
}
// Three variants; the first says that the poor shooting let some of the enemy get away.
void Level5Manager::SetTextLevel1() {
  ShowText({"С такой стрельбой некоторым удалось свалить! Попробовать еще раз?",
            "Н-да, похоже, лучше заняться чем-то другим! Попробовать еще раз?",
            "Чемпион по стрельбе мимо! Противнику нечего бояться. Еще раз?"});
}
// Two variants about too many wasted shots; the first warns of grenades about to come in.
void Level5Manager::SetTextLevel2() {
  ShowText({"Много бестолковой стрельбы! Надо уходить, сейчас прилетят гранаты! Рискнешь еще разок?",
            "Слишком много снайперских выстрелов в пустоту! Начать заново?"});
}

// Tests for equality, not for a minimum: with three prefabs spawned only the setters for soldier 3
// pass, and those for 1, 2, 4 and 5 do nothing. Without scene logic no wave holds.
bool Level5Manager::WaveHolds(size_t count) const {
  const ::talvorek::SceneLogic* logic = SceneLogic.Get();
  return logic != nullptr && logic->Prefabs.size() == count;
}

// Takes the result of a setup call directly, so a null soldier is accepted and ignored.
void Level5Manager::Listed(Soldier2AnimationScript* soldier, ActivateTimeLine* zone) {
  if (soldier == nullptr) return;
  soldier->GetObject().Name = "SoldierPatrol";
  ListInZone(zone, *soldier);
}

void Level5Manager::SetSettengPatrolSoldier1(int i) {
  // Cleared before the count is checked, so the call re-arms the reaction to deaths even when it
  // configures nobody.
  _disbleEnemyDead = false;
  if (!WaveHolds(1)) return;
  Soldier2AnimationScript* soldier = RoadPatrol(SceneLogic.Get(), i, this, TrigerLevel1.Get(), "Way", "Way");
  // Soldiers 1 and 2 share this crawl route; the walking route comes from RoadPatrol.
  if (soldier != nullptr) soldier->ProneRunPoints = vectorsForPatrolSoldier12Prone;
  Listed(soldier, TrigerLevel1.Get());
}

void Level5Manager::SetSettengPatrolSoldier2(int i) {
  if (!WaveHolds(2)) return;
  Soldier2AnimationScript* soldier = RoadPatrol(SceneLogic.Get(), i, this, TrigerLevel1.Get(), "Way", "Way");
  if (soldier != nullptr) {
    soldier->ProneRunPoints = vectorsForPatrolSoldier12Prone;
    // Sets the second soldier apart from the first, who otherwise gets the same road and the same
    // crawl route.
    soldier->IsStrartFromEnd = true;
  }
  Listed(soldier, TrigerLevel1.Get());
}

// From here on the zone number is one behind the soldier: 3 goes to TrigerLevel2, 4 to
// TrigerLevel3 and 5 to TrigerLevel4. The count is tested first, so at a wrong count the soldier
// is not even looked up.
void Level5Manager::SetSettengPatrolSoldier3(int i) {
  if (WaveHolds(3))
    Listed(SetSettengSoldierPatrol(i, vectorsForPatrolSoldier3, vectorsForPatrolSoldier3Prone), TrigerLevel2.Get());
}
void Level5Manager::SetSettengPatrolSoldier4(int i) {
  if (WaveHolds(4))
    Listed(SetSettengSoldierPatrol(i, vectorsForPatrolSoldier4, vectorsForPatrolSoldier4Prone), TrigerLevel3.Get());
}
void Level5Manager::SetSettengPatrolSoldier5(int i) {
  if (WaveHolds(5))
    Listed(SetSettengSoldierPatrol(i, vectorsForPatrolSoldier5, vectorsForPatrolSoldier5Prone), TrigerLevel4.Get());
}

// Helpers use one route both for walking and for crawling, and all of them are listed in the one
// helper zone.
void Level5Manager::Helper(int i, size_t count, const std::vector<ostov::Vec3>& route) {
  if (WaveHolds(count)) Listed(SetSettengSoldierPatrol(i, route, route), TrigerHelper.Get());
}
void Level5Manager::SetSettengHelperSoldier1(int i) {
  // As with the first patrol, this clears the flag whatever the count, so that deaths among the
  // helpers can start a crawl.
  _disbleEnemyDead = false;
  Helper(i, 1, vectorForPatrolSoldier1);
}
void Level5Manager::SetSettengHelperSoldier2(int i) { Helper(i, 2, vectorForPatrolSoldier2); }
void Level5Manager::SetSettengHelperSoldier3(int i) { Helper(i, 3, vectorForPatrolSoldier3); }
void Level5Manager::SetSettengHelperSoldier4(int i) { Helper(i, 4, vectorForPatrolSoldier4); }
void Level5Manager::SetSettengHelperSoldier5(int i) { Helper(i, 5, vectorForPatrolSoldier5); }

Soldier2AnimationScript* Level5Manager::SetSettengSoldierPatrol(int i, const std::vector<ostov::Vec3>& patrol,
                                                                const std::vector<ostov::Vec3>& patrolProne) {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  bool fresh = false;
  Soldier2AnimationScript* soldier = SoldierOnce(logic, i, fresh);
  // A soldier who was set up before is returned unchanged, not as null, so the caller can still
  // list him.
  if (soldier == nullptr || !fresh) return soldier;
  soldier->GetObject().Name = "SoldierPatrol";
  // Listing this manager as well is what lets the death of a patrol reach EnemyDead and, through
  // it, ProneWalk.
  soldier->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(logic)),
                               ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(this))};
  soldier->IsAutoDestroyAfterKill = true;
  soldier->RunPoints = patrol;
  // Stored now because ProneWalk hands over no route of its own when it sends the soldier
  // crawling.
  soldier->ProneRunPoints = patrolProne;
  soldier->IsGoToTargetAfterShot = false;
  soldier->IsPlayerDetected = true;
  // Both ranges are 15, so walking and crouching are treated alike in these two values.
  soldier->WalkDetectFire = 15;
  soldier->CroachDetectFire = 15;
  soldier->DecreaseDetectedRangeWithShot = 5;
  soldier->MaxVisualDistanse = 23;
  soldier->IsDetectByVisual = true;
  soldier->SetAware(true);
  soldier->SetIsMove(true);
  soldier->IsRun = false;
  soldier->StopNavigation();
  // Only the upper bound is changed; the lower one keeps the value the soldier came with. The
  // delay is set after it for that reason.
  soldier->NavigationPauseDelayMax = 4;
  soldier->SetNavPausedDealy();
  return soldier;
}

void Level5Manager::SetSettengChangePositionSoldier(int i, const std::vector<ostov::Vec3>& vectors) {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  bool fresh = false;
  Soldier2AnimationScript* soldier = SoldierOnce(logic, i, fresh);
  if (soldier == nullptr || !fresh) return;
  // An empty list leaves no index to draw, so the soldier is left without any of the settings
  // below.
  if (vectors.empty()) {
    ostov::Log::Error("{}: a position soldier has no spots to stand at", GetObject().Path());
    return;
  }
  soldier->GetObject().Name = "SoldierPosition";
  // This manager is left out of the list, so the death of a position soldier does not lead to the
  // crawl.
  soldier->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(logic))};
  soldier->IsProneAfterRun = false;
  soldier->IsAutoDestroyAfterKill = true;
  soldier->IsDefenderShot = true;
  soldier->MaxVisualDistanse = 170;
  soldier->SetAware(false);
  soldier->SetIsMove(false);
  soldier->IsRun = false;
  soldier->StopNavigation();
  PatrolFiring(*soldier, true, 250);
  // Navigation is off before the soldier is moved, so that it has no part in where he stands.
  soldier->DisableNavigation();
  // Every call draws anew, so soldiers who are given the same list may be put at the same spot.
  const size_t k = static_cast<size_t>(soldiers::RandomInt(0, static_cast<int>(vectors.size())));
  soldier->GetObject().SetPosition(vectors[k]);
}

// Registers routes, zones and the numbered setters by text name. The shared steps Helper, Listed,
// WaveHolds and SetSettengSoldierPatrol are left out, as are ProneWalk and ShotFailAction, so
// under these names the crawl can be reached only through EnemyDead and its conditions.
OSTOV_DESCRIBE(Level5Manager) {
  type.Extends<LevelManagerBase>();
  type.Field("TrigerLevel1", &Level5Manager::TrigerLevel1)
      .Field("TrigerLevel2", &Level5Manager::TrigerLevel2)
      .Field("TrigerLevel3", &Level5Manager::TrigerLevel3)
      .Field("TrigerLevel4", &Level5Manager::TrigerLevel4)
      .Field("vectorsForPatrolSoldier3", &Level5Manager::vectorsForPatrolSoldier3)
      .Field("vectorsForPatrolSoldier4", &Level5Manager::vectorsForPatrolSoldier4)
      .Field("vectorsForPatrolSoldier5", &Level5Manager::vectorsForPatrolSoldier5)
      .Field("vectorsForPatrolSoldier12Prone", &Level5Manager::vectorsForPatrolSoldier12Prone)
      .Field("vectorsForPatrolSoldier3Prone", &Level5Manager::vectorsForPatrolSoldier3Prone)
      .Field("vectorsForPatrolSoldier4Prone", &Level5Manager::vectorsForPatrolSoldier4Prone)
      .Field("vectorsForPatrolSoldier5Prone", &Level5Manager::vectorsForPatrolSoldier5Prone)
      .Field("TrigerHelper", &Level5Manager::TrigerHelper)
      .Field("vectorForPatrolSoldier1", &Level5Manager::vectorForPatrolSoldier1)
      .Field("vectorForPatrolSoldier2", &Level5Manager::vectorForPatrolSoldier2)
      .Field("vectorForPatrolSoldier3", &Level5Manager::vectorForPatrolSoldier3)
      .Field("vectorForPatrolSoldier4", &Level5Manager::vectorForPatrolSoldier4)
      .Field("vectorForPatrolSoldier5", &Level5Manager::vectorForPatrolSoldier5)
      .Field("_failMissionText", &Level5Manager::_failMissionText)
      .Field("vectorsForChangePositions", &Level5Manager::vectorsForChangePositions)
      .Field("vectorsForChangePositions1", &Level5Manager::vectorsForChangePositions1)
      .Field("vectorsForChangePositions2", &Level5Manager::vectorsForChangePositions2)
      .Field("vectorsForChangePositions3", &Level5Manager::vectorsForChangePositions3);
  type.Method("EnemyDead", &Level5Manager::EnemyDead)
      .Method("TimelineSignal", &Level5Manager::TimelineSignal)
      .Method("ReseractionFailMotorShot", &Level5Manager::ReseractionFailMotorShot)
      .Method("SetTextLevel0", &Level5Manager::SetTextLevel0)
      .Method("SetTextLevel1", &Level5Manager::SetTextLevel1)
      .Method("SetTextLevel2", &Level5Manager::SetTextLevel2)
      .Method("SetSettengPatrolSoldier1", &Level5Manager::SetSettengPatrolSoldier1)
      .Method("SetSettengPatrolSoldier2", &Level5Manager::SetSettengPatrolSoldier2)
      .Method("SetSettengPatrolSoldier3", &Level5Manager::SetSettengPatrolSoldier3)
      .Method("SetSettengPatrolSoldier4", &Level5Manager::SetSettengPatrolSoldier4)
      .Method("SetSettengPatrolSoldier5", &Level5Manager::SetSettengPatrolSoldier5)
      .Method("SetSettengHelperSoldier1", &Level5Manager::SetSettengHelperSoldier1)
      .Method("SetSettengHelperSoldier2", &Level5Manager::SetSettengHelperSoldier2)
      .Method("SetSettengHelperSoldier3", &Level5Manager::SetSettengHelperSoldier3)
      .Method("SetSettengHelperSoldier4", &Level5Manager::SetSettengHelperSoldier4)
      .Method("SetSettengHelperSoldier5", &Level5Manager::SetSettengHelperSoldier5)
      .Method("SetSettengChangePositionSoldier1", &Level5Manager::SetSettengChangePositionSoldier1)
      .Method("SetSettengChangePositionSoldier2", &Level5Manager::SetSettengChangePositionSoldier2)
      .Method("SetSettengChangePositionSoldier3", &Level5Manager::SetSettengChangePositionSoldier3)
      .Method("SetSettengChangePositionSoldier4", &Level5Manager::SetSettengChangePositionSoldier4);
}

}  // namespace talvorek
