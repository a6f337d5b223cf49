#pragma once
// Small scenes for the animation tests: a receiver of calls by name, and clip builders.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace ostov::testing {

// Writes down every call it hears, with its argument.
class Listener : public Component {
 public:
  OSTOV_COMPONENT(Listener)
  std::vector<std::string> Heard;
  // Runs inside a call, after it is written down.
  std::function<void(const std::string&)> During;
  bool StartedWhenHeard = true;  // every call so far came after this component's start

  void Note(const std::string& what) {
    StartedWhenHeard = StartedWhenHeard && Started();
    Heard.push_back(what);
    if (During) During(what);
  }
  void Shot() { Note("Shot"); }
  void ShotEnd() { Note("ShotEnd"); }
  void Say(const std::string& text) { Note("Say " + text); }
  void Count(int n) { Note("Count " + std::to_string(n)); }
  // Stands for a call that makes the template it names.
  void Spawn(const std::string& path) { Note("Spawn " + path); }
  int Times(const std::string& what) const { return static_cast<int>(std::count(Heard.begin(), Heard.end(), what)); }
};

inline void Listener::Describe(TypeBuilder<Listener>& type) {
  type.Method("Shot", &Listener::Shot);
  type.Method("ShotEnd", &Listener::ShotEnd);
  type.Method("Say", &Listener::Say);
  type.Method("Count", &Listener::Count);
  type.Maker("Spawn", &Listener::Spawn);
}

// A component with fields for tracks and clips to set.
class Beacon : public Component {
 public:
  OSTOV_COMPONENT(Beacon)
  float Intensity = 0;
  std::string Label;
};

inline void Beacon::Describe(TypeBuilder<Beacon>& type) {
  type.Field("Intensity", &Beacon::Intensity);
  type.Field("Label", &Beacon::Label);
}

inline void RegisterForTests() {
  static const bool once = [] {
    RegisterAnimation(TypeRegistry::Shared());
    RegisterAudio(TypeRegistry::Shared());
    TypeRegistry::Shared().Add<Listener>();
    TypeRegistry::Shared().Add<Beacon>();
    return true;
  }();
  (void)once;
}

// A clip of `length` seconds moving the object at `path` along x from 0 to `distance`, with events.
inline std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, ClipWrap wrap,
                                               std::vector<ClipEvent> events = {}, const std::string& path = "",
                                               float distance = 1) {
  auto clip = std::make_shared<AnimationClip>();
  clip->Name = name;
  clip->Wrap = wrap;
  clip->AddCurve(path, ClipProperty{ClipProperty::Kind::Position, 0, {}, {}}, Curve::Linear(0, 0, length, distance));
  for (ClipEvent& e : events) clip->AddEvent(std::move(e));
  return clip;
}

}  // namespace ostov::testing
