#pragma once
// On-screen controls that fade when left alone, so that they cover less of the scope picture,
// and come back when touched. A button fades to half opacity 3 s after its last touch.

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class UiImage;
}

namespace talvorek {

// Wakes a faded control; the touch pads call it on every touch.
class IButtonHide {
 public:
  virtual ~IButtonHide() = default;
  virtual void ImgSwitchOn() = 0;
};

class ButtonHide : public ostov::Component, public IButtonHide {
 public:
  OSTOV_COMPONENT(ButtonHide)

  static constexpr float IdleSeconds = 3;     // s of physics-step time without a touch before the fade
  static constexpr float WakeSeconds = 0.2F;  // s, the fade back in

  float strobeDuration = 1;                  // s the fade takes
  float strobeDuration1 = 0.8F;              // s from the start of the fade until the button counts as faded
  ostov::Color _targetColor{1, 1, 1, 0.5F};  // the faded colour

  void ImgSwitchOn() override;
  bool IsFaded() const { return _isHideImg; }
  bool IsHeld() const { return _isDelayHidePause; }
  ostov::UiImage* BtnImage() const { return _btnImage.Get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  ostov::Handle<ostov::UiImage> _btnImage;
  bool _isHideImg = false;
  float _delayHideImg = 0;         // s until the fade starts; 0 or less: none pending
  float _delayImgTransparent = 0;  // s until the fading button counts as faded
  bool _isDelayHidePause = false;  // held down: the countdown waits
};

}  // namespace talvorek
