#pragma once
// The component that walks a body: a capsule collider moved by Move, sliding along walls and
// climbing steps and slopes up to its limits.

#include <vector>

#include "engine/physics/colliders.h"

namespace ostov {

class CharacterController : public Collider {
 public:
  OSTOV_COMPONENT(CharacterController)

  float Radius() const { return shape_.Radius; }  // metres
  void SetRadius(float radius);
  float Height() const { return shape_.Height; }  // metres, end to end
  void SetHeight(float height);
  float SlopeLimit() const { return slopeLimit_; }  // degrees
  void SetSlopeLimit(float degrees);
  float StepOffset() const { return stepOffset_; }  // metres
  void SetStepOffset(float metres);
  float SkinWidth = 0.02F;  // metres

  // Moves the object by `motion` metres as far as the world lets it; returns CharacterFlags.
  unsigned Move(const Vec3& motion);
  bool IsGrounded() const { return grounded_; }
  unsigned Flags() const { return flags_; }
  // m/s, the last move over the frame time it took.
  Vec3 Velocity() const { return velocity_; }
  // What the last move touched.
  const std::vector<CharacterHit>& Hits() const { return hits_; }

 protected:
  Shape MakeShape(const Vec3& scale) const override;
  ColliderId Create(PhysicsScene& scene) override;
  void Follow(PhysicsScene& scene) override;
  void Rebuild() override;
  void OnDestroy() override;

 private:
  CharacterMotor* Motor() const;

  CharacterShape shape_{0.5, 2.0, DVec3(0.0)};
  float slopeLimit_ = 45;
  float stepOffset_ = 0.3F;
  int motor_ = 0;
  bool grounded_ = false;
  unsigned flags_ = 0;
  Vec3 velocity_{0.0F};
  std::vector<CharacterHit> hits_;
};

}  // namespace ostov
