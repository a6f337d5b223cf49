#pragma once
// The older riflemen who run: along a route back and forth, to its end and back to its start after
// a pause, or straight to a final place while firing from the hip. A player who comes within the
// range of his stance stops them to fire, standing or kneeling. The sniper among them runs upright
// and lies down in turn, every 10 to 14 s, and fires lying. One body; the sniper differs by data.

#include <vector>

#include "missions/soldiers/legacy_figure.h"

namespace talvorek {

class RunningShooter : public LegacyFigure {
 public:
  OSTOV_COMPONENT(RunningShooter)

  enum class RunType : int { HereAndThere = 0, StopAndRerunAfterPause = 1, RunAndFireToTarget = 2 };

  std::vector<ostov::Vec3> RunPoints;  // the route, world
  ostov::Vec3 ShotPoint{0.0F};         // rounds go here with IsDirectionToFictionTarget
  float meshMoveSpeed = 1;             // m/s running
  RunType RunMode = RunType::HereAndThere;
  bool IsForv = true;                       // toward the end of the route
  ostov::Vec3 FinalRunPosition{0.0F};       // where a run to fire ends
  float RunPause = 0;                       // s of pause at the route's end
  bool StopRun = false;                     // he has stopped running to fire
  bool IsWalkNoRun = false;                 // walks instead of running
  bool IsStandingShot = false;              // fires standing, not kneeling, once stopped
  bool IsShotToPlayerPosition = false;      // faces the player, not the final place, when he is near
  float MoveUpdateMagnitude = 2;            // m at which a route point counts as reached
  bool IsDirectionToFictionTarget = false;  // rounds go to ShotPoint; he faces the final place

  float fireRate = 10;  // rounds a second in a burst

  bool Fire() const { return _fire; }
  void SetFire(bool value);
  bool IsHide() const { return _isHide; }
  void SetIsHide(bool value);
  void ToRun();
  void StopAnimator(const HitInfo& hit) override { Die(hit); }
  void StartShot();
  void UpdateDirection();
  void UpdateMoveDirection();
  bool IsStanding() const { return _isStand; }

 protected:
  explicit RunningShooter(bool sniper) : _isSniper(sniper) {
    _walkDetectFire = 300;
    _croachDetectFire = 200;
  }
  void Start() override;
  void Update() override;
  // The route a subclass brings, if any, before the soldier takes his first point.
  virtual void TakeRoute() {}

  bool _isSniper = false;
  ostov::Vec3 _curretRunPoint{0.0F};

 private:
  void RunStep(float dt);
  void PlayRun();
  void Engaged(float dt);
  void AfterHold();
  void EndOfBurst();
  void Lie(bool lying);

  bool _fire = false;
  bool _isHide = false;
  bool _isReload = false;
  bool _isFinishRun = false;
  float _currentRunPause = 0;
  float _moveUpdateDelay = 0;
  ostov::Vec3 _movedir{0.0F};
  BurstCycle _cycle;
  bool _isStand = true;              // the sniper is upright, else lying
  bool _isTranslationCommit = true;  // the sniper may move
  float _standLayDelay = 0;          // s to the sniper's next change of stance
};

class RunAnimationScript : public RunningShooter {
 public:
  OSTOV_COMPONENT(RunAnimationScript)
  RunAnimationScript() : RunningShooter(false) {}

  ostov::Handle<ostov::Object> Road;  // its children are the route

 protected:
  void TakeRoute() override;
};

class SniperRunScript : public RunningShooter {
 public:
  OSTOV_COMPONENT(SniperRunScript)
  SniperRunScript() : RunningShooter(true) {}
};

}  // namespace talvorek
