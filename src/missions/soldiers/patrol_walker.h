#pragma once
// The older patrolling rifleman: he walks back and forth along a chain of points and, engaged,
// kneels and fires where he stands, runs to a firing point first, or panics and runs off to a
// point where he disappears. Rounds, detection and death are those of every older rifleman.

#include <vector>

#include "missions/soldiers/legacy_figure.h"

namespace talvorek {

class WalkSoldierAnimation : public LegacyFigure {
 public:
  OSTOV_COMPONENT(WalkSoldierAnimation)
  WalkSoldierAnimation() {
    _walkDetectFire = 300;
    _croachDetectFire = 200;
  }

  float meshMoveSpeed = 1;                               // m/s walking
  ostov::Vec3 PanicPoint{0.0F};                          // where a panicking soldier runs to
  bool IsAllowPanic = false;                             // engaging makes him panic instead
  bool IsForv = true;                                    // walking toward the end of the chain
  std::vector<ostov::Handle<ostov::Object>> WalkPoints;  // the patrol chain
  bool IsRunToShot = false;                              // engaging makes him run to ShotPoint first
  ostov::Vec3 ShotPoint{0.0F};                           // the firing point

  float fireRate = 10;  // rounds a second in a burst

  bool Fire() const { return _fire; }
  void SetFire(bool value);
  virtual bool Aim() const { return _aim; }
  virtual void SetAim(bool value);
  void SendFire(bool isFire);
  void StopAnimator(const HitInfo& hit) override { Die(hit); }
  void StartShot();
  void UpdateDirection();
  void UpdateMoveDirection();
  void UpdateRunToShotDirection();
  bool IsPanic() const { return _isPanic; }
  int CurrentRounds() const { return _cycle.Rounds; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Walk(float dt);
  void Run(const ostov::Vec3& direction, float dt);
  void Gone();
  void FireInPlace(float dt);
  void PlayWalk();

  bool _fire = false;
  bool _aim = false;
  bool _isOneAim = false;
  bool _isPanic = false;
  bool _isRunToShotPoint = false;
  BurstCycle _cycle;
  float _moveUpdateDelay = 0.4F;  // s to the next direction update
  ostov::Vec3 _movedir{0.0F};
  ostov::Handle<ostov::Object> _curretWalkPoint;
};

}  // namespace talvorek
