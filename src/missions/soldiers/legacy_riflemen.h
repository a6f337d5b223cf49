#pragma once
// The stationary riflemen of the older campaign scenes, all one firing cycle that differs by its
// numbers and poses: the plain rifleman, who waits in an idle or aiming pose and fires bursts from
// a 30-round magazine once engaged; soldiers already in a firefight, shooting at a set point until
// the player's shot turns them on him; soldiers waiting at one of several posts for the player to
// come near a watched spot; and snipers with slow single shots.

#include <string>
#include <vector>

#include "missions/soldiers/legacy_figure.h"

namespace talvorek {

class SoldierShotAnimation : public LegacyFigure {
 public:
  OSTOV_COMPONENT(SoldierShotAnimation)

  float fireRate = 10;  // rounds a second in a burst

  bool IsAutoDestroyAfterKill() const { return _isAutoDestroyAfterKill; }
  void SetIsAutoDestroyAfterKill(bool value) { _isAutoDestroyAfterKill = value; }
  bool IsHideReload() const { return _isHideReload; }
  void SetIsHideReload(bool value) { _isHideReload = value; }

  virtual bool IsDefenderShot() const { return _isDefenderShot; }
  virtual void SetIsDefenderShot(bool value) { _isDefenderShot = value; }
  virtual bool Fire() const { return _fire; }
  virtual void SetFire(bool value);
  virtual void UpdateDirection();
  virtual bool Aim() const { return _aim; }
  virtual void SetAim(bool value);
  virtual void SendFire(bool isFire);
  virtual void StartShot();

  int CurrentRounds() const { return _cycle.Rounds; }
  int ShootShotRounds() const { return _cycle.Burst; }

  // A layer weight 0..1 moved one frame toward full or none over `fadeTime` seconds.
  float CrossFadeUp(float weight, float fadeTime) const;
  float CrossFadeDown(float weight, float fadeTime) const;
  // Lays the named clip over his poses as an additive layer at full weight, held at its first
  // frame: what it moves from there, the code chooses by setting its time.
  void SetupAdditiveAiming(const std::string& clip);

 protected:
  void Start() override { SceneStart(); }
  void Update() override {
    FrameStep();
    LayAim();
  }
  virtual void SceneStart();
  virtual void FrameStep();

  // The parts of the firing cycle that the variants change.
  virtual float ReloadSeconds() const { return 1.5F; }
  virtual bool ReloadWithClip() const { return true; }
  virtual int RoundsAfterReload() const { return 30; }
  virtual ostov::Vec3 RoundTarget() const { return CameraPosition(); }
  virtual void EndOfBurst();
  virtual void AfterHold();

  // The engaged branch of the frame: reload, hold, pause, burst.
  void FiringCycle(float dt);
  // The player within the range of his stance engages the soldier.
  void DetectByDistance();
  // Removes the dead soldier 10 s after his death, when he is to be removed; true when gone.
  bool RemoveWhenDue(float dt);
  // A burst of `rounds` rounds with its clip, facing the target.
  void BeginBurst(const std::string& clip, int rounds);

  bool _isAutoDestroyAfterKill = false;  // removed 10 s after death (by the variants that remove)
  bool _isHideReload = false;            // reloads without the reload clip (by the variants that say so)
  bool _fire = false;
  bool _aim = false;
  bool _isDefenderShot = false;
  BurstCycle _cycle;
  float _aimDelay = 0;
  bool _isOneAim = false;
  bool _isOneFire = false;

 private:
  // In an aiming or firing pose he bends at the waist to point the rifle at what he fires at,
  // above or below him; in any other pose, or stopped, he straightens up.
  void LayAim();
  enum class AimLayer { Unset, Laid, Missing };
  AimLayer _aimLayer = AimLayer::Unset;
  float _aimWeight = 0;  // 0..1
};

// Already in a firefight: shoots at a set point from the start, turns on the player when the
// scene says his shot was heard, and may go back to the first point after a while.
class ShotingStandingScript : public SoldierShotAnimation {
 public:
  OSTOV_COMPONENT(ShotingStandingScript)

  ostov::Vec3 CurrentShotTarget{0.0F};     // what he shoots at
  float ReturnFireToBeginTargetDelay = 0;  // s before he goes back to the first target
  bool IsSingleShot = false;               // fast bursts (drawn at start)
  bool IsReturnFireToBeginTarget = false;  // goes back to the first target (drawn at start)

  void UpdateDirection() override;
  void StartShot() override;
  virtual void UpdateShotTargetAfterSniperBoom();

 protected:
  void SceneStart() override;
  void FrameStep() override;
  float ReloadSeconds() const override { return 4.5F; }
  bool ReloadWithClip() const override { return !_isHideReload; }
  ostov::Vec3 RoundTarget() const override { return CurrentShotTarget; }
  void EndOfBurst() override;
  void AfterHold() override;
  // The engaged cycle and the way back to the first target, without the removal.
  void FightStep(float dt);

  std::string _aimAnimationName = "StandingAim";
  float _returnFireToBegin = 0;
  ostov::Vec3 _biginingShotTarget{0.0F};
};

// The same, kneeling.
class ShotingCroachSoldier : public ShotingStandingScript {
 public:
  OSTOV_COMPONENT(ShotingCroachSoldier)
  ShotingCroachSoldier() { _aimAnimationName = "CrouchAim"; }
  void StartShot() override;
};

// Kneels at one of several posts and opens fire when the player comes near a watched spot (or,
// watching, within his stance's range); each burst goes where the camera was when it began.
class WaitingCroachSoldier : public ShotingCroachSoldier {
 public:
  OSTOV_COMPONENT(WaitingCroachSoldier)

  std::vector<ostov::Vec3> RandomCroachEnemyPositions;  // candidate posts, under his parent
  std::vector<ostov::Vec3> DetectPositions;             // watched spots, world
  float RangeDetect = 6;                                // m round a watched spot

  void UpdateDirection() override;
  void SendFire(bool isFire) override;
  void StartDirection();
  void SetRandomCroachSoldierPosition();

 protected:
  void SceneStart() override;
  void FrameStep() override;

 private:
  bool _isInit = true;
};

// The plain rifleman at one of several posts, also engaged near a watched spot.
class WaitingStandingSoldier : public SoldierShotAnimation {
 public:
  OSTOV_COMPONENT(WaitingStandingSoldier)

  std::vector<ostov::Vec3> RandomEnemyPositions;  // candidate posts, under his parent
  std::vector<ostov::Vec3> DetectPositions;       // watched spots, world
  float RangeDetect = 6;                          // m round a watched spot

  void SetRandomPosition();

 protected:
  void SceneStart() override;
  void FrameStep() override;
};

// An enemy sniper: series of slow aimed shots, and a magazine that after its first 30 rounds holds
// one at a time. The player's shots make him watch farther.
class SniperAnimation : public SoldierShotAnimation {
 public:
  OSTOV_COMPONENT(SniperAnimation)

  int ShotRounds = 1;                   // rounds in a series
  float WalkDetectFireIncrement = 150;  // m the walking range grows by at each shot heard
  float CroacDetectFireIncrement = 50;  // m the crouching range grows by

  void SetFire(bool value) override;
  void StartShot() override;
  void UpdateShotTargetAfterSniperBoom();

 protected:
  void SceneStart() override;
  void FrameStep() override;
  float ReloadSeconds() const override { return 2.5F; }
  bool ReloadWithClip() const override { return false; }
  int RoundsAfterReload() const override { return 1; }
  void EndOfBurst() override;
  void AfterHold() override;
};

// A sniper at one of several posts: three quick series of ten, then one round a reload; also
// engaged near a watched spot.
class SniperRandomPosition : public SniperAnimation {
 public:
  OSTOV_COMPONENT(SniperRandomPosition)

  std::vector<ostov::Vec3> RandomEnemyPositions;
  std::vector<ostov::Vec3> DetectPositions;
  float RangeDetect = 6;

  void StartDirection();
  void SetRandomPosition();

 protected:
  void SceneStart() override;
  void FrameStep() override;
};

}  // namespace talvorek
