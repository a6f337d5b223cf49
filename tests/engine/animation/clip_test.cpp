#include <gtest/gtest.h>

#include "engine/animation/clip.h"
#include "engine/animation/curve.h"

namespace ostov {
namespace {

TEST(Curve, PassesThroughKeysAndFollowsTangents) {
  const Curve line = Curve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5F), 1);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5F), 3);
  const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5F), 0.5F);
  EXPECT_LT(ease.Evaluate(0.1F), 0.1F);  // flat at the start
  Curve smooth({{0, 0}, {1, 1}, {2, 1}});
  smooth.SmoothTangents();
  EXPECT_FLOAT_EQ(smooth.Keys()[1].OutTangent, 0.5F);  // the slope between its neighbours
  EXPECT_FLOAT_EQ(smooth.Keys()[0].OutTangent, 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(1), 1);
  Curve step({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99F), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(Curve, WrapsOutsideItsKeys) {
  struct Case {
    CurveWrap Wrap;
    float Time;
    float Value;
  };
  const Case cases[] = {
      {CurveWrap::Clamp, -1, 0},      {CurveWrap::Clamp, 3, 2},          {CurveWrap::Loop, 2.5F, 0.5F},
      {CurveWrap::Loop, -0.5F, 1.5F}, {CurveWrap::PingPong, 2.5F, 1.5F}, {CurveWrap::PingPong, 4.5F, 0.5F},
  };
  for (const Case& c : cases) {
    Curve curve = Curve::Linear(0, 0, 2, 2);
    curve.PreWrap = curve.PostWrap = c.Wrap;
    EXPECT_NEAR(curve.Evaluate(c.Time), c.Value, 1e-5) << static_cast<int>(c.Wrap) << " at " << c.Time;
  }
  EXPECT_FLOAT_EQ(Curve().Evaluate(3), 0);
  EXPECT_FLOAT_EQ(Curve::Constant(7).Evaluate(-3), 7);
}

TEST(ClipProperty, ReadsEveryKindOfTarget) {
  struct Case {
    const char* Text;
    bool Ok;
    ClipProperty::Kind Kind;
    int Axis;
  };
  const Case cases[] = {
      {"position.y", true, ClipProperty::Kind::Position, 1},
      {"rotation.z", true, ClipProperty::Kind::Rotation, 2},
      {"scale.x", true, ClipProperty::Kind::Scale, 0},
      {"active", true, ClipProperty::Kind::Active, 0},
      {"Light.Intensity", true, ClipProperty::Kind::Field, 0},
      {"Light.Tint.y", true, ClipProperty::Kind::Field, 1},
      {"position.w", false, {}, 0},
      {"position", false, {}, 0},
      {"a..b", false, {}, 0},
      {"Light.Tint.q", false, {}, 0},
  };
  for (const Case& c : cases) {
    ClipProperty p;
    ASSERT_EQ(ClipProperty::Parse(c.Text, p), c.Ok) << c.Text;
    if (!c.Ok) continue;
    EXPECT_EQ(p.What, c.Kind) << c.Text;
    EXPECT_EQ(p.Axis, c.Axis) << c.Text;
    EXPECT_EQ(p.Text(), c.Text);
  }
}

std::vector<float> Moments(const AnimationClip& clip, double from, double to, bool includeFrom) {
  std::vector<const ClipEvent*> out;
  clip.EventsBetween(from, to, includeFrom, out);
  std::vector<float> times;
  for (const ClipEvent* e : out) times.push_back(e->Time);
  return times;
}

TEST(ClipEvents, FireOncePerPassWhateverTheStep) {
  AnimationClip clip;
  clip.Length = 1;
  clip.AddEvent({0, "Start", {}});
  clip.AddEvent({0.5F, "Middle", {}});
  clip.AddEvent({1, "End", {}});

  // Once: a step over the whole clip and far past it fires each event once, and nothing after.
  EXPECT_EQ(Moments(clip, 0, 5, true), (std::vector<float>{0, 0.5F, 1}));
  EXPECT_TRUE(Moments(clip, 5, 9, false).empty());
  // The start of a step is its own only on the first step.
  EXPECT_EQ(Moments(clip, 0.5, 0.75, false), std::vector<float>{});
  EXPECT_EQ(Moments(clip, 0.25, 0.5, false), std::vector<float>{0.5F});

  // Tiny steps (the slowest slow motion) meet each event exactly once.
  int fired = 0;
  double t = 0;
  for (int i = 0; i < 20000; ++i, t += 1.6e-5 * 4)
    fired += static_cast<int>(Moments(clip, t, t + 1.6e-5 * 4, i == 0).size());
  EXPECT_EQ(fired, 3);

  // Looping: each pass comes round; 2.5 passes in one step.
  clip.Wrap = ClipWrap::Loop;
  EXPECT_EQ(Moments(clip, 0, 2.5, true), (std::vector<float>{0, 0.5F, 1, 0, 0.5F, 1, 0, 0.5F}));
  // Ping-pong runs back: the end once, the middle again, the start at the turn back.
  clip.Wrap = ClipWrap::PingPong;
  EXPECT_EQ(Moments(clip, 0, 2, true), (std::vector<float>{0, 0.5F, 1, 0.5F, 0}));
}

TEST(ClipEvents, AHugeStepIsBoundedAndTimesWrap) {
  AnimationClip clip;
  clip.Length = 0.1F;
  clip.Wrap = ClipWrap::Loop;
  clip.AddEvent({0.05F, "Tick", {}});
  std::vector<const ClipEvent*> out;
  clip.EventsBetween(0, 1e6, true, out, 64);
  EXPECT_EQ(out.size(), 64U);
  EXPECT_NEAR(clip.LocalTime(0.25), 0.05, 1e-6);
  EXPECT_NEAR(clip.LocalTime(0.2), 0.1, 1e-6);  // the end of a pass shows the last pose
  clip.Wrap = ClipWrap::Hold;
  EXPECT_NEAR(clip.LocalTime(3), 0.1, 1e-6);
}

}  // namespace
}  // namespace ostov
