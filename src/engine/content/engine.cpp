#include "engine/content/engine.h"

#include <cstdlib>

namespace ostov {

Engine::Engine(const std::filesystem::path& contentRoot) : _world(std::make_unique<World>()) {
  Resources::Shared().SetRoot(contentRoot.empty() ? ContentRoot() : contentRoot);
  _content = std::make_unique<Content>(*_world, Resources::Shared());
}

Engine::~Engine() {
  _content.reset();
  _world.reset();
}

void Engine::Run(double seconds, float frameTime) {
  const double end = _world->Clock().UnscaledTime + seconds - frameTime * 0.5;
  while (_world->Clock().UnscaledTime < end) _world->Step(frameTime);
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds, float frameTime) {
  const double end = _world->Clock().UnscaledTime + maxSeconds;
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
  auto at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (; !error && !at.empty() && at != at.root_path(); at = at.parent_path())
    if (std::filesystem::is_directory(at / "content", error)) return at / "content";
  return {};
}

}  // namespace ostov
