/*
 * Writes small YAML files into a scratch content folder, loads them through the engine, and checks
 * both what plays and what is logged. SetUp puts down a clip, a controller that names the clip and
 * a timeline, so each test adds just the file it is about. Whoever writes a file sets the root
 * again before loading. Errors turns the log into a list of messages, which lets a test tell a
 * mistake found while loading from one found at the first step.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/director.h"
#include "engine/animation/fixture.h"
#include "engine/animation/library.h"
#include "engine/base/log.h"
#include "engine/content/fixture.h"

namespace ostov {
namespace {

using testing::Listener;

// No length is written here. The last key and the last event share 0.4 s, so ShotEnd has to be
// heard at the very end of the pass.
const char* const kShot = R"(wrap: once
curves:
  - path: Bolt
    property: position.z
    keys: [[0, 0], [0.2, -0.1], [0.4, 0]]
events:
  - {time: 0.1, method: Shot}
  - {time: 0.35, method: Say, args: ["done"]}
  - {time: 0.4, method: ShotEnd}
)";

// RifleSystem starts at 4, so setting IsShot alone is enough to leave Idle. Going back waits for
// IsShot to be cleared, not for the clip to end. Idle writes its clip in place, while Shot names a
// file by its path under animation, without the suffix.
const char* const kArms = R"(parameters:
  IsShot: bool
  RifleSystem: {type: int, default: 4}
layers:
  - name: Base
    default: Idle
    states:
      Idle:
        clip: {wrap: loop, length: 1, curves: [{path: Bolt, property: position.z, keys: [[0, 0]]}]}
        transitions:
          - {to: Shot, when: [IsShot, "RifleSystem == 4"], fade: 0}
      Shot:
        clip: Arms/Shot
        transitions:
          - {to: Idle, when: ["!IsShot"], fade: 0.05}
)";

const char* const kStart = R"(tracks:
  - signal: /Logic
    at:
      - {time: 0, method: Count, args: [1]}
      - {time: 0.5, method: Say, args: [go]}
  - activate: /Door
    spans: [[0.2, 0.6]]
    after: active
)";

class Reading : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterForTests();
    folder.Write("animation/Arms/Shot.clip.yaml", kShot);
    folder.Write("animation/Arms.animator.yaml", kArms);
    folder.Write("timelines/Mission/Start.yaml", kStart);
    engine.GetResources().SetRoot(folder.Root());
  }
  // The errors logged while `load` runs.
  std::vector<std::string> Errors(const std::function<void()>& load) {
    // The listener writes to this local list by reference, so it must be taken off before the
    // function returns. Messages of other levels are dropped.
    std::vector<std::string> errors;
    Log::SetListener([&](LogLevel level, const std::string& text) {
      if (level == LogLevel::Error) errors.push_back(text);
    });
    load();
    Log::SetListener(nullptr);
    return errors;
  }
  // Must stay above engine, whose initializer asks for the folder's root: members are built in
  // this order and destroyed in reverse.
  ostov::testing::ContentFolder folder;
  Engine engine{folder.Root()};
};

TEST_F(Reading, ASceneRunsItsAnimatorAndTimelineFromContent) {
  // The controller is spelled arms and the timeline mission\start, though the files are Arms and
  // Mission/Start: the load has to forgive letter case and backslashes.
  folder.Write("scenes/Range.yaml", R"(objects:
  - name: Logic
    components: {Listener: {}}
  - name: Door
  - name: Arms
    components:
      Listener: {}
      Animator: {Controller: arms}
    children:
      - name: Bolt
  - name: Motor
    components:
      Director: {Timeline: "mission\\start"}
)");
  engine.GetResources().SetRoot(folder.Root());
  const std::vector<std::string> errors = Errors([&] {
    engine.GetContent().LoadScene("Range");
    engine.Step(0.1F);
  });
  ASSERT_TRUE(errors.empty()) << errors.front();
  World& world = engine.GetWorld();
  auto* arms = world.Find("Arms")->GetComponent<Animator>();
  auto* armsListener = world.Find("Arms")->GetComponent<Listener>();
  auto* logic = world.Find("Logic")->GetComponent<Listener>();
  EXPECT_EQ(arms->GetInteger("RifleSystem"), 4);
  arms->SetBool("IsShot", true);
  // Clearing IsShot from inside the event is what opens the way back to Idle; without it the
  // animator would stay in Shot.
  armsListener->During = [&](const std::string& what) {
    if (what == "ShotEnd") arms->SetBool("IsShot", false);
  };
  // Long enough for the 0.4 s clip and the 0.05 s fade, and for the timeline's signal at 0.5 s.
  engine.Run(1, 0.05F);
  EXPECT_EQ(armsListener->Heard, (std::vector<std::string>{"Shot", "Say done", "ShotEnd"}));
  EXPECT_TRUE(arms->CurrentState().IsName("Idle"));
  EXPECT_EQ(logic->Heard, (std::vector<std::string>{"Count 1", "Say go"}));
  EXPECT_TRUE(world.Find("Door", true)->ActiveSelf());  // left on after the timeline
}

TEST_F(Reading, MistakesNameTheirFileAndLine) {
  struct Case {
    const char* File;
    const char* Text;
    const char* Error;  // the start of the message, after the file's name
  };
  const Case cases[] = {
      {"animation/Bad.clip.yaml", "wrap: once\nlenght: 2\n", ":2: unknown key lenght"},
      {"animation/Bad.clip.yaml", "curves:\n  - property: position.q\n    keys: [[0, 1]]\n", ":2: no such property"},
      {"animation/Bad.clip.yaml", "curves:\n  - property: active\n    keys: [[1, 1], [0, 0]]\n",
       ":3: keys go forward in time"},
      {"animation/Bad.animator.yaml",
       "parameters: {Go: bool}\nlayers:\n  - states:\n      A: {clip: Arms/Shot, transitions: [{to: B, when: [Go]}]}\n",
       ":4: no state B"},
      {"animation/Bad.animator.yaml",
       "parameters: {Go: bool}\nlayers:\n  - states:\n      A:\n        clip: Arms/Shot\n        transitions: [{to: A, "
       "when: [\"Go > 1\"]}]\n",
       ":6: cannot read the condition"},
      {"animation/Bad.animator.yaml", "layers:\n  - states:\n      A: {clip: Arms/Missing}\n", ":3: no clip"},
      {"timelines/Bad.yaml", "tracks:\n  - name: Nothing\n", ":2: a track is"},
      {"timelines/Bad.yaml", "tracks:\n  - signal: /Logic\n    at: [{time: -1, method: Say}]\n", ":3: times are"},
      {"timelines/Bad.yaml", "tracks:\n  - sound: Radio\n    clips: [{start: 0, clip: sounds/Nothing}]\n",
       ":3: no sound sounds/Nothing"},
      {"timelines/Bad.yaml", "tracks:\n  - sound: Radio\n    clips: [{start: 1, volume: 0.5}]\n",
       ":3: a clip of the source's own sound gives its duration"},
  };
  for (const Case& c : cases) {
    folder.Write(c.File, c.Text);
    // Every case loads the same name, Bad, with new text, so the root is set after each write.
    engine.GetResources().SetRoot(folder.Root());
    const std::vector<std::string> errors = Errors([&] {
      const std::string file = c.File;
      if (file.find(".clip.") != std::string::npos)
        EXPECT_FALSE(AnimationLibrary::Shared().Clip("Bad"));
      else if (file.find(".animator.") != std::string::npos)
        EXPECT_FALSE(AnimationLibrary::Shared().Controller("Bad"));
      else
        EXPECT_FALSE(AnimationLibrary::Shared().Timeline("Bad"));
    });
    // Stops the test on an empty list, since back() below needs an element.
    ASSERT_FALSE(errors.empty()) << c.Text;
    EXPECT_NE(errors.back().find(c.Error), std::string::npos) << errors.back();
    std::filesystem::remove(folder.Root() / c.File);
  }
}

// The signal is due at 1 s but the error is expected after a step of 0.02 s, so method names are
// checked at start, not when the call falls due.
TEST_F(Reading, CallsThatNobodyReceivesAreErrorsAtStart) {
  folder.Write("timelines/Typo.yaml", "tracks:\n  - signal: /Logic\n    at: [{time: 1, method: Sya}]\n");
  engine.GetResources().SetRoot(folder.Root());
  World& world = engine.GetWorld();
  world.CreateScene("S").CreateObject("Logic").AddComponent<Listener>();
  const std::vector<std::string> errors = Errors([&] {
    Object& motor = world.ActiveScene().CreateObject("Motor");
    // Holds back waking until the lambda ends, so the director wakes with its Timeline already
    // set.
    World::Batch batch(world);
    motor.AddComponent<Director>().Timeline = "Typo";
  });
  EXPECT_TRUE(errors.empty());
  const std::vector<std::string> atStart = Errors([&] { engine.Step(0.02F); });
  ASSERT_EQ(atStart.size(), 1U);
  EXPECT_NE(atStart[0].find("Typo.yaml:3: Logic has no method Sya"), std::string::npos) << atStart[0];
}

}  // namespace
}  // namespace ostov
