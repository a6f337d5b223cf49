#pragma once
// The physics of one scene world: the components' colliders and bodies live in its PhysicsWorld,
// which steps with the world's physics steps. Before each step every collider takes its object's
// world pose (so colliders on animated bones follow them) and after it every moving body puts its
// object where it fell; then the trigger and contact callbacks run.
//
// A world gets its physics on first use, owned by an object of the persistent scene.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/character_motor.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace ostov {

class Collider;
class Rigidbody;
class World;

// A cast's hit in scene terms.
struct PhysicsHit {
  RaycastHit Ray;
  Handle<ostov::Collider> Collider;
  Handle<ostov::Rigidbody> Rigidbody;  // the hit collider's body, if it has one
  Handle<Object> Transform;            // the hit collider's object
};

// A contact between two solid colliders, as one side sees it.
struct Collision {
  Handle<ostov::Collider> Collider;    // the other side
  Handle<ostov::Rigidbody> Rigidbody;  // the other side's body, if any
  Handle<Object> Other;                // the other side's object
  Vec3 Point{0.0F};
  Vec3 Normal{0.0F};            // pointing toward this side
  Vec3 RelativeVelocity{0.0F};  // m/s, the other side's velocity less this side's
  float Impulse = 0;            // newton seconds
};

// Components that want to hear of triggers and contacts of their object derive from this too.
// Like every physics callback, these reach the components of an active object even while a
// component is switched off: a receiver that cares checks Enabled() itself.
class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  virtual void OnTriggerEnter(ostov::Collider& /*other*/) {}
  virtual void OnTriggerStay(ostov::Collider& /*other*/) {}
  virtual void OnTriggerExit(ostov::Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // A particle that collides with the world hit this object; `emitter` is the particles' object.
  virtual void OnParticleCollision(Object& /*emitter*/) {}
};

class PhysicsScene {
 public:
  explicit PhysicsScene(World& world);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // The world's physics, made on first use.
  static PhysicsScene& Of(World& world);
  // The world's physics if it has any (for code that must not bring it into being).
  static PhysicsScene* Find(const World& world);

  PhysicsWorld& Physics() { return _physics; }
  const PhysicsWorld& Physics() const { return _physics; }

  // Casts in scene terms, with the engine's float vectors; the maths inside stays double.
  std::optional<PhysicsHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<PhysicsHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  std::optional<PhysicsHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  std::optional<PhysicsHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                       LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  PhysicsHit ToSceneHit(const RaycastHit& hit) const;
  // For particles that collide: tells the listeners of the object that was hit.
  static void TellParticleCollision(Object& hit, Object& emitter);
  ostov::Collider* ColliderOf(ColliderId id) const;

  // Runs one physics step of dt seconds: poses in, the step, poses out, callbacks.
  void Step(float dt);

  // The components' side; not for game code.
  void Enlist(ColliderId id, ostov::Collider& collider);
  void Dismiss(ColliderId id);
  int AddMotor(const CharacterShape& shape, const Vec3& position, int layer);
  CharacterMotor* Motor(int key) const;
  void RemoveMotor(int key);

 private:
  void PosesIn();
  void PosesOut();
  void Dispatch();

  World& _world;
  PhysicsWorld _physics;
  int _hook = 0;
  std::map<ColliderId, Handle<ostov::Collider>> _colliders;
  std::map<int, std::unique_ptr<CharacterMotor>> _motors;
  std::map<ColliderId, int> _motorOf;
  int _nextMotor = 1;
};

}  // namespace ostov
