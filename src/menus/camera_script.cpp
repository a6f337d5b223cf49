/*
 * Fits the menu camera's viewport to a fixed picture shape and lays an optional interface frame
 * over the same area. Start does this once and again at each window change; the resize handlers
 * all end in UpdateCameraRect, which takes its rectangle from Letterbox. CachedSorvel works apart
 * from that: its getters share one lookup helper that fills a kept handle, and its setters
 * overwrite that handle.
 */
#include "menus/camera_script.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "menus/scene_behaviours.h"

namespace talvorek {

namespace {

// While the handle is empty, each call searches the object. The handle comes by reference, so the
// find lands in the caller's member and later calls skip the search.
template <typename T>
T* Cached(const ostov::Object& object, ostov::Handle<T>& kept) {
  if (!kept) kept = ostov::Handle<T>(object.GetComponent<T>());
  return kept.Get();
}

}  // namespace

// A 4:3 screen gives r of about 0.8: full width, height 0.8, a bar of 0.1 above and below. 16:9
// gives about 1.067: full height, width about 0.937, a bar of about 0.031 at each side.
CameraScript::Rect CameraScript::Letterbox(float aspect) {
  const float r = aspect / ReferenceAspect;
  if (r < 1) return {0, (1 - r) / 2, 1, r};
  return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void CameraScript::Start() {
  // The device turns with the player between the two landscape sides; that is the window's
  // business on this platform, so only the picture's shape is kept here, now and after each
  // change of the window that the screen's resize notice reports.
  UpdateCameraRect(0, 0, false);
  WindowChange::Listen(*this, [this] { WindowSizeChanged(); });
}

void CameraScript::UpdateCameraRect(float width, float heigt, bool isUse) {
  float aspect = 0;
  if (isUse) {
    // Without a height there is no aspect to compute; viewport and frame keep their last values.
    if (heigt <= 0) return;
    aspect = width / heigt;
  } else {
    const ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld());
    if (ui == nullptr || ui->ScreenSize().y <= 0) return;
    aspect = ui->ScreenSize().x / ui->ScreenSize().y;
  }
  const Rect rect = Letterbox(aspect);
  if (auto* camera = GetObject().GetComponent<ostov::Camera>())
    camera->Viewport = {rect.x, rect.y, rect.width, rect.height};
  if (auto* frame = Frame.Get()) {
    // The viewport counts from the bottom, the interface from the top.
    frame->AnchorMin = {rect.x, 1 - rect.y - rect.height};
    // A viewport with y 0.2 and height 0.5 spans 0.3 to 0.8 from the top.
    frame->AnchorMax = {rect.x + rect.width, 1 - rect.y};
    // The anchors alone place the frame, so any offset or size set earlier is cleared.
    frame->Position = {0, 0};
    frame->Size = {0, 0};
  }
}

ostov::AudioSource* CachedSorvel::Audio() { return Cached(GetObject(), _audio); }
ostov::ClipPlayer* CachedSorvel::Animation() { return Cached(GetObject(), _animation); }
ostov::RenderSource* CachedSorvel::Renderer() { return Cached(GetObject(), _renderer); }
ostov::Rigidbody* CachedSorvel::Rigidbody() { return Cached(GetObject(), _rigidbody); }
ostov::UiRect* CachedSorvel::RectTransform() { return Cached(GetObject(), _rect); }
ostov::Light* CachedSorvel::Light() { return Cached(GetObject(), _light); }
void CachedSorvel::SetAudio(ostov::AudioSource* c) { _audio = ostov::Handle<ostov::AudioSource>(c); }
void CachedSorvel::SetAnimation(ostov::ClipPlayer* c) { _animation = ostov::Handle<ostov::ClipPlayer>(c); }
void CachedSorvel::SetRenderer(ostov::RenderSource* c) { _renderer = ostov::Handle<ostov::RenderSource>(c); }
void CachedSorvel::SetRigidbody(ostov::Rigidbody* c) { _rigidbody = ostov::Handle<ostov::Rigidbody>(c); }
void CachedSorvel::SetRectTransform(ostov::UiRect* c) { _rect = ostov::Handle<ostov::UiRect>(c); }
void CachedSorvel::SetLight(ostov::Light* c) { _light = ostov::Handle<ostov::Light>(c); }

OSTOV_DESCRIBE(CameraScript) {
  using S = CameraScript;
  type.Field("Frame", &S::Frame)
      .Method("UpdateCameraRect", &S::UpdateCameraRect)
      .Method("WindowSizeChanged", &S::WindowSizeChanged)
      .Method("p_OnOrientationChange", &S::p_OnOrientationChange)
      .Method("PlaginExecute_OnWindowsSizeChange", &S::PlaginExecute_OnWindowsSizeChange)
      .Method("OnResize", &S::OnResize);
}

OSTOV_DESCRIBE(CachedSorvel) {}

}  // namespace talvorek
