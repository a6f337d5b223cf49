/*
 * Scripts a mission whose soldiers react to each other's deaths. Setters configure spawned
 * soldiers by index: patrols through RoadPatrol, snipers through a SoldierSetup, and movers field
 * by field. Movers carry this manager in their list of death listeners, so a mover's death arrives
 * at EnemyDead, which sets the active soldiers in Prefabs running. Init must run after the scene
 * logic is available, since it hooks up the soldier who stands in the scene.
 */
#include "missions/levels/level4_manager.h"

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/patrol_setup.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"

namespace talvorek {

void Level4Manager::Start() {
  LevelManagerBase::Start();
  // Only reports the missing zone; the mission goes on, and the patrol and mover setters then pass
  // on a null zone.
  if (TrigerLevel1.Get() == nullptr) ostov::Log::Error("{} has no trigger zone TrigerLevel1", GetObject().Path());
}

// Fields not named here, such as the hour, keep the defaults of MissionConditions.
MissionConditions Level4Manager::Conditions() const {
  return {.Rifle = RiflesEnum::SVU, .WindAlongZ = true, .WindSpeed = 5, .Weather = 2};
}

void Level4Manager::Init() {
  LevelManagerBase::Init();
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr) return;
  // This soldier goes through none of the setters, so his listener is attached here. Only the
  // scene logic is listed, so his death does not reach EnemyDead below. The cast picks the
  // IEnemyDead part of the object, whose address may differ from that of the whole.
  if (Soldier2AnimationScript* scene = soldScript4.Get())
    scene->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(logic))};
}

void Level4Manager::EnemyDead() {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr) return;
  for (const auto& o : logic->Prefabs) {
    ostov::Object* object = o.Get();
    // Prefabs can hold empty handles and objects that are being destroyed or are inactive; these
    // are passed over.
    if (object == nullptr || object->Destroying() || !object->ActiveInHierarchy()) continue;
    if (auto* soldier = object->GetComponent<Soldier2AnimationScript>()) {
      soldier->IsRun = true;
      // Called after the flag is set, so that the speed is worked out from the new value. A
      // further death repeats both steps with the same result.
      soldier->RefreshSpeed();
    }
  }
}

void Level4Manager::ReseractionFailMotorShot() {
  // The director is stopped before its object is hidden. Without a director the restart below
  // still takes place.
  if (ostov::Director* fail = FailMotorShot.Get()) {
    fail->Stop();
    fail->GetObject().SetActive(false);
  }
  if (::talvorek::SceneLogic* logic = SceneLogic.Get()) {
    logic->Reseration();
    logic->SetInit();
  }
}

void Level4Manager::SetSettengPatrolSoldier1(int i) {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  // The exact count ties the call to its moment in the spawning: this one acts with one prefab in
  // the list, the next method with two. At any other count nothing happens.
  if (logic != nullptr && logic->Prefabs.size() == 1) RoadPatrol(logic, i, this, TrigerLevel1.Get(), "Road", "Road");
}

void Level4Manager::SetSettengPatrolSoldier2(int i) {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic != nullptr && logic->Prefabs.size() == 2) RoadPatrol(logic, i, this, TrigerLevel1.Get(), "Road", "Road");
}

void Level4Manager::SetSettengSoldierSniper(int i, bool isProon) {
  // One setup covers both stances. Lying gives bursts of 1 to 2 with Aware and AimWalk off;
  // standing gives 2 to 4 with both on. Neither this manager nor the trigger zone is passed along.
  SoldierSetup sniper{.Label = "SoldierSniper",
                      .RemoveAgent = true,
                      .WalkDetect = 8,
                      .CroachDetect = 5,
                      .Sight = 300,
                      .Bonus = 100,
                      .BurstMin = isProon ? 1 : 2,
                      .BurstMax = isProon ? 2 : 4,
                      .Defender = true,
                      .VerifyHeight = true,
                      .VerifyHeightDelta = 0.5F,
                      .Prone = isProon,
                      .Aware = !isProon,
                      .Move = false,
                      .AimWalk = !isProon};
  ConfigureSoldier(SceneLogic.Get(), i, sniper);
}

void Level4Manager::SetSettengChangePositionSoldier(int i, const std::vector<ostov::Vec3>& vectors) {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  bool fresh = false;
  Soldier2AnimationScript* soldier = SoldierOnce(logic, i, fresh);
  // Only a fresh soldier is configured, so a repeated call does not reset one already in action.
  if (soldier == nullptr || !fresh) return;
  soldier->GetObject().Name = "SoldierMover";
  ListInZone(TrigerLevel1.Get(), *soldier);
  // Two listeners: the scene logic, and this manager, whose EnemyDead makes the others run.
  soldier->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(logic)),
                               ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(this))};
  soldier->IsAutoDestroyAfterKill = true;
  soldier->IsChangePositionWhenFire = true;
  soldier->RunPoints = vectors;
  soldier->IsRevervse = true;
  soldier->IsRandomNextPoint = false;
  soldier->IsDefenderShot = true;
  soldier->IsProneAfterRun = false;
  soldier->MaxVisualDistanse = 570;
  soldier->SetAware(true);
  soldier->SetIsMove(true);
  soldier->IsRun = true;
  soldier->StopNavigation();
  soldier->NavigationPauseDelayMin = 2;
  soldier->NavigationPauseDelayMax = 5;
  // Comes after both pause bounds, 2 and 5, are in place, so that the delay is not taken from
  // older values.
  soldier->SetNavPausedDealy();
  PatrolFiring(*soldier, true, 550);
}

// The four numbered mover setters are registered, but the private method they share is not, so
// scripts by name cannot pass their own list of spots.
OSTOV_DESCRIBE(Level4Manager) {
  type.Extends<LevelManagerBase>();
  type.Field("TrigerLevel1", &Level4Manager::TrigerLevel1)
      .Field("soldScript4", &Level4Manager::soldScript4)
      .Field("vectorsForChangePositions", &Level4Manager::vectorsForChangePositions)
      .Field("vectorsForChangePositions1", &Level4Manager::vectorsForChangePositions1)
      .Field("vectorsForChangePositions2", &Level4Manager::vectorsForChangePositions2)
      .Field("vectorsForChangePositions3", &Level4Manager::vectorsForChangePositions3);
  type.Method("EnemyDead", &Level4Manager::EnemyDead)
      .Method("TimelineSignal", &Level4Manager::TimelineSignal)
      .Method("ReseractionFailMotorShot", &Level4Manager::ReseractionFailMotorShot)
      .Method("SetSettengPatrolSoldier1", &Level4Manager::SetSettengPatrolSoldier1)
      .Method("SetSettengPatrolSoldier2", &Level4Manager::SetSettengPatrolSoldier2)
      .Method("SetSettengSniperSoldier1", &Level4Manager::SetSettengSniperSoldier1)
      .Method("SetSettengSniperSoldier2", &Level4Manager::SetSettengSniperSoldier2)
      .Method("SetSettengSniperSoldier3", &Level4Manager::SetSettengSniperSoldier3)
      .Method("SetSettengSoldierSniper", &Level4Manager::SetSettengSoldierSniper)
      .Method("SetSettengChangePositionSoldier1", &Level4Manager::SetSettengChangePositionSoldier1)
      .Method("SetSettengChangePositionSoldier2", &Level4Manager::SetSettengChangePositionSoldier2)
      .Method("SetSettengChangePositionSoldier3", &Level4Manager::SetSettengChangePositionSoldier3)
      .Method("SetSettengChangePositionSoldier4", &Level4Manager::SetSettengChangePositionSoldier4);
}

}  // namespace talvorek
