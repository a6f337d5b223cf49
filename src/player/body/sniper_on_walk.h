#pragma once
// The stance switcher: walking, crouching or lying. A change takes effect in the shared state
// at once; 0.2 s later the body takes the stance's shape (controller size, the height of the
// rig's common parts and the player's trigger box).

#include "core/weapon_state.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class BoxCollider;
class CharacterController;
class Object;
}  // namespace ostov

namespace talvorek {

// The body's shape in one stance.
struct StanceShape {
  float SpeedFactor = 1;                      // share of the walking speed
  float LookPitchRange = 90;                  // degrees of pitch the look may cover
  float ControllerRadius = 0.5F;              // m
  float ControllerHeight = 1.8F;              // m; standing uses the stature
  float CommonComponentsY = -0.3F;            // m, local height of the rig's common parts
  float TriggerCentreY = 0.1F;                // m
  ostov::Vec3 TriggerSize{0.5F, 1.5F, 0.5F};  // m
};

// The shape of a stance; standing is as tall as `stature`.
StanceShape ShapeOf(SniperState stance, float stature);

class SniperOnWalk : public ostov::Component {
 public:
  OSTOV_COMPONENT(SniperOnWalk)

  static constexpr float ShapeDelay = 0.2F;  // s from a stance change to the new shape

  ostov::Handle<ostov::Object> FPSCommonComponents;  // its local height follows the stance
  ostov::Handle<ostov::BoxCollider> Trigger;         // the player's trigger box, sized per stance
  float Stature = 1.8F;                              // m, standing height

  ostov::CharacterController* CharacterController() const { return _characterController.Get(); }
  ostov::Handle<ostov::CharacterController> CharacterControllerHandle() const { return _characterController; }
  void SetCharacterController(ostov::Handle<ostov::CharacterController> controller) {
    _characterController = std::move(controller);
  }

  void WalkClickMode1();
  void WalkClickMode2();
  void WalkClickMode3();
  // Walk, crouch, lie, walk again.
  void WalkClick();
  // One stance up (lying to crouching to walking), lifting the body by 0.4 m.
  void WalkClickUp();
  // One stance down, lowering the body by 0.4 m.
  void WalkClickDown();
  void SetColor() {}

  float PendingShapeSeconds() const { return _buttonSpriteRendererWait; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Change(SniperState stance, ostov::Vec3 lift);
  void ApplyShape();

  ostov::Handle<ostov::CharacterController> _characterController;
  float _buttonSpriteRendererWait = 0;     // s until the stance's shape is applied
  ostov::Vec3 _chanfPositionVector{0.0F};  // m added to the body's position with the shape
};

}  // namespace talvorek
