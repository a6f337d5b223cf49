// Every YAML file under content/ loads: scenes and templates build with the game's own types,
// and each fault names its file and line.

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/content/check.h"
#include "engine/content/engine.h"
#include "engine/scene/registry.h"

namespace talvorek {
namespace {

TEST(Content, EveryFileLoads) {
  RegisterGame(ostov::TypeRegistry::Shared());
  const auto root = ostov::Engine::ContentRoot();
  ASSERT_FALSE(root.empty()) << "no content folder";
  for (const std::string& fault : ostov::CheckContent(root)) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace talvorek
