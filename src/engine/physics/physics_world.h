#pragma once
// The physics world: colliders on 32 layers, rigid bodies, joints, triggers and contact events,
// and the casts that bullets, sight lines and feet use. Everything is in double precision.
//
// A collider is named by a ColliderId that is never reused; an id whose collider was removed
// simply names nothing, and every call on it is a harmless no-op. A collider may carry a body
// (kinematic or dynamic); without one it is static. The world is stepped with whatever time step
// the game loop runs at, which may be tiny while the game runs in slow motion.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/shapes.h"

namespace ostov {

inline constexpr int kLayerCount = 32;
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

struct ColliderId {
  uint32_t Value = 0;  // 0 names nothing
  explicit operator bool() const { return Value != 0; }
  friend bool operator==(ColliderId, ColliderId) = default;
  friend auto operator<=>(ColliderId, ColliderId) = default;
};

struct JointId {
  uint32_t Value = 0;
  explicit operator bool() const { return Value != 0; }
  friend bool operator==(JointId, JointId) = default;
};

enum class QueryTriggers { Collide, Ignore };

struct QueryFilter {
  LayerMask Mask = kAllLayers;
  QueryTriggers Triggers = QueryTriggers::Collide;
  ColliderId Ignore;  // one collider the query passes through (its caster's own)
};

struct RaycastHit {
  DVec3 Point{0.0};
  DVec3 Normal{0.0};    // unit, facing the caster
  double Distance = 0;  // metres from the origin along the cast
  ColliderId Collider;
  uint64_t UserData = 0;   // the collider's owner, as given when it was added
  int TriangleIndex = -1;  // within a mesh or heightfield collider, else -1
  int Part = -1;           // sub-part of a mesh or heightfield, else -1
};

struct ColliderDesc {
  ostov::Shape Shape = BoxShape{};
  DVec3 Center{0.0};  // metres, the shape's offset in its owner's frame
  int Layer = 0;      // 0..31
  bool IsTrigger = false;
  double Friction = 0.6;     // 0..1
  double Restitution = 0.0;  // 0..1
  uint64_t UserData = 0;
};

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDesc {
  double Mass = 1.0;  // kg, above 0
  bool IsKinematic = false;
  bool UseGravity = true;
  double LinearDamping = 0.0;    // 0..1 per second
  double AngularDamping = 0.05;  // 0..1 per second
  // Swept between steps, so that a small fast body (a spent case) cannot pass through thin ground.
  bool Continuous = false;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A force and torque pushed on a body at every step, as by a rocket or a spring.
struct ConstantPush {
  DVec3 Force{0.0};           // newtons, world axes
  DVec3 RelativeForce{0.0};   // newtons, the body's own axes
  DVec3 Torque{0.0};          // newton metres, world axes
  DVec3 RelativeTorque{0.0};  // newton metres, the body's own axes
};

// A ball joint with a swing cone and a twist limit, anchored where the two bodies meet.
struct JointDesc {
  DVec3 Anchor{0.0};       // world position at the time the joint is made
  DVec3 Axis{0, 1, 0};     // world twist axis at that time
  double SwingLimit = 45;  // degrees, 0..180
  double TwistLimit = 30;  // degrees, 0..180
};

enum class ContactPhase { Enter, Stay, Exit };

struct TriggerEvent {
  ColliderId Trigger;
  ColliderId Other;
  ContactPhase Phase = ContactPhase::Enter;
};

struct CollisionEvent {
  ColliderId A;
  ColliderId B;
  ContactPhase Phase = ContactPhase::Enter;
  DVec3 Point{0.0};             // the deepest contact point, world
  DVec3 Normal{0.0};            // from B toward A
  double Impulse = 0;           // newton seconds, summed over the contact points
  DVec3 RelativeVelocity{0.0};  // A's velocity less B's, m/s
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Layers that meet. At first every layer meets every other.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  LayerMask LayerCollisionMask(int layer) const;

  DVec3 Gravity() const;
  void SetGravity(const DVec3& gravity);

  // Colliders.
  ColliderId AddCollider(const ColliderDesc& desc, const Pose& pose);
  void RemoveCollider(ColliderId id);
  bool Exists(ColliderId id) const;
  // The owner's pose (the collider's Center is applied on top).
  Pose GetPose(ColliderId id) const;
  // Places the collider. A kinematic body moves there during the next step, pushing what is in
  // its way; anything else, and a kinematic body with `teleport`, is simply put there.
  void SetPose(ColliderId id, const Pose& pose, bool teleport = false);
  bool IsEnabled(ColliderId id) const;
  void SetEnabled(ColliderId id, bool enabled);
  int Layer(ColliderId id) const;
  void SetLayer(ColliderId id, int layer);
  bool IsTrigger(ColliderId id) const;
  void SetTrigger(ColliderId id, bool trigger);
  uint64_t UserData(ColliderId id) const;
  // Replaces the shape, keeping body, layer and pose.
  void SetShape(ColliderId id, const Shape& shape, const DVec3& center);
  // World bounds of the collider.
  void Bounds(ColliderId id, DVec3& min, DVec3& max) const;

  // Bodies. A collider without a body is static.
  void AddBody(ColliderId id, const BodyDesc& desc);
  void RemoveBody(ColliderId id);
  BodyType Type(ColliderId id) const;
  bool IsKinematic(ColliderId id) const;
  // Switches between following its pose (kinematic) and being moved by forces (dynamic).
  void SetKinematic(ColliderId id, bool kinematic);
  bool UsesGravity(ColliderId id) const;
  void SetUseGravity(ColliderId id, bool use);
  double Mass(ColliderId id) const;
  void SetMass(ColliderId id, double mass);
  DVec3 Velocity(ColliderId id) const;
  void SetVelocity(ColliderId id, const DVec3& velocity);
  DVec3 AngularVelocity(ColliderId id) const;  // radians per second, world axes
  void SetAngularVelocity(ColliderId id, const DVec3& velocity);
  void AddForce(ColliderId id, const DVec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(ColliderId id, const DVec3& force, const DVec3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(ColliderId id, const DVec3& torque, ForceMode mode = ForceMode::Force);
  // nullopt stops pushing.
  void SetConstantForce(ColliderId id, const std::optional<ConstantPush>& force);
  bool IsSleeping(ColliderId id) const;
  void WakeUp(ColliderId id);

  // Joints between two bodies; they hold only while at least one of the two is dynamic.
  JointId AddJoint(ColliderId a, ColliderId b, const JointDesc& desc);
  void RemoveJoint(JointId id);

  // Advances the world by `dt` seconds (any size above 0), then gathers the contact and
  // trigger events of the step.
  void Step(double dt);
  const std::vector<TriggerEvent>& TriggerEvents() const;
  const std::vector<CollisionEvent>& CollisionEvents() const;

  // Casts. A cast that starts inside a collider does not see it.
  std::optional<RaycastHit> Raycast(const DVec3& origin, const DVec3& direction, double maxDistance,
                                    const QueryFilter& filter = {}) const;
  // Every collider along the ray, nearest first; each collider once.
  std::vector<RaycastHit> RaycastAll(const DVec3& origin, const DVec3& direction, double maxDistance,
                                     const QueryFilter& filter = {}) const;
  std::optional<RaycastHit> Linecast(const DVec3& from, const DVec3& to, const QueryFilter& filter = {}) const;
  std::optional<RaycastHit> SphereCast(const DVec3& origin, double radius, const DVec3& direction, double maxDistance,
                                       const QueryFilter& filter = {}) const;
  std::vector<RaycastHit> SphereCastAll(const DVec3& origin, double radius, const DVec3& direction, double maxDistance,
                                        const QueryFilter& filter = {}) const;
  // A capsule between two sphere centres swept along a direction.
  std::optional<RaycastHit> CapsuleCast(const DVec3& point1, const DVec3& point2, double radius, const DVec3& direction,
                                        double maxDistance, const QueryFilter& filter = {}) const;
  // Colliders that overlap a sphere.
  std::vector<ColliderId> OverlapSphere(const DVec3& center, double radius, const QueryFilter& filter = {}) const;

  // The triangles of the enabled, solid, unmoving colliders on the given layers, in world space:
  // boxes, meshes and heightfields (the ground that navigation is baked from). With `area`, only
  // the triangles whose bounds reach into that box (min, max): a few hundred metres of a large valley.
  TriangleMesh CollectTriangles(LayerMask mask = kAllLayers,
                                const std::optional<std::pair<DVec3, DVec3>>& area = std::nullopt) const;

  struct Impl;
  Impl& Internals() const { return *_impl; }

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace ostov
