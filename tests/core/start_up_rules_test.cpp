/*
 * Checks the choices made at start-up against a fake device and an in-memory store: the render
 * size, the low-memory test, the guard that cuts the options back, and the version text. StoreTest
 * supplies the store and puts the options back afterwards. The memory size is kept in a static, so
 * SetUp zeroes it to make each test's first question reach the new fake device.
 */
#include "core/startup/start_up_rules.h"

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/store_fixture.h"
#include "engine/platform/device.h"

namespace talvorek {

class StartUpRulesTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    auto device = std::make_unique<ostov::FakeDeviceInfo>();
    // Taken before the move empties `device`; the installed DeviceInfo owns the object, this
    // pointer only sets its values.
    _device = device.get();
    ostov::DeviceInfo::Install(std::move(device));
    MemoryHelper::RAMSize = 0;
  }
  ostov::FakeDeviceInfo* _device = nullptr;
};

TEST_F(StartUpRulesTest, RenderSizeFollowsTheDisplayAspect) {
  struct Case {
    int width;
    bool full;
    int displayWidth, displayHeight;
    RenderSize size;
  } cases[] = {
      {800, false, 2400, 1080, {800, 360}},
      {1366, false, 1920, 1080, {1366, 768}},  // 768.375, truncated
      {1024, false, 1024, 768, {1024, 768}},
      {800, true, 2400, 1080, {2400, 1080}},
  };
  // At width 800 on 2400 x 1080 the height is 800 * 1080 / 2400 = 360; with full resolution on,
  // the 800 is ignored and the display's own size comes back.
  for (const auto& c : cases) {
    GameSettings::ResolutionWidth = c.width;
    GameSettings::IsMaxScreenResolution = c.full;
    EXPECT_EQ(GameRenderSize(c.displayWidth, c.displayHeight), c.size) << c.width << " on " << c.displayWidth;
  }
}

TEST_F(StartUpRulesTest, MemoryIsReadOnceAndLowAtHalfAGigabyte) {
  _device->Memory = 512;
  EXPECT_TRUE(MemoryHelper::IsLowMemoryDevice());
  _device->Memory = 4096;
  EXPECT_TRUE(MemoryHelper::IsLowMemoryDevice()) << "read once and kept";
  MemoryHelper::RAMSize = 0;
  _device->Memory = 513;
  EXPECT_FALSE(MemoryHelper::IsLowMemoryDevice());
}

TEST_F(StartUpRulesTest, LowMemoryGuardProtectsOncePerInstallation) {
  GameSettings::ResolutionWidth = 1920;
  GameSettings::SetIsEnableScopeDisplay(true);
  GameSettings::IsForwardRendering = false;
  EXPECT_TRUE(ApplyLowMemoryGuard());
  EXPECT_FALSE(GameSettings::IsDrawInstansing);
  EXPECT_FALSE(GameSettings::IsEnableScopeDisplay());
  EXPECT_TRUE(GameSettings::IsForwardRendering);
  EXPECT_EQ(GameSettings::ResolutionWidth, 800);
  // RecordText() is built from the options as the guard left them, so the lowered values must
  // already be in the store.
  EXPECT_EQ(Store().GetString("GameSettings"), GameSettingsPrefs::RecordText());
  EXPECT_EQ(Store().GetString("SpecificVariables"), "True");

  // The next run reads that the warning was shown and changes nothing.
  GameSettings::IsLowMemoryMessageWasShown = false;
  GameSettings::ResolutionWidth = 1280;
  EXPECT_FALSE(ApplyLowMemoryGuard());
  EXPECT_EQ(GameSettings::ResolutionWidth, 1280);
}

TEST(StartUpTexts, VersionLabel) { EXPECT_EQ(VersionLabel("0.1.0", 73), "Версия: 0.1.0 Сборка: 73"); }

}  // namespace talvorek
