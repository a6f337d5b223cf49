#pragma once
// The checkpoint mission's script, by day in a steady wind: patrols that walk the road through
// the barrier back and forth, snipers lying or standing, and soldiers who move to another spot
// after every burst. Each patrol or mover who falls sends every other soldier running.

#include <vector>

#include "engine/base/math.h"
#include "missions/level_manager_base.h"

namespace talvorek {

class ActivateTimeLine;
class Soldier2AnimationScript;

class Level4Manager : public LevelManagerBase, public IEnemyDead {
 public:
  OSTOV_COMPONENT(Level4Manager)

  ostov::Handle<ActivateTimeLine> TrigerLevel1;        // lists every patrol and mover
  ostov::Handle<Soldier2AnimationScript> soldScript4;  // a soldier standing in the scene itself
  std::vector<ostov::Vec3> vectorsForChangePositions;  // the movers' spots, world metres
  std::vector<ostov::Vec3> vectorsForChangePositions1;
  std::vector<ostov::Vec3> vectorsForChangePositions2;
  std::vector<ostov::Vec3> vectorsForChangePositions3;

  void Init() override;
  // Everyone spawned and alive starts to run.
  void EnemyDead() override;
  void TimelineSignal() {}
  // Hides the too-many-shots failure and restarts from the checkpoint where the player stands.
  void ReseractionFailMotorShot();

  void SetSettengPatrolSoldier1(int sceneLogicIndex);
  void SetSettengPatrolSoldier2(int sceneLogicIndex);
  void SetSettengSniperSoldier1(int sceneLogicIndex) { SetSettengSoldierSniper(sceneLogicIndex, false); }
  void SetSettengSniperSoldier2(int sceneLogicIndex) { SetSettengSoldierSniper(sceneLogicIndex, false); }
  void SetSettengSniperSoldier3(int sceneLogicIndex) { SetSettengSoldierSniper(sceneLogicIndex, true); }
  void SetSettengSoldierSniper(int sceneLogicIndex, bool isProon);
  void SetSettengChangePositionSoldier1(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions); }
  void SetSettengChangePositionSoldier2(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions1); }
  void SetSettengChangePositionSoldier3(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions2); }
  void SetSettengChangePositionSoldier4(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions3); }

 protected:
  void Start() override;
  MissionConditions Conditions() const override;

 private:
  void SetSettengChangePositionSoldier(int sceneLogicIndex, const std::vector<ostov::Vec3>& vectors);
};

}  // namespace talvorek
