#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

struct Village {
  World Scene;
  Village() {
    Scene.CreateScene("Village");
    Box("Ground", {0, -0.5F, 0}, {60, 1, 60});
    Box("House", {0, 1.5F, 0}, {10, 3, 10});
  }
  Object& Box(const char* name, Vec3 at, Vec3 size) {
    Object& o = Scene.CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o;
  }
};

TEST(NavMeshAgent, WalksItsObjectRoundAHouseFacingTheWayItGoes) {
  Village village;
  Object& soldier = village.Scene.CreateObject("Soldier");
  soldier.SetPosition({-15, 0, 0});
  NavMeshAgent& agent = soldier.AddComponent<NavMeshAgent>();
  agent.SetSpeed(2.8F);
  village.Scene.Step(0.02F);  // the colliders come into being with the first frame
  ASSERT_TRUE(NavigationScene::Of(village.Scene).Bake());
  village.Scene.Step(0.02F);
  ASSERT_TRUE(agent.IsOnNavMesh());
  // Sent nowhere yet, it has no path that failed, stopped or not.
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
  agent.SetIsStopped(true);
  agent.SetIsStopped(false);
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
  ASSERT_TRUE(agent.SetDestination({15, 0, 0}));
  const auto onMesh = NavMeshAgent::SamplePosition(village.Scene, {15, 0, 0}, 20);
  ASSERT_TRUE(onMesh.has_value());
  NavPath path;
  ASSERT_TRUE(agent.CalculatePath({15, 0, 0}, path));
  EXPECT_GT(path.Length(), 30.0F);

  bool faced = false;
  for (int i = 0; i < 1000; ++i) {
    village.Scene.Step(0.02F);
    const Vec3 p = soldier.Position();
    ASSERT_FALSE(std::abs(p.x) < 5 && std::abs(p.z) < 5) << i;
    const Vec3 v = agent.Velocity();
    if (glm::length(v) > 1.0F && i > 50) faced |= glm::dot(glm::normalize(v), soldier.Forward()) > 0.95F;
  }
  EXPECT_TRUE(faced);
  EXPECT_LT(glm::length(Vec2(soldier.Position().x, soldier.Position().z) - Vec2(15, 0)), 0.3F);
  EXPECT_LT(agent.RemainingDistance(), 0.3F);
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);

  // Put somewhere by the game, the agent carries on from there.
  soldier.SetPosition({-20, 0, -20});
  village.Scene.Step(0.02F);
  EXPECT_NEAR(soldier.Position().x, -20, 0.1F);
  EXPECT_TRUE(agent.SetDestination({-20, 0, 20}));
  agent.SetIsStopped(true);
  for (int i = 0; i < 100; ++i) village.Scene.Step(0.02F);
  EXPECT_NEAR(soldier.Position().z, -20, 0.2F);
  agent.SetIsStopped(false);
  for (int i = 0; i < 100; ++i) village.Scene.Step(0.02F);
  EXPECT_GT(soldier.Position().z, -18.0F);

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnNavMesh());

  // A bake of one corner of the village leaves out the house, which lies beyond it.
  ASSERT_TRUE(
      NavigationScene::Of(village.Scene).Bake({}, kAllLayers, std::pair{Vec3(-30, -1, -30), Vec3(-10, 5, -10)}));
  soldier.SetPosition({-15, 0, 0});
  village.Scene.Step(0.02F);
  ASSERT_TRUE(agent.CalculatePath({15, 0, 0}, path));
  EXPECT_LT(path.Length(), 30.5F);
}

// The walkable mesh is built in steps of a fifth of a metre and lies that much off the ground in
// places; the agent stands its object on the ground itself, up a slope and on a raised floor.
TEST(NavMeshAgent, StandsItsObjectOnTheGroundUpASlopeAndOnAFloor) {
  Village village;
  // A 12 degree slab rising along +x from the ground to a floor 1.9 m up.
  village.Box("Slope", {-10, 0.95F, 20}, {9.2F, 0.2F, 4}).SetEulerAngles({0, 0, 12});
  village.Box("Floor", {0, 1.5F, 20}, {12, 0.8F, 4});
  Object& soldier = village.Scene.CreateObject("Soldier");
  soldier.SetPosition({-20, 0, 20});
  NavMeshAgent& agent = soldier.AddComponent<NavMeshAgent>();
  village.Scene.Step(0.02F);
  ASSERT_TRUE(NavigationScene::Of(village.Scene).Bake());
  village.Scene.Step(0.02F);
  ASSERT_TRUE(agent.SetDestination({4, 1.9F, 20}));
  const PhysicsScene& physics = PhysicsScene::Of(village.Scene);
  float gap = 0;
  for (int i = 0; i < 1200; ++i) {
    village.Scene.Step(0.02F);
    const Vec3 p = soldier.Position();
    const auto ground = physics.Raycast(p + Vec3(0, 1, 0), {0, -1, 0}, 3);
    ASSERT_TRUE(ground.has_value()) << i;
    gap = std::max(gap, std::abs(p.y - static_cast<float>(ground->Ray.Point.y)));
  }
  EXPECT_LT(gap, 0.01F);
  EXPECT_LT(glm::length(soldier.Position() - Vec3(4, 1.9F, 20)), 0.3F) << "he walks all the way up";
}

}  // namespace
}  // namespace ostov
