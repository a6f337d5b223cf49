#include "engine/physics/ragdoll.h"

namespace ostov {

Ragdoll::Ragdoll(PhysicsWorld& world, const std::vector<RagdollBone>& bones, int layer) : world_(world) {
  for (const RagdollBone& bone : bones) {
    ColliderDesc desc;
    desc.Shape = bone.Shape;
    desc.Center = bone.Center;
    desc.Layer = layer;
    desc.UserData = bone.UserData;
    desc.Friction = 0.8;
    const ColliderId id = world_.AddCollider(desc, bone.Pose);
    BodyDesc body;
    body.Mass = bone.Mass;
    body.IsKinematic = true;
    body.LinearDamping = 0.05;
    body.AngularDamping = 0.6;
    world_.AddBody(id, body);
    parts_.push_back({bone.Name, id});
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    const RagdollBone& bone = bones[i];
    if (bone.Parent < 0 || bone.Parent >= static_cast<int>(i)) continue;
    const DVec3 axis = bone.Pose.Rotation * (bone.Shape.Axis == 0   ? DVec3(1, 0, 0)
                                             : bone.Shape.Axis == 2 ? DVec3(0, 0, 1)
                                                                    : DVec3(0, 1, 0));
    JointDesc joint;
    joint.Anchor = bone.Pose.Position;
    joint.Axis = axis;
    joint.SwingLimit = bone.SwingLimit;
    joint.TwistLimit = bone.TwistLimit;
    joints_.push_back(world_.AddJoint(parts_[bone.Parent].Collider, parts_[i].Collider, joint));
  }
}

Ragdoll::~Ragdoll() {
  for (JointId j : joints_) world_.RemoveJoint(j);
  for (const Part& p : parts_) world_.RemoveCollider(p.Collider);
}

ColliderId Ragdoll::Collider(int bone) const {
  return bone < 0 || bone >= BoneCount() ? ColliderId{} : parts_[bone].Collider;
}

const std::string& Ragdoll::Name(int bone) const {
  static const std::string none;
  return bone < 0 || bone >= BoneCount() ? none : parts_[bone].Name;
}

Pose Ragdoll::BonePose(int bone) const { return world_.GetPose(Collider(bone)); }

void Ragdoll::GoLimp() {
  limp_ = true;
  for (const Part& p : parts_) world_.SetKinematic(p.Collider, false);
}

void Ragdoll::Restore(const std::vector<Pose>& animatedPose) {
  limp_ = false;
  for (size_t i = 0; i < parts_.size(); ++i) {
    world_.SetKinematic(parts_[i].Collider, true);
    if (i < animatedPose.size()) world_.SetPose(parts_[i].Collider, animatedPose[i], true);
  }
}

void Ragdoll::SetAnimatedPose(const std::vector<Pose>& pose) {
  if (limp_) return;
  for (size_t i = 0; i < parts_.size() && i < pose.size(); ++i) world_.SetPose(parts_[i].Collider, pose[i]);
}

}  // namespace ostov
