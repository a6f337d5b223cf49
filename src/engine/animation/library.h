#pragma once
// Animation content by resource path: clips, animator controllers and timelines. Assets made in
// code (by tools and tests) are added here by path; a path not added is loaded once through the
// loader set for its kind, and kept.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"

namespace ostov {

class Timeline;
using TimelineRef = std::shared_ptr<const Timeline>;

class AnimationLibrary {
 public:
  static AnimationLibrary& Shared();

  void Add(std::string_view path, ClipRef clip);
  void Add(std::string_view path, ControllerRef controller);
  void Add(std::string_view path, TimelineRef timeline);

  // Null when there is none; a loader's error is logged.
  ClipRef Clip(std::string_view path);
  ControllerRef Controller(std::string_view path);
  TimelineRef Timeline(std::string_view path);

  // Where paths that were not added come from.
  std::function<ClipRef(std::string_view)> LoadClip;
  std::function<ControllerRef(std::string_view)> LoadController;
  std::function<TimelineRef(std::string_view)> LoadTimeline;

  void Clear();
  // Paths ignore case and take either slash.
  static std::string Key(std::string_view path);

 private:
  template <typename T>
  std::shared_ptr<const T> Find(std::map<std::string, std::shared_ptr<const T>>& cache, std::string_view path,
                                const std::function<std::shared_ptr<const T>(std::string_view)>& load);

  std::map<std::string, ClipRef> _clips;
  std::map<std::string, ControllerRef> _controllers;
  std::map<std::string, TimelineRef> _timelines;
};

}  // namespace ostov
