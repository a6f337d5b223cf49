/*
 * Writes kills, speeds and resets into one static record, so a kill registered anywhere is read
 * everywhere until Clear runs, with no instance to create or pass around.
 */
#include "missions/level.h"

namespace talvorek {

void Level::SetCartridgeOnLevel(int cartridges) {
  _cartridgeOnLevel = cartridges;
  ShotCountOnLevel = 0;
  CurrentShotCount = 0;
}

void Level::SetDead(int id, const std::string& name, std::optional<float> range, std::optional<int> points) {
  auto& entry = TargetsInfo[id];
  // The map lookup creates a null pointer for a new id. Later kills reuse the entry, and
  // KilledSoldier shares it. An absent range or points keeps the earlier value.
  if (!entry) entry = std::make_shared<TargetInfo>();
  entry->IsDead = true;
  if (range) entry->Range = *range;
  entry->Name = name;
  if (points) entry->Points = *points;
  IsOneSoldierIsDead = true;
  KilledSoldier = {id, entry};
}

void Level::SetSpeed(int id, float speed) { TargetsOtherInfo[id].Speed = speed; }

void Level::Clear() {
  IsNetworkWasLoaded = false;
  LevelTime = std::chrono::milliseconds(0);
  AlternateFailedLevelResult.clear();
  LevelName.clear();
  IsLevelTimeExpired = false;
  IsSniperKilled = false;
  IsEnemySniperKilled = false;
  IsBigShot = false;
  IsSilencerShot = false;
  IsHappyEndOnlyOneKill = false;
  IsExitFromBattle = false;
  ShotCount = 0;
  Points = 0;
  TargetsInfo.clear();
  TargetsOtherInfo.clear();
  SetCartridgeOnLevel(0);
  IsOneSoldierIsDead = false;
  IsShowInfoText = false;
  KilledSoldier = {};
}

}  // namespace talvorek
