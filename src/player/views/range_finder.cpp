#include "player/views/range_finder.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "player/devices/screen_ray.h"

namespace talvorek {

void RangeFinder::Start() {
  _text = GetObject().GetComponent<ostov::Label>();
  _mainCamera = ostov::Camera::Main(GetWorld());
}

void RangeFinder::Update() {
  if (!_text) return;
  if (!_mainCamera) _mainCamera = ostov::Camera::Main(GetWorld());
  std::string shown = "-";
  if (_mainCamera) {
    // The centre of the screen lies on the camera's forward axis.
    const ostov::Object& eye = _mainCamera->GetObject();
    // What a laser meets: the things in sight, not the invisible zones that only sense who enters.
    const auto hit =
        ostov::PhysicsScene::Of(GetWorld())
            .Raycast(eye.Position(), eye.Forward(), kReach, kDefaultRayLayers, ostov::QueryTriggers::Ignore);
    if (hit) shown = ostov::FormatShortest(static_cast<float>(std::abs(hit->Ray.Distance)));
  }
  _text->SetText("RNG " + shown);
}

OSTOV_DESCRIBE(RangeFinder) {}

}  // namespace talvorek
