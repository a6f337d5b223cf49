/*
 * Turns excess shooting into a reaction. Both triggers feed each physics step to their own
 * ShotCheck, which compares the global shot count with the trigger's threshold and reports when to
 * act. ShotActionTregger then sets the spawned soldiers running. ShotFailTrigger either alerts its
 * listed soldiers and freezes the player or leaves that to a level manager, and in both cases goes
 * on to StartMotor, which swaps the running timeline for the failure one.
 */
#include "missions/levels/shot_triggers.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/level_manager_base.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

ShotCheck::Outcome ShotCheck::Step(float dt, int threshold, const SceneLogic* logic) {
  if (Delay <= 0) return Outcome::Idle;
  Delay -= dt;
  if (Delay > 0) return Outcome::Waiting;
  // Below the threshold the check just rearms, without asking whether the kills are done. Finished
  // can therefore be reported only once the count is reached.
  if (Level::CurrentShotCount < threshold) {
    Delay = Interval;
    return Outcome::Waiting;
  }
  if (logic == nullptr || logic->IsLevelsEnemyDeads()) {
    Delay = 0;
    return Outcome::Finished;
  }
  // With a threshold of 3 reached before the check at 2 s, that check sets Confirmed and the one
  // at 4 s returns Act. OnEnable resets Delay but not Confirmed, so a trigger enabled again may
  // act at its first check.
  if (!Confirmed) {
    Confirmed = true;
    Delay = Interval;
    return Outcome::Waiting;
  }
  Delay = 0;
  return Outcome::Act;
}

// InitialTime is zeroed as well as the time, because a stopped director starts over from its
// initial time. The first frame is evaluated before the object is switched on, and the object is
// on before Play.
void RestartDirector(ostov::Director& director) {
  director.Stop();
  director.InitialTime = 0;
  director.SetTime(0);
  director.Evaluate();
  director.GetObject().SetActive(true);
  director.Play();
}

// --- ShotActionTregger ---

void ShotActionTregger::FixedUpdate() {
  if (_check.Step(GetWorld().Clock().DeltaTime, ShotForTrigger, SceneLogic.Get()) == ShotCheck::Outcome::Act)
    RunAction();
}

void ShotActionTregger::RunAction() {
  if (!IsRunActionEnable || !SceneLogic) return;
  for (const auto& o : SceneLogic->Prefabs) {
    ostov::Object* object = o.Get();
    // Objects being destroyed or switched off, directly or through a parent, are passed over.
    if (object == nullptr || object->Destroying() || !object->ActiveInHierarchy()) continue;
    if (auto* soldier = object->GetComponent<Soldier2AnimationScript>()) {
      soldier->IsRun = true;
      // Setting IsRun is followed by a refresh so that the speed is taken anew.
      soldier->RefreshSpeed();
    }
  }
}

// --- ShotFailTrigger ---

void ShotFailTrigger::OnEnable() {
  // Rearms the check even if it had finished. The call below strips the script from soldiers
  // already listed, so the list has to be filled after enabling.
  _check.Delay = ShotCheck::Interval;
  ClearTrggered();
}

void ShotFailTrigger::FixedUpdate() {
  switch (_check.Step(GetWorld().Clock().DeltaTime, ShotForTrigger, SceneLogic.Get())) {
    case ShotCheck::Outcome::Finished:
      // Every awaited kill came first: the trigger stands down without harming anyone.
      TriggeredObj.clear();
      return;
    case ShotCheck::Outcome::Act:
      Fail();
      return;
    default:
      return;
  }
}

void ShotFailTrigger::ClearTrggered() {
  // Removes the script component, not the soldier's object; handles that no longer resolve are
  // skipped.
  for (const auto& s : TriggeredObj)
    if (Soldier2AnimationScript* soldier = s.Get()) GetWorld().DestroyNow(*soldier);
  TriggeredObj.clear();
}

void ShotFailTrigger::SoldeiersCreate() {
  // A second call takes the script from the soldiers the first one listed, then lists those that
  // remain in the scene.
  ClearTrggered();
  for (auto* soldier : GetWorld().FindAll<Soldier2AnimationScript>()) TriggeredObj.emplace_back(soldier);
}

void ShotFailTrigger::Fail() {
  // With a manager set, freezing and alerting are skipped and the manager hears of the failure
  // from StartMotor instead.
  if (!ActionObject) {
    for (ostov::Object* o : GetWorld().FindWithTag("Sniper", true))
      if (auto* rig = o->GetComponent<FirstPersonSniper>()) {
        rig->Freeze(false, false);
        break;
      }
    for (const auto& s : TriggeredObj)
      if (Soldier2AnimationScript* soldier = s.Get()) {
        // Alerted: they see the player wherever he lies.
        soldier->IsDetectByVisual = false;
        soldier->WalkDetectFire = soldier->CroachDetectFire = soldier->LayDetectFire = 2000;
      }
    // Only the list is emptied. ClearTrggered would destroy the scripts of the soldiers just
    // alerted.
    TriggeredObj.clear();
  }
  StartMotor();
}

// Every target is optional, and a missing one skips its step. The manager is told first, then the
// failure timelines start, and last the current one is stopped and switched off. As CurrentMotor
// is handled after Motor, naming one object in both would leave it off.
void ShotFailTrigger::StartMotor() {
  if (LevelManagerBase* action = ActionObject.Get()) action->ShotFailAction();
  if (ostov::Director* fail = FailMotor.Get()) RestartDirector(*fail);
  if (ostov::Object* motor = Motor.Get()) {
    // An object without a director is merely switched on.
    motor->SetActive(true);
    if (auto* director = motor->GetComponent<ostov::Director>()) RestartDirector(*director);
  }
  if (ostov::Object* current = CurrentMotor.Get()) {
    if (auto* director = current->GetComponent<ostov::Director>()) director->Stop();
    current->SetActive(false);
  }
  if (ostov::Object* doomed = MotorForDestroy.Get()) GetWorld().Destroy(*doomed);
}

OSTOV_DESCRIBE(ShotActionTregger) {
  type.Field("Enable", &ShotActionTregger::Enable)
      .Field("SceneLogic", &ShotActionTregger::SceneLogic)
      .Field("ShotForTrigger", &ShotActionTregger::ShotForTrigger)
      .Field("IsRunActionEnable", &ShotActionTregger::IsRunActionEnable);
  type.Method("RunAction", &ShotActionTregger::RunAction);
}

OSTOV_DESCRIBE(ShotFailTrigger) {
  type.Field("Enable", &ShotFailTrigger::Enable)
      .Field("SceneLogic", &ShotFailTrigger::SceneLogic)
      .Field("Motor", &ShotFailTrigger::Motor)
      .Field("CurrentMotor", &ShotFailTrigger::CurrentMotor)
      .Field("MotorForDestroy", &ShotFailTrigger::MotorForDestroy)
      .Field("ActionObject", &ShotFailTrigger::ActionObject)
      .Field("TriggeredObj", &ShotFailTrigger::TriggeredObj)
      .Field("ShotForTrigger", &ShotFailTrigger::ShotForTrigger)
      .Field("FailMotor", &ShotFailTrigger::FailMotor);
  // StartMotor is reachable by name too; called that way, it starts the failure without the shot
  // check, the freeze or the alert.
  type.Method("ClearTrggered", &ShotFailTrigger::ClearTrggered)
      .Method("SoldeiersCreate", &ShotFailTrigger::SoldeiersCreate)
      .Method("StartMotor", &ShotFailTrigger::StartMotor);
}

}  // namespace talvorek
