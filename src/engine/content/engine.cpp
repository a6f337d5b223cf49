#include "engine/content/engine.h"

#include <cstdlib>

namespace ostov {

Engine::Engine(const std::filesystem::path& contentRoot) : world_(std::make_unique<World>()) {
  Resources::Shared().SetRoot(contentRoot.empty() ? ContentRoot() : contentRoot);
  content_ = std::make_unique<Content>(*world_, Resources::Shared());
}

Engine::~Engine() {
  content_.reset();
  world_.reset();
}

void Engine::Run(double seconds, float frameTime) {
  const double end = world_->Clock().UnscaledTime + seconds - frameTime * 0.5;
  while (world_->Clock().UnscaledTime < end) world_->Step(frameTime);
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds, float frameTime) {
  const double end = world_->Clock().UnscaledTime + maxSeconds;
  while (!done()) {
    if (world_->Clock().UnscaledTime >= end) return false;
    world_->Step(frameTime);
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
