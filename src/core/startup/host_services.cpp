#include "core/startup/host_services.h"

#include <memory>

#include "core/prefs/quality_levels.h"
#include "core/scenes/world_scene_backend.h"
#include "core/startup/screen_resolution.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"

namespace talvorek::core {

void ConnectServices(ostov::Host& host) {
  ScreenResolution::Install(
      [&host] {
        const ostov::PixelSize display = host.DisplaySize();
        return RenderSize{display.Width, display.Height};
      },
      [&host](const RenderSize& size) {
        host.SetRenderResolution({size.Width, size.Height});
      });
  // The presets take effect at the next frame either way; nothing is expensive to rebuild at once.
  QualityLevels::Install([&host] { return host.GetRenderer().Quality().level; },
                         [&host](int level, bool /*applyExpensiveChanges*/) {
                           host.GetRenderer().SetQuality(ostov::QualitySettings::ForLevel(level));
                         });
  SceneBackend::Install(std::make_unique<WorldSceneBackend>(host.GetContent(), [&host] { host.Warm(); }));
}

}  // namespace talvorek::core
