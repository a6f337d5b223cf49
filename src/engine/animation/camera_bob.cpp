/*
 * Computes camera offsets and field of view from elapsed time, each effect keeping its own
 * progress between steps. The bob turns distance walked into curve time, while the dip and the
 * kick run on seconds. The caller applies the returned values.
 */
#include "engine/animation/camera_bob.h"

#include <algorithm>
#include <cmath>

namespace ostov {

Curve HeadBob::DefaultShape() {
  // One sway left and right: 0, up, 0, down, 0 over two seconds of curve time.
  Curve c({{0, 0, 0, 0}, {0.5F, 1, 0, 0}, {1, 0, 0, 0}, {1.5F, -1, 0, 0}, {2, 0, 0, 0}});
  c.SmoothTangents();
  c.PreWrap = c.PostWrap = CurveWrap::Loop;
  return c;
}

void HeadBob::Setup(const Vec3& restPosition, float strideLength) {
  _rest = restPosition;
  // Keeps the division in Step away from zero.
  _stride = std::max(0.01F, strideLength);
  _cycleX = _cycleY = 0;
}

Vec3 HeadBob::Step(float speed, float seconds) {
  const float span = std::max(0.001F, Shape.Duration());
  const Vec3 out(_rest.x + Shape.Evaluate(_cycleX) * HorizontalRange, _rest.y + Shape.Evaluate(_cycleY) * VerticalRange,
                 _rest.z);
  // Curve time runs by strides walked.
  const float advance = speed * seconds / _stride * span;
  // With a span of 2 and a stride of 1.5 m, 0.15 m walked is a tenth of a stride: 0.2 of curve
  // time sideways and, at the default ratio, 0.4 up and down.
  _cycleX = std::fmod(_cycleX + advance, span);
  _cycleY = std::fmod(_cycleY + advance * VerticalToHorizontal, span);
  return out;
}

void LandingBob::Start() {
  _elapsed = 0;
  _offset = 0;
}

float LandingBob::Step(float seconds) {
  if (Duration <= 0) return _offset = 0;
  _elapsed += std::max(0.0F, seconds);
  const float half = std::min(_elapsed / Duration, 2.0F);
  // Rises to Amount and falls back in straight lines: at 1.5 durations, half of Amount is left.
  _offset = Amount * (half <= 1 ? half : 2 - half);
  return _offset;
}

void FovKick::Setup(float restFieldOfView) {
  _rest = _fov = restFieldOfView;
  _from = _to = 0;
  _elapsed = _length = 0;
}

void FovKick::KickUp() {
  // Starting from the current angle keeps the view from jumping when a kick interrupts another.
  // With Increase 3 and 1 degree already gained, the way up takes two thirds of TimeToIncrease.
  _from = _fov - _rest;
  _to = Increase;
  _elapsed = 0;
  // What is left of the way up, when a kick down was under way.
  _length = TimeToIncrease * (Increase > 0 ? std::clamp((Increase - _from) / Increase, 0.0F, 1.0F) : 0.0F);
}

void FovKick::KickDown() {
  _from = _fov - _rest;
  _to = 0;
  _elapsed = 0;
  _length = TimeToDecrease * (Increase > 0 ? std::clamp(_from / Increase, 0.0F, 1.0F) : 0.0F);
}

float FovKick::Step(float seconds) {
  _elapsed += std::max(0.0F, seconds);
  // A kick with no length lands on its end at once.
  const float f = _length > 0 ? std::clamp(_elapsed / _length, 0.0F, 1.0F) : 1.0F;
  _fov = _rest + _from + (_to - _from) * Shape.Evaluate(f);
  return _fov;
}

}  // namespace ostov
