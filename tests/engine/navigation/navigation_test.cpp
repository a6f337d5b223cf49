/*
 * Builds a small yard out of raw triangles, bakes it into a navigation mesh and checks what can be
 * asked of that mesh. The fixture bakes afresh before each test, so no test sees another's mesh.
 * The first two tests query the mesh directly for nearest points, paths and straight reach. The
 * last two put agents in a crowd on it, step time in 0.02 s slices and read back where the agents
 * went. The expected numbers come from the yard's layout, so moving a box or the ramp means
 * reworking them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/nav_mesh.h"

namespace ostov {
namespace {

struct Triangles {
  std::vector<Vec3> Vertices;
  std::vector<int> Indices;

  // Takes the corners in order round the edge and splits the quad along a–c. Vertices are not
  // shared between quads.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Read before the insert, so it is the index of this quad's first corner: for the second quad
    // it is 4, giving triangles 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void Box(Vec3 lo, Vec3 hi) {
    // Corners 0 to 3 go round the bottom and p[i + 4] stands directly above p[i], which is what
    // the side quads rely on.
    const Vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                       {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    Quad(p[4], p[5], p[6], p[7]);  // top
    Quad(p[0], p[1], p[2], p[3]);  // bottom
    Quad(p[0], p[1], p[5], p[4]);
    Quad(p[1], p[2], p[6], p[5]);
    Quad(p[2], p[3], p[7], p[6]);
    Quad(p[3], p[0], p[4], p[7]);
  }
};

// 40 × 40 m of ground with a house in the middle (10 × 10 m, 3 m tall, its roof out of reach)
// and, in one corner, a platform 2 m up reached by a ramp of about 17 degrees.
Triangles Yard() {
  Triangles t;
  t.Quad({-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20});
  t.Box({-5, 0, -5}, {5, 3, 5});
  // The top lies at y = 2 and its edge at z = 10 meets the ramp's upper edge, so there is no step
  // between them. The ramp climbs 2 m over 6.5 m.
  t.Box({10, 0, 10}, {18, 2, 18});
  // The ramp rises along -z onto the platform's front edge at z = 10.
  t.Quad({12, 0, 3.5F}, {16, 0, 3.5F}, {16, 2, 10}, {12, 2, 10});
  return t;
}

NavBakeSettings Small() {
  NavBakeSettings s;
  s.TileSize = 16;  // several tiles, so that paths cross tile edges
  return s;
}

// The height limit sits just under the 3 m roof, so a point on the roof does not count as inside.
bool InsideHouse(const Vec3& p) { return std::abs(p.x) < 5.0F && std::abs(p.z) < 5.0F && p.y < 2.9F; }

// Whether a straight leg between two corners cuts through the house.
bool CrossesHouse(const Vec3& a, const Vec3& b) {
  // Samples 101 points, both ends included: a 24 m leg is tested every 0.24 m.
  for (int i = 0; i <= 100; ++i)
    if (InsideHouse(glm::mix(a, b, i / 100.0F))) return true;
  return false;
}

class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    const Triangles yard = Yard();
    _mesh = NavMesh::Bake(yard.Vertices, yard.Indices, Small());
    // A fatal failure here keeps the test body from running, so the tests can use the mesh without
    // a null check.
    ASSERT_NE(_mesh, nullptr);
  }
  std::unique_ptr<NavMesh> _mesh;
};

TEST_F(Navigation, BakesGroundRaisedFloorsAndNearestPoints) {
  EXPECT_GT(_mesh->TileCount(), 4);
  EXPECT_GT(_mesh->PolygonCount(), 0);
  const auto ground = _mesh->NearestPoint({-15, 1, -15}, 2);
  ASSERT_TRUE(ground.has_value());
  EXPECT_NEAR(ground->y, 0.0F, 0.25F);
  const auto platform = _mesh->NearestPoint({14, 2.5F, 14}, 2);
  ASSERT_TRUE(platform.has_value());
  EXPECT_NEAR(platform->y, 2.0F, 0.25F);
  // The roof, at 3 m, is the highest surface and lies 27 m below, far beyond the 5 m reach.
  EXPECT_FALSE(_mesh->NearestPoint({0, 30, 0}, 5).has_value());
  // The floor inside the doorless house is walkable, but only from inside.
  const auto inside = _mesh->NearestPoint({0, 0.5F, 0}, 1);
  ASSERT_TRUE(inside.has_value());
  EXPECT_EQ(_mesh->FindPath({-12, 0, 0}, *inside).Status, NavPathStatus::Partial);
  EXPECT_EQ(NavMesh::Bake({}, {}), nullptr);
}

TEST_F(Navigation, PathsGoRoundTheHouseAndUpTheRamp) {
  const NavPath round = _mesh->FindPath({-12, 0, 0}, {12, 0, 0});
  ASSERT_EQ(round.Status, NavPathStatus::Complete);
  // The straight line runs through the house, so there must be at least one bend between start and
  // end.
  ASSERT_GE(round.Corners.size(), 3U);
  for (size_t i = 1; i < round.Corners.size(); ++i) EXPECT_FALSE(CrossesHouse(round.Corners[i - 1], round.Corners[i]));
  // Straight across is 24 m; round the house corners at (±5, 5) it is 8.6 + 10 + 8.6, about 27.2
  // m.
  EXPECT_GT(round.Length(), 25.0F);
  EXPECT_NEAR(round.Corners.back().x, 12.0F, 0.3F);

  const NavPath up = _mesh->FindPath({14, 0, -10}, {14, 2, 15});
  ASSERT_EQ(up.Status, NavPathStatus::Complete);
  EXPECT_NEAR(up.Corners.back().y, 2.0F, 0.3F);
  // The only way up is the ramp: the path passes over it between z 4 and 10.
  bool onRamp = false;
  for (float t = 0; t <= 1.0F; t += 0.01F)
    for (size_t i = 1; i < up.Corners.size(); ++i) {
      const Vec3 p = glm::mix(up.Corners[i - 1], up.Corners[i], t);
      // The height band rules out the flat ground and the platform: the ramp is at 0.3 m near z =
      // 4.5 and at 1.8 m near z = 9.35.
      onRamp |= p.z > 4 && p.z < 10 && p.x > 12 && p.x < 16 && p.y > 0.3F && p.y < 1.8F;
    }
  EXPECT_TRUE(onRamp);

  // The roof is mesh of its own, cut off from the ground: the path gets as near as it can.
  const NavPath roof = _mesh->FindPath({-12, 0, 0}, {0, 3, 0});
  EXPECT_EQ(roof.Status, NavPathStatus::Partial);
  ASSERT_FALSE(roof.Corners.empty());
  EXPECT_LT(roof.Corners.back().y, 0.5F);
  // A goal with no mesh near it is Invalid, unlike the roof, which has mesh but no way to it.
  EXPECT_EQ(_mesh->FindPath({-12, 0, 0}, {100, 0, 100}).Status, NavPathStatus::Invalid);
  // The house wall is 7 m ahead of the start. Along z = -15 nothing is in the way, so the full 24
  // m is reached.
  EXPECT_LT(_mesh->StraightReach({-12, 0, 0}, {12, 0, 0}), 8.0F);
  EXPECT_NEAR(_mesh->StraightReach({-12, 0, -15}, {12, 0, -15}), 24.0F, 0.3F);
}

TEST_F(Navigation, AgentsWalkRoundTheHouseAndUpTheRamp) {
  NavCrowd crowd(*_mesh);
  NavAgentParams params;
  params.Speed = 2.8F;
  const int walker = crowd.AddAgent({-12, 0, 0}, params);
  const int climber = crowd.AddAgent({14, 0, -10}, params);
  ASSERT_TRUE(crowd.IsOnNavMesh(walker));
  ASSERT_TRUE(crowd.SetDestination(walker, {12, 0, 0}));
  ASSERT_TRUE(crowd.SetDestination(climber, {14, 2, 15}));
  // The path is still pending right after the request; it is checked again once the updates have
  // run.
  EXPECT_TRUE(crowd.PathPending(walker));
  float fastest = 0;
  float lastRemaining = 1e9F;
  bool shrinking = true;
  // 30 s of game time, while a detour of some 27 m takes about 10 s at 2.8 m/s.
  for (int i = 0; i < 1500; ++i) {
    crowd.Update(0.02F);
    const Vec3 p = crowd.Position(walker);
    ASSERT_FALSE(InsideHouse(p)) << i;
    fastest = std::max(fastest, glm::length(crowd.Velocity(walker)));
    // Sampled once a second. The huge starting value lets the first sample pass, and 1 cm of slack
    // absorbs small wobbles.
    if (i % 50 == 49) {
      const float remaining = crowd.RemainingDistance(walker);
      shrinking &= remaining <= lastRemaining + 0.01F;
      lastRemaining = remaining;
    }
  }
  EXPECT_FALSE(crowd.PathPending(walker));
  EXPECT_EQ(crowd.PathStatus(walker), NavPathStatus::Complete);
  EXPECT_TRUE(shrinking);
  EXPECT_LE(fastest, params.Speed + 0.01F);
  const Vec3 end = crowd.Position(walker);
  EXPECT_LT(glm::length(Vec2(end.x, end.z) - Vec2(12, 0)), 0.3F);
  EXPECT_LT(crowd.RemainingDistance(walker), 0.3F);
  EXPECT_NEAR(crowd.Position(climber).y, 2.0F, 0.3F);
  EXPECT_LT(std::abs(crowd.Position(climber).z - 15.0F), 0.3F);
}

TEST_F(Navigation, AgentsStopResumeWarpAndKnowWhenTheyAreOffTheMesh) {
  NavCrowd crowd(*_mesh);
  const int a = crowd.AddAgent({-15, 0, -15}, NavAgentParams{});
  ASSERT_TRUE(crowd.SetDestination(a, {15, 0, -15}));
  for (int i = 0; i < 100; ++i) crowd.Update(0.02F);
  const Vec3 halfway = crowd.Position(a);
  EXPECT_GT(halfway.x, -14.0F);
  crowd.SetStopped(a, true);
  for (int i = 0; i < 100; ++i) crowd.Update(0.02F);
  EXPECT_LT(glm::length(crowd.Position(a) - halfway), 0.6F);  // it slows to a halt
  const Vec3 halted = crowd.Position(a);
  // The 2 s before this were for braking; from here the agent must stay within a millimetre.
  for (int i = 0; i < 50; ++i) crowd.Update(0.02F);
  EXPECT_LT(glm::length(crowd.Position(a) - halted), 1e-3F);
  // Stopping only pauses the journey: destination and remaining distance survive, so resuming
  // needs no new request.
  EXPECT_TRUE(crowd.Destination(a).has_value());
  EXPECT_GT(crowd.RemainingDistance(a), 20.0F);
  crowd.SetStopped(a, false);
  for (int i = 0; i < 100; ++i) crowd.Update(0.02F);
  EXPECT_GT(crowd.Position(a).x, halted.x + 1.0F);

  // A warp drops the destination. One that finds no mesh returns false and leaves the agent off
  // it, and then SetDestination refuses as well.
  EXPECT_TRUE(crowd.Warp(a, {-15, 0, 15}));
  EXPECT_FALSE(crowd.Destination(a).has_value());
  EXPECT_NEAR(crowd.Position(a).z, 15.0F, 0.1F);
  EXPECT_FALSE(crowd.Warp(a, {200, 0, 200}));
  EXPECT_FALSE(crowd.IsOnNavMesh(a));
  EXPECT_FALSE(crowd.SetDestination(a, {0, 0, -15}));

  // An agent added far from the mesh still gets a valid id. After removal the same id can be
  // queried and simply answers false.
  const int lost = crowd.AddAgent({0, 50, 0}, NavAgentParams{});
  EXPECT_TRUE(crowd.Exists(lost));
  EXPECT_FALSE(crowd.IsOnNavMesh(lost));
  crowd.RemoveAgent(lost);
  EXPECT_FALSE(crowd.Exists(lost));
  EXPECT_FALSE(crowd.IsOnNavMesh(lost));
}

}  // namespace
}  // namespace ostov
