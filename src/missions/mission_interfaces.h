#pragma once
// How enemies and the shot-count triggers reach the mission driver and the level managers. What
// the player rig calls on a mission lives with the rig (player/mission_services.h).

namespace talvorek {

// Told by a dying enemy, once per death, on each listener of its listener list.
class IEnemyDead {
 public:
  virtual ~IEnemyDead() = default;
  virtual void EnemyDead() = 0;
};

// Told by the shot-count fail trigger when the player fired more than the mission allows.
class IShotFailAction {
 public:
  virtual ~IShotFailAction() = default;
  virtual void ShotFailAction() = 0;
};

// What the mission scripts ask of an enemy soldier's body, whichever behaviour drives it.
class IEnemySoldier {
 public:
  virtual ~IEnemySoldier() = default;
  // True once the soldier is dead and stopped.
  virtual bool StopAnimation() const = 0;
};

}  // namespace talvorek
