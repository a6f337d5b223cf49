/*
 * Fades a button's image after a spell without touches and brings it back on the next one.
 * ImgSwitchOn restarts the idle countdown, FixedUpdate runs it and starts the fade, and Update
 * then marks the button as faded, which is what lets ImgSwitchOn fade it back in.
 */
#include "player/body/button_hide.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"

namespace talvorek {

OSTOV_DESCRIBE(ButtonHide) {
  type.Field("strobeDuration", &ButtonHide::strobeDuration)
      .Field("strobeDuration1", &ButtonHide::strobeDuration1)
      .Field("_targetColor", &ButtonHide::_targetColor);
  type.Method("ImgSwitchOn", &ButtonHide::ImgSwitchOn);
}

void ButtonHide::Start() {
  _btnImage = GetObject().GetComponent<ostov::UiImage>();
  if (auto* trigger = GetObject().GetComponent<ostov::EventTrigger>()) {
    // The restart comes with the press and the pause holds it there, so the full 3 s still lie
    // ahead when the finger lifts.
    trigger->Add(ostov::PointerKind::Down, *this, [this](const ostov::PointerEvent&) {
      ImgSwitchOn();
      _isDelayHidePause = true;
    });
    trigger->Add(ostov::PointerKind::Up, *this, [this](const ostov::PointerEvent&) { _isDelayHidePause = false; });
  }
}

void ButtonHide::OnEnable() {
  ImgSwitchOn();
  _delayHideImg = IdleSeconds;
}

void ButtonHide::ImgSwitchOn() {
  if (_isHideImg) {
    _isHideImg = false;
    if (ostov::UiImage* image = _btnImage.Get()) image->CrossFadeColor(ostov::Color(1, 1, 1, 1), WakeSeconds);
  }
  _delayHideImg = IdleSeconds;
}

void ButtonHide::FixedUpdate() {
  if (_isDelayHidePause || _delayHideImg <= 0) return;
  _delayHideImg -= Clock().DeltaTime;
  if (_delayHideImg > 0) return;
  // With the defaults the button counts as faded 0.8 s into a fade of 1 s.
  _delayImgTransparent = strobeDuration1;
  if (ostov::UiImage* image = _btnImage.Get()) image->CrossFadeColor(_targetColor, strobeDuration);
}

void ButtonHide::Update() {
  if (_isHideImg || _delayImgTransparent <= 0) return;
  _delayImgTransparent -= Clock().DeltaTime;
  if (_delayImgTransparent <= 0) _isHideImg = true;
}

}  // namespace talvorek
