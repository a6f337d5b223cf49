/*
 * Checks how routines run on a World's frame loop: when a wait resumes, how one routine awaits
 * another, and what ends a routine early. Runner's routines append text with a frame number to a
 * journal; the tests advance time by calling world.Step by hand and then check that journal.
 * StartRoutine runs a body up to its first wait before it returns, so lines written before the
 * first Step carry frame 0. Worker covers work on another thread, held back by a flag the test
 * sets.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

using Journal = std::vector<std::string>;

class Runner : public Component {
 public:
  OSTOV_COMPONENT(Runner)
  Journal* Out = nullptr;

  // The frame number shows which Step resumed the routine, not just the order of the lines. Out
  // must be set first, which SetUp does.
  void Note(const std::string& s) { Out->push_back(s + "@" + std::to_string(Clock().FrameCount)); }

  Routine Frames() {
    Note("begin");
    co_await NextFrame();
    Note("frame");
    co_await EndOfFrame();
    Note("end of frame");
    co_await NextPhysicsStep();
    Note("physics");
  }
  Routine Timed() {
    co_await Seconds(0.1);
    Note("scaled");
    co_await RealSeconds(0.1);
    Note("unscaled");
  }
  Routine Child() {
    Note("child");
    co_await NextFrame();
    Note("child done");
  }
  // Awaits one child that suspends and one that ends without suspending, to show that neither
  // costs the parent an extra frame.
  Routine Parent() {
    co_await Child();
    Note("parent");
    co_await Instant();
    Note("after instant");
  }
  Routine Instant() {
    Note("instant");
    co_return;
  }
  // Never ends by itself, so its end must come from outside. The wait comes before the line is
  // written, so merely starting it leaves the journal empty.
  Routine Forever() {
    while (true) {
      co_await NextFrame();
      Note("tick");
    }
  }
  // The wait moves the throw out of StartRoutine and into a later Step.
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("snapped");
  }
  // Waits after the last line too: with n = 2 it writes in frames 0 and 1 and ends in frame 2.
  Routine Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Note("tick " + std::to_string(i));
      co_await NextFrame();
    }
  }
};

OSTOV_DESCRIBE(Runner) { type.Method("Ticks", &Runner::Ticks); }

class Routines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TypeRegistry::Shared().Add<Runner>(); }
  void SetUp() override { runner.Out = &journal; }
  // Declared before the world so that it is destroyed after it, as the runner keeps a pointer to
  // it. The scene and runner references below are initialised from the world and must follow it.
  Journal journal;
  World world;
  Scene& scene = world.CreateScene("S");
  Runner& runner = scene.CreateObject("R").AddComponent<Runner>();
};

TEST_F(Routines, WaitForFramesTheEndOfTheFrameAndPhysics) {
  world.SetFixedDeltaTime(0.02F);
  runner.StartRoutine(runner.Frames());
  EXPECT_EQ(journal, (Journal{"begin@0"}));
  world.Step(0.01F);  // no physics step in this frame
  // The second step brings the total to 0.02, one fixed step, hence "physics@2".
  world.Step(0.01F);
  world.Step(0.01F);
  EXPECT_EQ(journal, (Journal{"begin@0", "frame@1", "end of frame@1", "physics@2"}));
}

TEST_F(Routines, SecondsFollowTheirClock) {
  world.SetTimeScale(0.5F);
  const RoutineHandle h = runner.StartRoutine(runner.Timed());
  // The bound of 30 keeps a routine that never finishes from hanging the test.
  for (int i = 0; i < 30 && !h.Done(); ++i) world.Step(0.05F);
  // 0.1 s scaled at half speed takes four frames of 0.05 s; then 0.1 s unscaled two more.
  EXPECT_EQ(journal, (Journal{"scaled@4", "unscaled@6"}));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
  const RoutineHandle h = runner.StartRoutine(runner.Parent());
  EXPECT_EQ(journal, (Journal{"child@0"}));
  // Child ends in this step, and Parent goes on through Instant to its own end within the same
  // frame.
  world.Step(0.01F);
  EXPECT_EQ(journal, (Journal{"child@0", "child done@1", "parent@1", "instant@1", "after instant@1"}));
  EXPECT_TRUE(h.Done());
}

TEST_F(Routines, ARoutineDiesWithItsOwner) {
  runner.StartRoutine(runner.Forever());
  world.Step(0.01F);
  EXPECT_EQ(journal.size(), 1U);
  // Disabling the component alone keeps it; an inactive object stops it.
  runner.SetEnabled(false);
  world.Step(0.01F);
  EXPECT_EQ(journal.size(), 2U);
  runner.GetObject().SetActive(false);
  world.Step(0.01F);
  EXPECT_EQ(journal.size(), 2U);
  runner.GetObject().SetActive(true);
  // The component is still disabled here, yet the start succeeds: only the object's active state
  // matters.
  EXPECT_FALSE(runner.StartRoutine(runner.Forever()).Done());
  world.Destroy(runner.GetObject());
  world.Step(0.01F);
  world.Step(0.01F);
  // Also proves that reactivation did not revive the first routine, which would have added a
  // fourth line.
  EXPECT_EQ(journal.size(), 3U);  // the tick of the frame it was destroyed in
  EXPECT_EQ(world.Routines().Count(), 0);
}

TEST_F(Routines, StoppingAndFailing) {
  const RoutineHandle h = runner.StartRoutine(runner.Forever());
  runner.StopRoutine(h);
  EXPECT_TRUE(h.Done());
  const int errors = Log::ErrorCount();
  const RoutineHandle bad = runner.StartRoutine(runner.Throws());
  // The exception does not escape Step: it ends the routine and adds one logged error.
  world.Step(0.01F);
  EXPECT_TRUE(bad.Done());
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  EXPECT_TRUE(journal.empty());
  // A routine cannot start on an inactive object.
  runner.GetObject().SetActive(false);
  EXPECT_TRUE(runner.StartRoutine(runner.Forever()).Done());
}

TEST_F(Routines, ABoundMethodReturningARoutineStartsIt) {
  const Value args[] = {2};
  EXPECT_TRUE(CallMethod(runner, "Ticks", args));
  world.Step(0.01F);
  // The second step writes nothing but lets the last wait finish, which brings the count down to
  // 0.
  world.Step(0.01F);
  EXPECT_EQ(journal, (Journal{"tick 0@0", "tick 1@1"}));
  EXPECT_EQ(world.Routines().Count(), 0);
}

class Worker : public Component {
 public:
  int Result = 0;
  // Shared with the work, which must not hold the component itself.
  std::shared_ptr<std::atomic<bool>> Release = std::make_shared<std::atomic<bool>>(false);
  Routine Compute() {
    auto work = [release = Release] {
      while (!*release) std::this_thread::yield();
      return 42;
    };
    // The assignment writes to the component after the wait, so the routine must not resume once
    // its owner is gone.
    Result = co_await RunTask(work);
  }
};

TEST_F(Routines, ATaskFromAnotherThreadResumesOnTheFrameLoop) {
  auto& worker = scene.CreateObject("W").AddComponent<Worker>();
  const RoutineHandle h = worker.StartRoutine(worker.Compute());
  // The flag is still false, so the task cannot have finished, however the threads are scheduled.
  world.Step(0.01F);
  EXPECT_FALSE(h.Done());
  *worker.Release = true;
  for (int i = 0; i < 1000 && !h.Done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.Step(0.01F);
  }
  EXPECT_EQ(worker.Result, 42);

  // A routine whose owner goes while its task runs neither waits for the task nor resumes.
  const auto release = std::make_shared<std::atomic<bool>>(false);
  // The test keeps its own reference because the worker is gone by the time the flag is set.
  worker.Release = release;
  const RoutineHandle pending = worker.StartRoutine(worker.Compute());
  const auto before = std::chrono::steady_clock::now();
  // The task is still spinning here, so a destroy that waited for it would never return.
  world.DestroyNow(worker.GetObject());
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  EXPECT_TRUE(pending.Done());
  *release = true;
  // Gives the released task a frame in which a wrongly kept routine could resume.
  world.Step(0.01F);
}

}  // namespace
}  // namespace ostov
