#include "missions/world/render_grab_texture.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace talvorek {

namespace {

// Before the first frame has told the interface the screen's size, the reference layout's.
constexpr int kFallbackWidth = 1280;
constexpr int kFallbackHeight = 720;

}  // namespace

void RenderGrabTexture::Awake() {
  if (GetObject().GetComponent<ostov::Camera>() == nullptr)
    ostov::Log::Warning("{} shows a camera's picture but is on no camera", GetObject().Path());
  UpdateCameraRect();
}

void RenderGrabTexture::Click1() { Show(CameraPosition50, Display50); }
void RenderGrabTexture::Click2() { Show(CameraPosition100, Display100); }
void RenderGrabTexture::Click3() { Show(CameraPosition300, Display300); }

void RenderGrabTexture::Click4() {
  UpdateCameraRect();
  _delayVerify = SnapshotDelay;
}

void RenderGrabTexture::Show(const ostov::Vec3& viewpoint, const ostov::Handle<ostov::Object>& display) {
  GetObject().LocalPosition = viewpoint;
  RenderObject = display;
  UpdateCameraRect();
  _delayVerify = SnapshotDelay;
}

void RenderGrabTexture::UpdateCameraRect() {
  int width = kFallbackWidth;
  int height = kFallbackHeight;
  if (const ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld()); ui != nullptr && ui->ScreenSize().x > 0) {
    width = static_cast<int>(ui->ScreenSize().x);
    height = static_cast<int>(ui->ScreenSize().y);
  }
  _texture = std::make_shared<ostov::RenderTexture>(width, height);
  if (ostov::Camera* snapshot = _snapshot.Get()) snapshot->Target = _texture;

  ostov::Object* display = RenderObject.Get();
  auto* renderer = display != nullptr ? display->GetComponent<ostov::MeshRenderer>() : nullptr;
  if (renderer == nullptr) return;
  // The display's own materials come first, so that its start does not load them over ours.
  renderer->LoadFromContent();
  const auto picture = std::make_shared<ostov::TextureAsset>(std::shared_ptr<const ostov::RenderTexture>(_texture));
  for (auto& material : renderer->Materials) {
    if (material == nullptr || material->name.find(ScreenMaterial) == std::string::npos) continue;
    // The material file is shared with every other display: this one gets a copy of its own.
    material = std::make_shared<ostov::Material>(*material);
    material->SetTexture("BaseMap", picture);
  }
}

// A second eye on the camera, at its place and with its lens, drawing into the snapshot: the screen
// keeps its own picture while the snapshot is taken.
ostov::Camera* RenderGrabTexture::Snapshot() {
  if (ostov::Camera* made = _snapshot.Get()) return made;
  const ostov::Camera* eye = GetObject().GetComponent<ostov::Camera>();
  if (eye == nullptr) return nullptr;
  ostov::Object& child = GetWorld().CreateObject("Snapshot");
  child.SetParent(&GetObject(), false);
  auto& camera = child.AddComponent<ostov::Camera>();
  camera.SetEnabled(false);
  _snapshot = &camera;
  return &camera;
}

void RenderGrabTexture::LateUpdate() {
  ostov::Camera* snapshot = _snapshot.Get();
  // The second eye stays open until it has drawn its picture: a frame may go undrawn.
  if (snapshot != nullptr && snapshot->Enabled() && snapshot->Renders() > _rendersBefore) snapshot->SetEnabled(false);
  if (_delayVerify <= 0) return;
  _delayVerify -= GetWorld().Clock().DeltaTime;
  if (_delayVerify > 0) return;
  snapshot = Snapshot();
  const ostov::Camera* eye = GetObject().GetComponent<ostov::Camera>();
  if (snapshot == nullptr || eye == nullptr) return;
  snapshot->FieldOfView = eye->FieldOfView;
  snapshot->NearClip = eye->NearClip;
  snapshot->FarClip = eye->FarClip;
  snapshot->Depth = eye->Depth - 1;
  snapshot->CullingMask = eye->CullingMask;
  snapshot->Clear = eye->Clear;
  snapshot->Background = eye->Background;
  snapshot->Shadows = eye->Shadows;
  snapshot->DepthSplit = eye->DepthSplit;
  snapshot->Fog = eye->Fog;
  snapshot->Target = _texture;
  snapshot->SetEnabled(true);
  _rendersBefore = snapshot->Renders();
  ++_snapshots;
}

OSTOV_DESCRIBE(RenderGrabTexture) {
  type.Field("RenderObject", &RenderGrabTexture::RenderObject)
      .Field("CameraPosition50", &RenderGrabTexture::CameraPosition50)
      .Field("CameraPosition100", &RenderGrabTexture::CameraPosition100)
      .Field("CameraPosition300", &RenderGrabTexture::CameraPosition300)
      .Field("Display50", &RenderGrabTexture::Display50)
      .Field("Display100", &RenderGrabTexture::Display100)
      .Field("Display300", &RenderGrabTexture::Display300);
  type.Method("Click1", &RenderGrabTexture::Click1)
      .Method("Click2", &RenderGrabTexture::Click2)
      .Method("Click3", &RenderGrabTexture::Click3)
      .Method("Click4", &RenderGrabTexture::Click4)
      .Method("UpdateCameraRect", &RenderGrabTexture::UpdateCameraRect);
}

}  // namespace talvorek
