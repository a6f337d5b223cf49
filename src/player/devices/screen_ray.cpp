/*
 * Reads this frame's presses from the interface and casts a tapped point into the physics scene
 * along the main camera's view.
 */
#include "player/devices/screen_ray.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace talvorek {

std::vector<ostov::Vec2> TapsThisFrame(const ostov::World& world) {
  const ostov::UiSystem* ui = ostov::UiSystem::Of(world);
  return ui != nullptr ? ui->PressesThisFrame() : std::vector<ostov::Vec2>{};
}

// Without a main camera or an interface the result is empty, the same answer as a miss, so callers
// need a single test.
std::optional<ostov::PhysicsHit> TapHit(ostov::World& world, ostov::Vec2 tap, float reach, ostov::LayerMask layers) {
  const ostov::Camera* camera = ostov::Camera::Main(world);
  const ostov::UiSystem* ui = ostov::UiSystem::Of(world);
  if (camera == nullptr || ui == nullptr) return std::nullopt;
  const ostov::Vec3 direction = camera->ScreenPointDirection(tap, ui->ScreenSize());
  return ostov::PhysicsScene::Of(world).Raycast(camera->GetObject().Position(), direction, reach, layers);
}

}  // namespace talvorek
