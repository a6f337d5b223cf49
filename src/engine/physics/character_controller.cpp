#include "engine/physics/character_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {
// Whether game code put the object elsewhere than the body left it (float rounding aside).
bool Moved(const CharacterMotor& motor, const Object& object) {
  return glm::length(motor.Position() - DVec3(object.Position())) > 1e-4;
}
}  // namespace

OSTOV_DESCRIBE(CharacterController) {
  type.Extends<Collider>();
  type.Property("Radius", &CharacterController::Radius, &CharacterController::SetRadius);
  type.Property("Height", &CharacterController::Height, &CharacterController::SetHeight);
  type.Property("SlopeLimit", &CharacterController::SlopeLimit, &CharacterController::SetSlopeLimit);
  type.Property("StepOffset", &CharacterController::StepOffset, &CharacterController::SetStepOffset);
  type.Field("SkinWidth", &CharacterController::SkinWidth);
}

CharacterMotor* CharacterController::Motor() const {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  return s == nullptr ? nullptr : s->Motor(motor_);
}

Shape CharacterController::MakeShape(const Vec3&) const {
  return CapsuleShape{shape_.Radius, std::max(shape_.Height, 2 * shape_.Radius), 1};
}

ColliderId CharacterController::Create(PhysicsScene& scene) {
  shape_.Center = DVec3(Center());
  motor_ = scene.AddMotor(shape_, GetObject().Position(), GetObject().Layer);
  CharacterMotor* motor = scene.Motor(motor_);
  motor->SlopeLimit = slopeLimit_;
  motor->StepOffset = stepOffset_;
  motor->SkinWidth = SkinWidth;
  return motor->Collider();
}

void CharacterController::Rebuild() {
  shape_.Center = DVec3(Center());
  if (CharacterMotor* motor = Motor()) motor->SetShape(shape_);
}

void CharacterController::SetRadius(float radius) {
  shape_.Radius = radius;
  Rebuild();
}

void CharacterController::SetHeight(float height) {
  shape_.Height = height;
  Rebuild();
}

void CharacterController::SetSlopeLimit(float degrees) {
  slopeLimit_ = degrees;
  if (CharacterMotor* motor = Motor()) motor->SlopeLimit = degrees;
}

void CharacterController::SetStepOffset(float metres) {
  stepOffset_ = metres;
  if (CharacterMotor* motor = Motor()) motor->StepOffset = metres;
}

void CharacterController::Follow(PhysicsScene& scene) {
  CharacterMotor* motor = scene.Motor(motor_);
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
  if (Moved(*motor, object)) motor->SetPosition(DVec3(object.Position()));
  motor->SkinWidth = SkinWidth;
  flags_ = motor->Move(DVec3(motion));
  grounded_ = motor->IsGrounded();
  hits_ = motor->Hits();
  const float dt = Clock().DeltaTime;
  velocity_ = dt > 0 ? Vec3(motor->LastMotion()) / dt : Vec3(0.0F);
  object.SetPosition(Vec3(motor->Position()));
  return flags_;
}

void CharacterController::OnDestroy() {
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) {
    s->Dismiss(Id());
    s->RemoveMotor(motor_);
  }
  motor_ = 0;
}

}  // namespace ostov
