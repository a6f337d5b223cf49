/*
 * Drives scene and package loading through a real Engine on a temporary content folder. An
 * asynchronous load moves on as the engine steps, so the tests step frames by hand and read
 * Progress, Status, Result and Error from the ContentLoad. They also cover unloading, the release
 * of unused resources, the content check that gathers faults into a list, and the search for the
 * content folder.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/check.h"
#include "engine/content/engine.h"
#include "engine/content/fixture.h"

namespace ostov {
namespace {

using testing::Lamp;

// Each test gets its own folder and engine, filled with a large scene, a small one, a template and
// a package list.
class Loading : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::RegisterTestTypes(); }
  void SetUp() override {
    std::string many = "objects:\n";
    // Forty objects give the load enough work for its progress to be seen rising from frame to
    // frame.
    for (int i = 0; i < 40; ++i) many += "  - name: Item" + std::to_string(i) + "\n    components: {Lamp: {}}\n";
    folder.Write("scenes/Range.yaml", many);
    folder.Write("scenes/Menu.yaml", "objects:\n  - name: Menu\n  - name: Service\n");
    folder.Write("templates/Rig.yaml", "components: {Lamp: {Power: 5}}\n");
    folder.Write("packages/kelmor/kelmor.yaml", "objects:\n  - name: Valley\n");
    folder.Write("config.yaml",
                 "packages:\n  Kelmor: packages/kelmor\n  Rig: templates/rig\n  Lost: packages/lost.yaml\n");
    engine.GetResources().SetRoot(folder.Root());
  }
  // Steps until the load is done; the progress seen each frame.
  std::vector<float> Finish(ContentLoad& load) {
    std::vector<float> seen;
    // The limit of 100 frames ends the wait for a load that never finishes, so callers check the
    // status afterwards.
    for (int i = 0; i < 100 && !load.Done(); ++i) {
      engine.Step(1.0F / 60);
      seen.push_back(load.Progress);
    }
    return seen;
  }
  // Declared before the engine, which takes its root from here. Members are destroyed in reverse,
  // so the folder is removed after the engine is gone.
  testing::ContentFolder folder;
  Engine engine{folder.Root()};
};

TEST_F(Loading, HeldBackSceneWaitsWithRealProgressUntilAllowed) {
  Content& content = engine.GetContent();
  content.LoadScene("Menu");
  Object& service = *engine.GetWorld().Find("Service");
  // Service comes from the menu scene, so it would go with that scene if it were not made
  // persistent.
  engine.GetWorld().MakePersistent(service);

  auto load = content.LoadSceneAsync("range", LoadMode::Single, false);
  std::vector<float> seen;
  // Steps a fixed number of frames, because a load that is held back would not become done.
  for (int i = 0; i < 10; ++i) {
    engine.Step(1.0F / 60);
    seen.push_back(load->Progress);
  }
  EXPECT_FALSE(load->Done());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen[1], seen[0]);
  // Progress stops at 0.9 while activation is held back; the rest comes with the activation.
  EXPECT_FLOAT_EQ(seen.back(), 0.9F);
  EXPECT_EQ(engine.GetWorld().FindAll<Lamp>().size(), 0U);
  load->AllowActivation = true;
  Finish(*load);
  ASSERT_EQ(load->Status, LoadStatus::Succeeded);
  EXPECT_FLOAT_EQ(load->Progress, 1);
  // One more frame lets the new components start, which Started() is asked about below.
  engine.Step(1.0F / 60);
  // A single load replaced the menu; the persistent object stayed.
  EXPECT_EQ(engine.GetWorld().SceneCount(), 1);
  EXPECT_EQ(&engine.GetWorld().ActiveScene(), load->Result.Get());
  EXPECT_EQ(engine.GetWorld().FindAll<Lamp>().size(), 40U);
  EXPECT_EQ(engine.GetWorld().Find("Menu"), nullptr);
  EXPECT_EQ(engine.GetWorld().Find("Service"), &service);
  EXPECT_TRUE(engine.GetWorld().FindFirst<Lamp>()->Started());

  auto additive = content.LoadSceneAsync("Menu", LoadMode::Additive);
  Finish(*additive);
  EXPECT_EQ(engine.GetWorld().SceneCount(), 2);
  auto unload = content.UnloadScene(*additive->Result);
  Finish(*unload);
  EXPECT_EQ(engine.GetWorld().SceneCount(), 1);
  // Result is a handle, so it reads as empty once its scene is unloaded.
  EXPECT_FALSE(additive->Result);
}

// The scene service asks for unused resources to go in the frame whose load replaced the scene
// before, while that scene's objects, destroyed at the frame's end, still hold theirs.
TEST_F(Loading, AReplacedScenesResourcesGoWithIt) {
  folder.Write("sounds/shot.wav", "bang");
  folder.Write("scenes/Loud.yaml", "objects:\n  - name: Gun\n    components: {Lamp: {Sound: shot}}\n");
  engine.GetResources().SetRoot(folder.Root());
  Content& content = engine.GetContent();
  content.LoadScene("Loud");
  engine.Step(1.0F / 60);
  ASSERT_NE(engine.GetWorld().FindFirst<Lamp>()->Clip, nullptr);
  // Counted while the Lamp holds its sound through Clip, so the sound is part of this number.
  const int loaded = engine.GetResources().LoadedCount();

  auto menu = content.LoadSceneAsync("Menu", LoadMode::Single);
  std::shared_ptr<ContentLoad> release;
  const int hook = engine.GetWorld().AddHook(FramePhase::BeforeRender, [&](float) {
    // Runs in the frame in which the load is seen to be done, and the null check makes it ask just
    // once.
    if (menu->Done() && release == nullptr) release = content.UnloadUnusedResources();
  });
  for (int i = 0; i < 100 && (release == nullptr || !release->Done()); ++i) engine.Step(1.0F / 60);
  // The hook refers to local variables, so it is removed before they go out of scope.
  engine.GetWorld().RemoveHook(hook);
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(engine.GetWorld().Find("Gun"), nullptr);
  // Exactly one fewer: the gun's sound, released although its object still held it when the
  // request was made.
  EXPECT_EQ(engine.GetResources().LoadedCount(), loaded - 1);
}

TEST_F(Loading, PackagesLoadByKeyOrFailWithAMessage) {
  Content& content = engine.GetContent();
  // All five are started before a frame is stepped, so they are under way together and a failing
  // one must not disturb the rest.
  auto scene = content.LoadPackageScene("Kelmor");
  auto rig = content.LoadPackageTemplate("Rig");
  auto unknown = content.LoadPackageScene("Nowhere");
  auto lost = content.LoadPackageTemplate("Lost");
  auto wrong = content.LoadPackageScene("Rig");
  const int errors = Log::ErrorCount();
  for (auto* load : std::initializer_list<ContentLoad*>{scene.get(), rig.get(), unknown.get(), lost.get(), wrong.get()})
    Finish(*load);
  EXPECT_EQ(Log::ErrorCount(), errors);  // a failed package is for the player to hear of
  EXPECT_EQ(scene->Status, LoadStatus::Succeeded);
  EXPECT_NE(engine.GetWorld().Find("Valley"), nullptr);
  ASSERT_EQ(rig->Status, LoadStatus::Succeeded);
  EXPECT_FLOAT_EQ(content.Instantiate(*rig->Result).GetComponent<Lamp>()->Power, 5);
  Object& placed = content.Instantiate(*rig->Result, Vec3(3, 4, 5), QuatFromEuler(Vec3(0, 90, 0)));
  EXPECT_EQ(placed.Position(), Vec3(3, 4, 5));
  // A yaw of 90 degrees turns forward from +z to +x.
  EXPECT_NEAR(placed.Forward().x, 1, 1e-5);
  EXPECT_EQ(unknown->Status, LoadStatus::Failed);
  EXPECT_EQ(unknown->Error, "no content package Nowhere");
  EXPECT_EQ(lost->Status, LoadStatus::Failed);
  // The message points at the line that names the package, since the file itself does not exist.
  EXPECT_NE(lost->Error.find("content/config.yaml:4"), std::string::npos) << lost->Error;
  EXPECT_EQ(wrong->Status, LoadStatus::Failed);
  // Rig exists but has no list of objects, so the fault is its form and not a missing key.
  EXPECT_NE(wrong->Error.find("not a scene"), std::string::npos) << wrong->Error;
}

TEST_F(Loading, TheContentCheckNamesEveryFault) {
  folder.Write("templates/Broken.yaml", "components:\n  Lamp: {Power: 1}\n  Ghost: {}\n");
  // Renamed, a template breaks the link that the one it extends makes to it by name.
  folder.Write("templates/Base.yaml", "name: Window\ncomponents: {Lamp: {Aim: Window}}\n");
  folder.Write("templates/Derived.yaml", "extends: Base\nname: Other\n");
  folder.Write("timelines/Intro.yaml", "tracks: [\n");
  folder.Write("ui/Theme.yaml", "colours: {}\n");
  folder.Write("ui/Icon.svg", "<svg/>");
  // Differs from the file above in letter case alone, and paths ignore case. The test needs a file
  // system that keeps the two apart, or there would be one file and one fault fewer.
  folder.Write("UI/icon.svg", "<svg/>");
  // The check reports by throwing; CheckContent turns the exception into an entry and goes on to
  // the next fault.
  AddContentCheck("ui", [](const DataNode& file, Content&) {
    if (!file.Has("fonts")) throw ContentError(file, "a theme names its fonts");
  });
  const int lamps = static_cast<int>(engine.GetWorld().FindAll<Lamp>(true).size());
  const auto faults = CheckContent(folder.Root());
  // The six are the doubled icon path, the lost package, the unknown Ghost, the broken link, the
  // unclosed list and the theme without fonts. They are read by index below, so their order counts
  // too.
  ASSERT_EQ(faults.size(), 6U) << ::testing::PrintToString(faults);
  // Two files that one path names, whichever the folder lists first.
  EXPECT_NE(faults[0].find("UI/icon.svg"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("ui/Icon.svg"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("content/config.yaml:4"), std::string::npos) << faults[1];
  EXPECT_EQ(faults[2].rfind("content/templates/Broken.yaml:3: unknown component Ghost", 0), 0U) << faults[2];
  EXPECT_EQ(faults[3].rfind("content/templates/Derived.yaml:1: ", 0), 0U) << faults[3];
  EXPECT_NE(faults[3].find("content/templates/Base.yaml:2: no object Window"), std::string::npos) << faults[3];
  EXPECT_EQ(faults[4].rfind("content/timelines/Intro.yaml:", 0), 0U) << faults[4];
  EXPECT_EQ(faults[5], "content/ui/Theme.yaml:1: a theme names its fonts");
  // CheckContent gets a folder and not this engine, whose world must stay as it was.
  EXPECT_EQ(static_cast<int>(engine.GetWorld().FindAll<Lamp>(true).size()), lamps);
}

// The program may sit several folders below the content, past folders that have none.
TEST(ContentSearch, LooksUpPastFoldersWithoutContent) {
  testing::ContentFolder folder;
  folder.Write("game/content/config.yaml", "start: Main\n");
  std::filesystem::create_directories(folder.Root() / "game/build/bin/deep");
  // The search climbs from deep through bin and build to game, and returns the content folder
  // found there, not its parent.
  EXPECT_EQ(Engine::FindContentAbove(folder.Root() / "game/build/bin/deep"), folder.Root() / "game/content");
}

}  // namespace
}  // namespace ostov
