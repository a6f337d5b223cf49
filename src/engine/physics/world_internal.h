#pragma once
// The world's private side: the physics library's objects behind PhysicsWorld. Only the
// physics folder includes this header.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_world.h"

namespace ostov {

inline btVector3 ToBt(const DVec3& v) { return {v.x, v.y, v.z}; }
inline DVec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const DQuat& q) { return {q.x, q.y, q.z, q.w}; }
inline DQuat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.Rotation), ToBt(p.Position)); }
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

struct ColliderEntry {
  ColliderId Id;
  ColliderDesc Desc;
  std::unique_ptr<btCollisionShape> CollisionShape;
  std::unique_ptr<btTriangleIndexVertexArray> MeshArray;
  std::unique_ptr<btTriangleInfoMap> TriangleInfo;
  std::vector<float> Heights;  // kept alive for a heightfield
  btTransform ShapeOffset;     // from the owner's frame to the shape's
  std::unique_ptr<btRigidBody> Body;
  BodyType Type = BodyType::Static;
  double Mass = 1.0;  // kg, kept while kinematic
  bool UseGravity = true;
  bool Enabled = true;
  bool InWorld = false;
  std::optional<ConstantPush> Constant;
  std::vector<JointId> Joints;
};

struct JointEntry {
  JointId Id;
  ColliderId A;
  ColliderId B;
  std::unique_ptr<btTypedConstraint> Constraint;
  bool InWorld = false;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  ColliderEntry* Find(ColliderId id) const;
  static ColliderEntry* EntryOf(const btCollisionObject* object);
  int Group(const ColliderEntry& e) const;
  int Mask(const ColliderEntry& e) const;
  void Insert(ColliderEntry& e);
  void Withdraw(ColliderEntry& e);
  void ApplyBodyState(ColliderEntry& e);
  void BuildShape(ColliderEntry& e);
  void SyncJoint(JointEntry& j);
  // Pairs that leave on removal or disabling report their exit with the next step.
  void DropPairsOf(ColliderId id);
  // A pair counts for triggers when at least one side can move.
  static bool CanMove(const ColliderEntry& e) { return e.Type != BodyType::Static; }

  std::unique_ptr<btDefaultCollisionConfiguration> Configuration;
  std::unique_ptr<btCollisionDispatcher> Dispatcher;
  std::unique_ptr<btDbvtBroadphase> Broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> Solver;
  std::unique_ptr<btDiscreteDynamicsWorld> World;

  std::unordered_map<uint32_t, std::unique_ptr<ColliderEntry>> Colliders;
  std::unordered_map<uint32_t, std::unique_ptr<JointEntry>> Joints;
  uint32_t NextId = 1;
  uint32_t NextJoint = 1;
  LayerMask Matrix[kLayerCount];

  std::map<ColliderId, std::set<ColliderId>> TriggerContents;
  std::set<std::pair<ColliderId, ColliderId>> Touching;
  std::vector<TriggerEvent> PendingTriggerExits;
  std::vector<CollisionEvent> PendingCollisionExits;
  std::vector<TriggerEvent> TriggerEvents;
  std::vector<CollisionEvent> CollisionEvents;
};

}  // namespace ostov
