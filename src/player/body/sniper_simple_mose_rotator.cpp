#include "player/body/sniper_simple_mose_rotator.h"

#include <algorithm>
#include <cmath>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/random.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/virtual_input.h"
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

namespace {
// Stance factors of the kick after a shot and of the tremble while aiming.
float RecoilFactor(SniperState stance) {
  switch (stance) {
    case SniperState::Crouch:
      return 0.0015F;
    case SniperState::Lay:
      return 0.0001F;
    case SniperState::Walk:
    default:
      return 0.0025F;
  }
}
float TrembleFactor(SniperState stance) {
  switch (stance) {
    case SniperState::Crouch:
      return 0.0001F;
    case SniperState::Lay:
      return 0.00001F;
    case SniperState::Walk:
    default:
      return 0.0005F;
  }
}

constexpr float kRecoilSmoothing = 0.01F;  // s: the kick is sharp

float Clamp01(float v) { return std::clamp(v, 0.0F, 1.0F); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Brings an angle and its follower back by a turn together, so the view does not spin the long way.
void Wrap(float& target, float& follow) {
  if (target > 180) {
    target -= 360;
    follow -= 360;
  }
  if (target < -180) {
    target += 360;
    follow += 360;
  }
}

// The magnification of the device in hand; 0 with none or with the weather station.
float Magnification() {
  switch (GameSettings::HandMode) {
    case HandMode::Rifle:
      return WeaponState::Rifle ? WeaponState::Rifle->CurrentIncreaseRate : 0.0F;
    case HandMode::Binocularis:
      return WeaponState::Binocularis ? WeaponState::Binocularis->CurrentIncreaseRate() : 0.0F;
    case HandMode::Meteo:
    default:
      return 0;
  }
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001F, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

float SniperSimpleMoseRotator::GetSettings() {
  const float v = GameSettings::SpeedJoy;
  if (v == 0) return 1;
  return v < 0 ? 1 / std::abs(v) : v;
}

void SniperSimpleMoseRotator::Start() {
  speedFactor = SPEED;
  speedFactorRot = 1;
  if (!_hasOriginalRotation) m_OriginalRotation = GetObject().LocalRotation;
  _hasOriginalRotation = true;
  _settingMultiplexerSpeed = GetSettings();
  _roatateTouchPad = GetTouchPad();
}

void SniperSimpleMoseRotator::SetSettings() { _settingMultiplexerSpeed = GetSettings(); }

void SniperSimpleMoseRotator::SetRotationSpeed() {
  const float z = 0.06F * (Magnification() - 3);
  const float t = speedFactorRot - z;
  rotationSpeedAim = _settingMultiplexerSpeed * (t < 0 ? 0.001F : 0.1F * t);
}

void SniperSimpleMoseRotator::RotateToTarget(float angleY, float angleX) {
  m_TargetAngles = ostov::Vec3(angleX, angleY, 0);
}

void SniperSimpleMoseRotator::Look(const ostov::Vec3& direction) {
  // The yaw from the direction across the ground, and the pitch up or down to it, so that a
  // stage begun on a ridge opens with its target in the middle of the optic, not the hills
  // beyond it.
  const float across = std::hypot(direction.x, direction.z);
  const float length = glm::length(direction);
  const float yaw = across >= 1e-7F ? glm::degrees(std::atan2(direction.x, direction.z)) : 0.0F;
  const float pitch = length >= 1e-7F ? glm::degrees(std::asin(std::clamp(direction.y / length, -1.0F, 1.0F))) : 0.0F;
  const float halfPitch = rotationRange.x / 2;
  m_TargetAngles = ostov::Vec3(std::clamp(pitch, -halfPitch, halfPitch), yaw, 0);
  // The view is there at once, not after a swing, and also while the rig is frozen and this look
  // sleeps: behind a match's opening panels the shooter already faces his lane.
  m_FollowAngles = m_TargetAngles;
  m_FollowVelocity = ostov::Vec3(0);
  if (!_hasOriginalRotation) m_OriginalRotation = GetObject().LocalRotation;
  _hasOriginalRotation = true;
  GetObject().LocalRotation =
      m_OriginalRotation * ostov::QuatFromEuler(ostov::Vec3(-m_FollowAngles.x, m_FollowAngles.y, 0));
}

void SniperSimpleMoseRotator::SetRotate(const ostov::Quat& rotation) {
  m_OriginalRotation = m_OriginalRotation * rotation;
}

SniperTouchPad* SniperSimpleMoseRotator::GetTouchPad() {
  if (SniperTouchPad* pad = _roatateTouchPad.Get()) return pad;
  for (SniperTouchPad* pad : GetWorld().FindAll<SniperTouchPad>()) {
    if (!pad->IsMove()) {
      _roatateTouchPad = pad;
      return pad;
    }
  }
  return nullptr;
}

float SniperSimpleMoseRotator::Recoil() const { return WeaponState::Rifle ? WeaponState::Rifle->Recoil : 0.0F; }

float SniperSimpleMoseRotator::FrameSpeed() const {
  if (WeaponState::IsAiming()) {
    // The look speeds up as the finger travels far on the pad.
    const float d = glm::distance(_beginPosition, _endPosition);
    float e = 0;
    if (d > 40) {
      e = (d - 40) * rotationSpeedAim * 0.1F;
      if (d > 80) e *= 2;
    }
    return rotationSpeedAim + e;
  }
  const bool followsPointer =
      GameSettings::IsGibridRotateJoysticControlStyle || GameSettings::IsUseRotateTouchTypeAbsolute;
  return speedFactor + GameSettings::SpeedJoy * (followsPointer ? 9.0F : 3.0F);
}

void SniperSimpleMoseRotator::Update() {
  ostov::Object& self = GetObject();
  self.LocalRotation = m_OriginalRotation;
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  const float h = input.Axis("Mouse X");
  const float v = input.Axis("Mouse Y");

  Wrap(m_TargetAngles.y, m_FollowAngles.y);
  Wrap(m_TargetAngles.x, m_FollowAngles.x);

  const float halfYaw = rotationRange.y / 2;
  const float halfPitch = rotationRange.x / 2;
  if (relative) {
    rotationSpeed = FrameSpeed();
    if (autoZeroHorizontalOnMobile) {
      m_TargetAngles.y = Lerp(-halfYaw, halfYaw, Clamp01(h * 0.5F + 0.5F));
    } else {
      m_TargetAngles.y += h * rotationSpeed;
    }
    if (autoZeroVerticalOnMobile) {
      m_TargetAngles.x = Lerp(-halfPitch, halfPitch, Clamp01(v * 0.5F + 0.5F));
    } else {
      m_TargetAngles.x += v * rotationSpeed;
    }
    m_TargetAngles.y = std::clamp(m_TargetAngles.y, -halfYaw, halfYaw);
    m_TargetAngles.x = std::clamp(m_TargetAngles.x, -halfPitch, halfPitch);
  } else if (ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld())) {
    // The pointer's place sets the view; screen pixels run down, pitch runs up.
    const ostov::Vec2 screen = ui->ScreenSize();
    m_TargetAngles.y = Lerp(-halfYaw, halfYaw, Clamp01(_endPosition.x / screen.x));
    m_TargetAngles.x = Lerp(-halfPitch, halfPitch, Clamp01(1 - _endPosition.y / screen.y));
  }

  float smoothing = dampingTime;
  // Recoil and the tremble of the hold move the aim, so they keep a stream of their own.
  ostov::Random& random = ostov::Random::Stream("aim");
  if (IsRecoil) {
    IsRecoil = false;
    const float s = RecoilFactor(WeaponState::WalkMode);
    m_TargetAngles.x += random.Range(1.0F, 1.3F) * s * Recoil();
    m_TargetAngles.y += (random.Range(0.0F, 1.0F) - 0.5F) * 0.001F * Recoil();
    smoothing = kRecoilSmoothing;
  } else if (WeaponState::IsAiming() && IsShake) {
    const SniperTouchPad* pad = GetTouchPad();
    if (pad == nullptr || !pad->IsTouch()) {
      const float s = TrembleFactor(WeaponState::WalkMode) * Recoil() * (1 + Clamp01(dampingTime));
      m_TargetAngles.x += s * (random.Range(0.0F, 1.0F) - 0.5F);
      m_TargetAngles.y += s * (random.Range(0.0F, 1.0F) - 0.5F);
    }
  }

  const float dt = Clock().DeltaTime;
  m_FollowAngles.x = SmoothDamp(m_FollowAngles.x, m_TargetAngles.x, m_FollowVelocity.x, smoothing, dt);
  m_FollowAngles.y = SmoothDamp(m_FollowAngles.y, m_TargetAngles.y, m_FollowVelocity.y, smoothing, dt);
  self.LocalRotation = m_OriginalRotation * ostov::QuatFromEuler(ostov::Vec3(-m_FollowAngles.x, m_FollowAngles.y, 0));
}

}  // namespace talvorek
