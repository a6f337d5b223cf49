/*
 * Ties a scene object to a CharacterMotor owned by the physics scene. The component keeps its own
 * copy of shape and limits, so they can be set before Create makes the motor and are passed on
 * afterwards. Position goes both ways: Follow and Move take over a place set by game code, and
 * Move writes the motor's result back to the object.
 */
#include "engine/physics/character_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {
// Whether game code put the object elsewhere than the body left it (float rounding aside).
bool Moved(const CharacterMotor& motor, const Object& object) {
  // The motor keeps doubles and the object floats, so an exact comparison would report a move
  // after nearly every step.
  return glm::length(motor.Position() - DVec3(object.Position())) > 1e-4;
}
}  // namespace

OSTOV_DESCRIBE(CharacterController) {
  type.Extends<Collider>();
  type.Property("Radius", &CharacterController::Radius, &CharacterController::SetRadius);
  type.Property("Height", &CharacterController::Height, &CharacterController::SetHeight);
  type.Property("SlopeLimit", &CharacterController::SlopeLimit, &CharacterController::SetSlopeLimit);
  type.Property("StepOffset", &CharacterController::StepOffset, &CharacterController::SetStepOffset);
  // A plain field with no setter to pass it on, so Create and Move copy it to the motor.
  type.Field("SkinWidth", &CharacterController::SkinWidth);
}

CharacterMotor* CharacterController::Motor() const {
  // Looked up by id on each call. It can be null, for instance in a world with no physics scene,
  // so callers check.
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  return s == nullptr ? nullptr : s->Motor(_motor);
}

Shape CharacterController::MakeShape(const Vec3&) const {
  // A capsule is at least as tall as its two round ends: radius 0.5 with height 0.6 becomes 1.0.
  // The object's scale is ignored.
  return CapsuleShape{_shape.Radius, std::max(_shape.Height, 2 * _shape.Radius), 1};
}

ColliderId CharacterController::Create(PhysicsScene& scene) {
  _shape.Center = DVec3(Center());
  _motor = scene.AddMotor(_shape, GetObject().Position(), GetObject().Layer);
  CharacterMotor* motor = scene.Motor(_motor);
  // Limits set before the motor existed reach it here.
  motor->SlopeLimit = _slopeLimit;
  motor->StepOffset = _stepOffset;
  motor->SkinWidth = SkinWidth;
  return motor->Collider();
}

void CharacterController::Rebuild() {
  _shape.Center = DVec3(Center());
  if (CharacterMotor* motor = Motor()) motor->SetShape(_shape);
}

void CharacterController::SetRadius(float radius) {
  _shape.Radius = radius;
  Rebuild();
}

void CharacterController::SetHeight(float height) {
  _shape.Height = height;
  Rebuild();
}

void CharacterController::SetSlopeLimit(float degrees) {
  _slopeLimit = degrees;
  if (CharacterMotor* motor = Motor()) motor->SlopeLimit = degrees;
}

void CharacterController::SetStepOffset(float metres) {
  _stepOffset = metres;
  if (CharacterMotor* motor = Motor()) motor->StepOffset = metres;
}

void CharacterController::Follow(PhysicsScene& scene) {
  CharacterMotor* motor = scene.Motor(_motor);
  if (motor == nullptr) return;
  const Object& object = GetObject();
  if (scene.Physics().Layer(motor->Collider()) != object.Layer)
    scene.Physics().SetLayer(motor->Collider(), object.Layer);
  // Game code that puts the body somewhere (a respawn, a stance change) teleports it.
  if (Moved(*motor, object)) motor->SetPosition(DVec3(object.Position()));
}

unsigned CharacterController::Move(const Vec3& motion) {
  CharacterMotor* motor = Motor();
  if (motor == nullptr || !ActiveAndEnabled()) return 0;
  Object& object = GetObject();
  // Game code may have moved the object since the last Follow. Without this the walk would start
  // from the old place and undo that.
  if (Moved(*motor, object)) motor->SetPosition(DVec3(object.Position()));
  motor->SkinWidth = SkinWidth;
  _flags = motor->Move(DVec3(motion));
  _grounded = motor->IsGrounded();
  _hits = motor->Hits();
  const float dt = Clock().DeltaTime;
  // Uses the distance really covered, not the one asked for: 0.1 m in 0.02 s is 5 m/s. With
  // several moves in a frame only the last one counts.
  _velocity = dt > 0 ? Vec3(motor->LastMotion()) / dt : Vec3(0.0F);
  object.SetPosition(Vec3(motor->Position()));
  return _flags;
}

void CharacterController::OnDestroy() {
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) {
    s->Dismiss(Id());
    s->RemoveMotor(_motor);
  }
  _motor = 0;
}

}  // namespace ostov
