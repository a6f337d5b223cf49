/*
 * Turns curve samples into writes on an object tree. A binding gives each path and property one
 * channel index at first use, and a buffer keeps its sums under the same indices. A step resets
 * the buffer, adds clips to it, resolves or overlays the sums into plain values, and applies those
 * to the tree. Adding a clip can bind new channels midway, so the buffer grows along with the
 * binding. Rebinding numbers the channels anew, so sums, masks and indices taken before it no
 * longer fit.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace ostov {

namespace {

// Euler angles read back from a rotation lie in [0, 360); curves are written around zero.
float AroundZero(float degrees) {
  // The remainder keeps the sign of the input and stays within one turn, so a single correction is
  // enough: 350 becomes -10 and -190 becomes 170. The result lies in (-180, 180].
  float d = std::fmod(degrees, 360.0F);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

Component* FindComponent(Object& target, const std::string& typeName) {
  const TypeInfo* type = TypeRegistry::Shared().Find(typeName);
  if (type == nullptr) return nullptr;
  for (int i = 0; i < target.ComponentCount(); ++i)
    if (type->Matches(target.ComponentAt(i))) return &target.ComponentAt(i);
  return nullptr;
}

// An axis past the end of a vector reads as 0, as does a value that is not a number.
float AxisOf(const Value& v, int axis) {
  const auto pick = [axis](auto vec, int size) { return axis < size ? static_cast<float>(vec[axis]) : 0.0F; };
  if (v.Is<bool>()) return v.As<bool>() ? 1.0F : 0.0F;
  if (v.Is<Vec2>()) return pick(v.As<Vec2>(), 2);
  if (v.Is<Vec3>()) return pick(v.As<Vec3>(), 3);
  if (v.Is<Vec4>()) return pick(v.As<Vec4>(), 4);
  if (v.Is<Color>()) {
    const Color& c = v.As<Color>();
    return std::array<float, 4>{c.r, c.g, c.b, c.a}[static_cast<size_t>(std::clamp(axis, 0, 3))];
  }
  double d = 0;
  return v.Number(d) ? static_cast<float>(d) : 0.0F;
}

// A field is set whole, so one axis is replaced in a copy of its current value: (1, 2, 3) with
// axis 1 at 5 gives (1, 5, 3). If the current value is of another kind, the other axes start from
// the default.
Value WithAxis(const Value& current, ValueKind kind, int axis, float x) {
  switch (kind) {
    case ValueKind::Bool:
      return Value(x > 0.5F);
    case ValueKind::Int:
      // Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
      return Value(static_cast<int64_t>(std::lround(x)));
    case ValueKind::Float:
      return Value(static_cast<double>(x));
    case ValueKind::Vec2: {
      Vec2 v = current.Is<Vec2>() ? current.As<Vec2>() : Vec2(0);
      v[std::clamp(axis, 0, 1)] = x;
      return Value(v);
    }
    case ValueKind::Vec3: {
      Vec3 v = current.Is<Vec3>() ? current.As<Vec3>() : Vec3(0);
      v[std::clamp(axis, 0, 2)] = x;
      return Value(v);
    }
    case ValueKind::Vec4: {
      Vec4 v = current.Is<Vec4>() ? current.As<Vec4>() : Vec4(0);
      v[std::clamp(axis, 0, 3)] = x;
      return Value(v);
    }
    case ValueKind::Color: {
      Color c = current.Is<Color>() ? current.As<Color>() : Color{};
      std::array<float*, 4> parts{&c.r, &c.g, &c.b, &c.a};
      *parts[static_cast<size_t>(std::clamp(axis, 0, 3))] = x;
      return Value(c);
    }
    default:
      return current;
  }
}

// Must list the same kinds that WithAxis handles. A kind accepted only here would bind without
// complaint and then never change.
bool Animatable(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Vec2:
    case ValueKind::Vec3:
    case ValueKind::Vec4:
    case ValueKind::Color:
      return true;
    default:
      return false;
  }
}

}  // namespace

PoseBinding::PoseBinding(Object& root) : _root(&root) {}

// Rest values are read again at the next bind, so a pose still showing on the tree then becomes
// the new rest. Call ApplyRest first to keep the old one.
void PoseBinding::Rebind() {
  _channels.clear();
  _byKey.clear();
  _byClip.clear();
  _unresolved.clear();
}

float PoseBinding::Read(const Channel& channel) {
  Object* target = channel.Target.Get();
  if (target == nullptr) return channel.Rest;
  const int axis = channel.Property.Axis;
  switch (channel.Property.What) {
    case ClipProperty::Kind::Position:
      return target->LocalPosition[axis];
    case ClipProperty::Kind::Scale:
      return target->LocalScale[axis];
    case ClipProperty::Kind::Rotation:
      return AroundZero(target->LocalEulerAngles()[axis]);
    case ClipProperty::Kind::Active:
      return target->ActiveSelf() ? 1.0F : 0.0F;
    case ClipProperty::Kind::Field: {
      Component* owner = channel.Owner.Get();
      return owner != nullptr ? AxisOf(channel.Field->Get(*owner), axis) : channel.Rest;
    }
  }
  return 0;
}

// Curves with the same path and property share one channel. A failure is remembered as -1 too, so
// it is listed once and not tried again until Rebind.
int PoseBinding::Bind(const std::string& path, const ClipProperty& property) {
  const std::string key = path + "|" + property.Text();
  if (auto it = _byKey.find(key); it != _byKey.end()) return it->second;
  Object* root = _root.Get();
  Object* target = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
  Channel channel{target, path, property, nullptr, nullptr, 0};
  if (target != nullptr && property.What == ClipProperty::Kind::Field) {
    Component* owner = FindComponent(*target, property.Component);
    const FieldInfo* field = owner != nullptr ? owner->Type()->FindField(property.Field) : nullptr;
    if (field != nullptr && Animatable(field->Type.Kind)) {
      channel.Owner = owner;
      channel.Field = field;
    } else {
      // Sends a missing component or field, or one of a kind that cannot be animated, down the
      // same way as a missing object.
      target = nullptr;
    }
  }
  int index = -1;
  if (target != nullptr) {
    // Reading needs the owner and field set above, and must come before anything is applied to
    // this channel.
    channel.Rest = Read(channel);
    index = static_cast<int>(_channels.size());
    _channels.push_back(channel);
  } else {
    _unresolved.push_back((path.empty() ? std::string(".") : path) + ": " + property.Text());
  }
  // Recorded before the other axes are bound, because each of them binds its siblings in turn.
  // Starting from x, y finds x here and binds z, which finds both; without the entry the calls
  // would not end.
  _byKey[key] = index;
  // A rotation is written whole: its other two axes are bound too, so that they hold their rest.
  if (index >= 0 && property.What == ClipProperty::Kind::Rotation)
    for (int axis = 0; axis < 3; ++axis)
      if (axis != property.Axis) Bind(path, ClipProperty{ClipProperty::Kind::Rotation, axis, {}, {}});
  return index;
}

// The result runs parallel to the clip's curves. It is cached by the clip's address, so the clip
// must stay alive with its curves unchanged until Rebind, which also ends the returned reference.
const std::vector<int>& PoseBinding::ChannelsOf(const AnimationClip& clip) {
  auto it = _byClip.find(&clip);
  if (it != _byClip.end()) return it->second;
  std::vector<int> channels;
  channels.reserve(clip.Curves.size());
  for (const ClipCurve& c : clip.Curves) channels.push_back(Bind(c.Path, c.Property));
  return _byClip.emplace(&clip, std::move(channels)).first->second;
}

std::vector<bool> PoseBinding::MaskFor(const std::vector<std::string>& paths) const {
  std::vector<bool> mask(_channels.size(), false);
  for (size_t i = 0; i < _channels.size(); ++i)
    for (const std::string& p : paths) {
      const std::string& c = _channels[i].Path;
      // The slash test keeps whole names apart: "Arm" covers "Arm/Hand" but not "Armor". An empty
      // path is the root and covers everything.
      if (p.empty() || c == p || (c.size() > p.size() && c.compare(0, p.size(), p) == 0 && c[p.size()] == '/'))
        mask[i] = true;
    }
  return mask;
}

// Channels whose object is gone are skipped. Rotations are only noted in the first pass and
// written at the end, once per object, since the three angles are set together.
void PoseBinding::Apply(const std::vector<float>& values, const std::vector<bool>& touched) {
  std::map<Object*, std::array<int, 3>> rotations;
  for (size_t i = 0; i < _channels.size() && i < values.size(); ++i) {
    if (!touched[i]) continue;
    const Channel& c = _channels[i];
    Object* target = c.Target.Get();
    if (target == nullptr) continue;
    const float v = values[i];
    switch (c.Property.What) {
      case ClipProperty::Kind::Position:
        target->LocalPosition[c.Property.Axis] = v;
        break;
      case ClipProperty::Kind::Scale:
        target->LocalScale[c.Property.Axis] = v;
        break;
      case ClipProperty::Kind::Rotation:
        rotations.try_emplace(target, std::array<int, 3>{-1, -1, -1});
        break;
      case ClipProperty::Kind::Active:
        // Activity is set only when it changes. A blend must pass one half to switch the object
        // on; exactly 0.5 leaves it off.
        if (target->ActiveSelf() != (v > 0.5F)) target->SetActive(v > 0.5F);
        break;
      case ClipProperty::Kind::Field:
        if (Component* owner = c.Owner.Get()) {
          // Read afresh for each channel, so that axes of one vector written one after another
          // build on each other.
          const Value now = c.Field->Get(*owner);
          c.Field->Set(*owner, WithAxis(now, c.Field->Type.Kind, c.Property.Axis, v));
        }
        break;
    }
  }
  if (rotations.empty()) return;
  // Looks through untouched channels as well, to find all three axes of each object being turned.
  for (size_t i = 0; i < _channels.size(); ++i) {
    const Channel& c = _channels[i];
    if (c.Property.What != ClipProperty::Kind::Rotation) continue;
    auto it = rotations.find(c.Target.Get());
    if (it != rotations.end()) it->second[static_cast<size_t>(c.Property.Axis)] = static_cast<int>(i);
  }
  for (const auto& [target, axes] : rotations) {
    Vec3 euler(0);
    for (int a = 0; a < 3; ++a) {
      const int ch = axes[static_cast<size_t>(a)];
      // An untouched axis takes its rest value, not its present angle. With y touched at 90 and x
      // resting at 10, the object gets x 10 and y 90.
      if (ch >= 0) euler[a] = touched[static_cast<size_t>(ch)] ? values[static_cast<size_t>(ch)] : Rest(ch);
    }
    target->SetLocalEulerAngles(euler);
  }
}

void PoseBinding::ApplyRest() {
  std::vector<float> values;
  for (const Channel& c : _channels) values.push_back(c.Rest);
  Apply(values, std::vector<bool>(values.size(), true));
}

void PoseBuffer::Reset(int channels) {
  const auto n = static_cast<size_t>(channels);
  _sum.assign(n, 0.0F);
  _weight.assign(n, 0.0F);
  _difference.assign(n, 0.0F);
  _differs.assign(n, false);
}

// All four vectors change size together, so the size of one speaks for all. New entries have no
// weight and count as uncovered.
void PoseBuffer::Grow(int channels) {
  const auto n = static_cast<size_t>(channels);
  if (_sum.size() >= n) return;
  _sum.resize(n, 0.0F);
  _weight.resize(n, 0.0F);
  _difference.resize(n, 0.0F);
  _differs.resize(n, false);
}

void PoseBuffer::Add(PoseBinding& binding, const AnimationClip& clip, double localTime, float weight) {
  if (weight <= 0) return;
  // Comes before Grow, because this call may bind the channels that the buffer must make room for.
  const std::vector<int>& channels = binding.ChannelsOf(clip);
  Grow(binding.ChannelCount());
  const float t = static_cast<float>(localTime);
  for (size_t i = 0; i < channels.size(); ++i) {
    const int ch = channels[i];
    if (ch < 0) continue;
    _sum[static_cast<size_t>(ch)] += weight * clip.Curves[i].Values.Evaluate(t);
    _weight[static_cast<size_t>(ch)] += weight;
  }
}

void PoseBuffer::AddDifference(PoseBinding& binding, const AnimationClip& clip, double localTime, float weight) {
  // Even at no weight the channels are written, so that a layer faded out leaves no remnant.
  const std::vector<int>& channels = binding.ChannelsOf(clip);
  Grow(binding.ChannelCount());
  const float t = static_cast<float>(localTime);
  const float w = std::max(0.0F, weight);
  for (size_t i = 0; i < channels.size(); ++i) {
    const int ch = channels[i];
    if (ch < 0) continue;
    const Curve& curve = clip.Curves[i].Values;
    // Measured from the curve's value at time 0: a curve that starts at 10 and is now at 14 adds 2
    // at weight 0.5.
    _difference[static_cast<size_t>(ch)] += w * (curve.Evaluate(t) - curve.Evaluate(0));
    _differs[static_cast<size_t>(ch)] = true;
  }
}

void PoseBuffer::Resolve(const std::vector<float>& below, std::vector<float>& out) const {
  out.resize(below.size());
  for (size_t i = 0; i < below.size(); ++i) {
    const float w = i < _weight.size() ? _weight[i] : 0.0F;
    if (w <= 0)
      out[i] = below[i];
    else if (w < 1)
      out[i] = _sum[i] + (1 - w) * below[i];
    else
      out[i] = _sum[i] / w;
    // Added after the averaging, so a difference is not diluted by the weights of the other clips.
    if (i < _difference.size()) out[i] += _difference[i];
  }
}

void PoseBuffer::Overlay(std::vector<float>& values, std::vector<bool>& touched, float weight,
                         const std::vector<bool>& mask) const {
  // Uses the weighted samples only, not the differences. A channel bound after the mask was made
  // lies past its end and counts as masked out.
  for (size_t i = 0; i < values.size() && i < _weight.size(); ++i) {
    const float w = _weight[i];
    if (w <= 0 || (!mask.empty() && (i >= mask.size() || !mask[i]))) continue;
    // The layer weight is scaled by how far the clips cover the channel: layer 0.5 with coverage
    // 0.5 moves the value a quarter of the way.
    const float f = weight * std::min(w, 1.0F);
    values[i] = values[i] * (1 - f) + (_sum[i] / w) * f;
    touched[i] = true;
  }
}

}  // namespace ostov

namespace ostov {

void PoseBuffer::ApplyCovered(PoseBinding& binding) const {
  const int n = binding.ChannelCount();
  std::vector<float> rest(static_cast<size_t>(n));
  std::vector<bool> touched(static_cast<size_t>(n));
  for (int c = 0; c < n; ++c) {
    rest[static_cast<size_t>(c)] = binding.Rest(c);
    // The binding may hold more channels than this buffer has seen, so the count is checked before
    // Touched indexes its vectors.
    touched[static_cast<size_t>(c)] = c < Count() && Touched(c);
  }
  std::vector<float> values;
  Resolve(rest, values);
  binding.Apply(values, touched);
}

}  // namespace ostov
