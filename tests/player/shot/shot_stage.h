#pragma once
// A small range for the shot: the fire button, arms with an animator, rifles and magazines made
// in code, walls with real colliders, and straight trajectories that fly like the solver's.

#include <memory>
#include <string>
#include <vector>

#include "ballistics/solver/trajectory_point.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "player/hits/hit_info.h"

namespace ostov {
class Animator;
}

namespace talvorek {
class AnimationScript;
class RifleBase;
class ShotInit;
}  // namespace talvorek

namespace talvorek::testing {

// Notes the hit messages an object hears.
class HitRecorder : public ostov::Component {
 public:
  OSTOV_COMPONENT(HitRecorder)
  std::vector<HitInfo> Destroyed;  // "TargetDestroy"
  std::vector<HitInfo> Blood;      // "TargetBloodStart"
  std::vector<HitInfo2> Touched;   // "TargetEmptyDestroy"
  int OtherCollisions = 0;         // "ShotAnotheCollision"
  void TargetDestroy(const HitInfo& hit) { Destroyed.push_back(hit); }
  void TargetBloodStart(const HitInfo& hit) { Blood.push_back(hit); }
  void TargetEmptyDestroy(const HitInfo2& hit) { Touched.push_back(hit); }
  void ShotAnotheCollision() { ++OtherCollisions; }
};

class ShotStage {
 public:
  ShotStage();
  ~ShotStage();

  ostov::World& World() { return _engine.GetWorld(); }
  void Step(int frames = 1, float dt = 1.0F / 60.0F);

  // The live rifle of `kind`, with packs of `packs[i]` cartridges numbered from 1 and pack
  // `current` in use.
  RifleBase& Rifle(RiflesEnum kind, const std::vector<int>& packs, int current = 1, bool tracing = false);
  // Arms tagged "AimControl" and named "Arms", with an animator that has the arms' parameters.
  AnimationScript& Arms();
  ostov::Animator& ArmsAnimator();
  // The fire button on the HUD's layer, started and with its pools built.
  ShotInit& FireButton();
  // A box with a collider on layer 24 (and a body when asked) that notes its hits.
  HitRecorder& Wall(const std::string& name, const ostov::Vec3& centre, const ostov::Vec3& size, bool body = false,
                    ostov::Object* parent = nullptr);
  // A straight, level flight from `start` along +z: a point every metre up to `length`, at
  // `speed` m/s, queued on the live rifle as a fired shot is.
  Trajectory Straight(const ostov::Vec3& start, float length, float speed = 800);
  void Fire(Trajectory path);
  // Cartridges left in the packs, from pack 1.
  std::vector<int> Packs() const;

 private:
  ostov::Engine _engine;
  ostov::Object* _arms = nullptr;
  ShotInit* _fireButton = nullptr;
};

}  // namespace talvorek::testing
