#include "engine/animation/library.h"

#include <cctype>
#include <exception>

#include "engine/animation/timeline.h"
#include "engine/base/log.h"

namespace ostov {

AnimationLibrary& AnimationLibrary::Shared() {
  static AnimationLibrary library;
  return library;
}

std::string AnimationLibrary::Key(std::string_view path) {
  std::string key;
  for (char c : path) key += c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!key.empty() && key.front() == '/') key.erase(key.begin());
  while (!key.empty() && key.back() == '/') key.pop_back();
  return key;
}

void AnimationLibrary::Add(std::string_view path, ClipRef clip) { _clips[Key(path)] = std::move(clip); }
void AnimationLibrary::Add(std::string_view path, ControllerRef controller) {
  _controllers[Key(path)] = std::move(controller);
}
void AnimationLibrary::Add(std::string_view path, TimelineRef timeline) { _timelines[Key(path)] = std::move(timeline); }

template <typename T>
std::shared_ptr<const T> AnimationLibrary::Find(std::map<std::string, std::shared_ptr<const T>>& cache,
                                                std::string_view path,
                                                const std::function<std::shared_ptr<const T>(std::string_view)>& load) {
  const std::string key = Key(path);
  if (key.empty()) return nullptr;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (!load) return nullptr;
  std::shared_ptr<const T> loaded;
  try {
    loaded = load(path);
  } catch (const std::exception& e) {
    Log::Error("{}", e.what());
  }
  if (loaded) cache[key] = loaded;
  return loaded;
}

ClipRef AnimationLibrary::Clip(std::string_view path) { return Find(_clips, path, LoadClip); }
ControllerRef AnimationLibrary::Controller(std::string_view path) { return Find(_controllers, path, LoadController); }
TimelineRef AnimationLibrary::Timeline(std::string_view path) { return Find(_timelines, path, LoadTimeline); }

void AnimationLibrary::Clear() {
  _clips.clear();
  _controllers.clear();
  _timelines.clear();
}

}  // namespace ostov
