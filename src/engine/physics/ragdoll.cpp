/*
 * Gives each bone a kinematic capsule, then ties it to its parent with a joint. Bone i is part i
 * throughout, so pose lists are matched by index. The same bodies serve both states:
 * SetAnimatedPose drives them until GoLimp makes them dynamic, and Restore turns them back. The
 * world is held by reference and must outlive the ragdoll.
 */
#include "engine/physics/ragdoll.h"

namespace ostov {

Ragdoll::Ragdoll(PhysicsWorld& world, const std::vector<RagdollBone>& bones, int layer) : _world(world) {
  for (const RagdollBone& bone : bones) {
    ColliderDesc desc;
    desc.Shape = bone.Shape;
    desc.Center = bone.Center;
    desc.Layer = layer;
    desc.UserData = bone.UserData;
    desc.Friction = 0.8;
    const ColliderId id = _world.AddCollider(desc, bone.Pose);
    BodyDesc body;
    body.Mass = bone.Mass;
    body.IsKinematic = true;
    body.LinearDamping = 0.05;
    body.AngularDamping = 0.6;
    _world.AddBody(id, body);
    _parts.push_back({bone.Name, id});
  }
  // Joints wait for a second pass because each needs two bodies that exist. A parent must come
  // earlier in the list: bone 3 with Parent 1 is joined, with Parent 3 or 5 it gets no joint.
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
    _joints.push_back(_world.AddJoint(_parts[bone.Parent].Collider, _parts[i].Collider, joint));
  }
}

Ragdoll::~Ragdoll() {
  for (JointId j : _joints) _world.RemoveJoint(j);
  for (const Part& p : _parts) _world.RemoveCollider(p.Collider);
}

ColliderId Ragdoll::Collider(int bone) const {
  return bone < 0 || bone >= BoneCount() ? ColliderId{} : _parts[bone].Collider;
}

const std::string& Ragdoll::Name(int bone) const {
  static const std::string none;
  return bone < 0 || bone >= BoneCount() ? none : _parts[bone].Name;
}

Pose Ragdoll::BonePose(int bone) const { return _world.GetPose(Collider(bone)); }

void Ragdoll::GoLimp() {
  _limp = true;
  for (const Part& p : _parts) _world.SetKinematic(p.Collider, false);
}

// Teleports, so parts don't sweep back through what lies between. With 15 parts and 12 poses,
// parts 12 to 14 turn kinematic where they fell.
void Ragdoll::Restore(const std::vector<Pose>& animatedPose) {
  _limp = false;
  for (size_t i = 0; i < _parts.size(); ++i) {
    _world.SetKinematic(_parts[i].Collider, true);
    if (i < animatedPose.size()) _world.SetPose(_parts[i].Collider, animatedPose[i], true);
  }
}

void Ragdoll::SetAnimatedPose(const std::vector<Pose>& pose) {
  // A pose set on a dynamic body would override its fall.
  if (_limp) return;
  for (size_t i = 0; i < _parts.size() && i < pose.size(); ++i) _world.SetPose(_parts[i].Collider, pose[i]);
}

}  // namespace ostov
