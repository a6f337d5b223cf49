/*
 * Moves an upright kinematic capsule by sweeping it through the world instead of simulating it.
 * Move first pushes the body out of overlaps, then tries to go up by the step height, across, and
 * down again, and repeats without the step if that ends badly. Slide does the across and down
 * parts, stopping short of each obstacle and turning what is left of the motion along its surface.
 * The position is kept here and written to the physics world at the end.
 */
#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world_internal.h"

namespace ostov {

namespace {
constexpr int kSlideIterations = 4;
constexpr double kTiny = 1e-7;

CapsuleShape CapsuleOf(const CharacterShape& s) { return CapsuleShape{s.Radius, std::max(s.Height, 2 * s.Radius), 1}; }
}  // namespace

CharacterMotor::CharacterMotor(PhysicsWorld& world, const CharacterShape& shape, const DVec3& position, int layer,
                               uint64_t userData)
    : _world(world), _shape(shape), _position(position) {
  ColliderDesc desc;
  desc.Shape = CapsuleOf(shape);
  desc.Center = shape.Center;
  desc.Layer = layer;
  desc.UserData = userData;
  desc.Friction = 0;
  _collider = _world.AddCollider(desc, Pose{position, DQuat(1, 0, 0, 0)});
  BodyDesc body;
  body.IsKinematic = true;
  _world.AddBody(_collider, body);
}

CharacterMotor::~CharacterMotor() { _world.RemoveCollider(_collider); }

QueryFilter CharacterMotor::Filter() const {
  // Built anew for each query, so a change of the collider's layer counts from the next sweep.
  // Leaving out its own collider keeps the body from hitting itself.
  return QueryFilter{_world.LayerCollisionMask(_world.Layer(_collider)), QueryTriggers::Ignore, _collider};
}

std::optional<RaycastHit> CharacterMotor::Sweep(const DVec3& from, const DVec3& direction, double length) const {
  // Half the distance between the centres of the round ends: height 2 and radius 0.5 give 0.5. A
  // capsule too short for that becomes a sphere, as in CapsuleOf.
  const double half = std::max(_shape.Height / 2 - _shape.Radius, 0.0);
  const DVec3 middle = from + _shape.Center;
  return _world.CapsuleCast(middle - DVec3(0, half, 0), middle + DVec3(0, half, 0), _shape.Radius, direction, length,
                            Filter());
}

bool CharacterMotor::Walkable(const DVec3& normal) const {
  // A flatter surface has a larger normal.y. At a limit of 45 degrees the bound is about 0.707, so
  // 0.8 can be walked on and 0.6 cannot. The small allowance keeps a slope exactly at the limit
  // walkable.
  return normal.y >= std::cos(glm::radians(std::clamp(SlopeLimit, 0.0, 90.0))) - 1e-6;
}

// Contacts on the lower round end count as below and on the upper one as above. For height 2 and
// radius 0.5 centred at 0, that is under about -0.5 and over about 0.5; the straight part between
// is the sides.
unsigned CharacterMotor::Classify(const DVec3& position, const DVec3& point) const {
  const double half = std::max(_shape.Height / 2 - _shape.Radius, 0.0);
  const double middle = position.y + _shape.Center.y;
  if (point.y < middle - half + 1e-4) return kTouchedBelow;
  if (point.y > middle + half - 1e-4) return kTouchedAbove;
  return kTouchedSides;
}

DVec3 CharacterMotor::Slide(DVec3 position, const DVec3& motion, bool vertical, unsigned& flags, RaycastHit* ground) {
  DVec3 remaining = motion;
  const DVec3 intended = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const double length = glm::length(remaining);
    if (length < kTiny) break;
    const DVec3 direction = remaining / length;
    // Looks ahead by the skin as well, so that a surface just past the end of the motion still
    // keeps its gap.
    const auto hit = Sweep(position, direction, length + SkinWidth);
    if (!hit) {
      position += remaining;
      break;
    }
    // Stops a skin's width short: a hit at 0.52 m with a skin of 0.02 lets the body go 0.5 m.
    // Already inside the skin, it stays put instead of backing off.
    const double travel = std::clamp(hit->Distance - SkinWidth, 0.0, length);
    position += direction * travel;
    _hits.push_back({hit->Collider, hit->Point, hit->Normal, direction, length - travel});
    const unsigned where = Classify(position, hit->Point);
    flags |= where;
    DVec3 normal = hit->Normal;
    remaining = direction * (length - travel);
    if (vertical && where == kTouchedBelow && !Walkable(normal)) {
      // The rounded foot meets a ledge's edge at a slant: judge by the surface under the contact.
      DVec3 onto(hit->Point.x - position.x, 0, hit->Point.z - position.z);
      if (glm::length(onto) > kTiny) onto = glm::normalize(onto) * 0.01;
      // The ray starts 1 cm further out and 5 cm above the contact and reaches 5 cm below it,
      // enough to find the top of the ledge.
      const auto under = _world.Raycast(hit->Point + onto + DVec3(0, 0.05, 0), DVec3(0, -1, 0), 0.1, Filter());
      if (under && Walkable(under->Normal)) normal = under->Normal;
    }
    if (vertical && where == kTouchedBelow && Walkable(normal)) {
      if (ground != nullptr) {
        *ground = *hit;
        // Keeps the normal of the surface stood on, which may differ from the slanted one the
        // sweep met.
        ground->Normal = normal;
      }
      break;  // firm ground: stand, do not creep down the slope
    }
    if (!vertical && Walkable(normal)) {
      // A rounded side meets an edge as if it were a slope: look at the surface itself.
      const DVec3 from = hit->Point - direction * 0.05 - DVec3(0, 0.01, 0);
      // Starts 5 cm before the contact and 1 cm lower, and reaches about 5 cm past it. If it meets
      // a steep face, the edge is treated as a wall and climbing is left to the step in Move.
      const auto face = _world.Raycast(from, direction, 0.1, Filter());
      if (face && !Walkable(face->Normal)) normal = face->Normal;
    }
    // A nearly vertical normal is left out because flattening it would leave almost nothing to
    // normalize.
    if (!vertical && !Walkable(normal) && std::abs(normal.y) < 0.999) {
      // A wall or a slope too steep to climb stops the walk as a wall would.
      normal.y = 0;
      normal = glm::normalize(normal);
    }
    // Removes the part of the motion that goes into the surface: (3, 0, 4) against a wall facing
    // (-1, 0, 0) becomes (0, 0, 4).
    remaining -= normal * glm::dot(remaining, normal);
    // Never let sliding turn a move back against where it was meant to go.
    if (glm::dot(remaining, intended) <= 0) break;
  }
  return position;
}

// Finds overlaps by placing the body at the candidate position and asking Bullet for its contacts.
// Leaving one obstacle can press into another, so it repeats up to four times. The body is left at
// a tested pose; Move's call to Place puts it right.
DVec3 CharacterMotor::PushOut(DVec3 position) const {
  struct Probe : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* Self = nullptr;
    QueryFilter Filter;
    btVector3 Push{0, 0, 0};
    // Applies the same rules as Filter does for sweeps: no triggers, not itself, and only layers
    // in the mask.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* e = PhysicsWorld::Impl::EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return e != nullptr && e->InWorld && !e->Desc.IsTrigger && e->Id != Filter.Ignore &&
             (LayerBit(e->Desc.Layer) & Filter.Mask) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet gives a negative distance for penetration. Mere touching is ignored, or a body at
      // rest would be nudged on every move.
      if (point.getDistance() >= -1e-4) return 0;
      // The contact normal points from the second object to the first, so it is turned round when
      // this body is the second.
      const double sign = a->getCollisionObject() == Self ? 1.0 : -1.0;
      const btVector3 step = point.m_normalWorldOnB * (-point.getDistance() * sign);
      // Keep the largest push along each axis rather than adding overlapping contacts.
      for (int k = 0; k < 3; ++k)
        if (std::abs(step[k]) > std::abs(Push[k])) Push[k] = step[k];
      return 0;
    }
  };
  PhysicsWorld::Impl& m = _world.Internals();
  ColliderEntry* self = m.Find(_collider);
  if (self == nullptr || !self->InWorld) return position;
  for (int i = 0; i < 4; ++i) {
    self->Body->setWorldTransform(ToBt(Pose{position, DQuat(1, 0, 0, 0)}) * self->ShapeOffset);
    Probe probe;
    probe.Self = self->Body.get();
    probe.Filter = Filter();
    m.World->contactTest(self->Body.get(), probe);
    if (probe.Push.length2() < kTiny * kTiny) break;
    position += FromBt(probe.Push);
  }
  return position;
}

unsigned CharacterMotor::Move(const DVec3& motion) {
  _hits.clear();
  if (!IsEnabled()) return _flags = kTouchedNothing;
  const DVec3 start = PushOut(_position);
  const DVec3 horizontal(motion.x, 0, motion.z);
  unsigned flags = kTouchedNothing;
  std::optional<RaycastHit> ground;

  // Each attempt begins at the same start with fresh flags and ground, so a second one owes
  // nothing to the first. Only _hits is shared, and must be cleared between them.
  auto attempt = [&](double stepUp) {
    flags = kTouchedNothing;
    ground.reset();
    RaycastHit support;
    support.Collider = ColliderId{};
    DVec3 p = start;
    double raised = 0;
    if (stepUp > 0) {
      const auto above = Sweep(p, DVec3(0, 1, 0), stepUp + SkinWidth);
      // A low ceiling cuts the step: hit at 0.12 m with a skin of 0.02, the body rises 0.1 m
      // instead of 0.3.
      raised = above ? std::clamp(above->Distance - SkinWidth, 0.0, stepUp) : stepUp;
      p.y += raised;
    }
    p = Slide(p, horizontal, false, flags, nullptr);
    // Takes back the rise along with the caller's own motion: raised by 0.3 with motion.y at
    // -0.05, it goes down by up to 0.35.
    const double vertical = motion.y - raised;
    if (std::abs(vertical) > kTiny) {
      // After a step the body comes down only as far as it went up, plus its own fall.
      p = Slide(p, DVec3(0, vertical, 0), true, flags, &support);
    }
    if (support.Collider) ground = support;
    return p;
  };

  // Without sideways motion there is nothing to climb, so a standing or falling body is not
  // lifted.
  const bool stepping = StepOffset > 0 && glm::length(horizontal) > kTiny;
  DVec3 end = attempt(stepping ? StepOffset : 0);
  if (stepping) {
    const bool climbed = end.y > start.y + 1e-4;
    // Something was touched below, yet the way down found no ground that Slide accepts as
    // walkable.
    const bool steep = (flags & kTouchedBelow) != 0 && !ground;
    const bool floating = (flags & kTouchedBelow) == 0 && motion.y <= 0 && end.y > start.y + motion.y + 1e-4;
    // A round foot can rest on an edge higher than its sole: the edge itself must be low enough.
    const bool tooHigh = ground && ground->Point.y > start.y + StepOffset + SkinWidth;
    if (climbed && (steep || floating || tooHigh)) {
      // The step landed on ground too steep to stand on, too high, or on nothing: walk without it.
      _hits.clear();
      end = attempt(0);
    }
  }
  // Measured from the position before PushOut, so it includes being pushed out of an overlap. It
  // has to come before _position is overwritten.
  _lastMotion = end - _position;
  _position = end;
  Place();
  return _flags = flags;
}

// Goes straight there without a sweep, so the body may end up overlapping something; the next Move
// pushes it out. The last motion is unchanged, so a teleport does not count as movement.
void CharacterMotor::SetPosition(const DVec3& position) {
  _position = position;
  _world.SetPose(_collider, Pose{_position, DQuat(1, 0, 0, 0)}, true);
}

void CharacterMotor::Place() { _world.SetPose(_collider, Pose{_position, DQuat(1, 0, 0, 0)}); }

// The position stays the same, so a larger shape can reach into a floor or wall until the next
// Move pushes it out.
void CharacterMotor::SetShape(const CharacterShape& shape) {
  _shape = shape;
  _world.SetShape(_collider, CapsuleOf(shape), shape.Center);
}

bool CharacterMotor::IsEnabled() const { return _world.IsEnabled(_collider); }
void CharacterMotor::SetEnabled(bool enabled) { _world.SetEnabled(_collider, enabled); }

}  // namespace ostov
