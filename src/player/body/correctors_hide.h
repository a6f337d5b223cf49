#pragma once
// The scope view's three correction panels (the elevation wheel on the left, the windage wheel
// on the right, the zoom ring) vanish 3 s after their last use and come back when used.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class RawImage;
class UiImage;
class Graphic;
}  // namespace ostov

namespace talvorek {

class ZoomCorrect;

class CorrectorsHide : public ostov::Component {
 public:
  OSTOV_COMPONENT(CorrectorsHide)

  static constexpr float IdleSeconds = 3;     // s of physics-step time after the last use
  static constexpr float WakeSeconds = 0.2F;  // s, the fade back in

  ostov::Handle<::talvorek::ZoomCorrect> ZoomCorrect;
  ostov::Handle<ostov::Label> ZoomText;
  ostov::Handle<ostov::UiImage> LeftImage;
  ostov::Handle<ostov::RawImage> LeftRawImage;
  ostov::Handle<ostov::RawImage> LeftRawCameraRenderImage;
  ostov::Handle<ostov::Label> LeftText;
  ostov::Handle<ostov::UiImage> RigthImage;
  ostov::Handle<ostov::RawImage> RigthRawImage;
  ostov::Handle<ostov::RawImage> RigthRawCameraRenderImage;
  ostov::Handle<ostov::Label> RigthText;
  float strobeDuration = 1;      // s the fade takes
  float strobeDuration1 = 0.8F;  // s from the start of the fade until the panel is hidden

  void LeftSwitchOn();
  void RigthSwitchOn();
  void ZoomSwitchOn();
  // Hides the zoom ring at once, with nothing pending; the next ZoomSwitchOn brings it back.
  void ZoomSwitchOff();
  // Shows all three panels and starts their countdowns; only while this component is enabled.
  void Enable();

  bool IsLeftHidden() const { return _isHideLeft; }
  bool IsRigthHidden() const { return _isHideRigth; }
  bool IsZoomHidden() const { return _isHideZoom; }

 protected:
  void FixedUpdate() override;
  void Update() override;

 private:
  struct TurretState {
    float& delayHide;         // s until the fade starts; 0 or less: none pending
    float& delayTransparent;  // s from the start of the fade to hidden
    bool& hidden;
  };
  TurretState Turret(bool left);
  struct TurretParts {
    ostov::Graphic* image;
    ostov::Graphic* raw;
    ostov::Graphic* camera;
    ostov::Graphic* text;
  };
  TurretParts Parts(bool left) const;
  void ZoomGui(bool shown);
  void TurretSwitchOn(bool left);
  void TurretFixedStep(bool left, float dt);
  void TurretFrameStep(bool left, float dt);
  ostov::Routine FadeTo(float aValue, float aTime);

  float _delayHideLeft = 0;  // s until the fade starts; 0 or less: none pending
  float _delayHideRigth = 0;
  float _delayLeftTransparet = 0;  // s from the start of the fade to hidden
  float _delayRigthTransparet = 0;
  bool _isHideLeft = false;
  bool _isHideRigth = false;
  float _delayHideZoom = 0;
  float _delayZoomTransparet = 0;
  bool _isHideZoom = false;
};

}  // namespace talvorek
