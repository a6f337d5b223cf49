#pragma once
// A curve of one number over time: keys with in and out tangents, evaluated as cubic Hermite
// segments. Before the first key and after the last the curve holds, loops or swings back.

#include <vector>

namespace ostov {

struct Keyframe {
  float Time = 0;  // s
  float Value = 0;
  float InTangent = 0;   // slope arriving at the key, value per second
  float OutTangent = 0;  // slope leaving the key, value per second
};

enum class CurveWrap { Clamp, Loop, PingPong };

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: the smooth step from (t0, v0) to (t1, v1).
  static Curve EaseInOut(float t0, float v0, float t1, float v1);
  static Curve Constant(float value);

  CurveWrap PreWrap = CurveWrap::Clamp;
  CurveWrap PostWrap = CurveWrap::Clamp;

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  // The time of the last key (0 for an empty curve).
  float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }
  // Adds a key in time order; a key at an existing time replaces it.
  void AddKey(const Keyframe& key);
  // Gives every key the slope between its neighbours (a smooth curve through the points), and
  // the first and last keys flat slopes.
  void SmoothTangents();
  // Gives every key the slopes of the straight lines to its neighbours.
  void LinearTangents();

 private:
  float WrapTime(float time) const;
  std::vector<Keyframe> _keys;  // in time order
};

}  // namespace ostov
