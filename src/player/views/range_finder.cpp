#include "player/views/range_finder.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/devices/screen_ray.h"

namespace talvorek {

namespace {

// The player's eye, also while an optic's camera draws in its place: it still turns with the head.
ostov::Camera* MainEye(const ostov::World& world) {
  if (ostov::Camera* camera = ostov::Camera::Main(world)) return camera;
  for (ostov::Object* o : world.FindWithTag("MainCamera"))
    if (auto* camera = o->GetComponent<ostov::Camera>(); camera != nullptr && o->ActiveInHierarchy()) return camera;
  return nullptr;
}

}  // namespace

void RangeFinder::Start() {
  _text = GetObject().GetComponent<ostov::Label>();
  _mainCamera = MainEye(GetWorld());
}

void RangeFinder::Update() {
  if (!_text) return;
  if (!_mainCamera) _mainCamera = MainEye(GetWorld());
  std::string shown = "-";
  if (_mainCamera) {
    // The centre of the screen lies on the camera's forward axis.
    const ostov::Object& eye = _mainCamera->GetObject();
    // What a laser meets: the things in sight, not the invisible zones that only sense who enters.
    const auto hit =
        ostov::PhysicsScene::Of(GetWorld())
            .Raycast(eye.Position(), eye.Forward(), kReach, kDefaultRayLayers, ostov::QueryTriggers::Ignore);
    // To a tenth of a metre, as a laser reads; more digits would only flicker.
    if (hit) shown = ostov::FormatShortest(static_cast<float>(std::round(std::abs(hit->Ray.Distance) * 10) / 10));
  }
  _text->SetText("RNG " + shown);
}

OSTOV_DESCRIBE(RangeFinder) {}

}  // namespace talvorek
