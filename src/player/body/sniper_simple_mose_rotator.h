#pragma once
// The player's look: the look pad's virtual axes ("Mouse X", "Mouse Y") turn target angles,
// kept within the stance's range, and the view follows them on a critically damped spring.
// While aiming the look slows with magnification and trembles a little; each shot kicks it up.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class SniperTouchPad;

class SniperSimpleMoseRotator : public ostov::Component {
 public:
  OSTOV_COMPONENT(SniperSimpleMoseRotator)

  static constexpr float SPEED = 50;  // degrees per unit of axis per frame, the base free-look speed

  ostov::Vec2 rotationRange{70, 70};        // degrees: x the pitch range, y the yaw range (±half)
  float rotationSpeed = 10;                 // degrees per unit of axis per frame, recomputed each frame
  float rotationSpeedAim = 0.1F;            // degrees per unit of axis per frame while aiming
  float dampingTime = 0.2F;                 // s the view takes to follow
  bool autoZeroVerticalOnMobile = true;     // the vertical axis sets the pitch instead of turning it
  bool autoZeroHorizontalOnMobile = false;  // the horizontal axis sets the yaw instead of turning it
  bool relative = true;                     // false: the pointer's place on the screen sets the view
  float speedFactor = 1;                    // base free-look speed; SPEED from the start
  float speedFactorRot = 1;                 // base of the aiming speed
  bool IsShake = true;                      // tremble while aiming
  bool IsRecoil = false;                    // a shot was fired this frame

  // Pointer positions of the look pad's press and last drag, screen px.
  ostov::Vec2 BeginPosition() const { return _beginPosition; }
  void SetBeginPosition(ostov::Vec2 p) { _beginPosition = p; }
  ostov::Vec2 EndPosition() const { return _endPosition; }
  void SetEndPosition(ostov::Vec2 p) { _endPosition = p; }

  // The aiming speed for the magnification of the device in hand.
  void SetRotationSpeed();
  // The speed multiplier from the options.
  void SetSettings();
  static float GetSettings();
  void RotateToTarget(float angleY, float angleX);
  // Turned to face `direction` across the ground and tilted up or down to it, within the pitch
  // range.
  void Look(const ostov::Vec3& direction);
  void SetRotate(const ostov::Quat& rotation);
  SniperTouchPad* GetTouchPad();

  ostov::Vec3 TargetAngles() const { return m_TargetAngles; }  // degrees: x pitch, y yaw
  ostov::Vec3 FollowAngles() const { return m_FollowAngles; }  // degrees, as the view shows them
  float SettingMultiplexerSpeed() const { return _settingMultiplexerSpeed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float FrameSpeed() const;
  float Recoil() const;

  ostov::Vec2 _beginPosition{0, 0};
  ostov::Vec2 _endPosition{0, 0};
  ostov::Vec3 m_TargetAngles{0, 0, 0};
  ostov::Vec3 m_FollowAngles{0, 0, 0};
  ostov::Vec3 m_FollowVelocity{0, 0, 0};
  ostov::Quat m_OriginalRotation{1, 0, 0, 0};
  bool _hasOriginalRotation = false;  // taken at the start, or by a look that came before it
  float _settingMultiplexerSpeed = 1;
  ostov::Handle<SniperTouchPad> _roatateTouchPad;
};

// A critically damped spring toward `target`, as smooth damping does it: `velocity` carries
// over between calls; `smoothTime` and `dt` in seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace talvorek
