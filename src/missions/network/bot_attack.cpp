/*
 * Gives attacking soldiers their settings and keeps the list of them in step with deaths and
 * falls. SetSettengSoldier makes this component the listener of a bot's death, which is how a kill
 * reaches EnemyDead. Both EnemyDead and the height check in FixedUpdate take bots off Prefabs,
 * destroy them after a pause and start the wave countdown once the list is empty. FixedUpdate runs
 * that countdown down. The side and the flag positions are read while a bot is being set up, so
 * they must be given before.
 */
#include "missions/network/bot_attack.h"

#include <vector>

#include "core/game_settings.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

// The floor lies 60 m under the first spawn point: a spawn at y = 12 puts it at -48. Without spawn
// points the field keeps the value it had.
void BotAttack::Start() {
  if (!InitPositions.empty()) yControlPosition = InitPositions.front().y - 60;
}

// The found object is kept in a handle and looked up again when that no longer resolves. A failed
// search stores null, so the next call tries again.
ostov::Object* BotAttack::GetTarget() {
  if (ostov::Object* cached = target.Get()) return cached;
  ostov::Object* found = soldiers::MainCameraObject(GetWorld());
  if (found == nullptr) {
    const auto triggers = GetWorld().FindWithTag("PlayerTrigger");
    if (!triggers.empty()) found = triggers.front();
  }
  target = found;
  return found;
}

void BotAttack::SetSettengSoldier(ostov::Object* soldier, bool isFlagCapureBot) {
  if (soldier == nullptr) return;
  soldier->Name = "AttackBot";
  auto* s = soldier->GetComponent<Soldier2AnimationScript>();
  if (s == nullptr) {
    ostov::Log::Warning("{}: the bot {} is no soldier", GetObject().Path(), soldier->Path());
    return;
  }
  ostov::Random& random = ostov::Random::Shared();
  // The list is replaced, not added to, so a bot set up twice still reports to this component
  // once.
  s->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(this)};
  s->IsAutoDestroyAfterKill = true;

  // A bot meant for the flags falls through to the fixed points or the player when no flag
  // positions were given.
  const bool flagBot = isFlagCapureBot && _flagPositions.has_value();
  if (flagBot) {
    soldier->Name = "FlagBot";
    s->RunPoints = *_flagPositions;
    s->IsGoToTargetAfterShot = false;
  } else if (IsFixedTargetPositionUse) {
    const std::vector<ostov::Vec3>& points = _fractionNumber == 2 ? FixedTargetPosition2 : FixedTargetPosition1;
    // The upper bound of a whole-number draw is left out, so the index stays inside the list. An
    // empty list leaves the run points as they were.
    if (!points.empty()) s->RunPoints = {points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))]};
    s->IsGoToTargetAfterShot = false;
  } else {
    // The bot is to halt 50 to 99 m short of the player. Its run point is the player's position at
    // this moment, while the stop target is the object itself.
    s->NavigationStopBeforeTargetDistance = static_cast<float>(random.Range(50, 100));
    if (ostov::Object* player = GetTarget()) {
      s->NavigationStopBeforeTarget = player;
      s->RunPoints = {player->Position()};
    }
    s->IsGoToTargetAfterShot = true;
  }

  // Crouching halves the distance at which a shot is noticed: a = 40 gives 40 walking and 20
  // crouched.
  const int a = random.Range(10, 60);
  s->WalkDetectFire = static_cast<float>(a);
  s->CroachDetectFire = static_cast<float>(a) * 0.5F;
  s->DecreaseDetectedRangeWithShot = static_cast<float>(random.Range(5, 50));
  s->MaxVisualDistanse = static_cast<float>(flagBot ? random.Range(50, 150) : random.Range(100, 250));
  // b runs from 1 to 9, so six values in nine make a defender. Of those, where lying down is
  // allowed, five in nine go prone after the run.
  const int b = random.Range(1, 10);
  s->IsDefenderShot = b > 3;
  if (b > 3 && IsAllowProne) s->IsProneAfterRun = random.Range(1, 10) > 4;
  // The upper bound is the drawn lower one plus a fixed spread, so the two can't cross: a draw of
  // 1.5 gives 1.5 to 2 in flag capture, and a draw of 3 gives 3 to 5 elsewhere.
  if (GameSettings::NetworkGameType == NetworkGameType::FlagCapture) {
    s->SoldierDifficultMin = random.Range(0.0F, 2.0F);
    s->SoldierDifficult = s->SoldierDifficultMin + 0.5F;
  } else {
    s->SoldierDifficultMin = random.Range(1.0F, 8.0F);
    s->SoldierDifficult = s->SoldierDifficultMin + 2;
  }
  s->SoldierDifficultAfterMovingStop = 0;
  s->IsAnimatorDisabledWhenShot = true;
  s->IsPlayerDetected = true;
  s->SetIsAimNavigationWalk(true);
  s->IsDetectByVisual = true;
  s->SetAware(true);
  s->SetIsMove(true);
  s->MoveStopNavigation(true);
  if (flagBot) {
    s->NavigationPauseDelayMin = 10;
    s->NavigationPauseDelayMax = 60;
  } else {
    const int pauseMin = random.Range(0, 5);
    s->NavigationPauseDelayMin = static_cast<float>(pauseMin);
    // Drawn from the minimum upwards, so the longest pause is not below the shortest: a minimum of
    // 4 gives a maximum between 4 and 20.
    s->NavigationPauseDelayMax = random.Range(static_cast<float>(pauseMin), 20.0F);
  }
  s->SetNavPausedDealy();
}

// An object already marked for destruction counts as gone, although its handle may still resolve.
bool BotAttack::Alive(const ostov::Object* bot) { return bot != nullptr && !bot->Destroying(); }

// The call does not say which bot died, so the whole list is gone through and rebuilt. Inactive
// bots and those without the soldier script stay on it.
void BotAttack::EnemyDead() {
  std::vector<ostov::Handle<ostov::Object>> kept;
  for (auto& bot : Prefabs) {
    ostov::Object* object = bot.Get();
    // A bot that is already gone is no bot any more: it must not hold back the next wave.
    if (!Alive(object)) continue;
    const auto* s = object->GetComponent<Soldier2AnimationScript>();
    if (s != nullptr && object->ActiveInHierarchy() && s->StopAnimation())
      StartRoutine(DestroyLater(bot, 3));
    else
      kept.push_back(bot);
  }
  Prefabs = std::move(kept);
  if (Prefabs.empty()) TimeNextWave();
}

void BotAttack::TimeNextWave() {
  // A countdown already running is left alone, so several deaths in a row don't push the wave
  // back. The draw gives 5 to 9 s.
  if (_delayCreate <= 0) _delayCreate = static_cast<float>(ostov::Random::Shared().Range(5, 10));
}

void BotAttack::InitDelayForCreateSoldier() { TimeNextWave(); }

// The list is empty at once, while the bodies remain for 3 s more. No new wave is timed here.
void BotAttack::ClearPrefabs() {
  for (auto& bot : Prefabs) StartRoutine(DestroyLater(bot, 3));
  Prefabs.clear();
}

// Takes a handle and resolves it after the wait, because the bot may have been destroyed by then.
ostov::Routine BotAttack::DestroyLater(ostov::Handle<ostov::Object> bot, float delay) {
  co_await ostov::Seconds(delay);
  if (ostov::Object* object = bot.Get(); Alive(object)) GetWorld().Destroy(*object);
}

void BotAttack::InitBotFlagCapture(const std::vector<ostov::Vec3>& pos) {
  _flagPositions = pos;
  _isHaveBolFlagCapture = true;
}

// The value is passed straight on, so true shows the bot and false hides it. Inactive children are
// included.
void BotAttack::DisableRender(ostov::Object& tr, bool enabled) {
  for (auto* renderer : tr.GetComponentsInChildren<ostov::MeshRenderer>(true)) renderer->SetEnabled(enabled);
}

void BotAttack::DisableRenders(bool enabled) {
  for (auto& bot : Prefabs)
    if (ostov::Object* object = bot.Get(); Alive(object) && object->ActiveInHierarchy())
      DisableRender(*object, enabled);
}

ostov::Routine BotAttack::SpawnCreatePrefabs() { co_await ostov::NextFrame(); }

void BotAttack::FixedUpdate() {
  const float dt = Clock().DeltaTime;
  if (_delayCreate > 0) {
    _delayCreate -= dt;
    // The countdown to showing the bots stands still while the one to the next wave runs, since
    // they share one if-else.
    if (_delayCreate <= 0) StartRoutine(SpawnCreatePrefabs());
  } else if (_delayVisible > 0) {
    _delayVisible -= dt;
    if (_delayVisible <= 0) DisableRenders(true);
  }

  if (!IsYControlAndDestryAfterCollistion || _delayYControl <= 0) return;
  _delayYControl -= dt;
  // Bots still waiting to be shown are not checked for falling.
  if (_delayVisible > 0) return;
  std::erase_if(Prefabs, [](const ostov::Handle<ostov::Object>& bot) { return !Alive(bot.Get()); });
  for (auto bot = Prefabs.begin(); bot != Prefabs.end(); ++bot) {
    ostov::Object* object = bot->Get();
    if (!Alive(object) || !object->ActiveInHierarchy() || object->Position().y >= yControlPosition) continue;
    StartRoutine(DestroyLater(*bot, 0.3F));
    // Erasing invalidates the iterator, so the loop ends right after it and one pass removes one
    // bot at most. The routine already has its own copy of the handle.
    Prefabs.erase(bot);
    if (Prefabs.empty()) TimeNextWave();
    break;
  }
  _delayYControl = 30;
}

// The countdowns, the side and the flag positions are not described here, nor is yControlPosition,
// which Start derives.
OSTOV_DESCRIBE(BotAttack) {
  type.Field("InitPositions", &BotAttack::InitPositions)
      .Field("InitRadius", &BotAttack::InitRadius)
      .Field("Prefabs", &BotAttack::Prefabs)
      .Field("PrefabSource", &BotAttack::PrefabSource)
      .Field("IsAllowProne", &BotAttack::IsAllowProne)
      .Field("IsYControlAndDestryAfterCollistion", &BotAttack::IsYControlAndDestryAfterCollistion)
      .Field("FixedTargetPosition1", &BotAttack::FixedTargetPosition1)
      .Field("FixedTargetPosition2", &BotAttack::FixedTargetPosition2)
      .Field("IsFixedTargetPositionUse", &BotAttack::IsFixedTargetPositionUse)
      .Field("CountRandomPrefab", &BotAttack::CountRandomPrefab);
  type.Method("EnemyDead", &BotAttack::EnemyDead)
      .Method("ClearPrefabs", &BotAttack::ClearPrefabs)
      .Method("InitDelayForCreateSoldier", &BotAttack::InitDelayForCreateSoldier)
      .Method("InitDelayForVisibleSoldier", &BotAttack::InitDelayForVisibleSoldier)
      .Method("InitFractionNumber", &BotAttack::InitFractionNumber)
      .Method("InitBotFlagCapture", &BotAttack::InitBotFlagCapture)
      .Method("DisableRenders", &BotAttack::DisableRenders)
      .Method("SpawnCreatePrefabs", &BotAttack::SpawnCreatePrefabs);
}

}  // namespace talvorek
