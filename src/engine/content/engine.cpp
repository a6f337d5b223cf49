/*
 * Ties one world to the process-wide resources and steps it by hand. The constructor roots the
 * resources before the content is made; since SetRoot drops the index and cache, a second engine
 * re-roots them for everyone. Run and RunUntil both measure by the world's unscaled clock.
 */
#include "engine/content/engine.h"

#include <cstdlib>

namespace ostov {

Engine::Engine(const std::filesystem::path& contentRoot) : _world(std::make_unique<World>()) {
  Resources::Shared().SetRoot(contentRoot.empty() ? ContentRoot() : contentRoot);
  _content = std::make_unique<Content>(*_world, Resources::Shared());
}

Engine::~Engine() {
  // Content holds a plain pointer to the world, so it has to go first.
  _content.reset();
  _world.reset();
}

void Engine::Run(double seconds, float frameTime) {
  // Half a frame is taken off so that rounding in the summed clock can't add a frame: 1 second at
  // 0.25 stops past 0.875, after four steps.
  const double end = _world->Clock().UnscaledTime + seconds - frameTime * 0.5;
  while (_world->Clock().UnscaledTime < end) _world->Step(frameTime);
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds, float frameTime) {
  const double end = _world->Clock().UnscaledTime + maxSeconds;
  // The condition is tested before the clock, so one met by the last frame still counts.
  while (!done()) {
    if (_world->Clock().UnscaledTime >= end) return false;
    _world->Step(frameTime);
  }
  return true;
}

std::filesystem::path Engine::ContentRoot() {
  if (const char* env = std::getenv("TALVOREK_CONTENT"); env != nullptr && *env != '\0') return env;
  std::error_code error;
  if (std::filesystem::is_directory("content", error)) return std::filesystem::absolute("content");
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return FindContentAbove(exe.parent_path());
}

std::filesystem::path Engine::FindContentAbove(std::filesystem::path from) {
  // A folder without "content" is no failure of the search: it goes on up to the root.
  for (; !from.empty(); from = from.parent_path()) {
    std::error_code missing;
    if (std::filesystem::is_directory(from / "content", missing)) return from / "content";
    // The root is its own parent, so without this the loop would not end.
    if (from == from.root_path()) break;
  }
  return {};
}

}  // namespace ostov
