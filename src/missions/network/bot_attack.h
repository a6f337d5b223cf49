#pragma once
// The attacking soldiers of a battle map: each bot gets a character of its own (how far it
// notices the player, how widely it misses, whether it defends and lies down, how long it
// pauses) and a destination: the player, a fixed point of its side, or the flags. The component
// hears of their deaths, takes away the dead and the fallen, and times the next wave and the
// moment the bots are shown. Whatever brings bots in configures each with SetSettengSoldier and
// adds it to Prefabs.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "missions/mission_interfaces.h"

namespace talvorek {

class BotAttack : public ostov::Component, public IEnemyDead {
 public:
  OSTOV_COMPONENT(BotAttack)

  float yControlPosition = 0;                         // m; a bot below it has fallen through the ground
  std::vector<ostov::Vec3> InitPositions;             // spawn points, world metres
  float InitRadius = 0;                               // m
  std::vector<ostov::Handle<ostov::Object>> Prefabs;  // the bots
  std::string PrefabSource = "Prefabs\\Soldiers\\Soldier";
  bool IsAllowProne = true;  // defenders may lie down after their run
  bool IsYControlAndDestryAfterCollistion = true;
  std::vector<ostov::Vec3> FixedTargetPosition1;  // destinations of side 1 (any side but 2)
  std::vector<ostov::Vec3> FixedTargetPosition2;  // of side 2
  bool IsFixedTargetPositionUse = false;          // go to a fixed destination, not the player
  int _fractionNumber = 0;
  bool _isHaveBolFlagCapture = false;
  ostov::Handle<ostov::Object> target;  // the player
  std::optional<std::vector<ostov::Vec3>> _flagPositions;
  int CountRandomPrefab = 3;  // bots a wave
  float _delayCreate = 0;     // s to the next wave
  float _delayVisible = 0;    // s to showing the bots
  float _delayYControl = 30;  // s, the fallen-bot check's countdown

  void SetSettengSoldier(ostov::Object* soldier, bool isFlagCapureBot);
  ostov::Object* GetTarget();
  void EnemyDead() override;
  void ClearPrefabs();
  void InitDelayForCreateSoldier();
  void InitDelayForVisibleSoldier() { _delayVisible = 3; }
  void InitFractionNumber(int fractionNumber) { _fractionNumber = fractionNumber; }
  void InitBotFlagCapture(const std::vector<ostov::Vec3>& pos);
  void DisableRenders(bool enabled);
  static void DisableRender(ostov::Object& tr, bool enabled);
  ostov::Routine SpawnCreatePrefabs();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  ostov::Routine DestroyLater(ostov::Handle<ostov::Object> bot, float delay);
  void TimeNextWave();
  static bool Alive(const ostov::Object* bot);
};

}  // namespace talvorek
