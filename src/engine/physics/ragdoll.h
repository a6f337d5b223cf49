#pragma once
// A body of capsules joined at their bones. While animated, every part follows its bone as a
// kinematic body; gone limp, the parts fall under gravity, held together by their joints; and
// the fall can be undone, each part back to following the animated pose.

#include <string>
#include <vector>

#include "engine/physics/physics_world.h"

namespace ostov {

struct RagdollBone {
  std::string Name;
  int Parent = -1;         // an earlier bone, or -1 for the root
  ostov::Pose Pose;        // the bone's world pose when the ragdoll is made
  CapsuleShape Shape;      // in the bone's frame
  DVec3 Center{0.0};       // metres, the capsule's middle in the bone's frame
  double Mass = 5.0;       // kg
  double SwingLimit = 40;  // degrees the bone may swing from its parent
  double TwistLimit = 20;  // degrees it may twist about itself
  uint64_t UserData = 0;
};

class Ragdoll {
 public:
  Ragdoll(PhysicsWorld& world, const std::vector<RagdollBone>& bones, int layer);
  ~Ragdoll();
  Ragdoll(const Ragdoll&) = delete;
  Ragdoll& operator=(const Ragdoll&) = delete;

  int BoneCount() const { return static_cast<int>(_parts.size()); }
  ColliderId Collider(int bone) const;
  const std::string& Name(int bone) const;
  Pose BonePose(int bone) const;

  bool IsLimp() const { return _limp; }
  // Lets go: every part is moved by gravity and its joints from where it is now.
  void GoLimp();
  // Undoes the fall: every part follows its bone again, starting from the animated pose.
  void Restore(const std::vector<Pose>& animatedPose);
  // While animated, where each bone is now.
  void SetAnimatedPose(const std::vector<Pose>& pose);

 private:
  struct Part {
    std::string Name;
    ColliderId Collider;
  };
  PhysicsWorld& _world;
  std::vector<Part> _parts;
  std::vector<JointId> _joints;
  bool _limp = false;
};

}  // namespace ostov
