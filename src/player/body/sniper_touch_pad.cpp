#include "player/body/sniper_touch_pad.h"

#include "player/body/button_hide.h"
#include "player/body/sniper_simple_mose_rotator.h"

namespace talvorek {

OSTOV_DESCRIBE(SniperTouchPad) {
  type.Field("IsJoystick", &SniperTouchPad::IsJoystick)
      .Field("axesToUse", &SniperTouchPad::axesToUse)
      .Property("controlStyle", &SniperTouchPad::ControlType, &SniperTouchPad::SetControlType)
      .Field("horizontalAxisName", &SniperTouchPad::horizontalAxisName)
      .Field("verticalAxisName", &SniperTouchPad::verticalAxisName)
      .Field("MovementRangeX", &SniperTouchPad::MovementRangeX)
      .Field("MovementRangeY", &SniperTouchPad::MovementRangeY)
      .Property("isMove", &SniperTouchPad::IsMove, &SniperTouchPad::SetIsMove)
      .Field("IsVisibleImage", &SniperTouchPad::IsVisibleImage);
  type.Method("CreateAnimator", &SniperTouchPad::CreateAnimator);
}

uint32_t SniperTouchPad::PointerMask() const { return 0; }
void SniperTouchPad::OnPointerDown(const ostov::PointerEvent& /*e*/) {}
void SniperTouchPad::OnDrag(const ostov::PointerEvent& /*e*/) {}
void SniperTouchPad::OnPointerUp(const ostov::PointerEvent& /*e*/) {}
void SniperTouchPad::Start() {}
void SniperTouchPad::OnEnable() {}
void SniperTouchPad::OnDisable() {}
SniperSimpleMoseRotator* SniperTouchPad::GetSniperSimpleMoseRotator() const { return nullptr; }

}  // namespace talvorek
