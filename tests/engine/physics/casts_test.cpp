/*
 * Places shapes in a physics world and checks what rays, line segments, swept shapes and overlap
 * queries find there. No test steps the world: colliders are added, moved or switched off, and the
 * next query already sees the change. Expected distances follow from the shapes' sizes and
 * positions, with tolerances from 2 mm for sweeps down to a micrometre for some flat faces.
 * Besides the basic shapes, the tests cover filtering, hit order, very small targets at long range
 * and fast segments against thin walls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_fixture.h"
#include "engine/physics/physics_world.h"

namespace ostov {
namespace {

using testing::Add;
using testing::At;

// A flat disc facing -z, made as a fan: the shape of a score ring on a target.
std::shared_ptr<TriangleMesh> Disc(double radius, int segments) {
  // Vertex 0 is the centre and 1 to segments run round the rim. The straight rim edges lie
  // slightly inside the true circle, so a ray just under the radius can miss when there are few
  // segments.
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->Vertices.push_back(DVec3(0.0));
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * M_PI * i / segments;
    mesh->Vertices.push_back(DVec3(radius * std::cos(a), radius * std::sin(a), 0));
  }
  for (int i = 0; i < segments; ++i) {
    // The modulo closes the fan: with 8 segments the last triangle is 0, 8, 1.
    mesh->Indices.insert(mesh->Indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  return mesh;
}

HeightfieldShape Slope(int size, double spacing, double rise) {
  HeightfieldShape field;
  field.Columns = size;
  field.Rows = size;
  field.Spacing = spacing;
  // Heights go row by row with x running fastest. They depend on x alone, so the field is flat
  // along z.
  for (int z = 0; z < size; ++z)
    for (int x = 0; x < size; ++x) field.Heights.push_back(static_cast<float>(x * spacing * rise));
  return field;
}

struct ShapeCase {
  const char* Name;
  Shape Body;
  double ExpectedDistance;  // from a ray at (0, 0, -10) along +z, the shape at the origin
};

TEST(PhysicsCasts, RayMeetsEachShapeOnItsSurface) {
  // Box sizes are half extents, so the box's face is 0.5 m before the origin. The capsule's height
  // of 2 includes its caps: lying along z it starts 1 m before the origin, standing along y only
  // its radius of 0.25 counts.
  const ShapeCase cases[] = {
      {"box", BoxShape{DVec3(1, 2, 0.5)}, 9.5},
      {"sphere", SphereShape{0.75}, 9.25},
      {"capsule along z", CapsuleShape{0.25, 2.0, 2}, 9.0},
      {"capsule along y", CapsuleShape{0.25, 2.0, 1}, 9.75},
      {"mesh", MeshShape{Disc(1.0, 32), false}, 10.0},
      {"convex mesh", MeshShape{Disc(1.0, 32), true}, 10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PhysicsWorld world;
    const ColliderId id = Add(world, c.Body, DVec3(0.0));
    const auto hit = world.Raycast(DVec3(0, 0, -10), DVec3(0, 0, 1), 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider, id);
    EXPECT_NEAR(hit->Distance, c.ExpectedDistance, 2e-3);
    // The ray starts at z = -10, so the hit's z is the distance less 10.
    EXPECT_NEAR(hit->Point.z, c.ExpectedDistance - 10, 2e-3);
    EXPECT_NEAR(hit->Normal.z, -1.0, 1e-6);
  }
}

TEST(PhysicsCasts, HeightfieldStartsAtItsOriginAndRisesWithItsData) {
  PhysicsWorld world;
  // 100 m square rising 0.5 m per metre along x, its corner at (10, 5, 20).
  const ColliderId ground = Add(world, Slope(51, 2.0, 0.5), DVec3(10, 5, 20));
  for (double x : {12.0, 40.0, 95.0}) {
    const auto hit = world.Raycast(DVec3(x, 500, 60), DVec3(0, -1, 0), 1000);
    ASSERT_TRUE(hit.has_value()) << x;
    EXPECT_EQ(hit->Collider, ground);
    // At x = 12 the ground is 2 m past the corner and 1 m up from it, at y = 6; at x = 95 it is at
    // 47.5.
    EXPECT_NEAR(hit->Point.y, 5 + (x - 10) * 0.5, 1e-6) << x;
    EXPECT_GE(hit->TriangleIndex, 0);
    // The slope's normal leans back against the rise.
    EXPECT_NEAR(hit->Normal.x, -0.5 / std::sqrt(1.25), 1e-6);
  }
  // x = 5 lies before the corner at x = 10. A field centred on its position would have been hit
  // here.
  EXPECT_FALSE(world.Raycast(DVec3(5, 500, 60), DVec3(0, -1, 0), 1000).has_value());
}

TEST(PhysicsCasts, MasksTriggersAndTheCastersOwnColliderAreHonoured) {
  PhysicsWorld world;
  const ColliderId near = Add(world, BoxShape{DVec3(1)}, DVec3(0, 0, 5), 24);
  const ColliderId trigger = Add(world, BoxShape{DVec3(1)}, DVec3(0, 0, 10), 25, true);
  const ColliderId far = Add(world, BoxShape{DVec3(1)}, DVec3(0, 0, 15), 31);
  // A miss becomes a default id, so hits and misses can be compared in the same way.
  auto first = [&](QueryFilter filter) {
    const auto hit = world.Raycast(DVec3(0.0), DVec3(0, 0, 1), 100, filter);
    return hit ? hit->Collider : ColliderId{};
  };
  EXPECT_EQ(first({}), near);
  EXPECT_EQ(first({LayerBit(25) | LayerBit(31)}), trigger);
  EXPECT_EQ(first({LayerBit(25) | LayerBit(31), QueryTriggers::Ignore}), far);
  // The third member leaves out one collider by id, whatever its layer.
  EXPECT_EQ(first({kAllLayers, QueryTriggers::Collide, near}), trigger);
  EXPECT_EQ(first({0x63000000u}), near);  // layers 24, 25, 29 and 30
  EXPECT_EQ(first({LayerBit(3)}), ColliderId{});

  // From here on the world itself changes, and queries follow at once without a Step.
  world.SetEnabled(near, false);
  EXPECT_EQ(first({}), trigger);
  world.SetLayer(trigger, 2);
  EXPECT_EQ(first({LayerBit(25) | LayerBit(31)}), far);
  world.RemoveCollider(far);
  EXPECT_FALSE(world.Exists(far));
  EXPECT_EQ(first({LayerBit(31)}), ColliderId{});
}

TEST(PhysicsCasts, AllHitsComeNearestFirstOncePerColliderWithTheirTriangle) {
  PhysicsWorld world;
  // Added in the order far, near, middle, so the sorted result cannot come from insertion order.
  const ColliderId wall = Add(world, BoxShape{DVec3(2, 2, 0.1)}, DVec3(0, 0, 30));
  const ColliderId disc = Add(world, MeshShape{Disc(1.0, 8), false}, DVec3(0, 0, 10));
  const ColliderId ball = Add(world, SphereShape{1}, DVec3(0, 0, 20));
  const auto hits = world.RaycastAll(DVec3(0.3, 0.1, 0), DVec3(0, 0, 1), 100);
  // The ray passes through both sides of the ball, yet the ball is listed once.
  ASSERT_EQ(hits.size(), 3U);
  EXPECT_EQ(hits[0].Collider, disc);
  EXPECT_EQ(hits[1].Collider, ball);
  EXPECT_EQ(hits[2].Collider, wall);
  // (0.3, 0.1) lies in the fan's first triangle, between 0 and 45 degrees.
  EXPECT_EQ(hits[0].TriangleIndex, 0);
  // Shapes without triangles report -1.
  EXPECT_EQ(hits[1].TriangleIndex, -1);
  EXPECT_LT(hits[0].Distance, hits[1].Distance);

  // The ball's near side is at z = 19: a segment ending at 18.5 falls short, one ending at 19.5
  // reaches it.
  const auto line = world.Linecast(DVec3(0, 0, 15), DVec3(0, 0, 18.5));
  EXPECT_FALSE(line.has_value());
  const auto reach = world.Linecast(DVec3(0, 0, 15), DVec3(0, 0, 19.5));
  ASSERT_TRUE(reach.has_value());
  EXPECT_EQ(reach->Collider, ball);
}

// The shot that counts: a 10 mm ring at 1,600 m, hit or missed by a millimetre.
TEST(PhysicsCasts, AFarRingIsFoundToTheMillimetre) {
  PhysicsWorld world;
  const DVec3 target(-1600.0, 12.0, 3.0);
  const ColliderId ring = Add(world, MeshShape{Disc(0.005, 256), false}, target);
  // Facing the shooter along +x: turn the disc a quarter round about y.
  world.SetPose(ring, Pose{target, glm::angleAxis(M_PI / 2, DVec3(0, 1, 0))});
  const DVec3 muzzle(0.0, 1.5, 0.0);
  int checked = 0;
  for (double angle = 0; angle < 2 * M_PI; angle += 0.7) {
    // The ring's radius is 5 mm, so the aim points lie 1 mm inside and 1 mm outside it. With 256
    // segments the flattened rim loses well under a micrometre.
    for (const auto& [offset, inside] : {std::pair{0.0040, true}, std::pair{0.0060, false}}) {
      const DVec3 aim = target + DVec3(0, offset * std::cos(angle), offset * std::sin(angle));
      // The direction is not of unit length, yet the distance is still expected in metres along
      // the ray.
      const auto hit = world.Raycast(muzzle, aim - muzzle, 2000);
      ASSERT_EQ(hit.has_value(), inside) << angle << " " << offset;
      if (hit) {
        EXPECT_LT(glm::length(hit->Point - aim), 1e-4);
        EXPECT_NEAR(hit->Distance, glm::length(aim - muzzle), 1e-4);
      }
      ++checked;
    }
  }
  // Nine angles from 0 to 5.6, two offsets each. The count shows that the loop did not end early.
  EXPECT_EQ(checked, 18);
}

TEST(PhysicsCasts, SweptShapesStopWhereTheyFirstTouch) {
  PhysicsWorld world;
  const ColliderId floor = Add(world, BoxShape{DVec3(50, 0.5, 50)}, DVec3(0, -0.5, 0));
  const ColliderId post = Add(world, BoxShape{DVec3(0.5, 3, 0.5)}, DVec3(0, 3, 10));
  const auto down = world.SphereCast(DVec3(0, 5, 0), 0.5, DVec3(0, -1, 0), 10);
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->Collider, floor);
  // The distance is how far the sphere's centre travels, 5 - 0.5, while the point lies on the
  // surface that was touched.
  EXPECT_NEAR(down->Distance, 4.5, 2e-3);
  EXPECT_NEAR(down->Point.y, 0.0, 2e-3);
  EXPECT_NEAR(down->Normal.y, 1.0, 1e-3);

  const auto side = world.SphereCast(DVec3(0, 1, 0), 0.25, DVec3(0, 0, 1), 20);
  ASSERT_TRUE(side.has_value());
  EXPECT_EQ(side->Collider, post);
  // The post's face is at z = 9.5, less the radius of 0.25.
  EXPECT_NEAR(side->Distance, 9.25, 2e-3);

  // A capsule standing 1 m tall just clears the post when it passes 0.6 m beside it.
  EXPECT_FALSE(world
                   .CapsuleCast(DVec3(1.2, 1, 0), DVec3(1.2, 2, 0), 0.6, DVec3(0, 0, 1), 20,
                                {kAllLayers, QueryTriggers::Collide, floor})
                   .has_value());
  // At x = 0.9 the capsule reaches in to 0.3 and overlaps the post, whose side is at 0.5. At 1.2
  // it reaches only 0.6 and passes with 0.1 m to spare.
  EXPECT_TRUE(world
                  .CapsuleCast(DVec3(0.9, 1, 0), DVec3(0.9, 2, 0), 0.6, DVec3(0, 0, 1), 20,
                               {kAllLayers, QueryTriggers::Collide, floor})
                  .has_value());

  // Casts from inside the post, as a body's own feet probe does, see only what lies beyond it.
  const auto fromInside = world.SphereCast(DVec3(0, 3, 10), 0.2, DVec3(0, -1, 0), 10);
  ASSERT_TRUE(fromInside.has_value());
  EXPECT_EQ(fromInside->Collider, floor);
  EXPECT_EQ(world.Raycast(DVec3(0, 3, 10), DVec3(0, -1, 0), 10)->Collider, floor);

  // The sphere's lowest point stays at y = 4, so only the post can be met.
  const auto all = world.SphereCastAll(DVec3(0, 5, 5), 1.0, DVec3(0, 0, 1), 20);
  ASSERT_EQ(all.size(), 1U);
  EXPECT_EQ(all[0].Collider, post);

  // The sphere reaches down to y = 0 exactly, so merely touching the floor counts as overlap.
  const auto near = world.OverlapSphere(DVec3(0, 1, 9), 1.0);
  EXPECT_EQ(near, (std::vector<ColliderId>{floor, post}));
  EXPECT_TRUE(world.OverlapSphere(DVec3(0, 1, 9), 1.0, {LayerBit(5)}).empty());
}

// A tracer at 900 m/s, cast frame by frame as segments, meets a wall 5 cm thick wherever the
// frames happen to fall; and a flat face far off is met exactly where it stands.
TEST(PhysicsCasts, FastSegmentsNeverSkipAThinWall) {
  PhysicsWorld world;
  const ColliderId wall = Add(world, BoxShape{DVec3(1, 1, 0.025)}, DVec3(0, 1, 800));
  // Shifts the start in steps of 0.37 m across one 15 m frame, so the wall falls at a different
  // place within the segment each time.
  for (double phase = 0; phase < 15; phase += 0.37) {
    const double step = 900.0 / 60;
    DVec3 at(0.1, 1.2, -phase);
    std::optional<RaycastHit> hit;
    // 100 frames cover 1,500 m, well past the wall at 800 m.
    for (int frame = 0; frame < 100 && !hit; ++frame) {
      const DVec3 next = at + DVec3(0, 0, step);
      hit = world.Linecast(at, next);
      // The next segment starts exactly where this one ended, which leaves no gap for the wall to
      // fall into.
      at = next;
    }
    ASSERT_TRUE(hit.has_value()) << phase;
    EXPECT_EQ(hit->Collider, wall);
    EXPECT_NEAR(hit->Point.z, 800 - 0.025, 1e-6);
  }
  const ColliderId plate = Add(world, BoxShape{DVec3(0.01, 0.5, 0.5)}, DVec3(-1600, 2, 300));
  const DVec3 muzzle(0, 1.5, 0);
  // A point on the plate's near face, 1 cm in front of its centre and within its half-metre
  // extents in y and z.
  const DVec3 aim(-1600 + 0.01, 2.31, 299.83);
  const auto far = world.Raycast(muzzle, aim - muzzle, 2000);
  ASSERT_TRUE(far.has_value());
  EXPECT_EQ(far->Collider, plate);
  EXPECT_LT(glm::length(far->Point - aim), 1e-4);
}

}  // namespace
}  // namespace ostov
