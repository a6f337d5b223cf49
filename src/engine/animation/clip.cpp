/*
 * Turns property names into curve targets and back, and maps playing time to clip time and to the
 * events that fall due. AddCurve and AddEvent keep the length up to date, and the time functions
 * rely on it and on the events being sorted. EventsBetween collects pointers into the clip's own
 * event list, so the clip has to outlive them until FireClipEvents has made the calls.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/bound_call.h"
#include "engine/scene/object.h"

namespace ostov {

namespace {

int AxisOf(const std::string& name) {
  if (name == "x" || name == "r") return 0;
  if (name == "y" || name == "g") return 1;
  if (name == "z" || name == "b") return 2;
  if (name == "w" || name == "a") return 3;
  return -1;
}

// Empty parts are kept, so "a..b" gives three parts and Parse can refuse it.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

bool ClipProperty::Parse(const std::string& text, ClipProperty& out) {
  const std::vector<std::string> parts = Split(text);
  for (const std::string& p : parts)
    if (p.empty()) return false;
  if (parts.size() == 1 && parts[0] == "active") {
    out = ClipProperty{Kind::Active, 0, {}, {}};
    return true;
  }
  if (parts.size() == 2 && (parts[0] == "position" || parts[0] == "rotation" || parts[0] == "scale")) {
    const int axis = AxisOf(parts[1]);
    if (axis < 0 || axis > 2) return false;
    const Kind kind = parts[0] == "position" ? Kind::Position : parts[0] == "rotation" ? Kind::Rotation : Kind::Scale;
    out = ClipProperty{kind, axis, {}, {}};
    return true;
  }
  // Any other text of two or three parts is taken as a component field, without checking that such
  // a component exists. "Camera.Color.g" gives component Camera, field Color and axis 1; with two
  // parts the axis is 0.
  if (parts.size() == 2 || parts.size() == 3) {
    int axis = 0;
    if (parts.size() == 3) {
      axis = AxisOf(parts[2]);
      if (axis < 0) return false;
    }
    out = ClipProperty{Kind::Field, axis, parts[0], parts[1]};
    return true;
  }
  return false;
}

std::string ClipProperty::Text() const {
  static const char* const kAxes[] = {"x", "y", "z", "w"};
  switch (What) {
    case Kind::Position:
      return std::string("position.") + kAxes[Axis];
    case Kind::Rotation:
      return std::string("rotation.") + kAxes[Axis];
    case Kind::Scale:
      return std::string("scale.") + kAxes[Axis];
    case Kind::Active:
      return "active";
    case Kind::Field:
      // Axis 0 is left out, so "Camera.Color.r" comes back as "Camera.Color", which Parse reads as
      // the same property.
      return Component + "." + Field + (Axis > 0 ? std::string(".") + kAxes[Axis] : "");
  }
  return {};
}

void AnimationClip::AddCurve(std::string path, const ClipProperty& property, Curve values) {
  Curves.push_back(ClipCurve{std::move(path), property, std::move(values)});
  FitLength();
}

void AnimationClip::AddEvent(ClipEvent event) {
  // The upper bound puts an event behind those of equal time, which keeps the order of adding.
  auto at = std::upper_bound(_events.begin(), _events.end(), event.Time,
                             [](float t, const ClipEvent& e) { return t < e.Time; });
  _events.insert(at, std::move(event));
  FitLength();
}

// Only ever grows the length, so a longer one set by hand stays. The last event is enough to look
// at because the list is sorted.
void AnimationClip::FitLength() {
  for (const ClipCurve& c : Curves) Length = std::max(Length, c.Values.Duration());
  if (!_events.empty()) Length = std::max(Length, _events.back().Time);
}

double AnimationClip::LocalTime(double playTime) const {
  // Also keeps the remainders below from dividing by zero.
  if (Length <= 0) return 0;
  const double t = std::max(0.0, playTime);
  switch (Wrap) {
    case ClipWrap::Once:
    case ClipWrap::Hold:
      return std::min(t, static_cast<double>(Length));
    case ClipWrap::Loop: {
      // With a length of 2, a time of 4 has remainder 0 and shows 2, while a time of 0 shows 0.
      const double local = std::fmod(t, static_cast<double>(Length));
      // The very end of a pass shows the last pose, not the first.
      return local == 0 && t > 0 ? Length : local;
    }
    case ClipWrap::PingPong: {
      const double span = 2.0 * Length;
      const double local = std::fmod(t, span);
      // On the way back the time is mirrored: with a length of 2, a time of 3 shows 1.
      return local <= Length ? local : span - local;
    }
  }
  return t;
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom, std::vector<const ClipEvent*>& out,
                                  int maxPasses) const {
  if (_events.empty() || to < from) return;
  // Leaving out the start and counting the end lets steps follow one another without firing an
  // event on their border twice.
  const auto inside = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!Looping() || Length <= 0) {
    for (const ClipEvent& e : _events)
      if (inside(e.Time)) out.push_back(&e);
    return;
  }
  // One pass is the clip's length; a ping-pong pass runs forward and then back, so its events come
  // again in mirror order on the way back.
  const bool pingPong = Wrap == ClipWrap::PingPong;
  const double pass = pingPong ? 2.0 * Length : Length;
  const double first = std::floor(std::max(0.0, from) / pass);
  // Passes beyond the limit are dropped, not put off. With a length of 2, a step from 1.5 to 4.5
  // looks at passes 0 to 2, and an event at 0.5 is due at 2.5 and 4.5.
  const double last = std::min(std::floor(to / pass), first + maxPasses - 1);
  for (double k = first; k <= last; k += 1) {
    const double base = k * pass;
    for (const ClipEvent& e : _events)
      if (inside(base + e.Time)) out.push_back(&e);
    // An event at 0.5 in a clip of length 2 comes at 0.5 and again at 3.5. Events at either end
    // are left out on the way back, since the turn and the start of the next pass already count
    // them.
    if (pingPong)
      for (auto it = _events.rbegin(); it != _events.rend(); ++it)
        if (it->Time > 0 && it->Time < Length && inside(base + pass - it->Time)) out.push_back(&*it);
  }
}

void FireClipEvents(Object& owner, const std::vector<const ClipEvent*>& events) {
  Handle<Object> alive(&owner);
  for (const ClipEvent* e : events) {
    // Looked up again for each event, because the call before may have destroyed the owner.
    Object* o = alive.Get();
    if (o == nullptr) return;
    BoundCall{Handle<Object>(o), {}, e->Method, {}}.Invoke(e->Arguments);
  }
}

}  // namespace ostov
