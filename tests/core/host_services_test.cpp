#include "core/startup/host_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.h"
#include "core/prefs/quality_levels.h"
#include "core/scenes/scene_backend.h"
#include "core/startup/screen_resolution.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"

namespace talvorek {

TEST(HostServices, TheOptionsReachTheRendererAndTheSwitchTheContent) {
  std::string error;
  auto host = ostov::Host::Create({.Headless = true, .Size = {1600, 900}}, error);
  ASSERT_NE(host, nullptr) << error;
  core::ConnectServices(*host);

  QualityLevels::Set(3, true);
  EXPECT_EQ(host->GetRenderer().Quality().level, 3);
  EXPECT_EQ(QualityLevels::Current(), 3);

  const int width = GameSettings::ResolutionWidth;
  GameSettings::ResolutionWidth = 800;
  ScreenResolution::Apply();
  EXPECT_EQ(ScreenResolution::Current(), (RenderSize{800, 450}));
  GameSettings::ResolutionWidth = width;

  host->GetWorld().CreateScene("Main");
  EXPECT_EQ(SceneBackend::Shared().ActiveSceneName(), "Main");

  SceneBackend::Install(nullptr);
  QualityLevels::Install(nullptr, nullptr);
  ScreenResolution::Install(nullptr, nullptr);
}

}  // namespace talvorek
