/*
 * Turns colliders into moving bodies and back, and steers them through Bullet: velocity, forces,
 * sleep and joints. A call looks its entry up by id and, when there is none, does nothing or
 * returns a neutral value such as zero, false or Static. Velocities and forces are taken by
 * dynamic bodies alone, and a change of type goes through Refile, so that the world's lists stay
 * in step with it. A joint is noted in the world's table and in the entries of both its colliders,
 * and removal clears all three.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/world_internal.h"

namespace ostov {

namespace {
// Re-files the body under its new kind: the world keeps moving bodies in a list of their own.
template <typename F>
void Refile(PhysicsWorld::Impl& impl, ColliderEntry& e, F change) {
  // Read before Withdraw takes the entry out, so that a collider that was not in the world is
  // changed but stays out.
  const bool was = e.InWorld;
  impl.Withdraw(e);
  change();
  if (was) impl.Insert(e);
}
}  // namespace

void PhysicsWorld::AddBody(ColliderId id, const BodyDesc& desc) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return;
  Refile(*_impl, *e, [&] {
    // Bullet takes a mass of zero to mean an immovable body, so zero or less becomes 1.
    e->Mass = desc.Mass > 0 ? desc.Mass : 1.0;
    e->UseGravity = desc.UseGravity;
    e->Type = desc.IsKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    e->Body->setDamping(std::clamp(desc.LinearDamping, 0.0, 1.0), std::clamp(desc.AngularDamping, 0.0, 1.0));
    if (desc.Continuous && e->CollisionShape) {
      // Swept as a ball that fits inside it, whenever a step moves it further than that ball's
      // radius: a bigger ball would hold it off the ground out of reach of its contacts.
      btTransform identity;
      identity.setIdentity();
      btVector3 lo;
      btVector3 hi;
      e->CollisionShape->getAabb(identity, lo, hi);
      const btVector3 half = (hi - lo) * 0.5;
      const btScalar inner = std::min({half.x(), half.y(), half.z()});
      // Bounds of 2 by 1 by 4 metres have halves of 1, 0.5 and 2. The smallest, 0.5, is the motion
      // per step beyond which sweeping starts, and the swept ball gets a radius of 0.45.
      e->Body->setCcdMotionThreshold(inner);
      e->Body->setCcdSweptSphereRadius(inner * 0.9);
    }
    e->Body->setLinearVelocity(btVector3(0, 0, 0));
    e->Body->setAngularVelocity(btVector3(0, 0, 0));
  });
}

// The collider stays behind as a static obstacle. The constant push has to be cleared here,
// because AddBody does not touch it and a later body would inherit it.
void PhysicsWorld::RemoveBody(ColliderId id) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Type == BodyType::Static) return;
  Refile(*_impl, *e, [&] {
    e->Type = BodyType::Static;
    e->UseGravity = true;
    e->Constant.reset();
    e->Body->setLinearVelocity(btVector3(0, 0, 0));
    e->Body->setAngularVelocity(btVector3(0, 0, 0));
  });
}

BodyType PhysicsWorld::Type(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e == nullptr ? BodyType::Static : e->Type;
}

bool PhysicsWorld::IsKinematic(ColliderId id) const { return Type(id) == BodyType::Kinematic; }

void PhysicsWorld::SetKinematic(ColliderId id, bool kinematic) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Type == BodyType::Static) return;
  const BodyType type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  // Leaving early matters beyond the saved work: setting kinematic again would otherwise refile
  // the body and zero its velocities.
  if (e->Type == type) return;
  Refile(*_impl, *e, [&] {
    e->Type = type;
    // Where the animation left it is where it now starts to fall from, or to follow again.
    e->Body->setInterpolationWorldTransform(e->Body->getWorldTransform());
    if (kinematic) {
      e->Body->setLinearVelocity(btVector3(0, 0, 0));
      e->Body->setAngularVelocity(btVector3(0, 0, 0));
    }
  });
}

bool PhysicsWorld::UsesGravity(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e != nullptr && e->UseGravity;
}

void PhysicsWorld::SetUseGravity(ColliderId id, bool use) {
  ColliderEntry* e = _impl->Find(id);
  // The type does not change here, so the body's state is applied in place without refiling it.
  if (e == nullptr || e->UseGravity == use) return;
  e->UseGravity = use;
  _impl->ApplyBodyState(*e);
}

double PhysicsWorld::Mass(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  // A static entry still has a stored mass, but reports zero because it is not a body.
  return e == nullptr || e->Type == BodyType::Static ? 0.0 : e->Mass;
}

void PhysicsWorld::SetMass(ColliderId id, double mass) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || mass <= 0) return;
  e->Mass = mass;
  // For a body that is not dynamic the value is only stored; zero or negative masses never get
  // this far.
  if (e->Type == BodyType::Dynamic) _impl->ApplyBodyState(*e);
}

DVec3 PhysicsWorld::Velocity(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e == nullptr ? DVec3(0.0) : FromBt(e->Body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(ColliderId id, const DVec3& velocity) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Type != BodyType::Dynamic) return;
  e->Body->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, and setting its velocity does not wake it.
  e->Body->activate(true);
}

DVec3 PhysicsWorld::AngularVelocity(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e == nullptr ? DVec3(0.0) : FromBt(e->Body->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(ColliderId id, const DVec3& velocity) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Type != BodyType::Dynamic) return;
  e->Body->setAngularVelocity(ToBt(velocity));
  e->Body->activate(true);
}

void PhysicsWorld::AddForceAtPosition(ColliderId id, const DVec3& force, const DVec3& position, ForceMode mode) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Type != BodyType::Dynamic) return;
  btRigidBody& body = *e->Body;
  // World-space offset from the centre of mass; Bullet derives the spin from it, and a zero arm
  // gives none.
  const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it: 3 m/s² on 4 kg is applied as 12
      // N, which accelerates the body by 3 m/s² again.
      body.applyForce(f * e->Mass, arm);
      break;
    case ForceMode::Impulse:
      // An impulse changes the velocity at once, while the forces above are gathered until the
      // world steps.
      body.applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(f * e->Mass, arm);
      break;
  }
  body.activate(true);
}

void PhysicsWorld::AddForce(ColliderId id, const DVec3& force, ForceMode mode) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return;
  // Aimed at the centre of mass, so the arm is zero and the push adds no spin. The called method
  // also turns away bodies that are not dynamic.
  AddForceAtPosition(id, force, FromBt(e->Body->getCenterOfMassPosition()), mode);
}

void PhysicsWorld::AddTorque(ColliderId id, const DVec3& torque, ForceMode mode) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Type != BodyType::Dynamic) return;
  btRigidBody& body = *e->Body;
  const btVector3 t = ToBt(torque);
  // Acceleration and velocity change ignore the body's inertia, as their names promise.
  const btVector3 inertiaScaled = body.getInvInertiaTensorWorld().inverse() * t;
  // Bullet multiplies a torque by the inverse inertia, which the scaled one undoes: with an
  // inertia of 2 about the axis, 5 rad/s² is applied as a torque of 10, and 10 / 2 gives 5 again.
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body.applyTorque(inertiaScaled);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body.applyTorqueImpulse(inertiaScaled);
      break;
  }
  body.activate(true);
}

void PhysicsWorld::SetConstantForce(ColliderId id, const std::optional<ConstantPush>& force) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return;
  // Kept on the entry rather than applied here; an empty value ends the push. A new push wakes a
  // dynamic body, since a sleeping one would not respond to it.
  e->Constant = force;
  if (force && e->Type == BodyType::Dynamic) e->Body->activate(true);
}

bool PhysicsWorld::IsSleeping(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  // Static and kinematic entries never count as sleeping, whatever Bullet's activation state says.
  return e != nullptr && e->Type == BodyType::Dynamic && !e->Body->isActive();
}

void PhysicsWorld::WakeUp(ColliderId id) {
  ColliderEntry* e = _impl->Find(id);
  if (e != nullptr && e->Type == BodyType::Dynamic) e->Body->activate(true);
}

// Anchor and Axis are in world space and the bodies' present poses become the joint's rest pose,
// so both must be placed before this call. An unknown collider, or one joined to itself, gives an
// empty id.
JointId PhysicsWorld::AddJoint(ColliderId a, ColliderId b, const JointDesc& desc) {
  ColliderEntry* ea = _impl->Find(a);
  ColliderEntry* eb = _impl->Find(b);
  if (ea == nullptr || eb == nullptr || a == b) return {};
  // The joint frame: x along the twist axis, as the cone-twist joint expects.
  const DVec3 axis = glm::length(desc.Axis) > 1e-9 ? glm::normalize(desc.Axis) : DVec3(0, 1, 0);
  const btVector3 along(1, 0, 0);
  const btVector3 to = ToBt(axis);
  // Opposite directions have no single shortest arc, so an axis along -x gets a half turn about y
  // instead.
  const btQuaternion turn =
      along.dot(to) < -0.999999 ? btQuaternion(btVector3(0, 1, 0), SIMD_PI) : shortestArcQuat(along, to);
  const btTransform frame(turn, ToBt(desc.Anchor));
  // The same world frame seen from each body, so swing and twist both start at zero.
  const btTransform inA = ea->Body->getWorldTransform().inverse() * frame;
  const btTransform inB = eb->Body->getWorldTransform().inverse() * frame;
  auto joint = std::make_unique<btConeTwistConstraint>(*ea->Body, *eb->Body, inA, inB);
  const double swing = glm::radians(std::clamp(desc.SwingLimit, 0.0, 180.0));
  const double twist = glm::radians(std::clamp(desc.TwistLimit, 0.0, 180.0));
  // One swing angle for both directions makes a round cone.
  joint->setLimit(swing, swing, twist);
  auto entry = std::make_unique<JointEntry>();
  entry->Id = JointId{_impl->NextJoint++};
  entry->A = a;
  entry->B = b;
  entry->Constraint = std::move(joint);
  const JointId id = entry->Id;
  ea->Joints.push_back(id);
  eb->Joints.push_back(id);
  // The entry lives on the heap, so this reference stays good after the pointer to it moves into
  // the table.
  JointEntry& j = *entry;
  _impl->Joints.emplace(id.Value, std::move(entry));
  _impl->SyncJoint(j);
  return id;
}

void PhysicsWorld::RemoveJoint(JointId id) {
  auto it = _impl->Joints.find(id.Value);
  if (it == _impl->Joints.end()) return;
  JointEntry& j = *it->second;
  // Bullet holds a raw pointer to the constraint, so it must let go before the erase below
  // destroys it.
  if (j.InWorld) _impl->World->removeConstraint(j.Constraint.get());
  // Either collider may already be gone, hence the lookup before its list is touched.
  for (ColliderId c : {j.A, j.B})
    if (ColliderEntry* e = _impl->Find(c)) std::erase(e->Joints, id);
  _impl->Joints.erase(it);
}

}  // namespace ostov
