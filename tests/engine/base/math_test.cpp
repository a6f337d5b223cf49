/*
 * Pins down the conventions the rotation helpers share: angles in degrees, +z as forward, positive
 * yaw to the right and positive pitch down. Results are compared within a small tolerance, as
 * rotations or directions.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace ostov {

TEST(Math, EulerFollowsTheWorldConvention) {
  // Positive y turns right: forward swings toward +x.
  Vec3 f = Forward(QuatFromEuler(Vec3(0, 90, 0)));
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  // Positive x pitches down.
  f = Forward(QuatFromEuler(Vec3(30, 0, 0)));
  EXPECT_NEAR(f.y, -0.5, 1e-5);
}

TEST(Math, EulerRoundTrips) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 200, 5}, {45, 0, 0}, {0, 0, 90}};
  for (const Vec3& e : cases) {
    const Vec3 back = EulerFromQuat(QuatFromEuler(e));
    // Different angles can name one rotation, so the rotations are compared and not the angles. A
    // quaternion and its negative turn alike, hence the absolute dot product.
    const Quat a = QuatFromEuler(e);
    const Quat b = QuatFromEuler(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(Math, LookRotationLooksAlong) {
  const Vec3 dir = glm::normalize(Vec3(1, 2, 3));
  const Vec3 f = Forward(LookRotation(dir));
  EXPECT_NEAR(glm::length(f - dir), 0, 1e-5);
  EXPECT_NEAR(AngleBetween(Vec3(1, 0, 0), Vec3(0, 0, 1)), 90, 1e-4);
}

TEST(Math, FromToRotationTurnsOneDirectionOntoAnother) {
  const Vec3 forward(0, 0, 1);
  // Covers targets that are not unit length, the direction itself, its exact opposite, where the
  // cross product gives no axis, and one just beside the opposite.
  for (const Vec3 to : {Vec3(1, 2, 3), Vec3(0, 0, 5), Vec3(0, 0, -1), Vec3(0.001F, 0, -1), Vec3(0, -1, 0)}) {
    const Vec3 turned = FromToRotation(forward, to) * forward;
    EXPECT_NEAR(glm::length(turned - glm::normalize(to)), 0, 1e-5) << to.x << " " << to.y << " " << to.z;
  }
  // The shortest turn: the side axis of a pitch stays where it was.
  const Vec3 side = FromToRotation(forward, Vec3(0, 1, 1)) * Vec3(1, 0, 0);
  EXPECT_NEAR(glm::length(side - Vec3(1, 0, 0)), 0, 1e-5);
  // A zero vector has no direction to turn to, so the result is no turn at all, with w at 1.
  const Quat none = FromToRotation(forward, Vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(none.w, 1);
}

}  // namespace ostov
