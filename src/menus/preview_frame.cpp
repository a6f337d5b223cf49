#include "menus/preview_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/mesh_data.h"
#include "engine/base/math.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace talvorek {

namespace {

// The box around every mesh drawn under `root`, in the space of `root`: not the switched-off
// parts (a silencer not fitted, the reticle far down the scope). A model just placed has its
// meshes loaded here: off the screen, where the stand first holds it, nothing draws it to load them.
ostov::Bounds MeshBounds(const ostov::Object& root) {
  ostov::Bounds box;
  for (ostov::MeshRenderer* renderer : root.GetComponentsInChildren<ostov::MeshRenderer>()) {
    if (!renderer->ActiveAndEnabled()) continue;
    renderer->LoadFromContent();
    if (renderer->Geometry == nullptr) continue;
    const ostov::Bounds& b = renderer->Geometry->LocalBounds();
    if (b.Empty()) continue;
    for (int i = 0; i < 8; ++i) {
      const ostov::Vec3 corner{(i & 1) != 0 ? b.max.x : b.min.x, (i & 2) != 0 ? b.max.y : b.min.y,
                               (i & 4) != 0 ? b.max.z : b.min.z};
      box.Add(root.InverseTransformPoint(renderer->GetObject().TransformPoint(corner)));
    }
  }
  return box;
}

}  // namespace

void PreviewFrame::LateUpdate() {
  const ostov::Camera* camera = ostov::Camera::Main(GetWorld());
  const auto* frame = Frame.Get();
  const auto* screen = Screen.Get();
  if (camera == nullptr || frame == nullptr || screen == nullptr) return;
  const ostov::Rect area = frame->ScreenRect();
  const ostov::Vec2 size = screen->ScreenRect().Size();
  if (area.Size().x <= 0 || size.x <= 0 || size.y <= 0) return;
  const ostov::Bounds box = MeshBounds(GetObject());
  if (box.Empty()) return;
  const ostov::Vec3 extent = box.max - box.min;
  const float length = std::max({extent.x, extent.y, extent.z});
  // The screen's own shape, not the last picture's: the first frames are not drawn yet.
  const float halfTanY = std::tan(camera->FieldOfView * 0.5F * ostov::kDegToRad);
  const float halfTanX = halfTanY * size.x / size.y;
  const float depth = length * size.x / (2 * area.Size().x * halfTanX);  // along the camera's view
  const ostov::Vec2 centre = area.Center();
  const float x = 2 * centre.x / size.x - 1;
  const float y = 1 - 2 * centre.y / size.y;
  const ostov::Object& eye = camera->GetObject();
  const ostov::Vec3 at =
      eye.Position() + (eye.Forward() + eye.Right() * (x * halfTanX) + eye.Up() * (y * halfTanY)) * depth;
  const ostov::Vec3 middle = GetObject().TransformPoint((box.min + box.max) * 0.5F);
  GetObject().SetPosition(GetObject().Position() + at - middle);
}

OSTOV_DESCRIBE(PreviewFrame) {
  using S = PreviewFrame;
  type.Field("Frame", &S::Frame).Field("Screen", &S::Screen);
}

}  // namespace talvorek
