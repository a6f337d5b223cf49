#pragma once
// Animation content by resource path: clips, animator controllers and timelines. Assets made in
// code (by tools and tests) are added here by path and come first; any other path is loaded from
// the content folder through the shared resources, once.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/animation/timeline.h"

namespace ostov {

class AnimationLibrary {
 public:
  static AnimationLibrary& Shared();

  void Add(std::string_view path, ClipRef clip);
  void Add(std::string_view path, ControllerRef controller);
  void Add(std::string_view path, TimelineRef timeline);

  // Null when there is none; an error in the file is logged with its file and line.
  ClipRef Clip(std::string_view path);
  ControllerRef Controller(std::string_view path);
  TimelineRef Timeline(std::string_view path);

  void Clear();

 private:
  std::map<std::string, ClipRef> _clips;
  std::map<std::string, ControllerRef> _controllers;
  std::map<std::string, TimelineRef> _timelines;
};

}  // namespace ostov
