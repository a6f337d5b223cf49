/*
 * Checks the small scripts that scene timelines call: the heading toward a target, the jump of a
 * director to a fixed frame, and both together in a real scene. The first two are tested on bare
 * values and a world built in code. The last copies a scene into a scratch folder, runs an engine
 * on it and compares the reels, the view and the marker with what the scene's script asks for.
 */
#include "missions/levels/scene_scripts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/director.h"
#include "engine/animation/register.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/scratch_content.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/register.h"

namespace talvorek {
namespace {

TEST(RotateToTargetObject, HeadingsAreDegreesFromNorthTowardEast) {
  // The angle comes from x and z alone: {1, 7, 1} gives 45 because its height is dropped before
  // the call. A target at the very same place gives 0.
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
  // Frame 2700 at 30 frames a second is 2700 / 30 = 90 s, well inside the 200 s timeline.
  EXPECT_DOUBLE_EQ(director.Time(), 90);
  jumps.GoToDirector1(10);  // no director there: nothing happens
}

// The scripted scene's own timeline jumps its three reels to their named frames, turns the view
// toward the mark and puts the marker in its place.
TEST(CommonTimeline, TheScriptOfAScriptedSceneJumpsItsReelsAndTurnsTheView) {
  namespace fs = std::filesystem;
  // Loading a scene needs its component types registered first; ScratchContent adds only those of
  // the world and the missions.
  ostov::RegisterAnimation(ostov::TypeRegistry::Shared());
  player::RegisterBody(ostov::TypeRegistry::Shared());
  const fs::path root = testing::ScratchContent("cutscene");
  fs::copy(ostov::Engine::ContentRoot().parent_path() / "tests/missions/cutscene", root,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  {
    ostov::Engine engine(root);
    engine.GetContent().LoadScene("Cutscene");
    ostov::World& world = engine.GetWorld();
    engine.Run(0.3);
    auto reel = [&](const char* name) {
      return world.Find(std::string("Reels/") + name)->GetComponent<ostov::Director>();
    };
    // The script has not jumped yet at 0.3 s, which shows that the reels do not start by
    // themselves.
    EXPECT_FALSE(reel("First")->IsPlaying());
    engine.Run(0.5);
    // Each reel is where its frame puts it, and a little more for the frames since the jump.
    for (auto [name, seconds] : {std::pair{"First", 237 / 30.0}, {"Second", 2700 / 30.0}, {"Third", 1290 / 30.0}}) {
      EXPECT_TRUE(reel(name)->IsPlaying()) << name;
      EXPECT_NEAR(reel(name)->Time(), seconds, 0.35) << name;
    }
    engine.Run(0.5);
    EXPECT_NEAR(world.Find("Viewer")->GetComponent<SniperSimpleMoseRotator>()->TargetAngles().y, -45, 0.01);
    const ostov::Vec3 marker = world.Find("Marker")->Position();
    EXPECT_NEAR(glm::distance(marker, ostov::Vec3(12, 0, -3)), 0, 1e-4);
  }
  // The engine went out of scope with the block above, so nothing is using the folder any more.
  fs::remove_all(root);
}

}  // namespace
}  // namespace talvorek
