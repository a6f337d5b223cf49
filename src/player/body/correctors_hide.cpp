#include "player/body/correctors_hide.h"

#include "engine/ui/graphics.h"

namespace talvorek {

OSTOV_DESCRIBE(CorrectorsHide) {
  type.Field("ZoomText", &CorrectorsHide::ZoomText)
      .Field("LeftImage", &CorrectorsHide::LeftImage)
      .Field("LeftRawImage", &CorrectorsHide::LeftRawImage)
      .Field("LeftRawCameraRenderImage", &CorrectorsHide::LeftRawCameraRenderImage)
      .Field("LeftText", &CorrectorsHide::LeftText)
      .Field("RigthImage", &CorrectorsHide::RigthImage)
      .Field("RigthRawImage", &CorrectorsHide::RigthRawImage)
      .Field("RigthRawCameraRenderImage", &CorrectorsHide::RigthRawCameraRenderImage)
      .Field("RigthText", &CorrectorsHide::RigthText)
      .Field("strobeDuration", &CorrectorsHide::strobeDuration)
      .Field("strobeDuration1", &CorrectorsHide::strobeDuration1);
  type.Method("LeftSwitchOn", &CorrectorsHide::LeftSwitchOn)
      .Method("RigthSwitchOn", &CorrectorsHide::RigthSwitchOn)
      .Method("ZoomSwitchOn", &CorrectorsHide::ZoomSwitchOn)
      .Method("Enable", &CorrectorsHide::Enable);
}

void CorrectorsHide::LeftSwitchOn() {}
void CorrectorsHide::RigthSwitchOn() {}
void CorrectorsHide::ZoomSwitchOn() {}
void CorrectorsHide::Enable() {}
void CorrectorsHide::FixedUpdate() {}
void CorrectorsHide::Update() {}

}  // namespace talvorek
