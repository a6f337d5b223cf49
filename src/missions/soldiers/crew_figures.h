#pragma once
// Two figures that are targets without weapons of their own: the second number of a weapon crew,
// who only changes between a combat and an easy pose and, shot, tells his death listeners; and a
// figure that walks straight ahead on its own, 20 s walking and 5 s standing in turn.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "missions/mission_interfaces.h"

namespace talvorek {

struct HitInfo;

class SecondNumberSoldierScript : public ostov::Component, public IEnemySoldier {
 public:
  OSTOV_COMPONENT(SecondNumberSoldierScript)

  std::vector<ostov::Handle<IEnemyDead>> StopAmimatorSusb;  // told of his death, in order

  bool IsNotCombat() const { return _isNotCombat; }
  void SetIsNotCombat(bool value);
  // From timelines: 1 for the easy pose, anything else for the combat pose.
  void SetIsNotCombatNumber(int val) { SetIsNotCombat(val == 1); }
  bool StopAnimation() const override { return _stopAnimation; }
  void SetStopAnimation(bool value) { _stopAnimation = value; }
  void Kill();
  void Stop();
  void StopAnimator(const HitInfo& hit);

 protected:
  void Start() override;

 private:
  ostov::Handle<ostov::Animator> _animator;
  bool _isNotCombat = false;
  bool _stopAnimation = false;
};

class PlayerControlScript : public ostov::Component, public ostov::IAnimatorMove {
 public:
  OSTOV_COMPONENT(PlayerControlScript)

  float meshMoveSpeed = 1;   // m/s at animator "Speed" 1
  float animSpeed = 1;       // the animator's playback speed
  float curretTimeRun = 0;   // s left walking
  float curretTimeIdle = 0;  // s left standing

  bool StopAnimation() const { return _stopAnimation; }
  void SetStopAnimation(bool value) { _stopAnimation = value; }
  void StopAnimator(const HitInfo& hit);
  void OnAnimatorMove() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Handle<ostov::Animator> _anim;
  bool _stopAnimation = false;
};

}  // namespace talvorek
