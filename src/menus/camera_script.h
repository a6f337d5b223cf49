#pragma once
// The menu camera keeps one picture shape on every screen: bars above and below on a screen
// narrower than the reference, at the sides on a wider one. And a base that looks up the usual
// components of its object once and keeps them.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class AudioSource;
class ClipPlayer;
class RenderSource;
class Rigidbody;
class UiRect;
class Light;
}  // namespace ostov

namespace talvorek {

class CameraScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(CameraScript)

  static constexpr float ReferenceAspect = 1.6666F;  // width over height of the picture kept

  // The screen's interface, kept over the picture rather than the bars; may be absent.
  ostov::Handle<ostov::UiRect> Frame;

  // x, y, width, height of the viewport, 0..1 from the bottom-left corner, for a screen of
  // `aspect` (width over height).
  struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
  };
  static Rect Letterbox(float aspect);

  // With `isUse` false the screen's own size counts and the arguments are ignored.
  void UpdateCameraRect(float width, float heigt, bool isUse);
  void WindowSizeChanged() { UpdateCameraRect(0, 0, false); }
  void p_OnOrientationChange(int) { UpdateCameraRect(0, 0, false); }
  void PlaginExecute_OnWindowsSizeChange(int, int) { UpdateCameraRect(0, 0, false); }
  void OnResize(int, int) { UpdateCameraRect(0, 0, false); }

 protected:
  void Start() override;
};

// Components of the object, looked up on first read and kept; a write replaces the kept one.
class CachedSorvel : public ostov::Component {
 public:
  OSTOV_COMPONENT(CachedSorvel)

  ostov::AudioSource* Audio();
  ostov::ClipPlayer* Animation();
  ostov::RenderSource* Renderer();
  ostov::Rigidbody* Rigidbody();
  ostov::UiRect* RectTransform();
  ostov::Light* Light();
  void SetAudio(ostov::AudioSource* c);
  void SetAnimation(ostov::ClipPlayer* c);
  void SetRenderer(ostov::RenderSource* c);
  void SetRigidbody(ostov::Rigidbody* c);
  void SetRectTransform(ostov::UiRect* c);
  void SetLight(ostov::Light* c);

 private:
  ostov::Handle<ostov::AudioSource> _audio;
  ostov::Handle<ostov::ClipPlayer> _animation;
  ostov::Handle<ostov::RenderSource> _renderer;
  ostov::Handle<ostov::Rigidbody> _rigidbody;
  ostov::Handle<ostov::UiRect> _rect;
  ostov::Handle<ostov::Light> _light;
};

}  // namespace talvorek
