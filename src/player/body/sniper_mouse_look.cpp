/*
 * Holds the starting rotations, the cursor-lock flags and the pitch clamp; nothing here turns the
 * view.
 */
#include "player/body/sniper_mouse_look.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/virtual_input.h"

namespace talvorek {

void SniperMouseLook::Init(const ostov::Object& character, const ostov::Object& camera) {
  m_CharacterTargetRot = character.LocalRotation;
  m_CameraTargetRot = camera.LocalRotation;
}

void SniperMouseLook::SetCursorLock(bool value) {
  lockCursor = value;
  // Unlocking acts at once, while locking waits for the mouse release in InternalLockUpdate.
  if (!lockCursor) m_cursorIsLocked = false;
}

void SniperMouseLook::InternalLockUpdate() {
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  if (input.ButtonUp("Escape")) {
    m_cursorIsLocked = false;
  } else if (input.ButtonUp("Mouse 0")) {
    m_cursorIsLocked = true;
  }
}

ostov::Quat SniperMouseLook::ClampRotationAroundXAxis(ostov::Quat q) const {
  // Dividing by w makes x the tangent of half the pitch. With MaximumX at 45, a pitch of 60 has x
  // = 0.577 and comes out as 0.414.
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1;
  const float angleX = std::clamp(2 * ostov::kRadToDeg * std::atan(q.x), MinimumX, MaximumX);
  q.x = std::tan(0.5F * ostov::kDegToRad * angleX);
  return q;
}

}  // namespace talvorek
