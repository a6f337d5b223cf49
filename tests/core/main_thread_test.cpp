/*
 * Covers two ways of bringing work to the main thread: a dispatcher component that queues actions
 * and routines until the world's next step, and a context that runs work at once when already on
 * the main thread and queues it otherwise. Tests write to a journal as work runs, so its order
 * shows when each piece ran. Time moves only by stepping the world, which is also what drains the
 * queues.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/threading/main_thread_dispatcher.h"
#include "core/threading/sync_context.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace talvorek {

namespace {
using Kind = DravikMainThreadDispatcher::TypeAction;

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps messages below errors out of the test output; TearDown sets the level back, as the log
    // is shared by the whole process.
    ostov::Log::SetPrintLevel(ostov::LogLevel::Error);
    world.CreateScene("Main");
    dispatcher = &world.CreateObject("Dispatcher").AddComponent<DravikMainThreadDispatcher>();
    world.Step(0.016F);  // awake and started; the queue starts empty
    ASSERT_EQ(DravikMainThreadDispatcher::Pending(), 0U);
  }
  void TearDown() override { ostov::Log::SetPrintLevel(ostov::LogLevel::Info); }

  // Takes its text by value on purpose: a coroutine copies its parameters into its own frame,
  // while a reference to a temporary string would dangle after the first suspension.
  ostov::Routine Step(std::string what) {
    journal.push_back(what);
    co_await ostov::NextFrame();
    journal.push_back(what + " later");
  }

  std::function<void(const ostov::Value&)> Note(const std::string& what) {
    // The lambda owns a copy of the text, since it runs after the caller's argument may be gone.
    return [this, what](const ostov::Value&) { journal.push_back(what); };
  }

  ostov::World world;
  DravikMainThreadDispatcher* dispatcher = nullptr;
  std::vector<std::string> journal;
};
}  // namespace

TEST_F(DispatcherTest, RunsQueuedActionsAtTheNextDrainNeverInsideEnqueue) {
  dispatcher->Enqueue([this](const ostov::Value& v) { journal.push_back("got " + v.As<std::string>()); },
                      ostov::Value("briefing"));
  dispatcher->Enqueue(Note("second"), {});
  dispatcher->Enqueue(Note("third"), {});
  // Enqueue only stores the work, even when called on the main thread, so callers can rely on
  // nothing running before it returns.
  EXPECT_TRUE(journal.empty());
  world.Step(0.016F);
  EXPECT_EQ(journal, (std::vector<std::string>{"got briefing", "second", "third"}));
  world.Step(0.016F);
  EXPECT_EQ(journal.size(), 3U) << "each runs once";
}

TEST_F(DispatcherTest, OnlyTheLastWaitingEntryOfACoalescingKindRuns) {
  dispatcher->Enqueue(Step("move 1"), Kind::Move);
  dispatcher->Enqueue(Step("plain"), Kind::None);
  dispatcher->Enqueue(Step("stay"), Kind::Stay);
  dispatcher->Enqueue(Step("move 2"), Kind::Move);
  world.Step(0.016F);
  // The second move replaces the first and runs at its own, later place. The dropped routine never
  // starts, so it leaves no "move 1 later" either. The stay entry is of another kind and is
  // untouched.
  EXPECT_EQ(journal, (std::vector<std::string>{"plain", "stay", "move 2"}));
  world.Step(0.016F);
  EXPECT_EQ(journal, (std::vector<std::string>{"plain", "stay", "move 2", "plain later", "stay later", "move 2 later"}))
      << "a queued routine goes on in later frames";
}

TEST_F(DispatcherTest, ActionsQueuedDuringTheDrainRunInTheSamePass) {
  dispatcher->Enqueue([this](const ostov::Value&) { dispatcher->Enqueue(Note("queued by the first"), {}); }, {});
  dispatcher->Enqueue(Note("queued before"), {});
  world.Step(0.016F);
  // The new action goes to the end of the queue, behind what was already waiting, but the drain
  // goes on until the queue is empty.
  EXPECT_EQ(journal, (std::vector<std::string>{"queued before", "queued by the first"}));
}

TEST_F(DispatcherTest, AFailingActionIsLoggedWithItsDispatcherAndTheOthersRun) {
  dispatcher->Enqueue([](const ostov::Value&) { throw std::runtime_error("briefing failed"); }, {});
  dispatcher->Enqueue(Note("after"), {});
  std::vector<std::string> errors;
  // The listener refers to the local vector, so it must be removed before the test ends. It is
  // removed ahead of the checks because a failed ASSERT returns early.
  ostov::Log::SetListener([&](ostov::LogLevel level, const std::string& text) {
    if (level == ostov::LogLevel::Error) errors.push_back(text);
  });
  world.Step(0.016F);
  ostov::Log::SetListener(nullptr);
  // The error was expected, so it is taken out of the log's count.
  ostov::Log::ResetErrorCount();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("Dispatcher"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("briefing failed"), std::string::npos) << errors[0];
  EXPECT_EQ(journal, std::vector<std::string>{"after"});
}

TEST_F(DispatcherTest, WorkerThreadsQueueSafely) {
  std::vector<std::thread> workers;
  std::atomic<int> ran = 0;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      for (int i = 0; i < 250; ++i) dispatcher->Enqueue([&](const ostov::Value&) { ++ran; }, {});
    });
  for (int frame = 0; frame < 5; ++frame) world.Step(0.016F);  // drains while they queue
  for (auto& w : workers) w.join();
  // Anything queued after the last of the five drains is picked up here, once all workers have
  // finished. 4 threads with 250 actions each make 1000.
  world.Step(0.016F);
  EXPECT_EQ(ran, 1000);
}

TEST_F(DispatcherTest, RecordsTheFirstDispatcherUntilAnyIsDestroyed) {
  EXPECT_EQ(DravikMainThreadDispatcher::Instance(), dispatcher);
  auto& second = world.CreateObject("Second").AddComponent<DravikMainThreadDispatcher>();
  world.Step(0.016F);
  // A later dispatcher does not take over the record, but destroying it clears the record even
  // though the first one still exists.
  EXPECT_EQ(DravikMainThreadDispatcher::Instance(), dispatcher);

  second.Enqueue(Note("from the second"), {});
  world.DestroyNow(second.GetObject());
  EXPECT_FALSE(DravikMainThreadDispatcher::Exists());
  world.Step(0.016F);
  EXPECT_TRUE(journal.empty()) << "work of a dispatcher that is gone goes with it";
}

TEST(SyncContextTest, RunsAtOnceOnTheMainThreadAndQueuesFromOthers) {
  std::vector<std::string> journal;
  // Work sent before a context exists is held, not lost: it runs at the first step below. Joining
  // at once fixes its place ahead of the later worker's.
  std::thread([&] { SyncContext::RunOnDravikThread([&] { journal.push_back("before any context"); }); }).join();

  ostov::World world;
  world.CreateScene("CampaignSelect");
  world.CreateObject("Menu").AddComponent<SyncContext>();
  // The context knows its thread as soon as it is added, before any step.
  EXPECT_TRUE(SyncContext::isOnDravikThread());
  SyncContext::RunOnDravikThread([&] { journal.push_back("at once"); });
  EXPECT_EQ(journal, std::vector<std::string>{"at once"});

  std::thread([&] {
    EXPECT_FALSE(SyncContext::isOnDravikThread());
    SyncContext::RunOnDravikThread([&] {
      journal.push_back("from a worker");
      SyncContext::RunOnDravikThread([&] { journal.push_back("nested, at once"); });
    });
  }).join();
  // The worker has finished, yet its work has not run: joining it does not drain the queue.
  EXPECT_EQ(journal.size(), 1U);
  world.Step(0.016F);
  // Queued work runs in the order it was sent. The nested call does not queue again, because the
  // drain is already on the main thread.
  EXPECT_EQ(journal, (std::vector<std::string>{"at once", "before any context", "from a worker", "nested, at once"}));
}

}  // namespace talvorek
