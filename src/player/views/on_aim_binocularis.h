#pragma once
// Looking through the binoculars: the scope view with the binoculars' cameras and zoom, and
// the range and speed readouts of the range-finding models.

#include <string>

#include "player/views/on_aim.h"

namespace ostov {
class Label;
}

namespace talvorek {

class OnAimBinocularis : public OnAim {
 public:
  OSTOV_COMPONENT(OnAimBinocularis)

  ostov::Handle<ostov::Label> RangeText, SpeedText;  // the readouts

  // The measured range, metres, as shown; "~" before the first measurement.
  const std::string& Range() const { return _range; }
  void SetRange(const std::string& value);
  // The target's speed, km/h, as shown; "~" before the first measurement.
  const std::string& Speed() const { return _speed; }
  void SetSpeed(const std::string& value);
  // Shows the readouts the binoculars have while aiming; hides them otherwise.
  void UpdateTextState();

  bool IsShowCameraWhenNotAiming() const override { return false; }
  std::string SkopeObjectName() const override { return "SkopeCameraBinocularis"; }
  float HORIZONTAL_DEFAULT_FOVX() const override { return 80; }

 protected:
  CameraTags Tags() const override { return {"bCam", "bCamDop", "bCamViewPort"}; }
  std::optional<float> Zoom() const override;
  std::optional<float> ReticleZoom() const override { return Zoom(); }
  bool HasZoomableOptic() const override;
  const char* AimParameter() const override { return "IsAimingBinocle"; }
  void AfterOnOf(bool panelsEnable) override;
  void Start() override;

 private:
  std::string _range = "~";
  std::string _speed = "~";
};

}  // namespace talvorek
