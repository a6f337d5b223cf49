#pragma once
// The base of every mission script (level manager) and of the practice range: it knows the scene's
// mission driver, the mission's cartridge budget and the failure timeline for too many shots,
// and offers the player-control switches that timelines call by name.

#include "engine/animation/director.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "missions/mission_conditions.h"
#include "missions/mission_interfaces.h"
#include "missions/player_controls.h"

namespace talvorek {

class SceneLogic;

class LevelManagerBase : public ostov::Component, public IShotFailAction {
 public:
  OSTOV_COMPONENT(LevelManagerBase)

  int BeginCartridges = 0;                       // the mission's cartridge budget
  ostov::Handle<ostov::Director> FailMotorShot;  // failure timeline of a mission failed by shooting
  ostov::Handle<::talvorek::SceneLogic> SceneLogic;

  virtual void DisableMoveAndFireSetToLaw();
  virtual void EnableDisableMoveAndFire(bool enable);
  virtual void SetWalkMode(int n);
  virtual void EnableSniperMode();
  virtual void EnableDisableFireAndSkope(bool enable);
  virtual void Reseraction();
  // The mission's conditions, set through the driver.
  virtual void Init();
  virtual void SetSodierObjectToTriggered();
  void ShotFailAction() override {}
  void ClearMisingAndStoppedPrefabs();

 protected:
  // The mission's cartridge budget goes into the shot count.
  void Start() override;
  // What Init sets: by default the silenced rifle in the afternoon, in a calm.
  virtual MissionConditions Conditions() const;
  // The rig on the object tagged "Sniper", with the move pad and its image; found on first use.
  FirstPersonSniper* Sniper(bool withTouchPad = true) { return _controls.Find(GetWorld(), withTouchPad); }
  void SetTouchPad(bool enable) { _controls.SetTouchPad(enable); }

  PlayerControls _controls;  // the rig, the move pad and its image
};

}  // namespace talvorek
