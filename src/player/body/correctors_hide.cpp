/*
 * Hides three correction panels after a spell of disuse and shows them again on use. Each panel
 * has the same two-stage countdown: a SwitchOn call refills the idle time, FixedUpdate runs it
 * down and starts the fade, and Update counts out the fade before switching the panel off. The
 * left and right panels share the Turret functions, told apart by a flag, while the zoom ring has
 * its own branch because its fade runs as a routine through ZoomCorrect.
 */
#include "player/body/correctors_hide.h"

#include <algorithm>

#include "engine/scene/frame_clock.h"
#include "engine/ui/graphics.h"
#include "player/devices/zoom_ring.h"

namespace talvorek {

OSTOV_DESCRIBE(CorrectorsHide) {
  using C = CorrectorsHide;
  type.Field("ZoomCorrect", &C::ZoomCorrect)
      .Field("ZoomText", &C::ZoomText)
      .Field("LeftImage", &C::LeftImage)
      .Field("LeftRawImage", &C::LeftRawImage)
      .Field("LeftRawCameraRenderImage", &C::LeftRawCameraRenderImage)
      .Field("LeftText", &C::LeftText)
      .Field("RigthImage", &C::RigthImage)
      .Field("RigthRawImage", &C::RigthRawImage)
      .Field("RigthRawCameraRenderImage", &C::RigthRawCameraRenderImage)
      .Field("RigthText", &C::RigthText)
      .Field("strobeDuration", &C::strobeDuration)
      .Field("strobeDuration1", &C::strobeDuration1);
  type.Method("LeftSwitchOn", &C::LeftSwitchOn)
      .Method("RigthSwitchOn", &C::RigthSwitchOn)
      .Method("ZoomSwitchOn", &C::ZoomSwitchOn)
      .Method("ZoomSwitchOff", &C::ZoomSwitchOff)
      .Method("Enable", &C::Enable);
}

namespace {
void FadeAlpha(ostov::Graphic* graphic, float alpha, float seconds) {
  if (graphic != nullptr) graphic->CrossFadeAlpha(alpha, seconds);
}
void Show(ostov::Graphic* graphic, bool shown) {
  if (graphic != nullptr) graphic->SetEnabled(shown);
}
}  // namespace

// The result holds references, so a write to state.hidden or state.delayHide lands in the member
// fields of the chosen side.
CorrectorsHide::TurretState CorrectorsHide::Turret(bool left) {
  if (left) return {_delayHideLeft, _delayLeftTransparet, _isHideLeft};
  return {_delayHideRigth, _delayRigthTransparet, _isHideRigth};
}

CorrectorsHide::TurretParts CorrectorsHide::Parts(bool left) const {
  if (left) return {LeftImage.Get(), LeftRawImage.Get(), LeftRawCameraRenderImage.Get(), LeftText.Get()};
  return {RigthImage.Get(), RigthRawImage.Get(), RigthRawCameraRenderImage.Get(), RigthText.Get()};
}

void CorrectorsHide::TurretSwitchOn(bool left) {
  TurretState state = Turret(left);
  if (state.hidden) {
    state.hidden = false;
    const TurretParts parts = Parts(left);
    for (ostov::Graphic* g : {parts.image, parts.raw, parts.camera, parts.text}) FadeAlpha(g, 1, WakeSeconds);
    // The main image is left out because hiding never disables it, only fades it to alpha 0.
    for (ostov::Graphic* g : {parts.raw, parts.camera, parts.text}) Show(g, true);
  }
  state.delayHide = IdleSeconds;
}

void CorrectorsHide::LeftSwitchOn() { TurretSwitchOn(true); }
void CorrectorsHide::RigthSwitchOn() { TurretSwitchOn(false); }

void CorrectorsHide::ZoomSwitchOn() {
  if (_isHideZoom) {
    _isHideZoom = false;
    ZoomGui(true);
    StartRoutine(FadeTo(1, WakeSeconds));
    FadeAlpha(ZoomText.Get(), 1, WakeSeconds);
  }
  _delayHideZoom = IdleSeconds;
}

void CorrectorsHide::ZoomSwitchOff() {
  _delayHideZoom = 0;
  _delayZoomTransparet = 0;
  _isHideZoom = true;
  ZoomGui(false);
}

void CorrectorsHide::Enable() {
  if (!ActiveAndEnabled()) return;
  LeftSwitchOn();
  RigthSwitchOn();
  ZoomSwitchOn();
  _delayHideLeft = _delayHideRigth = _delayHideZoom = IdleSeconds;
}

// Acts once per countdown: the step that takes delayHide to 0 or below starts the fade, and later
// steps leave at the first check.
void CorrectorsHide::TurretFixedStep(bool left, float dt) {
  TurretState state = Turret(left);
  if (state.delayHide <= 0) return;
  state.delayHide -= dt;
  if (state.delayHide > 0) return;
  state.delayTransparent = strobeDuration1;
  const TurretParts parts = Parts(left);
  for (ostov::Graphic* g : {parts.image, parts.raw, parts.text}) FadeAlpha(g, 0, strobeDuration);
  // By default the camera picture is gone after 0.5 s, ahead of the 0.8 s at which TurretFrameStep
  // switches it off.
  FadeAlpha(parts.camera, 0, strobeDuration * 0.5F);
}

// With the defaults a panel left alone is disabled about 3.8 s after its last use: 3 s idle, then
// 0.8 s of the fade.
void CorrectorsHide::TurretFrameStep(bool left, float dt) {
  TurretState state = Turret(left);
  if (state.hidden || state.delayTransparent <= 0) return;
  state.delayTransparent -= dt;
  if (state.delayTransparent > 0) return;
  state.hidden = true;
  const TurretParts parts = Parts(left);
  for (ostov::Graphic* g : {parts.raw, parts.camera, parts.text}) Show(g, false);
}

void CorrectorsHide::FixedUpdate() {
  const float dt = Clock().DeltaTime;
  TurretFixedStep(true, dt);
  TurretFixedStep(false, dt);
  if (_delayHideZoom <= 0) return;
  _delayHideZoom -= dt;
  if (_delayHideZoom > 0) return;
  _delayZoomTransparet = strobeDuration1;
  StartRoutine(FadeTo(0, strobeDuration));
  FadeAlpha(ZoomText.Get(), 0, strobeDuration);
}

void CorrectorsHide::Update() {
  const float dt = Clock().DeltaTime;
  TurretFrameStep(true, dt);
  TurretFrameStep(false, dt);
  if (_isHideZoom || _delayZoomTransparet <= 0) return;
  _delayZoomTransparet -= dt;
  if (_delayZoomTransparet > 0) return;
  _isHideZoom = true;
  ZoomGui(false);
}

void CorrectorsHide::ZoomGui(bool shown) {
  ::talvorek::ZoomCorrect* zoom = ZoomCorrect.Get();
  if (zoom == nullptr) return;
  // A fixed magnification has no ring to show.
  if (shown && zoom->IsTrue()) {
    zoom->GuiStart();
  } else {
    zoom->GuiStop();
  }
}

// Moves the ring's alpha linearly from its current value towards aValue: from 1 to 0, halfway
// through gives 0.5. Progress runs on unscaled time, unlike the countdowns, and aTime must be
// above 0 because it is a divisor.
ostov::Routine CorrectorsHide::FadeTo(float aValue, float aTime) {
  ::talvorek::ZoomCorrect* zoom = ZoomCorrect.Get();
  if (zoom == nullptr) co_return;
  const float from = zoom->GuiColor().a;
  for (float t = 0; t < 1; t += Clock().UnscaledDeltaTime / aTime) {
    // The handle is resolved again after each wait, since the ring may have gone between frames.
    zoom = ZoomCorrect.Get();
    if (zoom == nullptr) co_return;
    ostov::Color color = zoom->MainColor();
    color.a = from + std::clamp(t, 0.0F, 1.0F) * (aValue - from);
    zoom->SetGuiColor(color);
    co_await ostov::NextFrame();
  }
}

}  // namespace talvorek
