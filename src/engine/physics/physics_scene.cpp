/*
 * Ties a scene world to its PhysicsWorld, finding components by collider id through handles, so
 * that one which has gone reads as null. A hook in the world's physics phase drives Step, which
 * pushes object poses in, steps the library, pulls the poses of awake dynamic bodies out and then
 * sends the events to listeners. The casts go through ToSceneHit, which adds the components behind
 * the raw hit. Callbacks run last and may change the scene, so dispatching works on copies and
 * tests its handles again before each call.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>
#include <utility>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_service.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {
// Activity is tested once, before the loop, so switching the object off inside a callback does not
// end the round.
template <typename F>
void Tell(Object& object, const char* what, F call) {
  if (!object.ActiveInHierarchy()) return;
  for (PhysicsListener* listener : object.GetComponents<PhysicsListener>())
    World::Guarded(&object, what, [&] { call(*listener); });
}
}  // namespace

PhysicsScene::PhysicsScene(World& world) : _world(world) {
  WorldService<PhysicsScene>::Add(world, *this);
  _hook = world.AddHook(FramePhase::PhysicsStep, [this](float dt) { Step(dt); });
}

PhysicsScene::~PhysicsScene() {
  // The hook's lambda holds this, so it has to go before the object does. The members then die in
  // reverse order of declaration, the motors ahead of the PhysicsWorld they were built with.
  _world.RemoveHook(_hook);
  WorldService<PhysicsScene>::Remove(*this);
}

PhysicsScene& PhysicsScene::Of(World& world) { return WorldService<PhysicsScene>::Of(world, "Physics"); }

PhysicsScene* PhysicsScene::Find(const World& world) { return WorldService<PhysicsScene>::Find(world); }

void PhysicsScene::Enlist(ColliderId id, Collider& collider) { _colliders[id] = Handle<Collider>(collider); }

void PhysicsScene::Dismiss(ColliderId id) { _colliders.erase(id); }

int PhysicsScene::AddMotor(const CharacterShape& shape, const Vec3& position, int layer) {
  // Keys start at 1 and count up without reuse, so a key kept after RemoveMotor finds nothing
  // rather than a newer motor.
  const int key = _nextMotor++;
  auto motor = std::make_unique<CharacterMotor>(_physics, shape, DVec3(position), layer);
  _motorOf[motor->Collider()] = key;
  _motors.emplace(key, std::move(motor));
  return key;
}

CharacterMotor* PhysicsScene::Motor(int key) const {
  auto it = _motors.find(key);
  return it == _motors.end() ? nullptr : it->second.get();
}

void PhysicsScene::RemoveMotor(int key) {
  auto it = _motors.find(key);
  if (it == _motors.end()) return;
  _motorOf.erase(it->second->Collider());
  _colliders.erase(it->second->Collider());
  _motors.erase(it);
}

Collider* PhysicsScene::ColliderOf(ColliderId id) const {
  auto it = _colliders.find(id);
  return it == _colliders.end() ? nullptr : it->second.Get();
}

// A hit whose id is not enlisted, or whose component is gone, still returns with Ray filled in and
// the three handles left at their defaults.
PhysicsHit PhysicsScene::ToSceneHit(const RaycastHit& hit) const {
  PhysicsHit out;
  out.Ray = hit;
  if (Collider* c = ColliderOf(hit.Collider)) {
    out.Collider = Handle<Collider>(c);
    out.Rigidbody = Handle<Rigidbody>(c->AttachedRigidbody());
    out.Transform = Handle<Object>(c->GetObject());
  }
  return out;
}

std::optional<PhysicsHit> PhysicsScene::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) const {
  const auto hit = _physics.Raycast(DVec3(origin), DVec3(direction), maxDistance, {mask, triggers});
  if (!hit) return std::nullopt;
  return ToSceneHit(*hit);
}

std::vector<PhysicsHit> PhysicsScene::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) const {
  std::vector<PhysicsHit> out;
  for (const RaycastHit& hit : _physics.RaycastAll(DVec3(origin), DVec3(direction), maxDistance, {mask, triggers}))
    out.push_back(ToSceneHit(hit));
  return out;
}

std::optional<PhysicsHit> PhysicsScene::Linecast(const Vec3& from, const Vec3& to, LayerMask mask,
                                                 QueryTriggers triggers) const {
  const auto hit = _physics.Linecast(DVec3(from), DVec3(to), {mask, triggers});
  if (!hit) return std::nullopt;
  return ToSceneHit(*hit);
}

std::optional<PhysicsHit> PhysicsScene::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, LayerMask mask, QueryTriggers triggers) const {
  const auto hit = _physics.SphereCast(DVec3(origin), radius, DVec3(direction), maxDistance, {mask, triggers});
  if (!hit) return std::nullopt;
  return ToSceneHit(*hit);
}

void PhysicsScene::TellParticleCollision(Object& hit, Object& emitter) {
  // A listener may destroy the emitter, so it is held by handle and tested before each call.
  const Handle<Object> from(emitter);
  Tell(hit, "a particle collision callback", [&](PhysicsListener& l) {
    if (from) l.OnParticleCollision(*from);
  });
}

void PhysicsScene::Step(float dt) {
  PosesIn();
  _physics.Step(dt);
  PosesOut();
  Dispatch();
}

void PhysicsScene::PosesIn() {
  // Copied: following may rebuild a collider, which re-enlists it.
  std::vector<Handle<Collider>> all;
  all.reserve(_colliders.size());
  for (const auto& [id, handle] : _colliders) all.push_back(handle);
  for (const Handle<Collider>& handle : all)
    if (Collider* c = handle.Get(); c != nullptr && c->ActiveAndEnabled()) c->Follow(*this);
}

void PhysicsScene::PosesOut() {
  for (const auto& [id, handle] : _colliders) {
    Collider* c = handle.Get();
    // Static and kinematic bodies are skipped because their objects lead and the body follows. A
    // sleeping body has not moved, so its object is left alone.
    if (c == nullptr || !c->ActiveAndEnabled() || _physics.Type(id) != BodyType::Dynamic) continue;
    if (_physics.IsSleeping(id)) continue;
    const Pose pose = _physics.GetPose(id);
    Object& object = c->GetObject();
    object.SetPosition(Vec3(pose.Position));
    object.SetRotation(Quat(pose.Rotation));
    // Read back from the object, not taken from pose: the conversions on the way may alter the
    // numbers, and the stored pair has to hold what the object itself reports.
    c->_lastPosition = object.Position();
    c->_lastRotation = object.Rotation();
  }
}

void PhysicsScene::Dispatch() {
  // Copied: a callback may add or remove colliders, which changes the world's lists.
  const std::vector<TriggerEvent> triggers = _physics.TriggerEvents();
  const std::vector<CollisionEvent> contacts = _physics.CollisionEvents();
  for (const TriggerEvent& e : triggers) {
    Collider* trigger = ColliderOf(e.Trigger);
    Collider* other = ColliderOf(e.Other);
    // Exits queued by a removal can name a collider that is no longer enlisted; such an event is
    // dropped for both sides.
    if (trigger == nullptr || other == nullptr) continue;
    const Handle<Collider> keepTrigger(trigger);
    const Handle<Collider> keepOther(other);
    auto tell = [&](const Handle<Collider>& to, const Handle<Collider>& about) {
      if (!to || !about) return;
      Tell(to->GetObject(), "a trigger callback", [&](PhysicsListener& l) {
        if (!about) return;
        if (e.Phase == ContactPhase::Enter) l.OnTriggerEnter(*about);
        if (e.Phase == ContactPhase::Stay) l.OnTriggerStay(*about);
        if (e.Phase == ContactPhase::Exit) l.OnTriggerExit(*about);
      });
    };
    // Both sides hear of the event, and the handles are tested again each time because the first
    // side's callback may have destroyed either collider.
    tell(keepTrigger, keepOther);
    tell(keepOther, keepTrigger);
  }
  for (const CollisionEvent& e : contacts) {
    const Handle<Collider> a(ColliderOf(e.A));
    const Handle<Collider> b(ColliderOf(e.B));
    if (!a || !b) continue;
    auto tell = [&](const Handle<Collider>& to, const Handle<Collider>& other, float sign) {
      if (!to || !other) return;
      Collision c;
      c.Collider = other;
      c.Rigidbody = Handle<Rigidbody>(other->AttachedRigidbody());
      c.Other = Handle<Object>(other->GetObject());
      c.Point = Vec3(e.Point);
      // The event's normal points toward A and its velocity is A's less B's. With A at 3 m/s and B
      // at 1 m/s the event holds 2: A is told -2, B is told 2, and B gets the normal flipped.
      c.Normal = Vec3(e.Normal) * sign;
      c.RelativeVelocity = Vec3(e.RelativeVelocity) * -sign;
      c.Impulse = static_cast<float>(e.Impulse);
      Tell(to->GetObject(), "a collision callback", [&](PhysicsListener& l) {
        if (e.Phase == ContactPhase::Enter) l.OnCollisionEnter(c);
        if (e.Phase == ContactPhase::Stay) l.OnCollisionStay(c);
        if (e.Phase == ContactPhase::Exit) l.OnCollisionExit(c);
      });
    };
    tell(a, b, 1.0F);
    tell(b, a, -1.0F);
  }
}

}  // namespace ostov
