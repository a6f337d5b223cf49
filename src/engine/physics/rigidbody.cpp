/*
 * Components that pass calls to the physics world under the id of their object's collider. Mass,
 * kinematic state and gravity use are also stored in Rigidbody, so they can be set before a body
 * exists, and Attach hands them over when it makes one. Velocities and forces are not stored:
 * without a body they are dropped. ConstantForce and CharacterJoint work through the Rigidbody.
 */
#include "engine/physics/rigidbody.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

// The three properties come with setters that also update a live body. Drag, AngularDrag and
// Continuous are bare fields that only Attach reads, so a later change waits for the next body.
OSTOV_DESCRIBE(Rigidbody) {
  type.Property("Mass", &Rigidbody::Mass, &Rigidbody::SetMass);
  type.Property("IsKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
  type.Property("UseGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
  type.Field("Drag", &Rigidbody::Drag);
  type.Field("AngularDrag", &Rigidbody::AngularDrag);
  type.Field("Continuous", &Rigidbody::Continuous);
  type.Method("WakeUp", &Rigidbody::WakeUp);
}

// Null when there is no physics scene or no body yet, so callers need just this one check before
// using _body.
PhysicsWorld* Rigidbody::Physics() const {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  return s == nullptr || !_body ? nullptr : &s->Physics();
}

void Rigidbody::Attach(ColliderId collider) {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  if (s == nullptr) return;
  _body = collider;
  BodyDesc desc;
  desc.Mass = _mass;
  desc.IsKinematic = _kinematic;
  desc.UseGravity = _gravity;
  desc.LinearDamping = Drag;
  desc.AngularDamping = AngularDrag;
  desc.Continuous = Continuous;
  s->Physics().AddBody(collider, desc);
}

void Rigidbody::OnEnable() {
  // Collider, a friend, can also call Attach; a body already attached is kept. If the collider has
  // no id yet, nothing is made here.
  if (_body) return;
  if (Collider* c = GetObject().GetComponent<Collider>(); c != nullptr && c->Id()) Attach(c->Id());
}

void Rigidbody::OnDestroy() {
  // The collider stays, and stands still where the body left it.
  if (PhysicsWorld* p = Physics()) p->RemoveBody(_body);
  // Cleared last, since Physics() returns null once _body is empty and the removal above would be
  // skipped.
  _body = ColliderId{};
}

void Rigidbody::SetMass(float mass) {
  // Zero or less is ignored and the old mass stays: SetMass(0) on a 5 kg body leaves 5 kg.
  if (mass <= 0) return;
  _mass = mass;
  if (PhysicsWorld* p = Physics()) p->SetMass(_body, mass);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Stored before the check, so that a body made later starts in this mode.
  _kinematic = kinematic;
  PhysicsWorld* p = Physics();
  if (p == nullptr) return;
  // Start from where the object stands now, animated or moved by the game.
  const Object& object = GetObject();
  p->SetPose(_body, Pose{DVec3(object.Position()), DQuat(object.Rotation())}, true);
  p->SetKinematic(_body, kinematic);
}

void Rigidbody::SetUseGravity(bool use) {
  _gravity = use;
  if (PhysicsWorld* p = Physics()) p->SetUseGravity(_body, use);
}

Vec3 Rigidbody::Velocity() const {
  PhysicsWorld* p = Physics();
  return p == nullptr ? Vec3(0.0F) : Vec3(p->Velocity(_body));
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
  if (PhysicsWorld* p = Physics()) p->SetVelocity(_body, DVec3(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
  PhysicsWorld* p = Physics();
  return p == nullptr ? Vec3(0.0F) : Vec3(p->AngularVelocity(_body));
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
  if (PhysicsWorld* p = Physics()) p->SetAngularVelocity(_body, DVec3(velocity));
}

bool Rigidbody::IsSleeping() const {
  PhysicsWorld* p = Physics();
  // False also when there is no body, so it does not prove that one is awake.
  return p != nullptr && p->IsSleeping(_body);
}

void Rigidbody::WakeUp() {
  if (PhysicsWorld* p = Physics()) p->WakeUp(_body);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddForce(_body, DVec3(force), mode);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
  // Turns the force from the object's axes to world axes, which AddForce takes.
  AddForce(GetObject().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddForceAtPosition(_body, DVec3(force), DVec3(position), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (PhysicsWorld* p = Physics()) p->AddTorque(_body, DVec3(torque), mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
  AddTorque(GetObject().TransformDirection(torque), mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
  // The collider follows its object before the step, sweeping as a kinematic body does.
  GetObject().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) { GetObject().SetRotation(rotation); }

OSTOV_DESCRIBE(ConstantForce) {
  type.Field("Force", &ConstantForce::Force);
  type.Field("RelativeForce", &ConstantForce::RelativeForce);
  type.Field("Torque", &ConstantForce::Torque);
  type.Field("RelativeTorque", &ConstantForce::RelativeTorque);
}

// Uses the default ForceMode::Force, so the effect depends on mass: 10 N on a 2 kg body gives 5
// m/s². The Rigidbody is looked up on each call, so one added or removed meanwhile is noticed.
void ConstantForce::FixedUpdate() {
  Rigidbody* body = GetObject().GetComponent<Rigidbody>();
  if (body == nullptr) return;
  body->AddForce(Force);
  body->AddRelativeForce(RelativeForce);
  body->AddTorque(Torque);
  body->AddRelativeTorque(RelativeTorque);
}

OSTOV_DESCRIBE(CharacterJoint) {
  type.Field("ConnectedBody", &CharacterJoint::ConnectedBody);
  type.Field("Axis", &CharacterJoint::Axis);
  type.Field("SwingLimit", &CharacterJoint::SwingLimit);
  type.Field("TwistLimit", &CharacterJoint::TwistLimit);
}

// Needs both bodies to exist by now; otherwise _joint stays empty.
void CharacterJoint::Start() {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  const Rigidbody* own = GetObject().GetComponent<Rigidbody>();
  if (s == nullptr || own == nullptr || !own->Body() || !ConnectedBody || !ConnectedBody->Body()) return;
  // A body made somewhere and then placed (a template put down in the scene) has not followed its
  // object yet: the joint must hold the two where they stand now.
  for (const Rigidbody* body : {own, static_cast<const Rigidbody*>(ConnectedBody.Get())})
    if (auto* collider = s->ColliderOf(body->Body())) collider->SnapToObject();
  JointDesc desc;
  // Read after the snap above, so anchor and axis agree with where the colliders now are. The
  // object's own position is the pivot, and Axis is turned from its frame to the world's.
  desc.Anchor = DVec3(GetObject().Position());
  desc.Axis = DVec3(GetObject().TransformDirection(Axis));
  desc.SwingLimit = SwingLimit;
  desc.TwistLimit = TwistLimit;
  _joint = s->Physics().AddJoint(ConnectedBody->Body(), own->Body(), desc);
}

void CharacterJoint::OnDestroy() {
  // Removes the joint alone; both bodies stay. An empty _joint names nothing.
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().RemoveJoint(_joint);
}

}  // namespace ostov
