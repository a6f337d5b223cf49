#pragma once
// Bodies: a Rigidbody moves the collider on its object, kinematic (following its object) or
// dynamic (moved by forces, and moving its object). A ConstantForce pushes a body every step;
// a CharacterJoint holds a body to another, as the bones of a ragdoll.

#include "engine/physics/colliders.h"

namespace ostov {

class Rigidbody : public Component {
 public:
  OSTOV_COMPONENT(Rigidbody)

  float Drag = 0.0F;          // 0..1 per second, read when the body is made
  float AngularDrag = 0.05F;  // 0..1 per second, read when the body is made
  bool Continuous = false;    // swept between steps (small fast bodies); read when the body is made

  float Mass() const { return _mass; }  // kg
  void SetMass(float mass);
  bool IsKinematic() const { return _kinematic; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return _gravity; }
  void SetUseGravity(bool use);
  Vec3 Velocity() const;  // m/s
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vec3& velocity);
  bool IsSleeping() const;
  void WakeUp();

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // A kinematic body's way of moving: it gets there during the next step, pushing what is in the way.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  // The collider this body moves; empty when its object has no collider.
  ColliderId Body() const { return _body; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class Collider;
  void Attach(ColliderId collider);
  PhysicsWorld* Physics() const;

  float _mass = 1.0F;
  bool _kinematic = false;
  bool _gravity = true;
  ColliderId _body;
};

class ConstantForce : public Component {
 public:
  OSTOV_COMPONENT(ConstantForce)
  Vec3 Force{0.0F};           // newtons, world axes
  Vec3 RelativeForce{0.0F};   // newtons, the body's own axes
  Vec3 Torque{0.0F};          // newton metres, world axes
  Vec3 RelativeTorque{0.0F};  // newton metres, the body's own axes

 protected:
  void FixedUpdate() override;
};

class CharacterJoint : public Component {
 public:
  OSTOV_COMPONENT(CharacterJoint)
  Handle<Rigidbody> ConnectedBody;  // the parent bone's body
  Vec3 Axis{0, 1, 0};               // the twist axis in the object's frame
  float SwingLimit = 40;            // degrees
  float TwistLimit = 20;            // degrees

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  JointId _joint;
};

}  // namespace ostov
