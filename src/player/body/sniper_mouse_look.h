#pragma once
// The body's look object. The view itself is turned by the look rotator; this keeps the
// cursor lock and the pitch clamp that the body and older scenes still ask of it.

#include "engine/base/math.h"

namespace ostov {
class Object;
}

namespace talvorek {

class SniperMouseLook {
 public:
  float XSensitivity = 2;  // degrees per unit of pointer travel
  float YSensitivity = 2;
  bool clampVerticalRotation = true;
  float MinimumX = -90;  // degrees of pitch
  float MaximumX = 90;   // degrees of pitch
  bool smooth = false;
  float smoothTime = 5;  // 1/s
  bool lockCursor = true;
  bool m_cursorIsLocked = true;
  ostov::Quat m_CharacterTargetRot{1, 0, 0, 0};
  ostov::Quat m_CameraTargetRot{1, 0, 0, 0};

  // Notes where body and camera start.
  void Init(const ostov::Object& character, const ostov::Object& camera);
  // The rotator turns the view; these stay for the callers that still make them.
  void LookRotation(const ostov::Object& /*character*/, const ostov::Object& /*camera*/) {}
  void UpdateCursorLock() {}
  void SetCursorLock(bool value);
  // Escape released unlocks the cursor; the left mouse button released locks it again.
  void InternalLockUpdate();
  // `q` with its pitch clamped to MinimumX..MaximumX degrees.
  ostov::Quat ClampRotationAroundXAxis(ostov::Quat q) const;
};

}  // namespace talvorek
