#pragma once
// The shooting provider: the one object the live rifle tells of every shot, and that hears of
// hits, kills, the player's death and revival. Campaign missions use the single-player one;
// the practice range and the matches install their own controllers to score the shots.

#include "engine/base/math.h"

namespace talvorek {

struct HitInfo;  // the hit record of the bullet flight

class IGetShooting {
 public:
  virtual ~IGetShooting() = default;
  // The player leaves the match.
  virtual void Exit() = 0;
  // A cartridge was fired: where the bullet starts and its unit direction, world space.
  virtual void Shot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection) = 0;
  // A remote shooter's bullet hit the player.
  virtual void HitConfirmationFromKilled(const HitInfo& hit) = 0;
  // The player's bullet hit a remote avatar.
  virtual void HitConfirmationFromKiller(const HitInfo& hit) = 0;
  // The player's bullet killed an enemy soldier.
  virtual void BotKill(const HitInfo& hit) = 0;
  virtual void Dead() = 0;
  virtual void Live() = 0;
};

}  // namespace talvorek
