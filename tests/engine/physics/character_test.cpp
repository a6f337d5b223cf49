#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/character_motor.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/ragdoll.h"

namespace ostov {
namespace {

using testing::Add;
using testing::At;

ColliderId Box(PhysicsWorld& world, const DVec3& center, const DVec3& half, const DQuat& turn = DQuat(1, 0, 0, 0)) {
  ColliderDesc desc;
  desc.Shape = BoxShape{half};
  return world.AddCollider(desc, Pose{center, turn});
}

// Walks for a second and a half at 2 m/s along +z, with gravity pulling as the game does.
DVec3 Walk(CharacterMotor& body, double seconds = 1.5) {
  const double dt = 0.02;
  double fall = 0;
  for (double t = 0; t < seconds; t += dt) {
    fall = body.IsGrounded() ? -1.0 : fall - 9.81 * dt;
    body.Move(DVec3(0, fall * dt, 2.0 * dt));
  }
  return body.Position();
}

struct Course {
  PhysicsWorld World;
  CharacterShape Shape{0.4, 1.8, DVec3(0, 0.9, 0)};  // feet at the owner's origin
  Course() { Box(World, DVec3(0, -0.5, 0), DVec3(20, 0.5, 40)); }
};

TEST(CharacterMotor, WalksStepsUpLowLedgesAndStopsAtHighOnes) {
  struct Case {
    double Ledge;  // metres
    bool Climbs;
  };
  for (const Case c : {Case{0.0, true}, Case{0.2, true}, Case{0.28, true}, Case{0.45, false}, Case{1.0, false}}) {
    SCOPED_TRACE(c.Ledge);
    Course course;
    if (c.Ledge > 0) Box(course.World, DVec3(0, c.Ledge / 2, 4), DVec3(5, c.Ledge / 2, 2));
    CharacterMotor body(course.World, course.Shape, DVec3(0, 0.01, 0), 8);
    body.StepOffset = 0.3;
    const DVec3 end = Walk(body);
    if (c.Climbs) {
      EXPECT_GT(end.z, 2.9);
      EXPECT_NEAR(end.y, c.Ledge, 0.03);
      EXPECT_TRUE(body.IsGrounded());
    } else {
      EXPECT_NEAR(end.z, 2.0 - 0.4, 0.05);  // against the ledge's face
      EXPECT_NEAR(end.y, 0.0, 0.03);
      EXPECT_TRUE(body.Flags() & kTouchedSides);
      ASSERT_FALSE(body.Hits().empty());
    }
  }
}

TEST(CharacterMotor, ClimbsSlopesUpToItsLimit) {
  for (const auto& [degrees, climbs] : {std::pair{20.0, true}, std::pair{40.0, true}, std::pair{60.0, false}}) {
    SCOPED_TRACE(degrees);
    Course course;
    // A long plank, tilted up along +z, its lower edge buried at z = 2.
    const double a = glm::radians(degrees);
    const DQuat tilt = glm::angleAxis(-a, DVec3(1, 0, 0));
    Box(course.World, DVec3(0, 5 * std::sin(a) - 0.5 * std::cos(a), 2 + 5 * std::cos(a) + 0.5 * std::sin(a)),
        DVec3(5, 0.5, 5), tilt);
    CharacterMotor body(course.World, course.Shape, DVec3(0, 0.01, 0), 8);
    body.SlopeLimit = 45;
    body.StepOffset = 0.3;
    const DVec3 end = Walk(body, 2.0);
    if (climbs) {
      EXPECT_GT(end.y, (end.z - 2.5) * std::tan(a) - 0.05);
      EXPECT_GT(end.z, 3.5);
    } else {
      EXPECT_LT(end.y, 0.35);  // no higher than a step
      EXPECT_LT(end.z, 2.5);
    }
  }
}

TEST(CharacterMotor, SlidesAlongWallsFallsAndLands) {
  Course course;
  const ColliderId wall = Box(course.World, DVec3(0, 1, 3), DVec3(5, 1, 0.2));
  CharacterMotor body(course.World, course.Shape, DVec3(0, 2, 0), 8);
  body.Move(DVec3(0, -0.5, 0));
  EXPECT_FALSE(body.IsGrounded());
  EXPECT_NEAR(body.Position().y, 1.5, 1e-9);
  body.Move(DVec3(0, -5, 0));
  EXPECT_TRUE(body.IsGrounded());
  EXPECT_NEAR(body.Position().y, 0.0, 0.03);

  // Walking diagonally into the wall keeps the sideways part of the move.
  for (int i = 0; i < 60; ++i) body.Move(DVec3(0.05, -0.02, 0.05));
  EXPECT_NEAR(body.Position().z, 3 - 0.2 - 0.4, 0.05);
  EXPECT_GT(body.Position().x, 2.5);
  bool metWall = false;
  for (const auto& hit : body.Hits()) metWall |= hit.Collider == wall;
  EXPECT_TRUE(metWall);

  // Other casts see the body; its own sweeps do not.
  const auto seen = course.World.Raycast(DVec3(body.Position().x, 1, -5), DVec3(0, 0, 1), 20);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->Collider, body.Collider());

  // A lower, smaller body after a stance change still stands on the ground.
  body.SetShape(CharacterShape{0.2, 0.4, DVec3(0, 0.2, 0)});
  body.Move(DVec3(0, -0.1, 0));
  EXPECT_TRUE(body.IsGrounded());
  EXPECT_NEAR(body.Position().y, 0.0, 0.03);
}

// A soldier's body: hips, spine and head, and two legs, lying down on a hillside.
std::vector<RagdollBone> Soldier(const DVec3& at) {
  auto bone = [&](const char* name, int parent, DVec3 position, double length, double radius, double mass) {
    RagdollBone b;
    b.Name = name;
    b.Parent = parent;
    b.Pose = At(at + position);
    b.Shape = CapsuleShape{radius, length, 1};
    b.Center = DVec3(0, length / 2, 0);
    b.Mass = mass;
    return b;
  };
  auto down = [](RagdollBone b) {
    b.Center = -b.Center;
    return b;
  };
  return {bone("Hips", -1, DVec3(0, 1.0, 0), 0.3, 0.15, 12), bone("Spine", 0, DVec3(0, 1.2, 0), 0.45, 0.16, 20),
          bone("Head", 1, DVec3(0, 1.65, 0), 0.28, 0.11, 5),
          down(bone("LeftUpLeg", 0, DVec3(-0.12, 1.0, 0), 0.9, 0.08, 9)),
          down(bone("RightUpLeg", 0, DVec3(0.12, 1.0, 0), 0.9, 0.08, 9))};
}

TEST(Ragdoll, ComesToRestOnASlopeAndCanBeUndone) {
  PhysicsWorld world;
  HeightfieldShape hill;
  hill.Columns = hill.Rows = 21;
  hill.Spacing = 1.0;
  for (int z = 0; z < 21; ++z)
    for (int x = 0; x < 21; ++x) hill.Heights.push_back(static_cast<float>(x * 0.3));  // about 17 degrees
  ColliderDesc ground;
  ground.Shape = hill;
  ground.Friction = 0.9;
  world.AddCollider(ground, At(DVec3(-10, 0, -10)));

  const std::vector<RagdollBone> bones = Soldier(DVec3(0, 3.0, 0));
  Ragdoll body(world, bones, 24);
  ASSERT_EQ(body.BoneCount(), 5);
  EXPECT_EQ(body.Name(2), "Head");
  for (int i = 0; i < 20; ++i) world.Step(0.02);
  EXPECT_EQ(body.BonePose(0).Position, bones[0].Pose.Position);  // animated: holds its pose

  body.GoLimp();
  for (int i = 0; i < 400; ++i) world.Step(0.02);
  double speed = 0;
  for (int i = 0; i < body.BoneCount(); ++i) speed = std::max(speed, glm::length(world.Velocity(body.Collider(i))));
  EXPECT_LT(speed, 0.05);
  const Pose hips = body.BonePose(0);
  EXPECT_LT(hips.Position.y, 3.0 + 0.3 * 10 - 1.0);  // it fell
  // The hips rest on the hillside, a little above it, at any point of it.
  const auto ground_below =
      world.Raycast(hips.Position + DVec3(0, 5, 0), DVec3(0, -1, 0), 20, {~LayerBit(24), QueryTriggers::Collide});
  ASSERT_TRUE(ground_below.has_value());
  EXPECT_LT(hips.Position.y - ground_below->Point.y, 0.4);
  // Joints held: the head is still where the spine ends.
  const DVec3 spineTop = body.BonePose(1).Apply(DVec3(0, 0.45, 0));
  EXPECT_LT(glm::length(body.BonePose(2).Position - spineTop), 0.05);

  std::vector<Pose> standing;
  for (const auto& b : bones) standing.push_back(b.Pose);
  body.Restore(standing);
  for (int i = 0; i < 20; ++i) world.Step(0.02);
  EXPECT_FALSE(body.IsLimp());
  for (int i = 0; i < body.BoneCount(); ++i) EXPECT_EQ(body.BonePose(i).Position, bones[i].Pose.Position);
}

}  // namespace
}  // namespace ostov
