/*
 * Keeps one patrol soldier on the map by checking on a schedule. Update decides when a check is
 * due and whether the present soldier still counts. If not, it starts a routine that loads the
 * template over frames, removes any leftover, configures the new soldier and stores its handle for
 * the next check. The loading flag joins the two, so that a slow load can't be started twice.
 */
#include "missions/network/level_network.h"

#include "core/game_settings.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {

void LevelNetwork2::Start() { _sceneStart = Clock().Time; }

float LevelNetwork2::SceneTime() const { return static_cast<float>(Clock().Time - _sceneStart); }

void LevelNetwork2::Update() {
  if (!Respawning() || SceneTime() <= nextActionTime) return;
  // Moves on one period even when the check below is turned down, so a check missed while the
  // player is frozen waits for the next slot: 120, 240, 360 with the defaults.
  nextActionTime += period;
  if (!GameSettings::FirstPersonSniperIsNotFreezeState || VectorForSoldierPatrol.empty() || _loading) return;
  const ostov::Object* patrol = _soldierPatrol.Get();
  if (patrol == nullptr || patrol->Destroying() || !patrol->ActiveInHierarchy())
    StartRoutine(LoadAssetAddToList(SoldierTemplate));
}

// The path is taken by value because the routine outlives the call that starts it.
ostov::Routine LevelNetwork2::LoadAssetAddToList(std::string path) {
  if (VectorForSoldierPatrol.empty()) co_return;
  ostov::Content* content = ostov::Content::For(GetWorld());
  if (content == nullptr) co_return;
  _loading = true;
  const std::shared_ptr<ostov::TemplateLoad> load = content->LoadTemplateAsync(path);
  while (!load->Done()) co_await ostov::NextFrame();
  // Cleared before the result is examined, so that a failed load leaves the next due check free to
  // try again.
  _loading = false;
  if (load->Status != ostov::LoadStatus::Succeeded || !load->Result) {
    ostov::Log::Warning("{}: no patrol from {}: {}", GetObject().Path(), path, load->Error);
    co_return;
  }
  // A patrol that was only switched off still exists here and would otherwise stay beside its
  // successor.
  if (ostov::Object* old = _soldierPatrol.Get()) GetWorld().Destroy(*old);
  // The new soldier is configured before its start, so that the template stays as it was.
  ostov::Object& patrol = content->Instantiate(*load->Result, VectorForSoldierPatrol.front(), ostov::Quat{1, 0, 0, 0});
  SetSettengSoldierPatrol(&patrol);
  _soldierPatrol = &patrol;
}

void LevelNetwork2::SetSettengSoldierPatrol(ostov::Object* soldier) {
  if (soldier == nullptr) return;
  soldier->Name = "Patrol";
  auto* s = soldier->GetComponent<Soldier2AnimationScript>();
  if (s == nullptr) {
    ostov::Log::Warning("{}: the patrol {} is no soldier", GetObject().Path(), soldier->Path());
    return;
  }
  s->StopAmimatorSusb.clear();
  s->IsAutoDestroyAfterKill = true;
  s->RunPoints = VectorForSoldierPatrol;
  s->IsGoToTargetAfterShot = false;
  s->WalkDetectFire = 15;
  s->CroachDetectFire = 15;
  s->DecreaseDetectedRangeWithShot = 5;
  s->MaxVisualDistanse = 23;
  s->IsPlayerDetected = true;
  s->SetIsAimNavigationWalk(true);
  s->IsDetectByVisual = true;
  s->SetAware(true);
  s->SetIsMove(true);
  s->MoveStopNavigation(true);
  s->NavigationPauseDelayMax = 9;
  s->SetNavPausedDealy();
}

void LevelNetwork::Start() {
  LevelNetwork2::Start();
  // Decided once, at the start; Update then returns before it touches the schedule.
  if (VectorForSoldierPatrol.empty()) _isBot = false;
}

OSTOV_DESCRIBE(LevelNetwork2) {
  type.Field("nextActionTime", &LevelNetwork2::nextActionTime)
      .Field("period", &LevelNetwork2::period)
      .Field("_soldierPatrol", &LevelNetwork2::_soldierPatrol)
      .Field("VectorForSoldierPatrol", &LevelNetwork2::VectorForSoldierPatrol);
  type.Maker("LoadAssetAddToList", &LevelNetwork2::LoadAssetAddToList);
}

OSTOV_DESCRIBE(LevelNetwork) {
  type.Extends<LevelNetwork2>();
  type.Field("_isBot", &LevelNetwork::_isBot);
}

}  // namespace talvorek
