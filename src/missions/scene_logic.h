#pragma once
// The mission driver of a shooting scene. A mission is a chain of timelines ("motors"), each
// played by one director. The driver starts the next motor once the kills the current one waits
// for have happened, stores checkpoint motors in the progress record, plays the failure timeline
// when the player dies or runs out of cartridges and the final one, which completes the level,
// after the last motor. Timelines, level managers, dying enemies and the player's hit box drive
// it from outside; it has no frame logic of its own.

#include <string>
#include <vector>

#include "ballistics/rifles/rifle_kinds.h"
#include "core/prefs/progress_records.h"
#include "engine/animation/director.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "missions/mission_interfaces.h"
#include "player/mission_services.h"

namespace ostov {
class Random;
}

namespace talvorek {

class ISceneHelper;
class PlayerDeathCollider;

class SceneLogic : public ostov::Component, public ILevelInfo, public IEnemyDead {
 public:
  OSTOV_COMPONENT(SceneLogic)
  // The level's rifle, which the player is handed at the first position.
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override;

  std::string LevelName;                             // progress key of this level; set to 1 when the final motor starts
  std::string LevelNameHystory;                      // progress key of its checkpoint (the "_History" twin)
  std::vector<ostov::Handle<ostov::Director>> Keys;  // the motors, in playing order
  std::vector<ostov::Vec3> PrefabPositions;          // spawn positions by index
  std::vector<ostov::Quat> PrefabRotations;          // spawn rotations by index
  ostov::Handle<ostov::Director> AudioMinusOne;      // cues when a wait for 1, 2 or 3 kills completes
  ostov::Handle<ostov::Director> AudioMinusTwo;
  ostov::Handle<ostov::Director> AudioMinusThree;
  std::vector<ostov::Handle<ostov::Object>> Prefabs;  // spawned objects, in spawn order
  ostov::Handle<ostov::Director> FailDirector;
  ostov::Handle<ostov::Director> FinalDirector;
  std::vector<int> Fixed;                      // indices of the checkpoint motors
  bool IsContinue = false;                     // resume from the stored checkpoint at scene start
  std::vector<ostov::Vec3> InitPositionDic;    // player start positions by index
  std::vector<ostov::Vec3> RotatePositionDic;  // points the player is turned to face, by index
  int cartridges = 0;                          // cartridges last handed out
  ostov::Handle<IDistributeCartridges> distribCartr;
  ostov::Handle<ostov::Director> ChildNextMotor;  // played when the second kill wait completes
  bool IsFreeazeAfterDeadSignal = false;          // freeze the player when the death signal arrives
  ostov::Handle<IShowText> showText;

  // What the weapon, the enemies and the hit box tell.
  void OutOfAmmo() override;
  void EnemyDead() override;
  void DeadSignal();
  bool IsLevelsEnemyDeads() const { return _deadCount <= 0; }
  int CurrentMotor() const { return _currentMotor; }
  int CurrentLiving() const { return _deadCount; }

  // Called by timelines by name and by the level managers.
  void StartMotor(int n, bool force = false);
  void WaitEnemyDead(int deadCount);
  void WaitEnemyDeadForNextMotor(int deadCount);
  void Reseration();
  void Exit();
  void FixedFinal(const std::string& levelName);
  void SaveOnlySettingsFixed(const std::string& levelNameHystory, int currentFixed);
  void InitPosition(int vec);
  void InitPositionAndRotate(int vec);
  void InitPositionAndRotateWithClearMissPrefabs(int vec);
  void InitPositionAndRotateForce(int vec);
  void SetPosition(int vec);
  void RotatePosition(int direc);
  void RotatePositionForce(int direc);
  void RotatePositionBase(int direc, bool force);
  void SetInit() { _isInit = true; }
  void InitRifle(int vec);
  void ChangeRifle(int n);
  void ChangeRifleOneTime(int n);
  void DistributeCartridge(int count);
  void FromAim();
  void DisbleFromAimMode() { _isEnableFromAimMode = false; }
  void ChangeTimeHour(int n);
  void ChangeWeather(int weather);
  void ChangeSpeedWindVectorX(int x) { _windVector.x = static_cast<float>(x); }
  void ChangeSpeedWindVectorZ(int z) { _windVector.z = static_cast<float>(z); }
  void ChangeSpeedWindRandom();
  // The same from a source the caller keeps, so that its draws follow that source alone.
  void ChangeSpeedWindRandom(ostov::Random& random);
  void ChangeSpeedWind(int speed);
  void SetGlushitel(bool enable);
  void SetNightScope(bool enable);
  void SetThermoScope(bool enable);
  void SetWeaponIsNigth() { SetNightScope(true); }
  void SetThermoVision() {}
  void SetDeadSignal();
  void SetSniperAutoLive(bool enable);
  void DisableMarkerSet();
  virtual void DisableToogleGroupRifle();
  void SetPositionForPrefab(int position);
  void CreatePrefab(const std::string& path);
  void CreateFirstPrefabIfMiss(const std::string& path) { CreatePrefabIfFewer(1, path); }
  void CreateSecondPrefabIfMiss(const std::string& path) { CreatePrefabIfFewer(2, path); }
  void CreateThirdPrefabIfMiss(const std::string& path) { CreatePrefabIfFewer(3, path); }
  void CreateForhPrefabIfMiss(const std::string& path) { CreatePrefabIfFewer(4, path); }
  void CreateFifthPrefabIfMiss(const std::string& path) { CreatePrefabIfFewer(5, path); }
  void ClearPrefabs();
  void ClearShotCount();

  // The progress record as loaded at scene start.
  const LevelsPrefs& LevelsSettings() const { return _levelsSettings; }

  ostov::Handle<ostov::Object> _playerTrigger;             // the player's hit box ("PlayerTrigger")
  std::vector<ostov::Handle<ostov::Object>> _toogleGroup;  // the device toggle groups ("ToogleGroupRifle")
  int _currentMotor = 0;  // running motor; -1 during a restart; >= Keys once the final one runs
  int _currentFixed = 0;  // last checkpoint motor reached
  LevelsPrefs _levelsSettings;
  bool _isInit = false;  // a start position was applied since the last restart
  RiflesEnum _currentRifleEnum = RiflesEnum::VSK94;
  bool _isEnableFromAimMode = true;      // leave the scope view whenever a start position is applied
  ostov::Handle<ostov::Object> _sniper;  // the player rig ("Sniper")
  ostov::Handle<ostov::Object> _player;  // the player body ("Player")
  ostov::Vec3 _windVector{0, 0, 0};      // wind direction for ChangeSpeedWind
  bool _isPlayerDead = false;
  int _deadCount = 0;              // kills awaited before the next motor
  int _deadCountForNextMotor = 0;  // kills awaited before ChildNextMotor plays
  ostov::Vec3 _prefabPosition{0, 0, 0};
  ostov::Quat _prafabRotaion{1, 0, 0, 0};
  bool _isFinalStart = false;
  bool _lockMotorWhenSetPosition = false;  // ordinary motors and cues are held back
  int _fullDeadCount = 0;                  // size of the running kill wait, for the cue
  bool _toldNoRig = false;                 // the missing rig was logged once

 protected:
  void Start() override;

 private:
  void PlayDirector(ostov::Director* director);
  void SaveFixed(int n);
  void HandleFullDeadCount();
  void InitPositionBase(int vec, bool andRotate, bool isClearPrefab, bool force);
  void SetPlayerAt(int vec);
  void InitWeaponCartridge();
  void Distribute(int count);
  void ShowCartridges(int count);
  void ShowText(const std::string& text);
  void CreatePrefabIfFewer(size_t count, const std::string& path);
  static void StopAndHide(ostov::Director* director);
  ostov::Object* Tagged(ostov::Handle<ostov::Object>& cache, const char* tag);
  ISceneHelper* SceneHelper();
  ostov::Object* PlayerBody();
  PlayerDeathCollider* PlayerHitBox();
  ostov::Routine DeadAfterOutOfAmmo();
  ostov::Routine DestroyLater(std::vector<ostov::Handle<ostov::Object>> objects);
};

}  // namespace talvorek
