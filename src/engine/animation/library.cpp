/*
 * Finds clips, animator controllers and timelines through one shared template. Adding and looking
 * up both normalize the path, so two spellings that normalize alike meet at the same entry. A load
 * that throws ends as a log line and a null result, so callers check for null instead of catching.
 */
#include "engine/animation/library.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/content/resources.h"

namespace ostov {

namespace {

template <typename T>
std::shared_ptr<const T> Find(const std::map<std::string, std::shared_ptr<const T>>& added, std::string_view path,
                              std::string_view kind) {
  const std::string key = Resources::Normalize(path);
  if (key.empty()) return nullptr;
  // An entry added as null is returned as it is, so it hides a content file of the same path.
  if (auto it = added.find(key); it != added.end()) return it->second;
  try {
    return Resources::Shared().Load<T>(path, kind);
  } catch (const std::exception& e) {
    Log::Error("{}", e.what());
  }
  return nullptr;
}

}  // namespace

AnimationLibrary& AnimationLibrary::Shared() {
  static AnimationLibrary library;
  return library;
}

void AnimationLibrary::Add(std::string_view path, ClipRef clip) {
  _clips[Resources::Normalize(path)] = std::move(clip);
}
void AnimationLibrary::Add(std::string_view path, ControllerRef controller) {
  _controllers[Resources::Normalize(path)] = std::move(controller);
}
void AnimationLibrary::Add(std::string_view path, TimelineRef timeline) {
  _timelines[Resources::Normalize(path)] = std::move(timeline);
}

ClipRef AnimationLibrary::Clip(std::string_view path) { return Find<AnimationClip>(_clips, path, "clip"); }
ControllerRef AnimationLibrary::Controller(std::string_view path) {
  return Find<AnimatorController>(_controllers, path, "animator");
}
TimelineRef AnimationLibrary::Timeline(std::string_view path) {
  return Find<ostov::Timeline>(_timelines, path, "timeline");
}

// Drops only the added assets. References that callers still hold keep their assets alive.
void AnimationLibrary::Clear() {
  _clips.clear();
  _controllers.clear();
  _timelines.clear();
}

}  // namespace ostov
