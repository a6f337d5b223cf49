/*
 * Enabling makes the picture once and hands it to the source camera as its target; the next submit
 * puts it on this mesh's own material. Disabling only stops the camera, so picture and material
 * are reused.
 */
#include "engine/render/camera_screen.h"

#include <algorithm>

#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"

namespace ostov {

void CameraScreen::OnEnable() {
  MeshRenderer::OnEnable();
  if (_picture == nullptr) {
    // Resolution is read only while there is no picture, so changing it later does not resize one
    // already made. 4000 by 10 becomes 2048 by 16.
    const int width = std::clamp(static_cast<int>(Resolution.x), 16, 2048);
    const int height = std::clamp(static_cast<int>(Resolution.y), 16, 2048);
    _picture = std::make_shared<RenderTexture>(width, height);
  }
  if (Camera* camera = Source.Get()) {
    camera->Target = _picture;
    camera->SetEnabled(true);
  }
}

void CameraScreen::OnDisable() {
  if (Camera* camera = Source.Get()) camera->SetEnabled(false);
  MeshRenderer::OnDisable();
}

void CameraScreen::Submit(RenderScene& scene) {
  LoadFromContent();
  if (!_worn && _picture != nullptr) {
    // A copy, so that other meshes of the same material keep their own look.
    const Material* shared = GetMaterial(0);
    auto own = shared != nullptr ? std::make_shared<Material>(*shared) : std::make_shared<Material>("unlit");
    own->SetTexture("BaseMap", _picture->AsTexture());
    Materials = {own};
    _worn = true;
  }
  MeshRenderer::Submit(scene);
}

OSTOV_DESCRIBE(CameraScreen) {
  type.Extends<MeshRenderer>();
  type.Field("Source", &CameraScreen::Source).Field("Resolution", &CameraScreen::Resolution);
}

}  // namespace ostov
