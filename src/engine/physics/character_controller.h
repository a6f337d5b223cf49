#pragma once
// The component that walks a body: a capsule collider moved by Move, sliding along walls and
// climbing steps and slopes up to its limits.

#include <vector>

#include "engine/physics/colliders.h"

namespace ostov {

class CharacterController : public Collider {
 public:
  OSTOV_COMPONENT(CharacterController)

  float Radius() const { return _shape.Radius; }  // metres
  void SetRadius(float radius);
  float Height() const { return _shape.Height; }  // metres, end to end
  void SetHeight(float height);
  float SlopeLimit() const { return _slopeLimit; }  // degrees
  void SetSlopeLimit(float degrees);
  float StepOffset() const { return _stepOffset; }  // metres
  void SetStepOffset(float metres);
  float SkinWidth = 0.02F;  // metres

  // Moves the object by `motion` metres as far as the world lets it; returns CharacterFlags.
  unsigned Move(const Vec3& motion);
  bool IsGrounded() const { return _grounded; }
  unsigned Flags() const { return _flags; }
  // m/s, the last move over the frame time it took.
  Vec3 Velocity() const { return _velocity; }
  // What the last move touched.
  const std::vector<CharacterHit>& Hits() const { return _hits; }

 protected:
  Shape MakeShape(const Vec3& scale) const override;
  ColliderId Create(PhysicsScene& scene) override;
  void Follow(PhysicsScene& scene) override;
  void Rebuild() override;
  void OnDestroy() override;

 private:
  CharacterMotor* Motor() const;

  CharacterShape _shape{0.5, 2.0, DVec3(0.0)};
  float _slopeLimit = 45;
  float _stepOffset = 0.3F;
  int _motor = 0;
  bool _grounded = false;
  unsigned _flags = 0;
  Vec3 _velocity{0.0F};
  std::vector<CharacterHit> _hits;
};

}  // namespace ostov
