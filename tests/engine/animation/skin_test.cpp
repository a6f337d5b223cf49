#include <gtest/gtest.h>

#include "engine/animation/skin.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

Vec3 Apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1)); }

TEST(Skin, BoneMatricesCarryTheBindPoseToTheCurrentPose) {
  World world;
  Skin* skin = nullptr;
  Object* knee = nullptr;
  {
    World::Batch batch(world);  // fields are set before the skin wakes, as a template does
    Object& soldier = world.CreateScene("S").CreateObject("Soldier");
    soldier.LocalPosition = Vec3(100, 0, 50);  // the soldier's place in the world does not matter
    Object& hip = world.ActiveScene().CreateObject("Hip", &soldier);
    hip.LocalPosition = Vec3(0, 1, 0);
    knee = &world.ActiveScene().CreateObject("Knee", &hip);
    knee->LocalPosition = Vec3(0, -0.5F, 0);
    skin = &soldier.AddComponent<Skin>();
    skin->Bones = {"Hip", "Hip/Knee"};
  }
  ASSERT_EQ(skin->BoneCount(), 2);
  // In the bind pose every matrix is the identity.
  for (const Mat4& m : skin->Matrices())
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1 : 0, 1e-5);

  // Bend the knee 90 degrees about x: a shin vertex 0.4 m below the knee swings forward or back.
  knee->SetLocalEulerAngles(Vec3(90, 0, 0));
  world.Step(0.02F);
  const Vec3 shin(0, 0.1F, 0);  // skin space: 1 - 0.5 - 0.4
  const Vec3 moved = Apply(skin->Matrices()[1], shin);
  EXPECT_NEAR(moved.y, 0.5F, 1e-5);
  EXPECT_NEAR(std::abs(moved.z), 0.4F, 1e-5);
  EXPECT_NEAR(Apply(skin->Matrices()[0], shin).y, 0.1F, 1e-5);  // the hip did not move
}

}  // namespace
}  // namespace ostov
