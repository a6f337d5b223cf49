#pragma once
// Punishment for a player who shoots too much: once the shots since the last start position
// reach a threshold while the mission still awaits kills, ShotActionTregger makes the soldiers
// run and ShotFailTrigger alerts them, freezes the player or hands over to the level manager,
// and starts a failure timeline.

#include <vector>

#include "engine/animation/director.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class SceneLogic;
class LevelManagerBase;
class Soldier2AnimationScript;

// The check both triggers make every 2 s of physics time. The threshold must be seen at two
// checks in a row before the trigger acts; the first sighting is remembered for good.
struct ShotCheck {
  enum class Outcome { Idle, Waiting, Finished, Act };
  static constexpr float Interval = 2;  // s

  float Delay = Interval;  // s to the next check; the trigger has finished at 0 or below
  bool Confirmed = false;  // the threshold was seen at an earlier check

  // Idle once the trigger has finished; Finished when the awaited kills came first; Act when
  // the trigger must act now. Both of the last finish it.
  Outcome Step(float dt, int threshold, const SceneLogic* logic);
};

class ShotActionTregger : public ostov::Component {
 public:
  OSTOV_COMPONENT(ShotActionTregger)

  bool Enable = true;  // kept for the scenes; nothing reads it
  ostov::Handle<::talvorek::SceneLogic> SceneLogic;
  int ShotForTrigger = 0;          // shots since the last start position
  bool IsRunActionEnable = false;  // the soldiers may be sent running

  // Every living spawned soldier runs.
  void RunAction();

 protected:
  void OnEnable() override { _check.Delay = ShotCheck::Interval; }
  void FixedUpdate() override;

 private:
  ShotCheck _check;
};

class ShotFailTrigger : public ostov::Component {
 public:
  OSTOV_COMPONENT(ShotFailTrigger)

  bool Enable = true;  // kept for the scenes; nothing reads it
  ostov::Handle<::talvorek::SceneLogic> SceneLogic;
  ostov::Handle<ostov::Object> Motor;            // started from its beginning
  ostov::Handle<ostov::Object> CurrentMotor;     // stopped and switched off
  ostov::Handle<ostov::Object> MotorForDestroy;  // destroyed
  ostov::Handle<LevelManagerBase> ActionObject;  // told of the failure; none: the trigger acts itself
  std::vector<ostov::Handle<Soldier2AnimationScript>> TriggeredObj;  // soldiers it alerts
  int ShotForTrigger = 0;
  ostov::Handle<ostov::Director> FailMotor;  // played from its beginning

  // The listed soldiers lose their behaviour, and the list empties.
  void ClearTrggered();
  // Lists every soldier of the scene afresh.
  void SoldeiersCreate();
  void StartMotor();

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Fail();
  ShotCheck _check;
};

// Restarts a director from its first frame: stopped, rewound, shown there and played.
void RestartDirector(ostov::Director& director);

}  // namespace talvorek
