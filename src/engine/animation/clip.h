#pragma once
// An animation clip: curves that move the transforms of an object tree found by path, or set
// named fields of its components, and events that call methods by name at given times.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/value.h"

namespace ostov {

// How a clip's time runs past its end.
enum class ClipWrap {
  Once,      // stops at the end; a player lets go of it
  Hold,      // stays on the last pose, still playing
  Loop,      // starts over
  PingPong,  // runs back and forth
};

// What one curve of a clip drives.
struct ClipProperty {
  enum class Kind { Position, Rotation, Scale, Active, Field };
  Kind What = Kind::Position;
  int Axis = 0;           // 0..3: x, y, z, w (r, g, b, a for a colour); Active ignores it
  std::string Component;  // Field: the registered component type
  std::string Field;      // Field: the registered field name

  // Reads "position.x", "rotation.y" (Euler degrees), "scale.z", "active", "Light.Intensity" or
  // "Camera.Color.g"; false when the text names none of these.
  static bool Parse(const std::string& text, ClipProperty& out);
  std::string Text() const;
};

struct ClipCurve {
  std::string Path;  // below the animated object ("Arms/Bolt"); empty for the object itself
  ClipProperty Property;
  Curve Values;
};

struct ClipEvent {
  float Time = 0;  // s from the start of the clip, 0..Length
  std::string Method;
  std::vector<Value> Arguments;
  std::string Where;  // "file:line" it was written at, for errors; empty when made in code
};

class Object;

// Calls each event's method on `owner`'s components, in order; stops if a receiver destroys it.
void FireClipEvents(Object& owner, const std::vector<const ClipEvent*>& events);

class AnimationClip {
 public:
  std::string Name;
  float Length = 0;      // s; at least the time of the last key or event
  float FrameRate = 30;  // frames per second; timelines and content count frames with it
  ClipWrap Wrap = ClipWrap::Once;
  std::vector<ClipCurve> Curves;

  bool Looping() const { return Wrap == ClipWrap::Loop || Wrap == ClipWrap::PingPong; }

  void AddCurve(std::string path, const ClipProperty& property, Curve values);
  // Events stay in time order; two at one time keep the order they were added in.
  void AddEvent(ClipEvent event);
  const std::vector<ClipEvent>& Events() const { return _events; }
  // Grows Length to cover every key and event.
  void FitLength();

  // The time inside the clip, 0..Length, that a playing time (s since the clip began) shows.
  double LocalTime(double playTime) const;
  // The events whose moments fall after `from` and at or before `to` (playing times, s), each
  // once per pass of a looping clip, in time order. With includeFrom an event exactly at `from`
  // counts too (the first step after the clip began). At most `maxPasses` passes are looked at,
  // so that a huge step cannot hang the frame.
  void EventsBetween(double from, double to, bool includeFrom, std::vector<const ClipEvent*>& out,
                     int maxPasses = 64) const;

 private:
  std::vector<ClipEvent> _events;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace ostov
