#pragma once
// The village mission's script: stationary guards, runners that dash to the houses at the
// square, a prone sniper, and the weapon crew on our side whose loss fails the mission.

#include "engine/animation/director.h"
#include "engine/base/math.h"
#include "missions/levels/level1_2_base.h"
#include "missions/mission_interfaces.h"

namespace talvorek {

class Level2Manager : public Level1_2Base, public IEnemyDead {
 public:
  OSTOV_COMPONENT(Level2Manager)

  ostov::Handle<ostov::Director> FailMotorKilPrtner;  // played when a crew's second number is hit
  ostov::Handle<ostov::Director> FailMotorShot;       // the failure for too many shots
  ostov::Handle<ostov::Director> FailMissMotor;       // a further failure the scene may clear

  // The mission's conditions, then this script hears of every crew second number's death.
  void Init();
  // A crew second number was hit: the mission fails.
  void EnemyDead() override;
  // Hides the too-many-shots failure, then restarts from the checkpoint.
  void Reseraction();
  void ClearFilMissMotor();
  // All controls off, the player lying, fire and scope off.
  void DisableMoveAndFireSetToLaw() { EnableDisableMoveAndFireSetToLaw(false, true, true); }
  // Movement, stance control, device toggles and move pad, then fire and scope, with no stance change.
  void EnableDisableFireAndSkope(bool enable) override;
  // The first two soldiers of the scene join the first trigger zone's list.
  void SetSodierObjectToTriggered();

  void SetSettengSoldier0(int sceneLogicIndex);
  void SetSettengSoldierSniper(int sceneLogicIndex);
  void SetSettengSoldier1(int sceneLogicIndex);
  void SetSettengSoldier2(int sceneLogicIndex);
  void SetSettengSoldierReserv1(int sceneLogicIndex);
  void SetSettengSoldierReserv2(int sceneLogicIndex);

 private:
  void SetSettengRunSoldierBase(int sceneLogicIndex, const ostov::Vec3& runVector, bool IsSitAfterRun,
                                bool isPlayerDetected, float rangeWithShot);
};

}  // namespace talvorek
