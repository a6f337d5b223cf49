#pragma once
// A timeline: tracks laid out over time that a director plays. Each track drives one bound
// object: switching it on and off, animating it with clips, setting a field of one of its
// components, playing sounds on its audio source, or calling methods on it by name at given
// moments (signals).

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/value.h"

namespace ostov {

class AudioClip;

enum class TrackKind { Activation, Animation, Field, Signal, Sound };

// What an activation track leaves behind once the timeline has stopped.
enum class AfterPlayback { Revert, Active, Inactive, LeaveAsIs };

struct TimelineSpan {
  double Start = 0;     // s
  double Duration = 0;  // s
  double End() const { return Start + Duration; }
};

// A clip placed on an animation track.
struct TimelineClip {
  TimelineSpan Span;
  ClipRef Clip;
  double ClipIn = 0;   // s into the clip at the span's start
  float Speed = 1;     // clip seconds per timeline second
  double EaseIn = 0;   // s over which the clip's weight rises from 0 at the start
  double EaseOut = 0;  // s over which it falls to 0 at the end
};

// A sound placed on a sound track: it plays through the bound object's audio source while the
// playhead is inside its span.
struct TimelineSound {
  TimelineSpan Span;
  std::shared_ptr<AudioClip> Sound;  // null: the source's own clip
  double ClipIn = 0;                 // s into the sound at the span's start
  float Volume = 1;                  // 0..1, over the source's own volume
};

// A value a field track sets from its time on, until the next key.
struct FieldKey {
  double Time = 0;  // s
  Value Set;
};

struct TimelineSignal {
  double Time = 0;  // s
  std::string Method;
  std::vector<Value> Arguments;
  std::string Where;  // "file:line" it was written at, for errors; empty when made in code
};

struct TimelineTrack {
  std::string Name;
  TrackKind Kind = TrackKind::Signal;
  // The bound object: a path below the director's object, or from the scene's roots when it
  // starts with '/' (or is not found below the director). Empty: the director's own object.
  std::string Target;
  bool Muted = false;
  std::string Where;  // "file:line" it was written at, for errors; empty when made in code

  std::vector<TimelineSpan> Active;                // Activation
  AfterPlayback After = AfterPlayback::LeaveAsIs;  // Activation
  std::vector<TimelineClip> Clips;                 // Animation, in start order
  std::string Component;                           // Field: the registered component type
  std::string Field;                               // Field: the registered field name
  std::vector<FieldKey> Keys;                      // Field, in time order
  std::vector<TimelineSignal> Signals;             // Signal, in time order
  std::vector<TimelineSound> Sounds;               // Sound, in start order

  // The last moment anything on the track happens, s.
  double End() const;
};

class Timeline {
 public:
  std::string Name;
  double Duration = 0;   // s; at least the end of the last track
  float FrameRate = 60;  // frames per second, for content that counts time in frames
  std::vector<TimelineTrack> Tracks;

  // Grows Duration to cover every track and puts every list in time order.
  void Fit();
};

using TimelineRef = std::shared_ptr<const Timeline>;

}  // namespace ostov
