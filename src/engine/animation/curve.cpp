/*
 * Builds, edits and evaluates curves made of keys sorted by time. Evaluate first brings the time
 * into the range of the keys through WrapTime, then finds the two keys around it and mixes their
 * values and slopes. That search needs sorted keys, which the constructor and AddKey both
 * maintain. The tangent methods overwrite slopes from the keys as they stand, so they have to be
 * called again after a key is added.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace ostov {

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  // The sort is stable, so keys at one time keep their given order and form a jump: the first ends
  // the segment before, the last starts the one after.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // Two equal times would divide by zero, so they get a slope of 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

void Curve::AddKey(const Keyframe& key) {
  auto at =
      std::lower_bound(_keys.begin(), _keys.end(), key.Time, [](const Keyframe& k, float t) { return k.Time < t; });
  if (at != _keys.end() && at->Time == key.Time)
    *at = key;
  else
    _keys.insert(at, key);
}

void Curve::SmoothTangents() {
  const size_t n = _keys.size();
  for (size_t i = 0; i < n; ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < n) {
      const Keyframe& a = _keys[i - 1];
      const Keyframe& b = _keys[i + 1];
      // For the points (0, 0), (1, 3) and (2, 4) the middle key gets (4 - 0) / (2 - 0) = 2.
      if (b.Time > a.Time) slope = (b.Value - a.Value) / (b.Time - a.Time);
    }
    _keys[i].InTangent = slope;
    _keys[i].OutTangent = slope;
  }
}

// The first key's in slope and the last key's out slope stay as they were; no segment uses them.
void Curve::LinearTangents() {
  for (size_t i = 0; i < _keys.size(); ++i) {
    if (i > 0) {
      const Keyframe& a = _keys[i - 1];
      _keys[i].InTangent = _keys[i].Time > a.Time ? (_keys[i].Value - a.Value) / (_keys[i].Time - a.Time) : 0;
    }
    if (i + 1 < _keys.size()) {
      const Keyframe& b = _keys[i + 1];
      _keys[i].OutTangent = b.Time > _keys[i].Time ? (b.Value - _keys[i].Value) / (b.Time - _keys[i].Time) : 0;
    }
  }
}

float Curve::WrapTime(float time) const {
  const float start = _keys.front().Time;
  const float end = _keys.back().Time;
  const float span = end - start;
  // Keys all at one time leave no range to wrap in, and fmod by 0 would give NaN.
  if (span <= 0) return start;
  const CurveWrap wrap = time < start ? PreWrap : time > end ? PostWrap : CurveWrap::Clamp;
  switch (wrap) {
    case CurveWrap::Clamp:
      return std::clamp(time, start, end);
    case CurveWrap::Loop: {
      float local = std::fmod(time - start, span);
      // fmod keeps the sign of its first operand. With keys from 1 to 3, time 0 gives -1, then 1,
      // and so reads the curve at 2.
      if (local < 0) local += span;
      return start + local;
    }
    case CurveWrap::PingPong: {
      float local = std::fmod(time - start, 2 * span);
      if (local < 0) local += 2 * span;
      // The second half of the double span runs back: with keys from 0 to 2, time 3 reads the
      // curve at 4 - 3 = 1.
      return start + (local <= span ? local : 2 * span - local);
    }
  }
  return time;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (_keys.size() == 1) return _keys.front().Value;
  const float t = WrapTime(time);
  // Finds the first key strictly later than t, so at a key's exact time the segment that starts
  // there is used and a step already shows its new value.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Keyframe& k) { return v < k.Time; });
  if (next == _keys.begin()) return _keys.front().Value;
  if (next == _keys.end()) return _keys.back().Value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.Time - a.Time;
  if (dt <= 0) return b.Value;
  // A tangent of infinity is a step: the value holds until the next key.
  if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) return a.Value;
  const float s = (t - a.Time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per second while s runs from 0 to 1, hence the factor dt. From 0 to 10 over 2 s
  // with slopes of 5, s = 0.5 gives 1.25 + 5 - 1.25 = 5, the middle of a straight line.
  return h00 * a.Value + h10 * dt * a.OutTangent + h01 * b.Value + h11 * dt * b.InTangent;
}

}  // namespace ostov
