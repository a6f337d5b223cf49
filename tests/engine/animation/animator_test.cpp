#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/fixture.h"
#include "engine/base/log.h"

namespace ostov {
namespace {

using testing::Listener;
using testing::MakeClip;

// The fire cycle of a rifleman's arms: Idle until "IsShot", a 0.5 s shot whose events fire the
// round and end it, back to Idle when "IsShot" clears; a reload on a trigger from any state.
ControllerRef ArmsController() {
  auto c = std::make_shared<AnimatorController>();
  c->Name = "Arms";
  c->Parameters = {
      {"IsShot", ParameterType::Bool, 0}, {"Reload", ParameterType::Trigger, 0}, {"Speed", ParameterType::Float, 0}};
  AnimatorLayer& base = c->Layers.emplace_back();
  base.Name = "Base";
  AnimatorState idle{"Idle", MakeClip("Idle", 1, ClipWrap::Loop, {}, "", 0)};
  AnimatorState shot{"Shot",
                     MakeClip("Shot", 0.5F, ClipWrap::Once, {{0.1F, "Shot", {}}, {0.45F, "ShotEnd", {}}}, "", 1)};
  AnimatorState reload{"Reload", MakeClip("Reload", 2, ClipWrap::Once, {{1, "Say", {Value("click")}}}, "", -1)};
  idle.Transitions.push_back({1, {{0, ConditionMode::If, 0}}, false, 1, 0.1F});
  shot.Transitions.push_back({0, {{0, ConditionMode::IfNot, 0}}, false, 1, 0.1F});
  reload.Transitions.push_back({0, {}, true, 1, 0});  // back to Idle at its end
  base.States = {idle, shot, reload};
  base.AnyState.push_back({2, {{1, ConditionMode::If, 0}}, false, 1, 0.1F});
  return c;
}

struct Rig {
  World world;
  Object* arms = nullptr;
  Animator* animator = nullptr;
  Listener* listener = nullptr;

  explicit Rig(ControllerRef controller = ArmsController()) {
    testing::RegisterForTests();
    world.SetMaximumDeltaTime(10);
    arms = &world.CreateScene("S").CreateObject("Arms");
    listener = &arms->AddComponent<Listener>();
    animator = &arms->AddComponent<Animator>();
    animator->SetController(std::move(controller));
    // ShotEnd clears the bool, as the game's arms do.
    listener->During = [this](const std::string& what) {
      if (what == "ShotEnd") animator->SetBool("IsShot", false);
    };
  }
  void Run(float seconds, float frame) {
    for (double t = 0; t < seconds - 1e-9; t += frame) world.Step(frame);
  }
};

TEST(Animator, ShotEventsFireOnceAtAnyFrameRate) {
  struct Case {
    float Scale;
    float Frame;
    float Seconds;  // of real time to run
  };
  const Case cases[] = {
      {1, 1.0F / 60, 1},     // a normal frame rate
      {1, 0.4F, 1.2F},       // very long frames: the whole shot in one step
      {1, 5, 5},             // one frame longer than the whole cycle
      {0.001F, 0.02F, 600},  // the slowest slow motion: 0.6 s of game time in 30,000 frames
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.world.SetTimeScale(c.Scale);
    rig.world.Step(0.01F);
    rig.animator->SetBool("IsShot", true);
    rig.Run(c.Seconds, c.Frame);
    EXPECT_EQ(rig.listener->Heard, (std::vector<std::string>{"Shot", "ShotEnd"})) << c.Scale << " " << c.Frame;
    EXPECT_FALSE(rig.animator->GetBool("IsShot"));
  }
}

TEST(Animator, TransitionsFollowParametersAndCrossFade) {
  Rig rig;
  rig.world.Step(0.1F);
  EXPECT_TRUE(rig.animator->CurrentState().IsName("Idle"));
  rig.animator->SetBool("IsShot", true);
  rig.animator->Advance(0.05F);  // half way through the 0.1 s fade
  EXPECT_TRUE(rig.animator->IsInTransition());
  EXPECT_TRUE(rig.animator->NextState().IsName("Shot"));
  // Idle holds x at 0, Shot moves it 2 m/s: half of the shot's pose at 0.05 s.
  EXPECT_NEAR(rig.arms->LocalPosition.x, 0.5F * 0.1F, 1e-4);
  rig.animator->Advance(0.1F);
  EXPECT_FALSE(rig.animator->IsInTransition());
  EXPECT_TRUE(rig.animator->CurrentState().IsName("Shot"));
  EXPECT_NEAR(rig.animator->CurrentState().NormalizedTime, 0.15F / 0.5F, 1e-4);

  // A trigger is used once: the reload starts from any state, runs to its end and goes back.
  rig.animator->SetBool("IsShot", false);
  rig.animator->SetTrigger("Reload");
  rig.animator->Advance(0.2F);
  EXPECT_TRUE(rig.animator->CurrentState().IsName("Reload"));
  EXPECT_FALSE(rig.animator->GetBool("Reload"));
  rig.animator->Advance(2.5F);  // past the reload's exit in one step; the fade to Idle follows it
  EXPECT_TRUE(rig.animator->CurrentState().IsName("Idle"));
  EXPECT_EQ(rig.listener->Times("Say click"), 1);
}

TEST(Animator, ExitTimesChainAtTheirMomentsWithinOneStep) {
  // A -> B -> C, each 0.3 s, leaving at its end with no fade: one 1 s step lands 0.4 s into C,
  // and each state's event has fired once, in order.
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& layer = c->Layers.emplace_back();
  for (const char* name : {"A", "B", "C"}) {
    AnimatorState s{name, MakeClip(name, 0.3F, ClipWrap::Once, {{0.2F, "Say", {Value(std::string(name))}}})};
    layer.States.push_back(s);
  }
  layer.States[0].Transitions.push_back({1, {}, true, 1, 0});
  layer.States[1].Transitions.push_back({2, {}, true, 1, 0});
  layer.States[2].Transitions.push_back({0, {}, true, 3, 0});  // leaves late: 0.9 s into C
  Rig rig(c);
  rig.animator->Advance(1);
  EXPECT_EQ(rig.listener->Heard, (std::vector<std::string>{"Say A", "Say B", "Say C"}));
  EXPECT_TRUE(rig.animator->CurrentState().IsName("C"));
  EXPECT_NEAR(rig.animator->CurrentState().NormalizedTime, 0.4F / 0.3F, 1e-4);
}

TEST(Animator, LayersBlendsSpeedAndQueries) {
  auto c = std::make_shared<AnimatorController>();
  c->Parameters = {{"Speed", ParameterType::Float, 0}};
  AnimatorLayer& base = c->Layers.emplace_back();
  AnimatorState walk{"Walk"};
  walk.BlendParameter = 0;
  walk.Blend = {{0, MakeClip("Stand", 1, ClipWrap::Loop, {}, "Body", 0)},
                {1, MakeClip("Walk", 1, ClipWrap::Loop, {}, "Body", 4)}};
  base.States = {walk};
  AnimatorLayer& aim = c->Layers.emplace_back();
  aim.Weight = 0;
  aim.Mask = {"Body/Arm"};
  // The aim layer would move the body too, but its mask lets it move only the arm.
  auto aimClip = MakeClip("Aim", 1, ClipWrap::Hold, {}, "Body/Arm", 10);
  aimClip->AddCurve("Body", ClipProperty{ClipProperty::Kind::Position, 1, {}, {}}, Curve::Constant(9));
  aim.States = {{"Aim", aimClip}};

  testing::RegisterForTests();
  World world;
  Object& soldier = world.CreateScene("S").CreateObject("Soldier");
  Object& body = world.ActiveScene().CreateObject("Body", &soldier);
  Object& arm = world.ActiveScene().CreateObject("Arm", &body);
  auto& animator = soldier.AddComponent<Animator>();
  animator.SetController(c);
  EXPECT_EQ(animator.LayerCount(), 2);

  animator.SetFloat("Speed", 0.25F);
  animator.Advance(0.5F);
  EXPECT_NEAR(body.LocalPosition.x, 0.25F * 4 * 0.5F, 1e-4);  // a quarter of the walk's pose
  EXPECT_NEAR(arm.LocalPosition.x, 0, 1e-6);                  // the aim layer weighs nothing yet

  animator.SetLayerWeight(1, 0.5F);
  animator.Speed = 0;  // frozen: the pose is written, time stands
  animator.Advance(1);
  EXPECT_NEAR(arm.LocalPosition.x, 0.5F * 10 * 0.5F, 1e-4);
  EXPECT_NEAR(body.LocalPosition.y, 0, 1e-6);  // masked away
  EXPECT_NEAR(animator.CurrentState().NormalizedTime, 0.5F, 1e-5);
}

TEST(Animator, TheRestPoseIsWhereTheObjectStandsAtStart) {
  // Idle moves x only; Jump also lifts y. Content sets the object on the ground after it woke.
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& layer = c->Layers.emplace_back();
  auto jump = MakeClip("Jump", 1, ClipWrap::Loop);
  jump->AddCurve("", ClipProperty{ClipProperty::Kind::Position, 1, {}, {}}, Curve::Constant(9));
  layer.States = {{"Idle", MakeClip("Idle", 1, ClipWrap::Loop)}, {"Jump", jump}};
  testing::RegisterForTests();
  World world;
  Object* soldier = nullptr;
  {
    World::Batch batch(world);
    soldier = &world.CreateScene("S").CreateObject("Soldier");
    soldier->AddComponent<Animator>().SetController(c);
  }
  soldier->LocalPosition.y = 5;
  world.Step(0.25F);
  EXPECT_FLOAT_EQ(soldier->LocalPosition.y, 5);
  EXPECT_NEAR(soldier->LocalPosition.x, 0.25F, 1e-4);
}

TEST(Animator, UnknownParametersWarnAndMoversHearEachUpdate) {
  struct Mover : Component, IAnimatorMove {
    int Moves = 0;
    void OnAnimatorMove() override { ++Moves; }
  };
  Rig rig;
  auto& mover = rig.arms->AddComponent<Mover>();
  int warnings = 0;
  Log::SetListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning ? 1 : 0; });
  rig.animator->SetBool("IsAiming", true);
  rig.animator->SetBool("IsAiming", true);
  EXPECT_FALSE(rig.animator->GetBool("IsAiming"));
  Log::SetListener(nullptr);
  EXPECT_EQ(warnings, 1);
  rig.world.Step(0.02F);
  rig.world.Step(0.02F);
  EXPECT_EQ(mover.Moves, 2);
  rig.animator->SetEnabled(false);
  rig.world.Step(0.02F);
  EXPECT_EQ(mover.Moves, 2);
}

}  // namespace
}  // namespace ostov
