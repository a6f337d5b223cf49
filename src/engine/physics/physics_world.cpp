/*
 * Owns the Bullet world and maps collider ids to entries that hold a shape, a body and the
 * settings they were built from. AddCollider builds the shape, then the body, and Insert files it
 * in the world. Later changes to layer or shape withdraw the body, edit the entry and insert it
 * again, because Bullet takes filters and body kind on entry. A body sits at its owner's pose
 * times ShapeOffset, so poses are converted on the way in and out. Calls with an unknown id do
 * nothing or return a neutral value.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/physics/world_internal.h"

namespace ostov {

static_assert(sizeof(DVec3) == 3 * sizeof(btScalar), "mesh vertices are handed to the library as they are");

PhysicsWorld::Impl::Impl() {
  Configuration = std::make_unique<btDefaultCollisionConfiguration>();
  Dispatcher = std::make_unique<btCollisionDispatcher>(Configuration.get());
  Broadphase = std::make_unique<btDbvtBroadphase>();
  Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  World =
      std::make_unique<btDiscreteDynamicsWorld>(Dispatcher.get(), Broadphase.get(), Solver.get(), Configuration.get());
  World->setGravity(btVector3(0, -9.81, 0));
  // Still colliders keep their bounds until they are moved, which refreshes them.
  World->setForceUpdateAllAabbs(false);
  // Splitting the penetration fix from the velocity keeps resting bodies still at any step size.
  World->getSolverInfo().m_splitImpulse = 1;
  World->getSolverInfo().m_numIterations = 20;
  for (auto& row : Matrix) row = kAllLayers;
}

PhysicsWorld::Impl::~Impl() {
  // Constraints refer to bodies, so they leave first. The Bullet world owns neither; the entries
  // free them afterwards.
  for (auto& [id, j] : Joints)
    if (j->InWorld) World->removeConstraint(j->Constraint.get());
  for (auto& [id, e] : Colliders)
    if (e->InWorld) World->removeRigidBody(e->Body.get());
}

ColliderEntry* PhysicsWorld::Impl::Find(ColliderId id) const {
  auto it = Colliders.find(id.Value);
  return it == Colliders.end() ? nullptr : it->second.get();
}

// The pointer is set in AddCollider and stays good because entries live on the heap, wherever
// their unique_ptr is moved.
ColliderEntry* PhysicsWorld::Impl::EntryOf(const btCollisionObject* object) {
  return object == nullptr ? nullptr : static_cast<ColliderEntry*>(object->getUserPointer());
}

int PhysicsWorld::Impl::Group(const ColliderEntry& e) const { return static_cast<int>(LayerBit(e.Desc.Layer)); }
int PhysicsWorld::Impl::Mask(const ColliderEntry& e) const { return static_cast<int>(Matrix[e.Desc.Layer]); }

void PhysicsWorld::Impl::Insert(ColliderEntry& e) {
  if (e.InWorld || !e.Enabled) return;
  // The body's kind must be right before it enters: the world files bodies by kind on entry.
  ApplyBodyState(e);
  World->addRigidBody(e.Body.get(), Group(e), Mask(e));
  e.InWorld = true;
  if (e.Type == BodyType::Static) e.Body->setActivationState(ISLAND_SLEEPING);
  // A joint enters only when both its bodies are in, so the second body to arrive brings it in.
  for (JointId j : e.Joints)
    if (auto it = Joints.find(j.Value); it != Joints.end()) SyncJoint(*it->second);
}

// Takes the joints out before the body but keeps their entries, so that Insert can restore them.
// It queues no exit events; callers that end contacts for good call DropPairsOf themselves.
void PhysicsWorld::Impl::Withdraw(ColliderEntry& e) {
  if (!e.InWorld) return;
  for (JointId j : e.Joints) {
    auto it = Joints.find(j.Value);
    if (it != Joints.end() && it->second->InWorld) {
      World->removeConstraint(it->second->Constraint.get());
      it->second->InWorld = false;
    }
  }
  World->removeRigidBody(e.Body.get());
  e.InWorld = false;
}

void PhysicsWorld::Impl::SyncJoint(JointEntry& j) {
  ColliderEntry* a = Find(j.A);
  ColliderEntry* b = Find(j.B);
  const bool live = a != nullptr && b != nullptr && a->InWorld && b->InWorld;
  if (live && !j.InWorld) {
    World->addConstraint(j.Constraint.get(), true);
    j.InWorld = true;
  } else if (!live && j.InWorld) {
    World->removeConstraint(j.Constraint.get());
    j.InWorld = false;
  }
}

// Rewrites the body's flags, mass, gravity and activation from the entry, so it can run again
// after a change. Mass comes first: Bullet's setMassProps marks a body of zero mass as static by
// itself, which the later setCollisionFlags has to overrule for kinematic bodies, and setGravity
// scales by the mass.
void PhysicsWorld::Impl::ApplyBodyState(ColliderEntry& e) {
  btRigidBody& body = *e.Body;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (e.Desc.IsTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  btVector3 inertia(0, 0, 0);
  switch (e.Type) {
    case BodyType::Static:
      body.setMassProps(0, inertia);
      flags |= btCollisionObject::CF_STATIC_OBJECT;
      break;
    case BodyType::Kinematic:
      body.setMassProps(0, inertia);
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      break;
    case BodyType::Dynamic:
      e.CollisionShape->calculateLocalInertia(e.Mass, inertia);
      body.setMassProps(e.Mass, inertia);
      break;
  }
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  int bodyFlags = body.getFlags();
  if (e.UseGravity) {
    bodyFlags &= ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(bodyFlags);
    body.setGravity(World->getGravity());
  } else {
    // The flag keeps Bullet from handing the world's gravity to the body on entry; clearing the
    // vector alone would be undone by addRigidBody.
    body.setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  if (e.Type == BodyType::Kinematic) {
    body.setActivationState(DISABLE_DEACTIVATION);
  } else if (e.Type == BodyType::Dynamic) {
    // A plain setActivationState does not leave DISABLE_DEACTIVATION, so a body that was kinematic
    // needs the forced call to be able to sleep again.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
}

// Builds the collision shape from the description and sets ShapeOffset, which leads from the
// owner's frame to the body's. Box extents and radii are raised to at least 1e-4, so zero or
// negative ones never reach the library.
void PhysicsWorld::Impl::BuildShape(ColliderEntry& e) {
  e.MeshArray.reset();
  e.Heights.clear();
  e.ShapeOffset.setIdentity();
  e.ShapeOffset.setOrigin(ToBt(e.Desc.Center));
  std::unique_ptr<btCollisionShape> shape;
  if (const auto* box = std::get_if<BoxShape>(&e.Desc.Shape)) {
    shape = std::make_unique<btBoxShape>(ToBt(glm::max(box->HalfExtents, DVec3(1e-4))));
  } else if (const auto* sphere = std::get_if<SphereShape>(&e.Desc.Shape)) {
    shape = std::make_unique<btSphereShape>(std::max(sphere->Radius, 1e-4));
  } else if (const auto* capsule = std::get_if<CapsuleShape>(&e.Desc.Shape)) {
    const double r = std::max(capsule->Radius, 1e-4);
    // Height counts the round caps, Bullet's value does not: height 2 with radius 0.5 leaves a
    // middle of 1, while height 0.6 leaves 0, which is a sphere.
    const double middle = std::max(capsule->Height - 2 * r, 0.0);
    if (capsule->Axis == 0)
      shape = std::make_unique<btCapsuleShapeX>(r, middle);
    else if (capsule->Axis == 2)
      shape = std::make_unique<btCapsuleShapeZ>(r, middle);
    else
      shape = std::make_unique<btCapsuleShape>(r, middle);
  } else if (const auto* mesh = std::get_if<MeshShape>(&e.Desc.Shape)) {
    const TriangleMesh* data = mesh->Mesh.get();
    const int triangles = data == nullptr ? 0 : static_cast<int>(data->Indices.size() / 3);
    if (triangles == 0) {
      shape = std::make_unique<btCompoundShape>();  // an empty mesh touches nothing
    } else if (mesh->Convex) {
      // A body turns about the middle of its hull, not about its owner's origin (a figure's foot):
      // the hull is centred on its bounds, which is also where its inertia is reckoned from.
      DVec3 lo(std::numeric_limits<double>::max());
      DVec3 hi(std::numeric_limits<double>::lowest());
      for (const DVec3& v : data->Vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
      // A figure from y = 0 to y = 2 gets a middle of 1: its points shift to -1..1 and ShapeOffset
      // moves up by 1, so the hull stays where it was.
      const DVec3 middle = (lo + hi) * 0.5;
      e.ShapeOffset.setOrigin(ToBt(e.Desc.Center + middle));
      auto hull = std::make_unique<btConvexHullShape>();
      for (const DVec3& v : data->Vertices) hull->addPoint(ToBt(v - middle), false);
      hull->recalcLocalAabb();
      hull->setMargin(0.001);
      shape = std::move(hull);
    } else {
      // Bullet reads these arrays in place, so the mesh data must neither move nor change while
      // the shape lives.
      e.MeshArray = std::make_unique<btTriangleIndexVertexArray>(
          triangles, const_cast<int*>(data->Indices.data()), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(data->Vertices.size()), const_cast<btScalar*>(&data->Vertices[0].x),
          static_cast<int>(sizeof(DVec3)));
      shape = std::make_unique<btBvhTriangleMeshShape>(e.MeshArray.get(), true, true);
    }
  } else if (const auto* field = std::get_if<HeightfieldShape>(&e.Desc.Shape)) {
    const int columns = std::max(field->Columns, 2);
    const int rows = std::max(field->Rows, 2);
    // The terrain keeps a pointer into e.Heights, so this copy is made and sized before it. Too
    // few heights are filled up with 0, extra ones are cut off.
    e.Heights = field->Heights;
    e.Heights.resize(static_cast<size_t>(columns) * rows, 0.0F);
    const auto [lo, hi] = std::minmax_element(e.Heights.begin(), e.Heights.end());
    const double minHeight = *lo;
    const double maxHeight = std::max<double>(*hi, minHeight + 1e-3);
    auto terrain =
        std::make_unique<btHeightfieldTerrainShape>(columns, rows, e.Heights.data(), minHeight, maxHeight, 1, false);
    terrain->setLocalScaling(btVector3(field->Spacing, 1, field->Spacing));
    // Long rays over the ground skip whole chunks whose height range they miss.
    terrain->buildAccelerator();
    // The library centres a heightfield on its bounds; our grid starts at the owner's origin.
    e.ShapeOffset.setOrigin(ToBt(e.Desc.Center + DVec3((columns - 1) * field->Spacing / 2, (minHeight + maxHeight) / 2,
                                                       (rows - 1) * field->Spacing / 2)));
    shape = std::move(terrain);
  }
  e.CollisionShape = std::move(shape);
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  auto set = [&](int row, int column) {
    if (collide)
      _impl->Matrix[row] |= LayerBit(column);
    else
      _impl->Matrix[row] &= ~LayerBit(column);
  };
  set(a, b);
  set(b, a);
  // The broadphase keeps filters per proxy: re-add what is in the world.
  for (auto& [id, e] : _impl->Colliders) {
    // Insert runs ApplyBodyState, so a change of the matrix also wakes every dynamic body in the
    // world.
    if (!e->InWorld) continue;
    _impl->Withdraw(*e);
    _impl->Insert(*e);
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return (_impl->Matrix[a] & LayerBit(b)) != 0;
}

LayerMask PhysicsWorld::LayerCollisionMask(int layer) const {
  return layer < 0 || layer >= kLayerCount ? 0 : _impl->Matrix[layer];
}

DVec3 PhysicsWorld::Gravity() const { return FromBt(_impl->World->getGravity()); }

void PhysicsWorld::SetGravity(const DVec3& gravity) {
  _impl->World->setGravity(ToBt(gravity));
  // Bullet's own setGravity passes over sleeping bodies and cannot reach withdrawn ones, so each
  // entry that uses gravity is set here.
  for (auto& [id, e] : _impl->Colliders)
    if (e->UseGravity) e->Body->setGravity(ToBt(gravity));
}

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc, const Pose& pose) {
  auto entry = std::make_unique<ColliderEntry>();
  ColliderEntry& e = *entry;
  e.Id = ColliderId{_impl->NextId++};
  e.Desc = desc;
  e.Desc.Layer = std::clamp(desc.Layer, 0, kLayerCount - 1);
  _impl->BuildShape(e);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, e.CollisionShape.get());
  info.m_friction = desc.Friction;
  info.m_restitution = desc.Restitution;
  info.m_startWorldTransform = ToBt(pose) * e.ShapeOffset;
  e.Body = std::make_unique<btRigidBody>(info);
  e.Body->setUserPointer(&e);
  e.Body->setUserIndex(static_cast<int>(e.Id.Value));
  const ColliderId id = e.Id;
  _impl->Colliders.emplace(id.Value, std::move(entry));
  _impl->Insert(e);
  return id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return;
  // The list is copied, as RemoveJoint may edit it. The entry is erased last because the steps
  // before still use it.
  for (JointId j : std::vector<JointId>(e->Joints)) RemoveJoint(j);
  _impl->Withdraw(*e);
  _impl->DropPairsOf(id);
  _impl->Colliders.erase(id.Value);
}

bool PhysicsWorld::Exists(ColliderId id) const { return _impl->Find(id) != nullptr; }

Pose PhysicsWorld::GetPose(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return {};
  // With Center (0, 1, 0) and the owner at y = 5, a box's body stands at 6, and undoing the offset
  // returns 5.
  return FromBt(e->Body->getWorldTransform() * e->ShapeOffset.inverse());
}

void PhysicsWorld::SetPose(ColliderId id, const Pose& pose, bool teleport) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return;
  const btTransform t = ToBt(pose) * e->ShapeOffset;
  btRigidBody& body = *e->Body;
  body.setWorldTransform(t);
  // Bullet derives a kinematic body's velocity from the gap between the interpolation transform
  // and the new one: 0.1 m in a step of 0.02 s pushes others at 5 m/s. A teleport closes the gap,
  // so nothing is flung.
  if (e->Type != BodyType::Kinematic || teleport) body.setInterpolationWorldTransform(t);
  if (e->Type == BodyType::Dynamic) body.activate(true);
  // With forced bounds updates switched off, a still body moved by hand has to refresh its own, or
  // the broadphase would go on finding it at the old place.
  if (e->InWorld) _impl->World->updateSingleAabb(&body);
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e != nullptr && e->Enabled;
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Enabled == enabled) return;
  e->Enabled = enabled;
  if (enabled) {
    _impl->Insert(*e);
  } else {
    _impl->Withdraw(*e);
    _impl->DropPairsOf(id);
  }
}

int PhysicsWorld::Layer(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e == nullptr ? 0 : e->Desc.Layer;
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || layer < 0 || layer >= kLayerCount || e->Desc.Layer == layer) return;
  const bool was = e->InWorld;
  // Remembered pairs are kept: the next Step compares them under the new layer and reports Stay or
  // Exit.
  _impl->Withdraw(*e);
  e->Desc.Layer = layer;
  if (was) _impl->Insert(*e);
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e != nullptr && e->Desc.IsTrigger;
}

void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr || e->Desc.IsTrigger == trigger) return;
  // Step no longer visits a collider that stops being a trigger, so its open pairs have to be
  // ended here, before the switch.
  _impl->DropPairsOf(id);
  e->Desc.IsTrigger = trigger;
  _impl->ApplyBodyState(*e);
}

uint64_t PhysicsWorld::UserData(ColliderId id) const {
  const ColliderEntry* e = _impl->Find(id);
  return e == nullptr ? 0 : e->Desc.UserData;
}

void PhysicsWorld::SetShape(ColliderId id, const Shape& shape, const DVec3& center) {
  ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) return;
  // Read before BuildShape changes ShapeOffset, or the owner would appear to jump by the
  // difference.
  const Pose pose = GetPose(id);
  const bool was = e->InWorld;
  _impl->Withdraw(*e);
  e->Desc.Shape = shape;
  e->Desc.Center = center;
  // The body points at the old shape until setCollisionShape, and a mesh shape points at its
  // array, so both are kept alive to the end of the call.
  std::unique_ptr<btCollisionShape> old = std::move(e->CollisionShape);
  std::unique_ptr<btTriangleIndexVertexArray> oldMesh = std::move(e->MeshArray);
  _impl->BuildShape(*e);
  e->Body->setCollisionShape(e->CollisionShape.get());
  const btTransform t = ToBt(pose) * e->ShapeOffset;
  e->Body->setWorldTransform(t);
  e->Body->setInterpolationWorldTransform(t);
  _impl->ApplyBodyState(*e);
  if (was) _impl->Insert(*e);
}

void PhysicsWorld::Bounds(ColliderId id, DVec3& min, DVec3& max) const {
  const ColliderEntry* e = _impl->Find(id);
  if (e == nullptr) {
    min = max = DVec3(0.0);
    return;
  }
  btVector3 lo;
  btVector3 hi;
  // Taken from the shape and the body's transform, not from the broadphase, so it also answers for
  // a disabled collider.
  e->CollisionShape->getAabb(e->Body->getWorldTransform(), lo, hi);
  min = FromBt(lo);
  max = FromBt(hi);
}

}  // namespace ostov
