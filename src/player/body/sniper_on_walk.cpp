/*
 * Switches the player's stance in two stages. The click methods all go through Change, which
 * writes the shared WeaponState::WalkMode at once and restarts a countdown. Update runs the
 * countdown and calls ApplyShape when it ends, which reads the stance at that moment and reshapes
 * the body. Only the latest stance and lift are kept, so clicks within the delay end in a single
 * reshaping.
 */
#include "player/body/sniper_on_walk.h"

#include "engine/base/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"

namespace talvorek {

OSTOV_DESCRIBE(SniperOnWalk) {
  type.Field("FPSCommonComponents", &SniperOnWalk::FPSCommonComponents)
      .Field("Trigger", &SniperOnWalk::Trigger)
      .Field("Stature", &SniperOnWalk::Stature)
      .Property("CharacterController", &SniperOnWalk::CharacterControllerHandle, &SniperOnWalk::SetCharacterController);
  type.Method("WalkClickMode1", &SniperOnWalk::WalkClickMode1)
      .Method("WalkClickMode2", &SniperOnWalk::WalkClickMode2)
      .Method("WalkClickMode3", &SniperOnWalk::WalkClickMode3)
      .Method("WalkClick", &SniperOnWalk::WalkClick)
      .Method("WalkClickUp", &SniperOnWalk::WalkClickUp)
      .Method("WalkClickDown", &SniperOnWalk::WalkClickDown)
      .Method("SetColor", &SniperOnWalk::SetColor);
}

// The values follow the field order of StanceShape, so a field added in the middle shifts them.
// Crouching, for example, is half speed, 90 degrees of pitch, radius 0.3 and height 0.6. An
// unknown stance counts as standing.
StanceShape ShapeOf(SniperState stance, float stature) {
  switch (stance) {
    case SniperState::Crouch:
      return {0.5F, 90, 0.3F, 0.6F, -0.3F, 0.35F, {0.5F, 1.0F, 0.5F}};
    case SniperState::Lay:
      return {0.1F, 45, 0.2F, 0.2F, -0.8F, 0.7F, {0.5F, 0.6F, 0.5F}};
    case SniperState::Walk:
    default:
      return {1, 90, 0.5F, stature, -0.3F, 0.1F, {0.5F, 1.5F, 0.5F}};
  }
}

namespace {
constexpr float kLift = 0.4F;  // m the body rises or sinks with one stance up or down
}

void SniperOnWalk::Start() {
  // The body's controller: on this object, else on the body below the rig.
  if (!_characterController) _characterController = GetObject().GetComponentInChildren<ostov::CharacterController>();
  // The stance is shared state that outlives this component, so it is reset here. No countdown
  // starts, so the controller keeps its scene size until the first change.
  WeaponState::WalkMode = SniperState::Walk;
}

void SniperOnWalk::Change(SniperState stance, ostov::Vec3 lift) {
  _buttonSpriteRendererWait = ShapeDelay;
  _chanfPositionVector = lift;
  WeaponState::WalkMode = stance;
}

void SniperOnWalk::WalkClickMode1() { Change(SniperState::Walk, ostov::Vec3(0.0F)); }
void SniperOnWalk::WalkClickMode2() { Change(SniperState::Crouch, ostov::Vec3(0.0F)); }
void SniperOnWalk::WalkClickMode3() { Change(SniperState::Lay, ostov::Vec3(0.0F)); }

void SniperOnWalk::WalkClick() {
  switch (WeaponState::WalkMode) {
    case SniperState::Walk:
      Change(SniperState::Crouch, ostov::Vec3(0.0F));
      break;
    case SniperState::Crouch:
      Change(SniperState::Lay, ostov::Vec3(0.0F));
      break;
    case SniperState::Lay:
    default:
      Change(SniperState::Walk, ostov::Vec3(0.0F));
      break;
  }
}

void SniperOnWalk::WalkClickUp() {
  switch (WeaponState::WalkMode) {
    case SniperState::Lay:
      Change(SniperState::Crouch, ostov::Vec3(0, kLift, 0));
      break;
    case SniperState::Crouch:
      Change(SniperState::Walk, ostov::Vec3(0, kLift, 0));
      break;
    default:
      // Already standing: the stance stays and nothing is lifted, but the countdown restarts and
      // the same shape is applied again.
      Change(WeaponState::WalkMode, ostov::Vec3(0.0F));
      break;
  }
}

void SniperOnWalk::WalkClickDown() {
  switch (WeaponState::WalkMode) {
    case SniperState::Walk:
      Change(SniperState::Crouch, ostov::Vec3(0, -kLift, 0));
      break;
    case SniperState::Crouch:
      Change(SniperState::Lay, ostov::Vec3(0, -kLift, 0));
      break;
    default:
      Change(WeaponState::WalkMode, ostov::Vec3(0.0F));
      break;
  }
}

void SniperOnWalk::Update() {
  if (_buttonSpriteRendererWait <= 0) return;
  _buttonSpriteRendererWait -= Clock().DeltaTime;
  // True only in the frame where the wait runs out, so the shape is applied once per countdown.
  // With 0.03 s frames, 0.2 s ends in the seventh.
  if (_buttonSpriteRendererWait <= 0) ApplyShape();
}

void SniperOnWalk::ApplyShape() {
  ostov::CharacterController* controller = _characterController.Get();
  if (controller == nullptr) {
    ostov::Log::Warning("{}: no character controller to take the stance's shape", GetObject().Path());
    return;
  }
  const StanceShape shape = ShapeOf(WeaponState::WalkMode, Stature);
  ostov::Object& body = controller->GetObject();
  // The lift moves the body once, here; the direct stance buttons pass zero and leave it where it
  // is.
  body.SetPosition(body.Position() + _chanfPositionVector);
  controller->SetRadius(shape.ControllerRadius);
  controller->SetHeight(shape.ControllerHeight);
  // A zero centre keeps the capsule centred on the body's position at whatever height the stance
  // sets.
  controller->SetCenter(ostov::Vec3(0.0F));
  // The common parts and the trigger box are optional; one that is not set is skipped and the rest
  // still takes the shape.
  if (ostov::Object* common = FPSCommonComponents.Get()) {
    common->LocalPosition.y = shape.CommonComponentsY;
  }
  if (ostov::BoxCollider* trigger = Trigger.Get()) {
    trigger->SetCenter(ostov::Vec3(0, shape.TriggerCentreY, 0));
    trigger->SetSize(shape.TriggerSize);
  }
}

}  // namespace talvorek
