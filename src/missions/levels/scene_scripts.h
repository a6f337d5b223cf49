#pragma once
// Small pieces of the mission scenes' scripting: jumps of directors to fixed frames, turning
// the player's view toward a target and placing objects for a scripted moment, and markers
// that carry data or nothing at all. KillByRange kills a player who strays from the mission area.

#include "engine/animation/director.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class PlayerDeathCollider;
class SniperSimpleMoseRotator;

class CommonTimeline : public ostov::Component {
 public:
  OSTOV_COMPONENT(CommonTimeline)

  ostov::Handle<ostov::Director> director1;
  ostov::Handle<ostov::Director> director2;
  ostov::Handle<ostov::Director> director3;

  // Director n jumps to frame `pos` of its timeline and plays on from there.
  void GoToDirector1(int pos) { GoTo(director1.Get(), pos); }
  void GoToDirector2(int pos) { GoTo(director2.Get(), pos); }
  void GoToDirector3(int pos) { GoTo(director3.Get(), pos); }
  // The fixed frames the scenes jump to by name.
  template <int Frame>
  void GoTo1() {
    GoToDirector1(Frame);
  }
  template <int Frame>
  void GoTo2() {
    GoToDirector2(Frame);
  }
  template <int Frame>
  void GoTo3() {
    GoToDirector3(Frame);
  }
  void DistributeCatridges() {}

 private:
  static void GoTo(ostov::Director* director, int frame);
};

class RotateToTargetObject : public ostov::Component {
 public:
  OSTOV_COMPONENT(RotateToTargetObject)

  ostov::Handle<ostov::Object> Target;
  ostov::Handle<ostov::Object> RotateObject;
  ostov::Handle<ostov::Object> PositionObject;
  ostov::Handle<SniperSimpleMoseRotator> MouseRotator;  // none: the scene's first look rotator
  ostov::Vec3 Position{0, 0, 0};                        // world metres, for PositionObject

  // Turns the look from RotateObject toward Target across the ground.
  void UpdateDirection();
  void SetToPosition();

  // Degrees about world up from +z to `d`, positive toward +x; 0 for a zero vector.
  static float Heading(const ostov::Vec3& d);
};

class KillByRange : public ostov::Component {
 public:
  OSTOV_COMPONENT(KillByRange)
  static constexpr float CheckInterval = 5;  // s

  ostov::Vec3 CenterPosition{0, 0, 0};  // world metres
  float Radius = 0;                     // m

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  ostov::Handle<ostov::Object> _playerCamera;
  ostov::Handle<PlayerDeathCollider> _playerDeathCollider;
  float _delay = CheckInterval;  // s to the next check
};

// The side a checkpoint's barrier belongs to; scene data only.
enum class CurrentFraction { BarsSands = 1, FaithHope = 2, ArmedForces = 3, LiberationArmy = 4 };

class BarrierManager : public ostov::Component {
 public:
  OSTOV_COMPONENT(BarrierManager)
  ::talvorek::CurrentFraction CurrentFraction = CurrentFraction::BarsSands;
};

// Markers the scenes carry; they do nothing.
class DistributeCartridge : public ostov::Component {
 public:
  OSTOV_COMPONENT(DistributeCartridge)
};

class KeyButton : public ostov::Component {
 public:
  OSTOV_COMPONENT(KeyButton)
};

}  // namespace talvorek
