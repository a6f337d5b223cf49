#include "missions/levels/scene_scripts.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek {
namespace {

TEST(RotateToTargetObject, HeadingsAreDegreesFromNorthTowardEast) {
  for (auto [d, degrees] : {std::pair{ostov::Vec3{0, 0, 5}, 0.0F},
                            {ostov::Vec3{3, 0, 0}, 90.0F},
                            {ostov::Vec3{-1, 0, 0}, -90.0F},
                            {ostov::Vec3{1, 7, 1}, 45.0F},
                            {ostov::Vec3{0, 0, 0}, 0.0F}})
    EXPECT_NEAR(RotateToTargetObject::Heading({d.x, 0, d.z}), degrees, 1e-4) << d.x << "," << d.z;
}

TEST(CommonTimeline, AFixedFrameIsItsTimelineTimeAtTheTimelinesRate) {
  ostov::World world;
  world.CreateScene("Test");
  auto timeline = std::make_shared<ostov::Timeline>();
  timeline->Duration = 200;
  timeline->FrameRate = 30;
  auto& director = world.CreateObject("Director").AddComponent<ostov::Director>();
  director.PlayOnAwake = false;
  director.SetTimeline(timeline);
  auto& jumps = world.CreateObject("Jumps").AddComponent<CommonTimeline>();
  jumps.director2 = &director;
  world.Step(0.02F);
  jumps.GoTo2<2700>();
  EXPECT_TRUE(director.IsPlaying());
  EXPECT_DOUBLE_EQ(director.Time(), 90);
  jumps.GoToDirector1(10);  // no director there: nothing happens
}

}  // namespace
}  // namespace talvorek
