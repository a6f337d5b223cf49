/*
 * Answers ray, sweep and overlap queries against the Bullet world. A cast makes its direction a
 * unit vector, caps its length and hands Bullet a probe; the probe filters colliders before the
 * exact test, and its Keep turns what Bullet reports into RaycastHit values. Depending on All, it
 * holds the nearest hit of each collider or just the nearest of them all. Results come back sorted
 * by distance, and the single-hit methods take the front one. OverlapSphere uses a contact test of
 * its own and returns ids.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/world_internal.h"

namespace ostov {

namespace {
// Far enough for any shot; keeps a cast of "infinite" length finite.
constexpr double kLongest = 1.0e7;

// Shared by casts and overlaps. Colliders that are out of the world, such as disabled ones, are
// refused before the layer mask, the trigger rule and the one ignored collider are looked at.
bool Passes(const ColliderEntry* e, const QueryFilter& filter) {
  if (e == nullptr || !e->InWorld) return false;
  if ((LayerBit(e->Desc.Layer) & filter.Mask) == 0) return false;
  if (e->Desc.IsTrigger && filter.Triggers == QueryTriggers::Ignore) return false;
  return e->Id != filter.Ignore;
}

const ColliderEntry* EntryOfProxy(const btBroadphaseProxy* proxy) {
  // Bullet's collision world stores the collision object itself in m_clientObject, which is what
  // makes this cast valid.
  return PhysicsWorld::Impl::EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

RaycastHit MakeHit(const ColliderEntry& e, const DVec3& point, DVec3 normal, double distance, const DVec3& direction,
                   const btCollisionWorld::LocalShapeInfo* info) {
  RaycastHit hit;
  hit.Point = point;
  if (glm::dot(normal, direction) > 0) normal = -normal;  // a back face still faces the caster
  const double length = glm::length(normal);
  // Without a usable normal the hit faces straight back along the cast. The direction must already
  // be unit length, as the probes pass it.
  hit.Normal = length > 0 ? normal / length : -direction;
  hit.Distance = distance;
  hit.Collider = e.Id;
  hit.UserData = e.Desc.UserData;
  const bool hasTriangles =
      std::holds_alternative<MeshShape>(e.Desc.Shape) || std::holds_alternative<HeightfieldShape>(e.Desc.Shape);
  // For other shapes any index Bullet supplies would not name a triangle, so TriangleIndex and
  // Part keep their defaults.
  if (info != nullptr && hasTriangles) {
    hit.TriangleIndex = info->m_triangleIndex;
    hit.Part = info->m_shapePart;
  }
  return hit;
}

// What ray and sweep casts share: the filter, and keeping the nearest hit of each collider.
template <typename Callback>
struct Probe : Callback {
  QueryFilter Filter;
  DVec3 Direction{0.0};
  double Length = 0;
  bool All = false;
  std::map<ColliderId, RaycastHit> Hits;  // nearest per collider

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(EntryOfProxy(proxy), Filter); }

  // Returns the fraction beyond which the library may stop looking.
  btScalar Keep(const btCollisionObject* object, btScalar fraction, const btVector3& localNormal, bool inWorld,
                const DVec3& point, const btCollisionWorld::LocalShapeInfo* info) {
    const ColliderEntry* e = PhysicsWorld::Impl::EntryOf(object);
    // An object without an entry is passed over, and the unchanged fraction lets the search go on
    // as before.
    if (e == nullptr) return this->m_closestHitFraction;
    // A normal in the object's frame is turned by the rotation alone; it is a direction, so the
    // object's position must not be added.
    const btVector3 normal = inWorld ? localNormal : object->getWorldTransform().getBasis() * localNormal;
    // The fraction runs from 0 to 1 along the cast: 0.25 of a 40 metre cast is 10 metres.
    const double distance = fraction * Length;
    const RaycastHit hit = MakeHit(*e, point, FromBt(normal), distance, Direction, info);
    // The closest fraction is not lowered here, so Bullet searches the full length. A mesh can
    // report several triangles, in no set order, hence the comparison with the hit already held.
    if (All) {
      auto it = Hits.find(e->Id);
      if (it == Hits.end() || distance < it->second.Distance) Hits[e->Id] = hit;
      return this->m_closestHitFraction;
    }
    // Lowering the fraction makes Bullet skip whatever lies farther, so a newly reported hit can
    // replace the last one without a comparison.
    Hits = {{e->Id, hit}};
    this->m_closestHitFraction = fraction;
    return fraction;
  }
};

struct RayProbe : Probe<btCollisionWorld::RayResultCallback> {
  DVec3 From{0.0};
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
    m_collisionObject = r.m_collisionObject;
    // Ray results carry no point, so it is worked out from the fraction.
    return Keep(r.m_collisionObject, r.m_hitFraction, r.m_hitNormalLocal, inWorld,
                From + Direction * (r.m_hitFraction * Length), r.m_localShapeInfo);
  }
};

struct SweepProbe : Probe<btCollisionWorld::ConvexResultCallback> {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
    // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it needs no
    // transform.
    return Keep(r.m_hitCollisionObject, r.m_hitFraction, r.m_hitNormalLocal, inWorld, FromBt(r.m_hitPointLocal),
                r.m_localShapeInfo);
  }
};

std::vector<RaycastHit> Sorted(const std::map<ColliderId, RaycastHit>& hits) {
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (const auto& [id, hit] : hits) out.push_back(hit);
  // The map hands hits over in id order, and a stable sort keeps that order between equal
  // distances, so ties come out the same way each time.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
  return out;
}

std::vector<RaycastHit> CastRay(const PhysicsWorld::Impl& m, const DVec3& origin, const DVec3& direction,
                                double maxDistance, const QueryFilter& filter, bool all) {
  const double length = glm::length(direction);
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return {};
  RayProbe probe;
  probe.Filter = filter;
  probe.From = origin;
  // A unit direction makes maxDistance count in metres: (0, -3, 0) with a maximum of 10 reaches 10
  // metres down, not 30.
  probe.Direction = direction / length;
  probe.Length = std::min(maxDistance, kLongest);
  probe.All = all;
  m.World->rayTest(ToBt(origin), ToBt(origin + probe.Direction * probe.Length), probe);
  return Sorted(probe.Hits);
}

// Moves the shape's centre from `origin` without turning it. Distance is therefore the centre's
// travel, not the gap to Point: a ball of radius 0.5 dropped from 3 metres above flat ground hits
// after 2.5.
std::vector<RaycastHit> Sweep(const PhysicsWorld::Impl& m, const btConvexShape& shape, const btQuaternion& rotation,
                              const DVec3& origin, const DVec3& direction, double maxDistance,
                              const QueryFilter& filter, bool all) {
  const double length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0)) return {};
  SweepProbe probe;
  probe.Filter = filter;
  probe.Direction = direction / length;
  probe.Length = std::min(maxDistance, kLongest);
  probe.All = all;
  const btTransform from(rotation, ToBt(origin));
  const btTransform to(rotation, ToBt(origin + probe.Direction * probe.Length));
  m.World->convexSweepTest(&shape, from, to, probe, 0);
  return Sorted(probe.Hits);
}

std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
  if (hits.empty()) return std::nullopt;
  return hits.front();
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const DVec3& origin, const DVec3& direction, double maxDistance,
                                                const QueryFilter& filter) const {
  return First(CastRay(*_impl, origin, direction, maxDistance, filter, false));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const DVec3& origin, const DVec3& direction, double maxDistance,
                                                 const QueryFilter& filter) const {
  return CastRay(*_impl, origin, direction, maxDistance, filter, true);
}

std::optional<RaycastHit> PhysicsWorld::Linecast(const DVec3& from, const DVec3& to, const QueryFilter& filter) const {
  // Two equal points give a zero length, which CastRay answers with no hit.
  return Raycast(from, to - from, glm::length(to - from), filter);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const DVec3& origin, double radius, const DVec3& direction,
                                                   double maxDistance, const QueryFilter& filter) const {
  // A zero or negative radius becomes a tenth of a millimetre, so Bullet still gets a real ball.
  const btSphereShape sphere(std::max(radius, 1e-4));
  return First(Sweep(*_impl, sphere, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, false));
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const DVec3& origin, double radius, const DVec3& direction,
                                                    double maxDistance, const QueryFilter& filter) const {
  const btSphereShape sphere(std::max(radius, 1e-4));
  return Sweep(*_impl, sphere, btQuaternion::getIdentity(), origin, direction, maxDistance, filter, true);
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(const DVec3& point1, const DVec3& point2, double radius,
                                                    const DVec3& direction, double maxDistance,
                                                    const QueryFilter& filter) const {
  const DVec3 axis = point2 - point1;
  const double length = glm::length(axis);
  // Bullet's capsule height runs between the centres of the end balls, as the two points do:
  // points 1 metre apart with radius 0.5 make a capsule 2 metres from end to end.
  const btCapsuleShape capsule(std::max(radius, 1e-4), length);
  const btVector3 up(0, 1, 0);
  // Bullet's capsule stands along y. An axis pointing straight down has no single shortest arc and
  // gets a half turn about x; points that coincide give no axis, and the shape is a ball that
  // needs no turn.
  const btQuaternion rotation = length > 1e-9 && up.dot(ToBt(axis / length)) > -0.999999
                                    ? shortestArcQuat(up, ToBt(axis / length))
                                : length > 1e-9 ? btQuaternion(btVector3(1, 0, 0), SIMD_PI)
                                                : btQuaternion::getIdentity();
  return First(Sweep(*_impl, capsule, rotation, (point1 + point2) * 0.5, direction, maxDistance, filter, false));
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const DVec3& center, double radius,
                                                    const QueryFilter& filter) const {
  struct Probe : btCollisionWorld::ContactResultCallback {
    QueryFilter Filter;
    const btCollisionObject* Self = nullptr;
    // One collider can yield several contact points; the set reduces them to one id.
    std::set<ColliderId> Found;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(EntryOfProxy(proxy), Filter); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      // Bullet may also report points that are near but still apart, with a positive distance;
      // exact touching counts as overlap.
      if (point.getDistance() > 0) return 0;
      // Bullet may pass the pair in either order, so the query's own ball has to be told from the
      // other object.
      const btCollisionObject* other =
          a->getCollisionObject() == Self ? b->getCollisionObject() : a->getCollisionObject();
      if (const ColliderEntry* e = PhysicsWorld::Impl::EntryOf(other)) Found.insert(e->Id);
      return 0;
    }
  };
  btSphereShape sphere(std::max(radius, 1e-4));
  // A temporary object that is never added to the world, so the query leaves the world's contents
  // as they were.
  btCollisionObject object;
  object.setCollisionShape(&sphere);
  object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Probe probe;
  probe.Filter = filter;
  probe.Self = &object;
  _impl->World->contactTest(&object, probe);
  // In id order, not by distance.
  return {probe.Found.begin(), probe.Found.end()};
}

}  // namespace ostov
