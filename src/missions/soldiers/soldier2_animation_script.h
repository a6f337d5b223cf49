#pragma once
// The campaign rifleman, enemy or friend: holds a post or walks a route (by navigation mesh, back
// and forth, or in a straight run), watches for the player within a range set by the player's
// stance and grown by his shots, checks sight from its head, fires tracer bursts at the player,
// reloads, and on a hit falls as a ragdoll, registers the kill and tells its death listeners.
// Mission scripts configure it through the public members below, best before its start.
// Its start, state and death live in soldier2_animation_script.cpp, combat in soldier2_combat.cpp,
// movement in soldier2_movement.cpp.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "missions/mission_interfaces.h"
#include "missions/soldiers/soldier_body.h"

namespace ostov {
class AudioSource;
class NavMeshAgent;
class Object;
class World;
}  // namespace ostov

namespace talvorek {

class GunShot;
struct HitInfo;

class Soldier2AnimationScript : public ostov::Component, public IEnemySoldier, public ostov::IAnimatorMove {
 public:
  OSTOV_COMPONENT(Soldier2AnimationScript)

  static constexpr int MagazineRounds = 30;  // rounds in a magazine

  // How the soldier moves.
  enum class RunType : int { HereAndThere = 0, RunAndFireToTarget = 1, RunToVectorAlgoritm = 2, Navigation = 3 };

  // --- Set by scenes and mission scripts ---------------------------------------------------
  bool IsInitSettings = false;                              // a mission script has configured this soldier
  ostov::Handle<ostov::Object> Navigation;                  // its children are the navigation route
  bool IsRandomNextPoint = true;                            // the next route point is drawn at random
  ostov::Handle<ostov::Object> Road;                        // its children are the run route (back and forth)
  bool IsVerifyYPosition = false;                           // keep the soldier at its start height
  float VerifyYPositionDelta = 0.1F;                        // m of height drift that is corrected
  float NavigationPauseDelayMin = 5;                        // s, shortest pause at a route point
  float NavigationPauseDelayMax = 20;                       // s, longest pause at a route point
  bool IsGlushitel = false;                                 // silenced rifle: shots at volume 0.3
  std::string ShotClip;                                     // sound of one shot
  float SoldierDifficult = 0;                               // m, upper bound of the miss at the target
  float SoldierDifficultMin = 0;                            // m, lower bound; above 0 the miss narrows near the target
  bool IsDefenderShot = false;                              // crouches, and crouches (or lies) between bursts
  float delayPlayerDetectTime = 0.2F;                       // s between detection checks, above 0
  bool IsPlayerDetected = false;                            // looks for the player (the soldier templates turn it on)
  ostov::Vec3 RunToVector{0.0F};                            // destination of a straight run
  bool IsRunToVector = false;                               // a straight run goes to RunToVector, not the target
  bool IsSitAfterRun = false;                               // crouch when a run or a one-point route ends
  bool IsProneAfterRun = false;                             // lie down then (and between a defender's bursts)
  bool IsRotataToTargetAfterRun = false;                    // face the target when a one-point route ends
  float WalkDetectFire = 200;                               // m, detection range while the player stands or walks
  float CroachDetectFire = 100;                             // m, while he crouches
  float LayDetectFire = 50;                                 // m, while he lies; half of CroachDetectFire from the start
  float NavigationStopBeforeTargetDistance = 10;            // m
  ostov::Handle<ostov::Object> NavigationStopBeforeTarget;  // stop and defend this close to it
  ostov::Handle<ostov::Object> TargetTransform;             // aimed at and measured to; the main camera by default
  ostov::Handle<ostov::Object> TargetTrigger;               // the player's hit trigger that sight must reach
  std::vector<ostov::Vec3> RunPoints;                       // walk and run route, world
  std::vector<ostov::Vec3> ProneRunPoints;                  // crawl route, world
  bool IsProneWalk = false;                                 // crawls along ProneRunPoints
  bool IsAware = false;                                     // alert pose; walking needs it
  bool IsGoToTargetAfterShot = false;                       // once it has fired, it walks at the target
  int MinCountShot = 6;                                     // shortest burst
  int MaxCountShot = 9;                                     // burst bound, not included
  float smoothingFactor = 3;                                // turning rate toward the target, 1/s
  bool IsDropWeaponWhenDead = true;                         // the rifle falls on death; else it stays in hand
  std::vector<ostov::Handle<IEnemyDead>> StopAmimatorSusb;  // death listeners, told in order
  float SoldierDifficultAfterMovingStop = 1;                // m, the miss once a run ends
  ostov::Vec3 initPosition{0.0F};                           // pose of SetInitPosition; the start pose
  ostov::Quat initRotation{1, 0, 0, 0};
  float meshMoveSpeed = 1.4F;                                  // m/s walking; running doubles it
  bool IsRun = false;                                          // runs
  RunType RunMode = RunType::HereAndThere;                     // how it moves (the soldier templates say Navigation)
  float MoveUpdateMagnitude = 2;                               // m at which a run point counts as reached
  bool IsForv = false;                                         // direction along the run route
  bool IsEnablePlayerDetectedAfterNavigationFinished = false;  // a finished one-point route wakes it
  float StopRange = 20;                                        // m short of the target a straight run ends
  bool IsAutoDestroyAfterKill = false;                         // removed when its removal countdown runs out
  bool IsChangePositionWhenFire = false;                       // after each burst it walks to its next point first
  bool IsRevervse = false;                                     // navigation route walked back and forth
  bool IsStrartFromEnd = false;                                // the route starts at its last point
  float DecreaseDetectedRangeWithShot = 0;                     // m added to the ranges per player shot
  std::optional<ostov::Vec3> AnotherVectorToRun;               // where a friend without a target walks
  bool IsNPCEnemy = false;                                     // fights another soldier, not the player
  bool IsAnimatorDisabledWhenShot = false;                     // the animator stops at each shot until the burst ends
  float ShotTimeStandingMiidle = 0.2F;                         // s, short pause after a burst
  float MaxVisualDistanse = 200;                               // m, sight range
  bool IsDetectByVisual = true;                                // detection needs sight; lost sight ends firing
  ostov::Handle<ostov::Object> HeadTranform;                   // the head: where sight and aim start

  // --- State that scripts and tests read ----------------------------------------------------
  int destPoint = 0;         // index of the next navigation route point
  float fireRate = 10;       // shots a second
  float shootDelay = 0;      // s between shots
  float lastShootTime = 0;   // scene-clock time after which the next shot may fire
  float navPausedDealy = 0;  // s left of the pause at a route point
  float fixedYPosition = 0;  // height kept by the height check
  float verifyYPositionDelay = 2;

  // --- Properties -----------------------------------------------------------------------------
  bool Fire() const { return _fire; }
  virtual void SetFire(bool value);
  bool IsAimNavigationWalk() const { return _isAimNavigationWalk; }
  void SetIsAimNavigationWalk(bool value);
  bool IsProne() const { return _isProne; }
  void SetIsProne(bool value);
  bool IsNotCombat() const { return _isNotCombat; }
  void SetIsNotCombat(bool value);
  bool IsMove() const { return _isMove; }
  void SetIsMove(bool value);
  bool StopAnimation() const override { return _stopAnimation; }
  void SetStopAnimation(bool value) { _stopAnimation = value; }
  ostov::Object& CurrentTransform() { return GetObject(); }
  ostov::NavMeshAgent* Agent() const;  // its navigation agent, if any
  bool NavigationFinished() const { return _navigationFinished; }
  int CurrentRounds() const { return _currentRounds; }
  int ShootShotRounds() const { return _shootShotRounds; }
  float MoveSpeed() const { return _movespeed; }  // m/s now

  // --- Combat and life ----------------------------------------------------------------------
  void SendFire(bool isFire);
  virtual void StartShot(bool isBeginPause);
  virtual void StopShot();
  virtual void UpdateDirection();
  void SetAware(bool aware);
  void SetTargetTrigger(ostov::Object* target);
  void StopAnimator(const HitInfo& hit);  // the named message of a hit
  void SetDeadBody();
  void SetInitPosition();
  void ResurrectionMove(bool isMove);
  void SetAutoDestroy(bool val);
  void DestroySoldier();
  void DestroySoldierDelay(float delay);
  void SetFixedPosition(float y) { fixedYPosition = y; }
  // The line-of-sight test toward the player's trigger, and the view-cone test.
  bool DetectPlayerByVisual();
  bool See();

  // --- Movement -----------------------------------------------------------------------------
  void MoveStopNavigation(bool isStop);
  void StopNavigation() { MoveStopNavigation(true); }
  void MoveNavigation() { MoveStopNavigation(false); }
  void GoToNextPoint();
  void SetNavPausedDealy();
  void RevreseDestPoint();
  void ClearNavigationFinished() { _navigationFinished = false; }
  void SetProneWalk(bool enable);
  void StartProneWalk();
  void PauseProneWalk();
  void RefreshSpeed();
  void SetSpeed(float speed) { meshMoveSpeed = speed; }
  void RunToVectorStart();
  void DEnableNavigation();
  void DisableNavigation();
  void DeleteNavMesh();
  void VerifyForStopNavigation();
  // The nearest point of the walkable mesh within 20 m, or the point itself.
  static ostov::Vec3 GetCharacterPositionOnNavMesh(ostov::World& world, const ostov::Vec3& point);

  void OnAnimatorMove() override;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SetupRoute();
  void FiringStep(float dt, std::optional<bool>& decision);
  void QuietStep(float dt, std::optional<bool>& decision);
  void DetectionRule(bool inRange, std::optional<bool>& decision);
  bool InStanceRange() const;
  float ShotBonus() const;
  void ShootOnce();
  void EndOfBurstPause();
  void UpdateNavigationWhenNotFire(float dt);
  void UpdateMoveDirection();
  ostov::Vec3 StraightRunDestination() const;  // RunToVector, or the target's position
  void ArriveAfterRun();
  void FinishOneRoutePoint();
  void HaltAnimation();
  bool NavigationAllowed() const;
  std::vector<ostov::Vec3>& ActiveRoute() { return IsProneWalk ? ProneRunPoints : RunPoints; }
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);
  bool GetBool(const char* name) const;
  float GetFloat(const char* name) const;
  void AnimatorOn();
  float Random(float low, float high);
  int RandomInt(int low, int highExclusive);
  void Reactivate();
  float Now() const;

  bool _fire = false;
  bool _isAimNavigationWalk = false;
  bool _isProne = false;
  bool _isNotCombat = false;
  bool _isMove = false;
  bool _stopAnimation = false;
  float _shotTimeStanding = 0;        // s of the stand pause before the next burst
  float _shotTimeStandingMiidle = 0;  // s of the short pause after a burst
  int _currentRounds = 0;
  int _shootShotRounds = 0;
  ostov::Vec3 _curretRunPoint{0.0F};
  float _reloadTime = 0;         // s of reload, or of the pause before the first burst
  float _delayPlayerDetect = 1;  // s to the next detection check
  ostov::Handle<GunShot> _gunShot;
  ostov::Handle<ostov::Object> _bulletTrace;
  ostov::Vec3 _bulletTraceLocal{0.0F};  // the tracer's place under its parent, kept through a prone stop
  bool _bulletTraceMoveStrategy = true;
  float _delayForBulletTraceMove = 0;
  std::optional<bool> _isStopNavigation;
  bool _goWhenOnMesh = false;  // told to go before his agent stood on the mesh
  ostov::Handle<ostov::Animator> _animator;
  ostov::Handle<ostov::AudioSource> _carrentAudio;
  ostov::Handle<ostov::NavMeshAgent> _nav;
  float _proneWalkSpeed = 1;
  bool _goToTarget = false;
  bool _isRotateToTarget = false;
  float _delayForDestroy = 0;  // s to removal while IsAutoDestroyAfterKill
  ostov::Vec3 _navLastPosition{0.0F};
  soldiers::SpeedGauge _speed;  // the walk by navigation, which moves with the physics steps
  ostov::Vec3 _movedir{0.0F};
  float _movespeed = 0;
  bool _isFirstNavGetPoint = true;
  bool _isFirstNavAgentError = true;
  float _lastVerifyStopPosition = 0;
  ostov::Vec3 _lastCheckPosition{0.0F};  // where he stood at the last stuck check
  bool _navigationFinished = false;
  bool _isNextPointFixed = false;
  bool _isBack = false;
  float _eyesAngleRad = 0.7071F;  // cosine of the view cone's half angle
  int _frameCount = 0;            // physics steps seen, for the checks that run every other one
};

}  // namespace talvorek
