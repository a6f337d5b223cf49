#include "player/body/sniper_simple_mose_rotator.h"

#include "player/body/sniper_touch_pad.h"

namespace talvorek {

OSTOV_DESCRIBE(SniperSimpleMoseRotator) {
  type.Field("rotationRange", &SniperSimpleMoseRotator::rotationRange)
      .Field("rotationSpeed", &SniperSimpleMoseRotator::rotationSpeed)
      .Field("rotationSpeedAim", &SniperSimpleMoseRotator::rotationSpeedAim)
      .Field("dampingTime", &SniperSimpleMoseRotator::dampingTime)
      .Field("autoZeroVerticalOnMobile", &SniperSimpleMoseRotator::autoZeroVerticalOnMobile)
      .Field("autoZeroHorizontalOnMobile", &SniperSimpleMoseRotator::autoZeroHorizontalOnMobile)
      .Field("relative", &SniperSimpleMoseRotator::relative)
      .Field("speedFactor", &SniperSimpleMoseRotator::speedFactor)
      .Field("speedFactorRot", &SniperSimpleMoseRotator::speedFactorRot)
      .Field("IsShake", &SniperSimpleMoseRotator::IsShake)
      .Field("IsRecoil", &SniperSimpleMoseRotator::IsRecoil);
  type.Method("SetRotationSpeed", &SniperSimpleMoseRotator::SetRotationSpeed)
      .Method("SetSettings", &SniperSimpleMoseRotator::SetSettings)
      .Method("RotateToTarget", &SniperSimpleMoseRotator::RotateToTarget)
      .Method("Look", &SniperSimpleMoseRotator::Look);
}

void SniperSimpleMoseRotator::Start() {}
void SniperSimpleMoseRotator::Update() {}
void SniperSimpleMoseRotator::SetRotationSpeed() {}
void SniperSimpleMoseRotator::SetSettings() {}
float SniperSimpleMoseRotator::GetSettings() { return 1; }
void SniperSimpleMoseRotator::RotateToTarget(float angleY, float angleX) {
  m_TargetAngles = ostov::Vec3(angleX, angleY, 0);
}
void SniperSimpleMoseRotator::Look(const ostov::Vec3& /*direction*/) {}
void SniperSimpleMoseRotator::SetRotate(const ostov::Quat& rotation) {
  m_OriginalRotation = m_OriginalRotation * rotation;
}
SniperTouchPad* SniperSimpleMoseRotator::GetTouchPad() { return _roatateTouchPad.Get(); }
float SmoothDamp(float current, float /*target*/, float& /*velocity*/, float /*smoothTime*/, float /*dt*/) {
  return current;
}

}  // namespace talvorek
