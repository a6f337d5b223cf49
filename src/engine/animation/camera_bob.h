#pragma once
// Small first-person camera effects, stepped by the body that owns the camera: a head bob that
// follows a curve as the body walks, a dip when it lands, and a field-of-view kick when it starts
// or stops running. Each is a plain object over time; it never touches the scene itself.

#include "engine/animation/curve.h"
#include "engine/base/math.h"

namespace ostov {

class HeadBob {
 public:
  float HorizontalRange = 0.1F;  // m of sideways sway at the curve's peak
  float VerticalRange = 0.1F;    // m of rise and fall at the curve's peak
  // One stride: sideways it runs once through the curve, up and down `VerticalToHorizontal` times.
  Curve Shape = DefaultShape();
  float VerticalToHorizontal = 2;

  // The camera's resting local position and the distance of one stride, m.
  void Setup(const Vec3& restPosition, float strideLength);
  // The camera's local position after moving `speed` m/s for `seconds`.
  Vec3 Step(float speed, float seconds);
  Vec3 RestPosition() const { return _rest; }

  static Curve DefaultShape();

 private:
  Vec3 _rest{0};
  float _stride = 1;
  float _cycleX = 0;  // s of curve time
  float _cycleY = 0;
};

// A dip of the camera after a landing: down by Amount over Duration, then back over Duration.
class LandingBob {
 public:
  float Duration = 0.15F;  // s for each half
  float Amount = 0.1F;     // m

  void Start();
  // The offset to lower the camera by, m, after `seconds` more.
  float Step(float seconds);
  float Offset() const { return _offset; }
  bool Running() const { return _elapsed < 2 * Duration; }

 private:
  float _elapsed = 1e9F;
  float _offset = 0;
};

// The field of view widening as running starts and narrowing back as it ends.
class FovKick {
 public:
  float Increase = 3;                          // degrees added while running
  float TimeToIncrease = 1;                    // s
  float TimeToDecrease = 1;                    // s
  Curve Shape = Curve::EaseInOut(0, 0, 1, 1);  // 0..1 over 0..1

  void Setup(float restFieldOfView);
  void KickUp();
  void KickDown();
  // The field of view after `seconds` more, degrees.
  float Step(float seconds);
  float FieldOfView() const { return _fov; }

 private:
  float _rest = 60;
  float _fov = 60;
  float _from = 0;  // degrees above rest at the start of the kick
  float _to = 0;
  float _elapsed = 0;
  float _length = 0;
};

}  // namespace ostov
