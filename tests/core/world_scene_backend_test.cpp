// The scene service switching real scenes and packages of a small content folder.

#include "core/scenes/world_scene_backend.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/scenes/scene_helper.h"
#include "engine/content/engine.h"
#include "engine/content/fixture.h"
#include "engine/platform/device.h"

namespace talvorek {

namespace {
// Runs the real backend over a folder written for the test. Members are destroyed in reverse
// order, so the engine goes before the folder it was opened on.
class WorldSwitchTest : public ::testing::Test {
 protected:
  WorldSwitchTest() {
    // Broken points at a scene that is never written, which gives the test a package whose load
    // fails.
    folder.Write("config.yaml", "packages:\n  Kelmor1: scenes/Kelmor1\n  Broken: scenes/Nowhere\n");
    for (const char* name : {"Main", "CampaignSelect", "Kelmor1"})
      folder.Write(std::string("scenes/") + name + ".yaml", "objects:\n  - name: Ground\n  - name: Sun\n");
    engine = std::make_unique<ostov::Engine>(folder.Root());
    SceneBackend::Install(std::make_unique<WorldSceneBackend>(engine->GetContent()));
    auto device = std::make_unique<ostov::FakeDeviceInfo>();
    // This figure comes back in the error text of the failed load.
    device->FreeStorage = 512;
    ostov::DeviceInfo::Install(std::move(device));
    // A static, so a name from an earlier test could otherwise pass for this one's.
    SceneHelper::LastSceneName.clear();

    engine->GetContent().LoadScene("Main");
    service = ostov::Handle<SceneHelper>(&engine->GetWorld().CreateObject("SceneHelper").AddComponent<SceneHelper>());
    engine->Step(1.0F / 60);
  }
  // The body runs before the members are destroyed, so the backend is uninstalled while the engine
  // whose content it was given still exists.
  ~WorldSwitchTest() override { SceneBackend::Install(nullptr); }

  std::string Active() { return SceneBackend::Shared().ActiveSceneName(); }
  bool RunSwitch() {
    return engine->RunUntil([&] { return service->DoneLoading(); }, 10);
  }

  ostov::testing::ContentFolder folder;
  std::unique_ptr<ostov::Engine> engine;
  ostov::Handle<SceneHelper> service;
};
}  // namespace

TEST_F(WorldSwitchTest, SwitchesScenesAndPackagesAndComesBackFromAFailedOne) {
  ASSERT_EQ(SceneHelper::Instance(), service.Get());
  SceneHelper::LoadLevel("CampaignSelect", false);
  ASSERT_TRUE(RunSwitch());
  EXPECT_EQ(Active(), "CampaignSelect");
  EXPECT_EQ(SceneHelper::LastSceneName, "CampaignSelect");
  // The scene that was left must be gone, not merely inactive.
  EXPECT_EQ(engine->GetWorld().SceneCount(), 1);

  SceneHelper::LoadBrenvarLevel("Kelmor1");
  ASSERT_TRUE(RunSwitch());
  EXPECT_EQ(Active(), "Kelmor1");
  EXPECT_EQ(service->Progres(), "100%");

  SceneHelper::LoadBrenvarLevel("Broken");
  // A failed load also ends with DoneLoading() true, so success has to be judged by the active
  // scene and the pending error.
  ASSERT_TRUE(RunSwitch());
  EXPECT_EQ(Active(), "Kelmor1") << "back where the switch was asked for";
  EXPECT_EQ(SceneHelper::PendingLoadError(), "Загрузка прервана с непредвиденной ошибкой. Доступная память 512 МБ");

  // A failed switch must not block the next one.
  SceneHelper::LoadLevel("Main", false);
  ASSERT_TRUE(RunSwitch());
  EXPECT_EQ(Active(), "Main");
  // The handle tests false once its component is destroyed, where a plain pointer would dangle.
  EXPECT_TRUE(service) << "the service lives through every switch";
}

}  // namespace talvorek
