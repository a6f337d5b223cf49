#pragma once
// A walking body: a capsule that is moved by the game, not by forces. It slides along walls,
// climbs steps up to StepOffset and slopes up to SlopeLimit, and reports what it touched.

#include <vector>

#include "engine/physics/physics_world.h"

namespace ostov {

struct CharacterShape {
  double Radius = 0.5;  // metres
  double Height = 2.0;  // metres, end to end, at least 2 × Radius
  DVec3 Center{0.0};    // metres, the capsule's middle in its owner's frame
};

enum CharacterFlags : unsigned { kTouchedNothing = 0, kTouchedSides = 1, kTouchedAbove = 2, kTouchedBelow = 4 };

struct CharacterHit {
  ColliderId Collider;
  DVec3 Point{0.0};
  DVec3 Normal{0.0};
  DVec3 MoveDirection{0.0};  // unit, the direction of the move that met it
  double MoveLength = 0;     // metres the move still had to go
};

class CharacterMotor {
 public:
  CharacterMotor(PhysicsWorld& world, const CharacterShape& shape, const DVec3& position, int layer,
                 uint64_t userData = 0);
  ~CharacterMotor();
  CharacterMotor(const CharacterMotor&) = delete;
  CharacterMotor& operator=(const CharacterMotor&) = delete;

  double SlopeLimit = 45;   // degrees, steeper ground is a wall
  double StepOffset = 0.3;  // metres of ledge climbed without a jump
  double SkinWidth = 0.02;  // metres kept between the capsule and what it touches

  // Moves by `motion` (metres) as far as the world lets it; returns CharacterFlags.
  unsigned Move(const DVec3& motion);
  unsigned Flags() const { return _flags; }
  bool IsGrounded() const { return (_flags & kTouchedBelow) != 0; }
  const std::vector<CharacterHit>& Hits() const { return _hits; }
  // The displacement of the last Move, metres.
  DVec3 LastMotion() const { return _lastMotion; }

  DVec3 Position() const { return _position; }
  // Puts the body there at once, without sweeping.
  void SetPosition(const DVec3& position);
  const CharacterShape& Shape() const { return _shape; }
  void SetShape(const CharacterShape& shape);
  bool IsEnabled() const;
  void SetEnabled(bool enabled);
  ColliderId Collider() const { return _collider; }

 private:
  QueryFilter Filter() const;
  std::optional<RaycastHit> Sweep(const DVec3& from, const DVec3& direction, double length) const;
  bool Walkable(const DVec3& normal) const;
  unsigned Classify(const DVec3& position, const DVec3& point) const;
  // Slides from `position` along `motion`; `vertical` marks the fall or rise phase.
  DVec3 Slide(DVec3 position, const DVec3& motion, bool vertical, unsigned& flags, RaycastHit* ground);
  DVec3 PushOut(DVec3 position) const;
  void Place();

  PhysicsWorld& _world;
  CharacterShape _shape;
  DVec3 _position;
  ColliderId _collider;
  unsigned _flags = kTouchedNothing;
  std::vector<CharacterHit> _hits;
  DVec3 _lastMotion{0.0};
};

}  // namespace ostov
