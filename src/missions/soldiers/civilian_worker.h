#pragma once
// An unarmed worker of the campaign scenes: he stands, walks or runs to the next point of his
// route when a timeline tells him, swings a hammer or a pickaxe, turns to the player, and falls
// when shot, telling the mission drivers listed with him. He never watches nor fires.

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
class NavMeshAgent;
class Object;
}  // namespace ostov

namespace talvorek {

struct HitInfo;

class GolodranecScript : public ostov::Component, public IEnemySoldier, public ostov::IAnimatorMove {
 public:
  OSTOV_COMPONENT(GolodranecScript)

  ostov::Handle<ostov::Object> Navigation;       // its children are added to the route at start
  bool IsRun = false;                            // runs instead of walking
  bool IsMove = false;                           // on his way; he starts stopped all the same
  bool IsRandomNextPoint = false;                // the next point is drawn, not taken in order
  bool IsAutoDestroyAfterKill = false;           // the body goes when its countdown runs out
  bool IsCurrentPointIsFirstRunPoint = false;    // starts a metre above a random route point
  ostov::Handle<ostov::Object> TargetTransform;  // what he turns to; the main camera at start
  std::vector<ostov::Vec3> RunPoints;            // the route, world
  float meshMoveSpeed = 1.4F;                    // m/s walking; running doubles it
  int destPoint = 0;                             // the next route point
  ostov::Vec3 initPosition{0.0F};                // pose of SetInitPosition; the start pose
  ostov::Quat initRotation{1, 0, 0, 0};
  bool IsMoveToTarget = false;                                 // walks to TargetTransform instead of the route
  float RemainingDistance = 0.15F;                             // m at which a destination counts as reached
  std::vector<ostov::Handle<ostov::Object>> StopAmimatorSusb;  // their mission drivers hear of his death

  bool StopAnimation() const override { return _stopAnimation; }
  void SetStopAnimation(bool value) { _stopAnimation = value; }
  float DelayForDestroy() const { return _delayForDestroy; }

  void Move();
  void Run();
  void Idle();
  void DeadSignal() { Idle(); }
  void SetHammerKick();
  void SetPickaxeKick();
  void TimelineSignal();
  virtual void UpdateDirection();
  void MoveStopNavigation(bool isStop);
  void StopAnimator(const HitInfo& hit);
  void StopSoldier();
  void SetInitPosition();
  void ResurrectionMove(bool isMove);
  void SetAutoDestroy(bool val);
  void DestroySoldier();
  void DestroySoldierDelay(float delay);

  void OnAnimatorMove() override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void NextDestination();
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);
  float GetFloat(const char* name) const;
  bool GetBool(const char* name) const;
  ostov::NavMeshAgent* Agent() const;

  bool _stopAnimation = false;
  float _delayForDestroy = 0;  // s to removal while IsAutoDestroyAfterKill
  ostov::Vec3 _curretRunPoint{0.0F};
  float _movespeed = 0;
  ostov::Handle<ostov::Animator> _animator;
  ostov::Handle<ostov::NavMeshAgent> _nav;
  soldiers::SpeedGauge _speed;
};

}  // namespace talvorek
