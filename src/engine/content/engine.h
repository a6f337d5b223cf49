#pragma once
// A headless engine: a world, the process's resources rooted at the content folder, and the
// content that loads into the world. Tests and the playtest tool step it with a virtual clock;
// the game adds its window, renderer and sound through the world's hooks.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

namespace ostov {

class Engine {
 public:
  // Content from `contentRoot`, or from ContentRoot() when it is empty.
  explicit Engine(const std::filesystem::path& contentRoot = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  World& GetWorld() { return *_world; }
  Content& GetContent() { return *_content; }
  Resources& GetResources() { return Resources::Shared(); }

  void Step(float deltaTime) { _world->Step(deltaTime); }
  // Steps frames of `frameTime` seconds until `seconds` of unscaled time have passed.
  void Run(double seconds, float frameTime = 1.0F / 60.0F);
  // Steps frames until `done` holds or `maxSeconds` of unscaled time pass; false on time out.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, float frameTime = 1.0F / 60.0F);

  // The content folder: $TALVOREK_CONTENT, else ./content, else content beside the program's
  // folder or its parents; empty when none is found.
  static std::filesystem::path ContentRoot();
  // The first "content" folder in `from` or above it; empty when there is none.
  static std::filesystem::path FindContentAbove(std::filesystem::path from);

 private:
  std::unique_ptr<World> _world;
  std::unique_ptr<Content> _content;
};

}  // namespace ostov
