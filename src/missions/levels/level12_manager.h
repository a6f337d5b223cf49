#pragma once
// The second factory's day mission in five stages: silenced guards at close range, walkers on the
// checkpoint, boiler-house and ramp routes with the store and watch guards, two waves of runners
// that dash to their posts, and a last stage where runners take cover, a sniper watches and two
// friends fight the enemy beside the player. Killing a friend fails the mission.

#include <string>
#include <vector>

#include "engine/animation/director.h"
#include "engine/base/math.h"
#include "missions/level_manager_base.h"

namespace talvorek {

class ActivateTimeLine;
class Soldier2AnimationScript;

class Level12Manager : public LevelManagerBase, public IEnemyDead {
 public:
  OSTOV_COMPONENT(Level12Manager)

  std::vector<ostov::Vec3> VectorForSoldierKPP;  // stage 2 walking routes, world metres
  std::vector<ostov::Vec3> VectorForSoldierTec;
  std::vector<ostov::Vec3> VectorForSoldierRamp;
  ostov::Handle<ostov::Director> ChildNextMotor1;  // side timelines handed to the driver
  ostov::Handle<ostov::Director> ChildNextMotor2;
  ostov::Handle<ostov::Object> MotorPartnerKill;  // played when a friend is killed
  ostov::Vec3 VectorAttack1{0.0F};                // where each friend walks with no one to fight
  ostov::Vec3 VectorAttack2{0.0F};
  std::string FriendlyRuntimeAnimatorController;  // resource path; empty keeps the figure's own
  std::string RifleShot;                          // a friend's shot sound
  ostov::Handle<ostov::Object> SetTargetToSniperTimeLine5;
  ostov::Handle<ActivateTimeLine> ActivateTimeLineLevel3;
  ostov::Handle<ActivateTimeLine> ActivateTimeLineLevel5;

  void EnemyDead() override;
  void SetSodierObjectToTriggered() override;
  virtual void SetSodierObjectToTriggeredForLevel5(Soldier2AnimationScript* sold);

  void SetToPlayerTarget();
  void StartShotToAttackGroup();
  void StartShotToAttackGroup2();
  void KillDrug1();
  void SetChildNextMotor1();
  void SetChildNextMotor2();
  void DisactiveSetTargetToSniperTimeLine5();

  void SetSettengSoldierLevel1(int sceneLogicIndex);
  void SetSettengSoldier2Level1(int sceneLogicIndex);
  void SetSettengSoldierSkladLevel2(int sceneLogicIndex);
  void SetSettengSoldierChasLevel2(int sceneLogicIndex);
  void SetSettengSoldierKPPLevel2(int sceneLogicIndex) { SetSettengSoldierLevel2(sceneLogicIndex, 0); }
  void SetSettengSoldierTecLevel2(int sceneLogicIndex) { SetSettengSoldierLevel2(sceneLogicIndex, 1); }
  void SetSettengSoldierRampLevel2(int sceneLogicIndex) { SetSettengSoldierLevel2(sceneLogicIndex, 2); }
  void SetSettengSoldier1Level3(int sceneLogicIndex);
  void SetSettengSoldier2Level3(int sceneLogicIndex);
  void SetSettengSoldier3Level3(int sceneLogicIndex);
  void SetSettengSoldier1Level4(int sceneLogicIndex);
  void SetSettengSoldier2Level4(int sceneLogicIndex);
  void SetSettengSoldier3Level4(int sceneLogicIndex);
  void SetSettengSoldier1Level5(int sceneLogicIndex);
  void SetSettengSoldier2Level5(int sceneLogicIndex);
  void SetSettengSoldier1Level5_1(int sceneLogicIndex);
  void SetSettengSoldier1Level5_2(int sceneLogicIndex);
  void SetSettengSoldierLevel5_Sniper(int sceneLogicIndex);
  void SetSettengSoldier1Drug(int sceneLogicIndex);
  void SetSettengSoldier2Drug(int sceneLogicIndex);

 protected:
  void Start() override;
  MissionConditions Conditions() const override;

 private:
  void SetSettengSoldierLevel2(int sceneLogicIndex, int pos);
  Soldier2AnimationScript* SetSettengRunSoldierBaseLevel3(int sceneLogicIndex, const ostov::Vec3& runVector,
                                                          bool isSitAfterRun, bool isPlayerDetected,
                                                          float rangeWithShot);
  // A stage 5 runner: the base, then its burst and how it ends its run.
  void RunnerLevel5(int sceneLogicIndex, const ostov::Vec3& runVector, const char* label, int burstMax, bool sit);
  Soldier2AnimationScript* SetSettengFriendlySoldier(int sceneLogicIndex, const ostov::Vec3& runVector);
  // The friend at `index` and the enemy spawned just before him take each other on.
  Soldier2AnimationScript* PairWithEnemy(int index, Soldier2AnimationScript* friendly);
  Soldier2AnimationScript* SoldierAt(int index) const;

  ostov::Handle<ostov::Object> _mainCamera;
};

}  // namespace talvorek
