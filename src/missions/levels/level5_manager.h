#pragma once
// The night mission's script, through a thermal sight: patrols and helpers that walk routes and
// each know a way to crawl off along, and soldiers set at one of several spots. Once the player
// has wasted too many rounds, or in the mission's last stage, a kill sends every living soldier
// down to crawl away. It also words the failure window.

#include <vector>

#include "engine/base/math.h"
#include "missions/level_manager_base.h"

namespace ostov {
class Label;
}

namespace talvorek {

class ActivateTimeLine;
class Soldier2AnimationScript;

class Level5Manager : public LevelManagerBase, public IEnemyDead {
 public:
  OSTOV_COMPONENT(Level5Manager)
  // The motor in which a single kill, or a shooting failure, sends everyone crawling.
  static constexpr int LastStand = 6;
  // Shots since the last start position beyond which a kill does the same.
  static constexpr int ShotsBeforeCrawl = 9;

  ostov::Handle<ActivateTimeLine> TrigerLevel1;       // lists patrols 1 and 2
  ostov::Handle<ActivateTimeLine> TrigerLevel2;       // patrol 3
  ostov::Handle<ActivateTimeLine> TrigerLevel3;       // patrol 4
  ostov::Handle<ActivateTimeLine> TrigerLevel4;       // patrol 5
  std::vector<ostov::Vec3> vectorsForPatrolSoldier3;  // walking routes, world metres
  std::vector<ostov::Vec3> vectorsForPatrolSoldier4;
  std::vector<ostov::Vec3> vectorsForPatrolSoldier5;
  std::vector<ostov::Vec3> vectorsForPatrolSoldier12Prone;  // crawl routes
  std::vector<ostov::Vec3> vectorsForPatrolSoldier3Prone;
  std::vector<ostov::Vec3> vectorsForPatrolSoldier4Prone;
  std::vector<ostov::Vec3> vectorsForPatrolSoldier5Prone;
  ostov::Handle<ActivateTimeLine> TrigerHelper;      // lists the helpers
  std::vector<ostov::Vec3> vectorForPatrolSoldier1;  // helpers' routes, also their crawl routes
  std::vector<ostov::Vec3> vectorForPatrolSoldier2;
  std::vector<ostov::Vec3> vectorForPatrolSoldier3;
  std::vector<ostov::Vec3> vectorForPatrolSoldier4;
  std::vector<ostov::Vec3> vectorForPatrolSoldier5;
  ostov::Handle<ostov::Label> _failMissionText;        // the failure window's text
  std::vector<ostov::Vec3> vectorsForChangePositions;  // candidate spots of the position soldiers
  std::vector<ostov::Vec3> vectorsForChangePositions1;
  std::vector<ostov::Vec3> vectorsForChangePositions2;
  std::vector<ostov::Vec3> vectorsForChangePositions3;

  ostov::Label* FailMissionText() const { return _failMissionText.Get(); }
  bool CrawlOrderGiven() const { return _disbleEnemyDead; }

  void EnemyDead() override;
  void ShotFailAction() override;
  void TimelineSignal() {}
  // Hides the too-many-shots failure; the restart is the window's.
  void ReseractionFailMotorShot();
  void SetTextLevel0();
  void SetTextLevel1();
  void SetTextLevel2();

  void SetSettengPatrolSoldier1(int sceneLogicIndex);
  void SetSettengPatrolSoldier2(int sceneLogicIndex);
  void SetSettengPatrolSoldier3(int sceneLogicIndex);
  void SetSettengPatrolSoldier4(int sceneLogicIndex);
  void SetSettengPatrolSoldier5(int sceneLogicIndex);
  void SetSettengHelperSoldier1(int sceneLogicIndex);
  void SetSettengHelperSoldier2(int sceneLogicIndex);
  void SetSettengHelperSoldier3(int sceneLogicIndex);
  void SetSettengHelperSoldier4(int sceneLogicIndex);
  void SetSettengHelperSoldier5(int sceneLogicIndex);
  Soldier2AnimationScript* SetSettengSoldierPatrol(int sceneLogicIndex, const std::vector<ostov::Vec3>& patrol,
                                                   const std::vector<ostov::Vec3>& patrolProne);
  void SetSettengChangePositionSoldier1(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions); }
  void SetSettengChangePositionSoldier2(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions1); }
  void SetSettengChangePositionSoldier3(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions2); }
  void SetSettengChangePositionSoldier4(int i) { SetSettengChangePositionSoldier(i, vectorsForChangePositions3); }

 protected:
  MissionConditions Conditions() const override;

 private:
  void ProneWalk();
  // The n-th spawn of a wave (the spawn list holds exactly `count`) gets this set-up.
  bool WaveHolds(size_t count) const;
  void Listed(Soldier2AnimationScript* soldier, ActivateTimeLine* zone);
  void Helper(int sceneLogicIndex, size_t count, const std::vector<ostov::Vec3>& route);
  void SetSettengChangePositionSoldier(int sceneLogicIndex, const std::vector<ostov::Vec3>& vectors);
  void ShowText(std::initializer_list<const char*> texts);

  bool _disbleEnemyDead = false;  // the crawl order of this wave was given
};

}  // namespace talvorek
