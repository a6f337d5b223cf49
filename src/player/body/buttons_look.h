#pragma once
// Two small helpers of test scenes: a look turned by the keys H, F, T and G, and a camera
// shown as an inset in the lower left corner of the screen.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class ButtonsLook : public ostov::Component {
 public:
  OSTOV_COMPONENT(ButtonsLook)

  enum class RotationAxes : int32_t { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 0.01F;  // degrees per frame a key is held
  float sensitivityY = 0.01F;
  float minimumX = -360;  // degrees
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationY = 0;  // degrees of pitch, up positive

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
  void Update() override;
};

class ShotCamerScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(ShotCamerScript)

 protected:
  void Start() override;
};

}  // namespace talvorek
