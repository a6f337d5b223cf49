/*
 * Starts a headless host, connects the game's static settings holders to it, and checks that
 * values set through those holders arrive in the host's renderer and world. The second test makes
 * no such connection and works on the host alone: it resizes the window, runs a frame and captures
 * the picture.
 */
#include "core/startup/host_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.h"
#include "core/prefs/quality_levels.h"
#include "core/scenes/scene_backend.h"
#include "core/startup/screen_resolution.h"
#include "engine/assets/image.h"
#include "engine/host/host.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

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
  // The height follows from the window's shape: 800 * 900 / 1600 = 450. The width is a static
  // shared with other tests, so the old value goes back afterwards.
  GameSettings::ResolutionWidth = 800;
  ScreenResolution::Apply();
  EXPECT_EQ(ScreenResolution::Current(), (RenderSize{800, 450}));
  GameSettings::ResolutionWidth = width;

  host->GetWorld().CreateScene("Main");
  EXPECT_EQ(SceneBackend::Shared().ActiveSceneName(), "Main");

  // The holders are static and outlive the local host, so they let go of it before it is
  // destroyed.
  SceneBackend::Install(nullptr);
  QualityLevels::Install(nullptr, nullptr);
  ScreenResolution::Install(nullptr, nullptr);
}

// The world drawn at a lower resolution than the window takes the window's shape after a resize,
// wider or squarer, instead of being stretched over it.
TEST(HostServices, AResizedWindowKeepsTheWorldPictureOfItsShape) {
  std::string error;
  auto host = ostov::Host::Create({.Headless = true, .Size = {1280, 720}}, error);
  ASSERT_NE(host, nullptr) << error;
  host->SetRenderResolution({800, 450});
  host->GetWorld().CreateScene("Range");
  ostov::Camera& camera = host->GetWorld().CreateObject("Eye").AddComponent<ostov::Camera>();
  // The render size is 16:9 (1.78); these windows are squarer (1.33) and wider (2.22).
  for (const ostov::PixelSize size : {ostov::PixelSize{1024, 768}, ostov::PixelSize{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(size.Width) + " x " + std::to_string(size.Height));
    host->ResizeHeadless(size);
    host->Frame(1.0F / 60);
    const ostov::Image picture = host->Capture();
    ASSERT_EQ(picture.Width(), size.Width);
    // The camera learns the shape of the picture it draws into.
    EXPECT_NEAR(camera.Aspect(), float(size.Width) / float(size.Height), 0.01F);
  }
}

}  // namespace talvorek
