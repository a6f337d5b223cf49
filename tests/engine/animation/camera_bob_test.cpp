#include <gtest/gtest.h>

#include "engine/animation/camera_bob.h"

namespace ostov {
namespace {

TEST(CameraEffects, HeadBobSwaysAlongItsCurveAndComesBackEachStride) {
  HeadBob bob;
  bob.Setup(Vec3(0, 1.6F, 0), 2);
  float highest = 0;
  float widest = 0;
  Vec3 last;
  for (int i = 0; i < 100; ++i) {  // 2 m at 1 m/s: one stride
    last = bob.Step(1, 0.02F);
    highest = std::max(highest, last.y - 1.6F);
    widest = std::max(widest, std::abs(last.x));
  }
  EXPECT_NEAR(highest, bob.VerticalRange, 0.01F);
  EXPECT_NEAR(widest, bob.HorizontalRange, 0.01F);
  const Vec3 back = bob.Step(0, 0);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 1.6F, 1e-3);
  EXPECT_EQ(bob.Step(0, 1), back);  // standing still holds the pose
}

TEST(CameraEffects, LandingDipAndFieldOfViewKick) {
  LandingBob land;
  land.Duration = 0.2F;
  land.Amount = 0.1F;
  land.Start();
  EXPECT_NEAR(land.Step(0.1F), 0.05F, 1e-6);
  EXPECT_NEAR(land.Step(0.1F), 0.1F, 1e-6);
  EXPECT_NEAR(land.Step(0.1F), 0.05F, 1e-6);
  EXPECT_NEAR(land.Step(5), 0, 1e-6);
  EXPECT_FALSE(land.Running());

  FovKick kick;
  kick.Setup(60);
  kick.KickUp();
  EXPECT_NEAR(kick.Step(0.5F), 61.5F, 1e-4);  // half way on an even curve
  kick.KickDown();                            // from half way up: half the time to come down
  EXPECT_NEAR(kick.Step(0.25F), 60.75F, 1e-4);
  EXPECT_NEAR(kick.Step(1), 60, 1e-4);
}

}  // namespace
}  // namespace ostov
