/*
 * Runs a mission as a numbered row of timelines, the motors in Keys: StartMotor hides the current
 * one and plays the one asked for, and a number past the end plays the final timeline and records
 * the win. The methods described at the bottom let content place the player, deal cartridges,
 * spawn soldiers and set how many must die; EnemyDead counts them down and moves the mission on.
 * DeadSignal stops the motor and plays the failure, and Reseration starts again from the last
 * checkpoint. The shot budget is kept in Level's static members, not in this object.
 */
#include "missions/scene_logic.h"

#include <algorithm>

#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/prefs/global_variables.h"
#include "core/scenes/find_interfaces.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/player_body.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/hits/player_death_collider.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/scene_helper_interface.h"

namespace talvorek {

namespace {

// The sign is tested before the cast, because a negative int turned into size_t becomes a huge
// number. In an empty list no index is valid.
template <typename T>
bool ValidIndex(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size();
}

}  // namespace

// Takes up a stored mission only when the level is in the settings table and IsContinue is set;
// otherwise no motor is started from here.
void SceneLogic::Start() {
  _levelsSettings.Load();
  if (!_levelsSettings.Levels.contains(LevelNameHystory) || !IsContinue) return;
  int stored = _levelsSettings.Levels.at(LevelNameHystory);
  // A checkpoint beyond the motors this scene has would complete the level on entry.
  if (stored < 0 || static_cast<size_t>(stored) >= Keys.size()) {
    ostov::Log::Warning("Checkpoint {} of {} is beyond its {} motors; starting from the first", stored,
                        LevelNameHystory, Keys.size());
    stored = 0;
  }
  // Only a listed checkpoint takes the mission up afresh: it places the player and begins a wave
  // of its own. A stage between two goes on with the wave the one before it began (its men are
  // set up by their number in that wave, and the player stands where that stage put him), so a
  // stored one goes back to the checkpoint before it, or to the start.
  if (stored > 0 && std::find(Fixed.begin(), Fixed.end(), stored) == Fixed.end()) {
    // With Fixed holding 0, 3 and 6 and a stored 5, the loop takes 3 and passes over 6, so back
    // ends at 3. The largest match wins, so the list need not be sorted.
    int back = 0;
    for (const int fixed : Fixed)
      if (fixed > back && fixed < stored) back = fixed;
    ostov::Log::Info("Stage {} of {} is no checkpoint; the mission goes on from stage {}", stored, LevelNameHystory,
                     back);
    stored = back;
  }
  _currentMotor = stored;
  // Resumed there, the motors before it, the first of which starts with the scene, are done, and
  // a retry replays it.
  if (stored > 0) SaveFixed(stored);
  // Forced because _currentMotor already equals stored, and an unforced call would return before
  // playing anything.
  StartMotor(stored, true);
}

// Keeps the first object with the tag in the caller's handle. While the handle is empty each call
// searches again, so an object that comes later is still found; null means there is none yet.
ostov::Object* SceneLogic::Tagged(ostov::Handle<ostov::Object>& cache, const char* tag) {
  if (!cache) {
    const auto found = GetWorld().FindWithTag(tag, true);
    if (!found.empty()) cache = found.front();
  }
  return cache.Get();
}

ostov::Object* SceneLogic::PlayerBody() {
  if (!_player) _player = FindPlayerBody(GetWorld());
  return _player.Get();
}

// Callers skip their order when this returns null. The warning is given once, as a scene without a
// rig would otherwise log it at every order.
ISceneHelper* SceneLogic::SceneHelper() {
  ostov::Object* sniper = Tagged(_sniper, "Sniper");
  ISceneHelper* helper = sniper != nullptr ? sniper->GetComponent<ISceneHelper>() : nullptr;
  if (helper == nullptr && !_toldNoRig) {
    ostov::Log::Warning("No player rig in the scene: the mission's orders to the player are skipped");
    _toldNoRig = true;
  }
  return helper;
}

// Null is accepted, so callers can pass an unset handle's pointer straight in. The timeline's
// whole object is switched off, which PlayDirector undoes before playing.
void SceneLogic::StopAndHide(ostov::Director* director) {
  if (director == nullptr) return;
  director->Stop();
  director->GetObject().SetActive(false);
}

// --- Motors ---

void SceneLogic::StartMotor(int n, bool force) {
  // A timeline still waiting for kills belongs to the stage being left; dropped here, it cannot be
  // started by a late kill.
  ChildNextMotor = nullptr;
  // Going back to the current checkpoint is a retry. With 12 shots counted on the level and 5 of
  // them since the checkpoint, the level's count returns to 7.
  if (n == _currentFixed) {
    // The shots of the failed attempt since the checkpoint go back into the budget.
    Level::ShotCountOnLevel -= Level::CurrentShotCount;
    // Zeroed so that a second call for the same checkpoint does not give the same shots back
    // twice.
    Level::CurrentShotCount = 0;
  } else if (std::find(Fixed.begin(), Fixed.end(), n) != Fixed.end()) {
    SaveFixed(n);
  }
  // The running motor is not started over unless forced, though the refund or the save above has
  // been done by now. Reseration gets past this by setting _currentMotor to -1 first.
  if (n == _currentMotor && !force) return;
  if (ValidIndex(Keys, _currentMotor)) StopAndHide(Keys[static_cast<size_t>(_currentMotor)].Get());
  // A negative number hides the current motor and starts none.
  if (n < 0) return;
  _currentMotor = n;
  if (static_cast<size_t>(n) < Keys.size()) {
    PlayDirector(Keys[static_cast<size_t>(n)].Get());
  } else if (FinalDirector) {
    // Read before the flag is set, so experience is earned only on the first entry into the final,
    // while its timeline and the record of the win are repeated on a later one.
    const bool won = !_isFinalStart;
    _isFinalStart = true;
    PlayDirector(FinalDirector.Get());
    FixedFinal(LevelName);
    if (won) GlobalVariables::EarnExperience(ExperienceRewards::MissionWon);
  }
}

void SceneLogic::PlayDirector(ostov::Director* director) {
  if (director == nullptr) return;
  // While the lock is on, only the failure and final timelines get through; SetPositionForPrefab
  // takes it off.
  if (_lockMotorWhenSetPosition && director != FailDirector.Get() && director != FinalDirector.Get()) return;
  ostov::Object& object = director->GetObject();
  // The object comes first, since StopAndHide leaves it inactive. Whether it plays is checked
  // after that, so a timeline already running is not started a second time.
  if (!object.ActiveInHierarchy()) object.SetActive(true);
  if (auto* own = object.GetComponent<ostov::Director>(); own != nullptr && !own->IsPlaying()) own->Play();
}

// Makes n the place a retry returns to, in memory and in the settings, then destroys the motors
// before it. With six motors and n = 3, motors 0, 1 and 2 go and 3 to 5 stay; an n past the list
// stops at its end.
void SceneLogic::SaveFixed(int n) {
  _currentFixed = n;
  SaveOnlySettingsFixed(LevelNameHystory, n);
  // Motors before a checkpoint can never run again in this scene.
  for (int i = 0; i < n && ValidIndex(Keys, i); ++i)
    if (ostov::Director* motor = Keys[static_cast<size_t>(i)].Get(); motor != nullptr)
      GetWorld().Destroy(motor->GetObject());
}

void SceneLogic::SaveOnlySettingsFixed(const std::string& levelNameHystory, int currentFixed) {
  // A name missing from the table is ignored and nothing is written, so this never adds a level.
  if (!_levelsSettings.Levels.contains(levelNameHystory)) return;
  _levelsSettings.Levels.at(levelNameHystory) = currentFixed;
  _levelsSettings.Save();
}

// The win is stored as 1 under the level's own name, while checkpoint numbers go under
// LevelNameHystory. The two names must differ, or Start would read the win as a stored motor 1.
void SceneLogic::FixedFinal(const std::string& levelName) {
  if (!_levelsSettings.Levels.contains(levelName)) return;
  _levelsSettings.Levels.at(levelName) = 1;
  _levelsSettings.Save();
  _levelsSettings.SaveLastHappend(levelName);
}

// --- Kills, death and restart ---

void SceneLogic::WaitEnemyDead(int deadCount) { _deadCount = _fullDeadCount = deadCount; }

// Here the last kill plays ChildNextMotor instead of the next motor. EnemyDead serves the count of
// WaitEnemyDead first, so this one does not move while that one is above zero.
void SceneLogic::WaitEnemyDeadForNextMotor(int deadCount) { _deadCountForNextMotor = _fullDeadCount = deadCount; }

// After WaitEnemyDead(2) the first kill only lowers the count to 1; the second brings it to 0,
// starts the next motor and plays the cue for a wave of two. A kill with neither count running
// changes nothing.
void SceneLogic::EnemyDead() {
  if (_deadCount >= 1) {
    if (--_deadCount == 0) {
      // Once the player is dead, the last kill still uses up the count but must not carry the
      // failed mission forward.
      if (!_isPlayerDead) {
        StartMotor(_currentMotor + 1, false);
        HandleFullDeadCount();
      }
      _fullDeadCount = 0;
    }
  } else if (_deadCountForNextMotor >= 1) {
    if (--_deadCountForNextMotor == 0 && ChildNextMotor) {
      // Started directly and not through PlayDirector, so the lock does not hold it back. The
      // handle is emptied afterwards, so the child runs once for each time it is set.
      ostov::Director* child = ChildNextMotor.Get();
      if (!child->GetObject().ActiveInHierarchy()) child->GetObject().SetActive(true);
      if (!child->IsPlaying()) child->Play();
      ChildNextMotor = nullptr;
      HandleFullDeadCount();
    }
  }
}

// The cue goes by the size of the finished wave, not by the men left. A size outside 1 to 3 gives
// null, which PlayDirector ignores; the size is then cleared so that it is not announced again.
void SceneLogic::HandleFullDeadCount() {
  ostov::Director* cue = _fullDeadCount == 3   ? AudioMinusThree.Get()
                         : _fullDeadCount == 2 ? AudioMinusTwo.Get()
                         : _fullDeadCount == 1 ? AudioMinusOne.Get()
                                               : nullptr;
  PlayDirector(cue);
  _fullDeadCount = 0;
}

void SceneLogic::DeadSignal() {
  // Rounds still strike the fallen player, and each tells of his death: the failure timeline
  // plays once an attempt, or its window would come back after the retry. A round fired before
  // the last man fell may strike him once the mission is won: the win stands.
  if (_isPlayerDead || _isFinalStart) return;
  // Set before the failure is started, so a further signal raised meanwhile turns back at the
  // check above.
  _isPlayerDead = true;
  if (IsFreeazeAfterDeadSignal)
    if (ISceneHelper* helper = SceneHelper()) helper->Freeze(false, false);
  _lockMotorWhenSetPosition = true;
  if (ValidIndex(Keys, _currentMotor)) StopAndHide(Keys[static_cast<size_t>(_currentMotor)].Get());
  PlayDirector(FailDirector.Get());
  // Besides putting the spawn point back to the first entry, this call takes off the lock set
  // above; without it PlayDirector would refuse the motors of the retry.
  SetPositionForPrefab(0);
}

void SceneLogic::OutOfAmmo() {
  if (_isFinalStart) return;
  ShowText("Патроны кончились");
  StartRoutine(DeadAfterOutOfAmmo());
}

// If the player is struck down during the wait, DeadSignal's own check drops this second signal.
ostov::Routine SceneLogic::DeadAfterOutOfAmmo() {
  co_await ostov::Seconds(2);
  // The last round may have won the mission while it flew.
  if (!_isFinalStart) DeadSignal();
}

// Clears the state of the failed attempt before the checkpoint's motor starts. With _isInit false
// its InitPosition call places the player again, and with _currentMotor at -1 StartMotor does not
// take the motor for one already running. As the number is _currentFixed, StartMotor also gives
// back the attempt's shots.
void SceneLogic::Reseration() {
  _isPlayerDead = false;
  _isInit = false;
  _currentMotor = -1;
  if (!GameSettings::FirstPersonSniperIsNotFreezeState)
    if (ISceneHelper* helper = SceneHelper()) helper->Reseration();
  StopAndHide(FailDirector.Get());
  StopAndHide(FinalDirector.Get());
  StartMotor(_currentFixed, false);
}

void SceneLogic::Exit() {
  if (ISceneHelper* helper = SceneHelper()) helper->GameExit();
}

// --- Start positions ---

void SceneLogic::InitPosition(int vec) { InitPositionBase(vec, false, true, false); }
// The flags say in turn whether to rotate the player, to clear the spawned prefabs and to place
// him even if he has been placed before.
void SceneLogic::InitPositionAndRotate(int vec) { InitPositionBase(vec, true, true, false); }
void SceneLogic::InitPositionAndRotateWithClearMissPrefabs(int vec) { InitPositionBase(vec, true, false, false); }
void SceneLogic::InitPositionAndRotateForce(int vec) { InitPositionBase(vec, true, true, true); }

// Moves the player and deals cartridges only while _isInit is false or when forced. A checkpoint
// reached in play thus leaves him where he stands and does just the steps after the block.
void SceneLogic::InitPositionBase(int vec, bool andRotate, bool isClearPrefab, bool force) {
  if (force || !_isInit) {
    SetPlayerAt(vec);
    // The turn follows the move because its direction is measured from the new position. It is
    // forced because _isInit may still be false here, and an unforced turn would then be refused.
    if (andRotate) RotatePositionBase(vec, true);
    if (_currentRifleEnum != WeaponState::CurrentRifleType) ChangeRifle(static_cast<int>(_currentRifleEnum));
    InitWeaponCartridge();
  }
  _isInit = true;
  if (_isEnableFromAimMode) FromAim();
  if (isClearPrefab) ClearPrefabs();
  // A new attempt is counted from here. Shots fired earlier stay spent, since a retry gives back
  // only this count.
  Level::CurrentShotCount = 0;
}

// Without a player or a valid index nothing moves and a warning is logged; the callers go on with
// their other steps.
void SceneLogic::SetPlayerAt(int vec) {
  ostov::Object* player = PlayerBody();
  if (player == nullptr) {
    ostov::Log::Warning("No player to place at start position {}", vec);
    return;
  }
  if (!ValidIndex(InitPositionDic, vec)) {
    ostov::Log::Warning("No start position {}", vec);
    return;
  }
  player->SetPosition(InitPositionDic[static_cast<size_t>(vec)]);
}

// Works whether or not the player has been placed, and leaves the cartridges, the spawned prefabs
// and the shot counts alone.
void SceneLogic::SetPosition(int vec) {
  SetPlayerAt(vec);
  FromAim();
}

void SceneLogic::RotatePosition(int direc) { RotatePositionBase(direc, false); }
void SceneLogic::RotatePositionForce(int direc) { RotatePositionBase(direc, true); }

void SceneLogic::RotatePositionBase(int direc, bool force) {
  // An unforced turn is refused until the player has been placed.
  if (!force && !_isInit) return;
  ostov::Object* player = PlayerBody();
  if (player == nullptr || !ValidIndex(RotatePositionDic, direc)) {
    ostov::Log::Warning("Cannot turn the player toward point {}", direc);
    return;
  }
  // The list holds points to look at, not angles. From (2, 0, 0) the point (2, 0, 10) gives (0, 0,
  // 10), which is passed on as the unit vector (0, 0, 1).
  const ostov::Vec3 d = RotatePositionDic[static_cast<size_t>(direc)] - player->Position();
  auto* look = player->GetComponentInChildren<SniperSimpleMoseRotator>(true);
  if (look == nullptr) return;
  // A point at the player's own position has no direction, and normalizing it would divide by
  // zero, so a zero vector is passed instead.
  look->Look(glm::length(d) > 1e-5F ? glm::normalize(d) : ostov::Vec3{0, 0, 0});
}

// --- The rifle and its cartridges ---

void SceneLogic::InitRifle(int vec) { _currentRifleEnum = static_cast<RiflesEnum>(vec); }

// The cartridges are dealt after the swap, so that they go to the new rifle. The choice is
// remembered even when there is no rig to carry it out.
void SceneLogic::ChangeRifle(int n) {
  if (ISceneHelper* helper = SceneHelper()) helper->ChangeRifle(n);
  _currentRifleEnum = static_cast<RiflesEnum>(n);
  InitWeaponCartridge();
}

// Adds the template of the rifle last chosen here to the caller's list, keeping what is already in
// it; a rifle with an empty path adds nothing.
void SceneLogic::TemplatesMadeInPlay(std::vector<std::string>& paths) const {
  const std::string path = FirstPersonSniper::HeldRifleFor(_currentRifleEnum).Path;
  if (!path.empty()) paths.push_back(path);
}

// A repeated order for the rifle already chosen would otherwise swap it and deal its cartridges
// again.
void SceneLogic::ChangeRifleOneTime(int n) {
  if (static_cast<RiflesEnum>(n) != _currentRifleEnum) ChangeRifle(n);
}

// What is left is the level's allowance less the shots counted: 20 allowed and 7 fired leave 13.
void SceneLogic::InitWeaponCartridge() {
  cartridges = Level::CartridgeOnLevel() - Level::ShotCountOnLevel;
  Distribute(cartridges);
  ShowCartridges(cartridges);
}

// Opens a new budget. The level's shot count goes to 0, so a later InitWeaponCartridge subtracts
// only the shots fired after this call.
void SceneLogic::DistributeCartridge(int count) {
  Level::SetCartridgeOnLevel(count);
  Level::ShotCountOnLevel = 0;
  cartridges = count;
  Distribute(count);
  ShowCartridges(count);
}

// The distributor is looked up by its interface on first use and then kept. While the scene has
// none, the call does nothing and the next one searches again.
void SceneLogic::Distribute(int count) {
  if (!distribCartr) {
    const auto found = FindInterfaces::Find<IDistributeCartridges>(GetWorld());
    if (found.empty()) return;
    distribCartr = found.front();
  }
  distribCartr->DistributeCartridgies(count, false);
}

void SceneLogic::ShowCartridges(int count) {
  ShowText(std::to_string(count) + " " + LocalizationManager::Instance().LocalizationCollection().String98());
}

void SceneLogic::ShowText(const std::string& text) {
  if (!showText) {
    const auto found = FindInterfaces::Find<IShowText>(GetWorld());
    if (found.empty()) return;
    showText = found.front();
  }
  showText->ShowText(text);
}

// --- The rig, the weather and the kit ---

void SceneLogic::FromAim() {
  if (ISceneHelper* helper = SceneHelper()) helper->SetFromAiming();
}

void SceneLogic::ChangeTimeHour(int n) {
  if (ISceneHelper* helper = SceneHelper()) helper->ChangeTimeHour(n);
}

void SceneLogic::ChangeWeather(int weather) {
  if (ISceneHelper* helper = SceneHelper()) helper->ChangeWeather(weather);
}

void SceneLogic::ChangeSpeedWindRandom() { ChangeSpeedWindRandom(ostov::Random::Shared()); }

// Draws x and z separately from -1 to 1 and leaves y as it was. The vector is not normalized, and
// it reaches the rig only with the next ChangeSpeedWind, so that call has to follow.
void SceneLogic::ChangeSpeedWindRandom(ostov::Random& random) {
  _windVector.x = random.Range(-1.0F, 1.0F);
  _windVector.z = random.Range(-1.0F, 1.0F);
}

void SceneLogic::ChangeSpeedWind(int speed) {
  if (ISceneHelper* helper = SceneHelper()) helper->ChangeSpeedWind(speed, _windVector);
}

void SceneLogic::SetGlushitel(bool enable) { WeaponState::IsGlushitel = enable; }
// The kind of sight is read when the rifle is put in the hands; a stage that turns the night sight
// on once the rifle is held puts the same rifle in the hands again, so that the sight, its switch
// and its picture are there. A rebuilt rifle comes empty: what is left of the budget is handed out
// again.
void SceneLogic::SetNightScope(bool enable) {
  // Compared before the assignment below, because setting the same value again must not rebuild
  // the rifle.
  const bool changed = WeaponState::IsNight != enable;
  WeaponState::IsNight = enable;
  if (!changed || !WeaponState::Rifle) return;
  ISceneHelper* helper = SceneHelper();
  if (helper == nullptr) return;
  // Kept to tell afterwards whether the rig really made another rifle; if it is the same one, its
  // cartridges are not dealt again.
  const auto held = WeaponState::Rifle;
  helper->ChangeRifle(static_cast<int>(WeaponState::CurrentRifleType));
  if (WeaponState::Rifle != held) InitWeaponCartridge();
}
void SceneLogic::SetThermoScope(bool enable) { WeaponState::IsThermo = enable; }

// Null covers both a missing trigger object and one without the hit box component, and the callers
// then leave their setting undone.
PlayerDeathCollider* SceneLogic::PlayerHitBox() {
  ostov::Object* trigger = Tagged(_playerTrigger, "PlayerTrigger");
  auto* box = trigger != nullptr ? trigger->GetComponent<PlayerDeathCollider>() : nullptr;
  if (box == nullptr) ostov::Log::Warning("No player hit box to tell the mission of a death");
  return box;
}

// Every checkpoint's motor asks for the signal again: the driver is told of a death once.
void SceneLogic::SetDeadSignal() {
  PlayerDeathCollider* box = PlayerHitBox();
  if (box == nullptr) return;
  auto& told = box->DeadSignalObj;
  if (std::none_of(told.begin(), told.end(), [this](const auto& o) { return o.Get() == &GetObject(); }))
    told.emplace_back(&GetObject());
}

void SceneLogic::SetSniperAutoLive(bool enable) {
  if (PlayerDeathCollider* box = PlayerHitBox()) box->IsAutoLiveAfterKill = enable;
}

void SceneLogic::DisableMarkerSet() {
  if (ISceneHelper* helper = SceneHelper()) helper->DisableMarkerSet();
}

void SceneLogic::DisableToogleGroupRifle() {
  // Each of the rig's two panels has its device toggles; the one put aside for the scene is
  // inactive and may be found first, so both are hidden.
  if (_toogleGroup.empty())
    for (ostov::Object* group : GetWorld().FindWithTag("ToogleGroupRifle", true)) _toogleGroup.emplace_back(group);
  for (const ostov::Handle<ostov::Object>& group : _toogleGroup)
    if (ostov::Object* object = group.Get()) object->SetActive(false);
}

// --- Spawning ---

void SceneLogic::SetPositionForPrefab(int position) {
  _lockMotorWhenSetPosition = false;
  // An index missing from one of the lists leaves that value as it was, so the position can change
  // while the rotation stays.
  if (ValidIndex(PrefabPositions, position)) _prefabPosition = PrefabPositions[static_cast<size_t>(position)];
  if (ValidIndex(PrefabRotations, position)) _prafabRotaion = PrefabRotations[static_cast<size_t>(position)];
}

void SceneLogic::CreatePrefab(const std::string& path) {
  ostov::Content* content = ostov::Content::For(GetWorld());
  if (content == nullptr) return;
  // A template that fails to load becomes a warning and does not break off the caller. Nothing is
  // added to Prefabs then, so CreatePrefabIfFewer still sees the place as free.
  try {
    Prefabs.emplace_back(&content->Instantiate(*content->LoadTemplate(path), _prefabPosition, _prafabRotaion));
  } catch (const std::exception& e) {
    ostov::Log::Warning("Cannot spawn {}: {}", path, e.what());
  }
}

// Keeps a replayed timeline from doubling its men: with a count of 2, one entry in the list lets
// another be made and two do not. The dead still count, as their entries stay until ClearPrefabs.
void SceneLogic::CreatePrefabIfFewer(size_t count, const std::string& path) {
  if (Prefabs.size() < count) CreatePrefab(path);
}

void SceneLogic::ClearPrefabs() {
  // The dead lie a while longer, but one still alive would go on firing at the player in that
  // while, at a retry into the very spot where he fell: he leaves the fight at once.
  for (const ostov::Handle<ostov::Object>& o : Prefabs)
    if (ostov::Object* object = o.Get())
      if (const auto* soldier = object->GetComponent<IEnemySoldier>(); soldier != nullptr && !soldier->StopAnimation())
        object->SetActive(false);
  // The routine takes the list over for the wait, and the member is left empty. Men spawned in the
  // meantime are therefore counted from zero and are not destroyed with the old ones.
  StartRoutine(DestroyLater(std::move(Prefabs)));
  Prefabs.clear();
}

// The list is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait. Each handle is checked again then, as its object may
// already be gone.
ostov::Routine SceneLogic::DestroyLater(std::vector<ostov::Handle<ostov::Object>> objects) {
  co_await ostov::Seconds(3);
  for (auto& o : objects)
    if (ostov::Object* object = o.Get()) GetWorld().Destroy(*object);
}

// Makes the shots fired so far final: they stay in the level's count, and a retry no longer gives
// them back.
void SceneLogic::ClearShotCount() { Level::CurrentShotCount = 0; }

// Content finds fields and methods by these strings, so even an oddly spelled one must stay as it
// is unless the content changes with it.
OSTOV_DESCRIBE(SceneLogic) {
  type.Field("LevelName", &SceneLogic::LevelName)
      .Field("LevelNameHystory", &SceneLogic::LevelNameHystory)
      .Field("Keys", &SceneLogic::Keys)
      .Field("PrefabPositions", &SceneLogic::PrefabPositions)
      .Field("PrefabRotations", &SceneLogic::PrefabRotations)
      .Field("AudioMinusOne", &SceneLogic::AudioMinusOne)
      .Field("AudioMinusTwo", &SceneLogic::AudioMinusTwo)
      .Field("AudioMinusThree", &SceneLogic::AudioMinusThree)
      .Field("Prefabs", &SceneLogic::Prefabs)
      .Field("FailDirector", &SceneLogic::FailDirector)
      .Field("FinalDirector", &SceneLogic::FinalDirector)
      .Field("Fixed", &SceneLogic::Fixed)
      .Field("IsContinue", &SceneLogic::IsContinue)
      .Field("InitPositionDic", &SceneLogic::InitPositionDic)
      .Field("RotatePositionDic", &SceneLogic::RotatePositionDic)
      .Field("ChildNextMotor", &SceneLogic::ChildNextMotor)
      .Field("IsFreeazeAfterDeadSignal", &SceneLogic::IsFreeazeAfterDeadSignal);
  // ChangeSpeedWindRandom has two overloads, and the cast in its entry picks the one without a
  // parameter.
  type.Method("EnemyDead", &SceneLogic::EnemyDead)
      .Method("OutOfAmmo", &SceneLogic::OutOfAmmo)
      .Method("DeadSignal", &SceneLogic::DeadSignal)
      .Method("StartMotor", static_cast<void (SceneLogic::*)(int, bool)>(&SceneLogic::StartMotor))
      .Method("WaitEnemyDead", &SceneLogic::WaitEnemyDead)
      .Method("WaitEnemyDeadForNextMotor", &SceneLogic::WaitEnemyDeadForNextMotor)
      .Method("Reseration", &SceneLogic::Reseration)
      .Method("Exit", &SceneLogic::Exit)
      .Method("FixedFinal", &SceneLogic::FixedFinal)
      .Method("SaveOnlySettingsFixed", &SceneLogic::SaveOnlySettingsFixed)
      .Method("InitPosition", &SceneLogic::InitPosition)
      .Method("InitPositionAndRotate", &SceneLogic::InitPositionAndRotate)
      .Method("InitPositionAndRotateWithClearMissPrefabs", &SceneLogic::InitPositionAndRotateWithClearMissPrefabs)
      .Method("InitPositionAndRotateForce", &SceneLogic::InitPositionAndRotateForce)
      .Method("SetPosition", &SceneLogic::SetPosition)
      .Method("RotatePosition", &SceneLogic::RotatePosition)
      .Method("RotatePositionForce", &SceneLogic::RotatePositionForce)
      .Method("RotatePositionBase", &SceneLogic::RotatePositionBase)
      .Method("SetInit", &SceneLogic::SetInit)
      .Method("InitRifle", &SceneLogic::InitRifle)
      .Method("ChangeRifle", &SceneLogic::ChangeRifle)
      .Method("ChangeRifleOneTime", &SceneLogic::ChangeRifleOneTime)
      .Method("DistributeCartridge", &SceneLogic::DistributeCartridge)
      .Method("FromAim", &SceneLogic::FromAim)
      .Method("DisbleFromAimMode", &SceneLogic::DisbleFromAimMode)
      .Method("ChangeTimeHour", &SceneLogic::ChangeTimeHour)
      .Method("ChangeWeather", &SceneLogic::ChangeWeather)
      .Method("ChangeSpeedWindVectorX", &SceneLogic::ChangeSpeedWindVectorX)
      .Method("ChangeSpeedWindVectorZ", &SceneLogic::ChangeSpeedWindVectorZ)
      .Method("ChangeSpeedWindRandom", static_cast<void (SceneLogic::*)()>(&SceneLogic::ChangeSpeedWindRandom))
      .Method("ChangeSpeedWind", &SceneLogic::ChangeSpeedWind)
      .Method("SetGlushitel", &SceneLogic::SetGlushitel)
      .Method("SetNightScope", &SceneLogic::SetNightScope)
      .Method("SetThermoScope", &SceneLogic::SetThermoScope)
      .Method("SetWeaponIsNigth", &SceneLogic::SetWeaponIsNigth)
      .Method("SetThermoVision", &SceneLogic::SetThermoVision)
      .Method("SetDeadSignal", &SceneLogic::SetDeadSignal)
      .Method("SetSniperAutoLive", &SceneLogic::SetSniperAutoLive)
      .Method("DisableMarkerSet", &SceneLogic::DisableMarkerSet)
      .Method("DisableToogleGroupRifle", &SceneLogic::DisableToogleGroupRifle)
      .Method("SetPositionForPrefab", &SceneLogic::SetPositionForPrefab)
      .Maker("CreatePrefab", &SceneLogic::CreatePrefab)
      .Maker("CreateFirstPrefabIfMiss", &SceneLogic::CreateFirstPrefabIfMiss)
      .Maker("CreateSecondPrefabIfMiss", &SceneLogic::CreateSecondPrefabIfMiss)
      .Maker("CreateThirdPrefabIfMiss", &SceneLogic::CreateThirdPrefabIfMiss)
      .Maker("CreateForhPrefabIfMiss", &SceneLogic::CreateForhPrefabIfMiss)
      .Maker("CreateFifthPrefabIfMiss", &SceneLogic::CreateFifthPrefabIfMiss)
      .Method("ClearPrefabs", &SceneLogic::ClearPrefabs)
      .Method("ClearShotCount", &SceneLogic::ClearShotCount);
}

}  // namespace talvorek
