/*
 * Steps a World with chosen frame times and checks how many physics steps run, what its clock
 * reads and in what order a frame's hooks fire. The evidence comes from two sides: a Recorder
 * component that journals its own hooks, and callbacks added to the world for a phase of the
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/recorder.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

using testing::Recorder;

// Matches the whole entry, which works because the recorders here have no tag to put before the
// hook's name.
int Count(const std::vector<std::string>& journal, const std::string& hook) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), hook));
}

TEST(FrameLoop, PhysicsStepsFollowScaledTime) {
  struct Case {
    float Scale;
    float Frame;
    int Frames;
    int Steps;
  };
  // Steps are about Frames * Frame * Scale / 0.02. In slow motion that is 10 * 0.02 * 0.5 / 0.02 =
  // 5; for the long frame, 0.333 / 0.02 = 16.7, of which 16 whole steps run.
  const Case cases[] = {
      {1, 0.02F, 10, 10},      // one step a frame
      {1, 1.0F / 60, 60, 50},  // 60 Hz frames, 50 Hz physics
      {0.5F, 0.02F, 10, 5},    // slow motion
      {0, 0.02F, 10, 0},       // paused
      {1, 1.0F, 1, 16},        // a long frame counts as a third of a second
  };
  for (const Case& c : cases) {
    std::vector<std::string> journal;  // outlives the world, which writes to it as it ends
    World world;
    world.CreateScene("S").CreateObject("O").AddComponent<Recorder>(&journal);
    world.SetTimeScale(c.Scale);
    int hooks = 0;
    world.AddHook(FramePhase::PhysicsStep, [&](float dt) {
      EXPECT_FLOAT_EQ(dt, 0.02F);
      EXPECT_TRUE(world.Clock().InFixedStep);
      ++hooks;
    });
    for (int i = 0; i < c.Frames; ++i) world.Step(c.Frame);
    EXPECT_EQ(Count(journal, "FixedUpdate"), c.Steps) << c.Scale << " " << c.Frame;
    EXPECT_EQ(hooks, c.Steps);
    // Update runs once a frame whatever the scale, even when paused and no physics step is due.
    EXPECT_EQ(Count(journal, "Update"), c.Frames);
  }
}

// The bullet camera slows time to 0.004 and 0.001 and shortens the physics step with it, so
// that bodies keep moving smoothly: fifty steps a second of real time in both.
TEST(FrameLoop, SlowMotionKeepsItsShortPhysicsStep) {
  for (const float scale : {0.004F, 0.001F}) {
    World world;
    world.CreateScene("S");
    world.SetTimeScale(scale);
    // At 0.004 the step is 0.00008 s. Sixty frames of 1/60 s give 0.004 s of scaled time, which
    // holds 50 such steps.
    world.SetFixedDeltaTime(0.02F * scale);
    EXPECT_FLOAT_EQ(world.Clock().FixedDeltaTime, 0.02F * scale);
    int steps = 0;
    world.AddHook(FramePhase::PhysicsStep, [&](float dt) {
      EXPECT_FLOAT_EQ(dt, 0.02F * scale);
      ++steps;
    });
    for (int i = 0; i < 60; ++i) world.Step(1.0F / 60);
    EXPECT_EQ(steps, 50) << scale;
  }
  World world;
  // Steps of no length would never use up a frame's time, so the clock must hold on to a positive
  // one.
  world.SetFixedDeltaTime(0);
  EXPECT_GT(world.Clock().FixedDeltaTime, 0);
}

TEST(FrameLoop, ClockKeepsScaledAndUnscaledTime) {
  World world;
  world.CreateScene("S");
  world.SetTimeScale(0.5F);
  // A quarter of a second stays below the limit on long frames, so all four count in full: 1 s
  // unscaled, 0.5 s scaled.
  for (int i = 0; i < 4; ++i) world.Step(0.25F);
  EXPECT_DOUBLE_EQ(world.Clock().UnscaledTime, 1.0);
  EXPECT_DOUBLE_EQ(world.Clock().Time, 0.5);
  EXPECT_FLOAT_EQ(world.Clock().DeltaTime, 0.125F);
  EXPECT_FLOAT_EQ(world.Clock().UnscaledDeltaTime, 0.25F);
  EXPECT_EQ(world.Clock().FrameCount, 4);
  // A negative scale becomes 0, so time can stop but not run backwards.
  world.SetTimeScale(-3);
  EXPECT_EQ(world.Clock().TimeScale, 0);
}

TEST(FrameLoop, HooksRunInTheirPlaceInTheFrame) {
  std::vector<std::string> journal;
  World world;
  world.CreateScene("S").CreateObject("O").AddComponent<Recorder>(&journal);
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::FrameEnd, "frame end"},     {FramePhase::Render, "render"},
      {FramePhase::FrameStart, "frame start"}, {FramePhase::PhysicsStep, "physics"},
      {FramePhase::BeforeRender, "before"},    {FramePhase::AfterRender, "after"},
  };
  // Added out of frame order on purpose of the check: the journal's order must come from the
  // phase, not from when a hook was added.
  for (const auto& [phase, name] : phases) world.AddHook(phase, [&, name = name](float) { journal.push_back(name); });
  // Shares its phase with "frame start" and was added later, so it is expected right after it.
  const int once = world.AddHook(FramePhase::FrameStart, [&](float) { journal.push_back("once"); });
  world.AtEndOfFrame([&] { journal.push_back("end action"); });
  // Exactly one physics step long, so FixedUpdate and the physics hook each appear once.
  world.Step(0.02F);
  world.RemoveHook(once);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Awake", "OnEnable", "frame start", "once", "Start", "FixedUpdate", "physics",
                                      "Update", "LateUpdate", "before", "render", "after", "end action", "frame end"}));
  journal.clear();
  world.Step(0.02F);
  EXPECT_EQ(Count(journal, "once"), 0);
  // An end-of-frame action runs a single time without being removed, unlike a hook.
  EXPECT_EQ(Count(journal, "end action"), 0);
}

}  // namespace
}  // namespace ostov
