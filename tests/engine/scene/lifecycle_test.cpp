/*
 * Follows components from waking to destruction and checks which hooks run, in what order and at
 * what moment. Recorders write their hooks into the fixture's journal, and a recorder's During
 * callback lets a test create, destroy or throw from inside a running hook. Frames are mostly
 * 0.001 s long, shorter than a physics step, so that FixedUpdate stays out of the expected
 * journals.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/recorder.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, which writes to it as it ends
  World world;
  // Must be declared after world, since members are built in the order they are declared.
  Scene& scene = world.CreateScene("Test");
};

TEST_F(Lifecycle, HooksRunInOrderAroundTheFirstFrame) {
  Object& o = scene.CreateObject("A");
  o.AddComponent<Recorder>(&journal);
  // Both hooks run inside AddComponent, before any frame is stepped.
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable"}));
  world.SetFixedDeltaTime(0.02F);
  world.Step(0.02F);
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, StartWaitsForEveryAwakeOfABatch) {
  {
    // Holds back waking until the closing brace destroys it, so components can be set up first.
    World::Batch batch(world);
    Object& a = scene.CreateObject("A");
    auto& first = a.AddComponent<Recorder>(&journal, "a");
    a.AddComponent<Recorder>(&journal, "b");
    // Configured before anything wakes.
    EXPECT_TRUE(journal.empty());
    // Disabled before it wakes, "a" still gets Awake but no OnEnable, Start or Update.
    first.SetEnabled(false);
  }
  EXPECT_EQ(journal, (Journal{"a.Awake", "b.Awake", "b.OnEnable"}));
  world.Step(0.001F);
  EXPECT_EQ(journal, (Journal{"a.Awake", "b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedInAFrameStartsBeforeItsFirstUpdate) {
  Object& spawner = scene.CreateObject("Spawner");
  // Has no journal of its own, so that only the child's hooks are written down.
  auto& r = spawner.AddComponent<Recorder>();
  r.During = [&](const std::string& hook) {
    // Update comes round every frame; the search by name keeps it from making a second child.
    if (hook != "Update" || scene.Find("Child") != nullptr) return;
    Object& child = scene.CreateObject("Child");
    child.AddComponent<Recorder>(&journal);
  };
  world.Step(0.001F);
  // Awake and enable at once, start before the late update of the same frame.
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable", "Start", "LateUpdate"}));
  world.Step(0.001F);
  EXPECT_EQ(journal.back(), "LateUpdate");
  EXPECT_EQ(journal[journal.size() - 2], "Update");
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  Object& parent = scene.CreateObject("P");
  // Switched off before the child exists, so the child's component is built without waking.
  parent.SetActive(false);
  Object& child = scene.CreateObject("C", &parent);
  child.AddComponent<Recorder>(&journal);
  world.Step(0.001F);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "OnDisable");
  parent.SetActive(true);
  world.Step(0.001F);
  // Awake is not repeated on the second activation. Start had not run before the object was
  // switched off, so it still comes, once, ahead of the first Update.
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
  Object& o = scene.CreateObject("A");
  Object& child = scene.CreateObject("B", &o);
  auto& r = child.AddComponent<Recorder>(&journal);
  const Handle<Object> ho(o);
  const Handle<Recorder> hr(r);
  const int id = o.InstanceId();
  r.During = [&](const std::string& hook) {
    // Destroys the parent from inside its child's Update. The child still hears LateUpdate in that
    // frame, and only then OnDisable and OnDestroy.
    if (hook == "Update") world.Destroy(o);
  };
  world.Step(0.001F);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hr);
  // The handle turns false but still tells which object it stood for.
  EXPECT_EQ(ho.Id(), id);
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
  EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(Lifecycle, DestroyNowAndComponentDestruction) {
  Object& o = scene.CreateObject("A");
  auto& a = o.AddComponent<Recorder>(&journal, "a");
  o.AddComponent<Recorder>(&journal, "b");
  world.Destroy(a);
  // Destroy only takes effect when a frame ends, so both components are still counted here.
  EXPECT_EQ(o.ComponentCount(), 2);
  world.Step(0.001F);
  EXPECT_EQ(o.ComponentCount(), 1);
  journal.clear();
  const Handle<Object> h(o);
  // Runs the hooks within the call: the handle is already empty and the journal complete without
  // another step.
  world.DestroyNow(o);
  EXPECT_FALSE(h);
  EXPECT_EQ(journal, (Journal{"b.OnDisable", "b.OnDestroy"}));
  world.Step(0.001F);  // nothing left to call
}

TEST_F(Lifecycle, IdentitiesAreNeverReused) {
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    Object& o = scene.CreateObject("A");
    ids.push_back(o.InstanceId());
    ids.push_back(o.AddComponent<Recorder>().InstanceId());
    // Each object is gone before the next is made, so a freed id would be handed out again here if
    // ids were recycled. Objects and components go into one list, so the two kinds may not share
    // an id either.
    world.DestroyNow(o);
  }
  std::sort(ids.begin(), ids.end());
  // Sorting brings equal ids side by side, where adjacent_find would see them.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(Lifecycle, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
  Object& root = scene.CreateObject("Root");
  Object& bad = scene.CreateObject("Bad", &root);
  bad.AddComponent<Recorder>().During = [](const std::string& hook) {
    if (hook == "Update") throw std::runtime_error("broken");
  };
  scene.CreateObject("Good").AddComponent<Recorder>(&journal);
  std::vector<std::string> lines;
  Log::SetListener([&](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) lines.push_back(text);
  });
  const int errors = Log::ErrorCount();
  world.Step(0.001F);
  // The listener refers to the local lines, so it must be taken off before the test returns.
  Log::SetListener(nullptr);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  ASSERT_EQ(lines.size(), 1U);
  // The one logged line has to name the object by its path, the hook that failed and the
  // exception's text.
  EXPECT_NE(lines[0].find("Root/Bad"), std::string::npos);
  EXPECT_NE(lines[0].find("Update"), std::string::npos);
  EXPECT_NE(lines[0].find("broken"), std::string::npos);
  // The other object still reaches LateUpdate, so the exception did not end the frame.
  EXPECT_EQ(journal.back(), "LateUpdate");
}

TEST_F(Lifecycle, UnloadingAndTheWorldsEndCallDestroyHooks) {
  Scene& extra = world.CreateScene("Extra");
  extra.CreateObject("X").AddComponent<Recorder>(&journal, "x");
  Object& keep = extra.CreateObject("Keep");
  keep.AddComponent<Recorder>(&journal, "keep");
  // Has to come before the unload, which would otherwise take this object along with its scene.
  world.MakePersistent(keep);
  world.UnloadScene(extra);
  EXPECT_EQ(world.FindScene("Extra"), nullptr);
  world.Step(0.001F);
  // Only the fixture's scene is counted; the persistent object does not add one.
  EXPECT_EQ(world.SceneCount(), 1);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "x.OnDestroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "keep.OnDestroy"), journal.end());
  EXPECT_EQ(world.Find("Keep"), &keep);
  {
    Journal last;
    {
      World other;
      // No frame is stepped, so Start never runs, yet the end of the world still calls OnDisable
      // and OnDestroy.
      other.CreateScene("S").CreateObject("O").AddComponent<Recorder>(&last);
    }
    EXPECT_EQ(last, (Journal{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
  }
}

}  // namespace
}  // namespace ostov
