/*
 * Advances the simulation by one step and turns its raw contacts into Enter, Stay and Exit events.
 * Step compares what touches now with what it remembered last time, solid pairs in Touching and
 * triggers in TriggerContents, and then stores the new state. Pairs broken between steps are
 * queued by DropPairsOf and open the next step's lists. Those lists hold the events of one step
 * and are replaced by the next.
 */
#include <algorithm>

#include "engine/physics/world_internal.h"

namespace ostov {

namespace {
// Contact points closer than this count as touching (metres).
constexpr double kTouch = 1e-3;

// Gathers what overlaps one trigger, honouring the layer matrix both ways.
struct TriggerProbe : btCollisionWorld::ContactResultCallback {
  const PhysicsWorld::Impl* Impl = nullptr;
  const ColliderEntry* Trigger = nullptr;
  std::set<ColliderId>* Found = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ContactResultCallback::needsCollision(proxy)) return false;
    const auto* other = PhysicsWorld::Impl::EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (other == nullptr || other == Trigger || !other->InWorld) return false;
    return PhysicsWorld::Impl::CanMove(*other) || PhysicsWorld::Impl::CanMove(*Trigger);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // The library also reports points that are still apart: a gap of 0.0005 counts as touching,
    // 0.002 does not. Several points on one collider give one entry in the set.
    if (point.getDistance() > kTouch) return 0;
    const ColliderEntry* ea = PhysicsWorld::Impl::EntryOf(a->getCollisionObject());
    const ColliderEntry* eb = PhysicsWorld::Impl::EntryOf(b->getCollisionObject());
    const ColliderEntry* other = ea == Trigger ? eb : ea;
    if (other != nullptr && other != Trigger) Found->insert(other->Id);
    return 0;
  }
};
}  // namespace

// Forgets every pair with this collider and queues an Exit for each, both as the trigger and as
// the content of other triggers. Because the pairs are forgotten, a collider that is enabled again
// starts with Enter, and the next Step cannot report the same Exit twice.
void PhysicsWorld::Impl::DropPairsOf(ColliderId id) {
  if (auto it = TriggerContents.find(id); it != TriggerContents.end()) {
    for (ColliderId other : it->second) PendingTriggerExits.push_back({id, other, ContactPhase::Exit});
    TriggerContents.erase(it);
  }
  for (auto& [trigger, contents] : TriggerContents)
    if (contents.erase(id) > 0) PendingTriggerExits.push_back({trigger, id, ContactPhase::Exit});
  for (auto it = Touching.begin(); it != Touching.end();) {
    if (it->first == id || it->second == id) {
      CollisionEvent exit;
      exit.A = it->first;
      exit.B = it->second;
      exit.Phase = ContactPhase::Exit;
      PendingCollisionExits.push_back(exit);
      it = Touching.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::Step(double dt) {
  Impl& m = *_impl;
  m.TriggerEvents = std::move(m.PendingTriggerExits);
  m.CollisionEvents = std::move(m.PendingCollisionExits);
  // A moved-from vector has no promised content, so the queues are emptied explicitly. The queued
  // exits go out even when dt is zero, negative or NaN, all of which the negated test below
  // catches.
  m.PendingTriggerExits.clear();
  m.PendingCollisionExits.clear();
  if (!(dt > 0)) return;

  for (auto& [id, e] : m.Colliders) {
    if (!e->InWorld || e->Type != BodyType::Dynamic || !e->Constant) continue;
    btRigidBody& body = *e->Body;
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    // Relative forces are turned into world axes by the body's current rotation. The library drops
    // applied forces after each step, so they are added anew every time, and the body is woken or
    // it would sleep through them.
    body.applyCentralForce(ToBt(e->Constant->Force) + basis * ToBt(e->Constant->RelativeForce));
    body.applyTorque(ToBt(e->Constant->Torque) + basis * ToBt(e->Constant->RelativeTorque));
    body.activate(true);
  }
  // One step of exactly dt: the game loop already runs at a fixed step, slowed or not.
  m.World->stepSimulation(dt, 0, dt);

  // Solid contacts between bodies, at least one of them moved by forces.
  std::map<std::pair<ColliderId, ColliderId>, CollisionEvent> now;
  const int manifolds = m.Dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = m.Dispatcher->getManifoldByIndexInternal(i);
    const ColliderEntry* a = Impl::EntryOf(manifold->getBody0());
    const ColliderEntry* b = Impl::EntryOf(manifold->getBody1());
    if (a == nullptr || b == nullptr || a->Desc.IsTrigger || b->Desc.IsTrigger) continue;
    if (a->Type != BodyType::Dynamic && b->Type != BodyType::Dynamic) continue;
    // The smaller id becomes A, so a pair has one key whichever way the library stores it: ids (7,
    // 3) are filed as (3, 7).
    const bool swap = b->Id < a->Id;
    if (swap) std::swap(a, b);
    CollisionEvent event;
    double deepest = kTouch;
    bool touching = false;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > kTouch) continue;
      touching = true;
      event.Impulse += point.getAppliedImpulse();
      // The deepest point supplies position and normal, while the impulses are summed. Distances
      // 0.0005, -0.002 and -0.001 pick the second. Starting at kTouch and comparing with <= means
      // that a touching pair always gets a point.
      if (point.getDistance() <= deepest) {
        deepest = point.getDistance();
        event.Point = FromBt(point.getPositionWorldOnB());
        // The manifold's normal points from its second body toward its first.
        event.Normal = FromBt(point.m_normalWorldOnB) * (swap ? -1.0 : 1.0);
      }
    }
    if (!touching) continue;
    event.A = a->Id;
    event.B = b->Id;
    event.RelativeVelocity = FromBt(a->Body->getLinearVelocity() - b->Body->getLinearVelocity());
    auto key = std::make_pair(a->Id, b->Id);
    auto [slot, fresh] = now.emplace(key, event);
    // One pair can own several manifolds; the first keeps its point and normal, and the others add
    // their impulse.
    if (!fresh) slot->second.Impulse += event.Impulse;
  }
  for (auto& [key, event] : now) {
    event.Phase = m.Touching.contains(key) ? ContactPhase::Stay : ContactPhase::Enter;
    m.CollisionEvents.push_back(event);
  }
  for (const auto& key : m.Touching) {
    if (now.contains(key)) continue;
    CollisionEvent exit;
    exit.A = key.first;
    exit.B = key.second;
    exit.Phase = ContactPhase::Exit;
    m.CollisionEvents.push_back(exit);
  }
  m.Touching.clear();
  for (const auto& [key, event] : now) m.Touching.insert(key);

  // Triggers look at what overlaps them now, however it got there: moved, enabled or created.
  std::vector<ColliderEntry*> triggers;
  for (auto& [id, e] : m.Colliders)
    if (e->InWorld && e->Desc.IsTrigger) triggers.push_back(e.get());
  std::sort(triggers.begin(), triggers.end(), [](auto* x, auto* y) { return x->Id < y->Id; });
  for (ColliderEntry* trigger : triggers) {
    std::set<ColliderId> found;
    TriggerProbe probe;
    probe.Impl = &m;
    probe.Trigger = trigger;
    probe.Found = &found;
    probe.m_collisionFilterGroup = m.Group(*trigger);
    probe.m_collisionFilterMask = m.Mask(*trigger);
    m.World->contactTest(trigger->Body.get(), probe);
    std::set<ColliderId>& before = m.TriggerContents[trigger->Id];
    // With 4 and 5 inside before and 5 and 6 found now, this yields Stay for 5, Enter for 6 and,
    // from the next loop, Exit for 4.
    for (ColliderId other : found)
      m.TriggerEvents.push_back(
          {trigger->Id, other, before.contains(other) ? ContactPhase::Stay : ContactPhase::Enter});
    for (ColliderId other : before)
      if (!found.contains(other)) m.TriggerEvents.push_back({trigger->Id, other, ContactPhase::Exit});
    before = std::move(found);
  }
}

const std::vector<TriggerEvent>& PhysicsWorld::TriggerEvents() const { return _impl->TriggerEvents; }
const std::vector<CollisionEvent>& PhysicsWorld::CollisionEvents() const { return _impl->CollisionEvents; }

}  // namespace ostov
