// Every YAML file under content/ loads: scenes and templates build with the game's own types,
// and each fault names its file and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/game.h"
#include "core/scenes/scene_helper.h"
#include "engine/content/check.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace talvorek {
namespace {

TEST(Content, EveryFileLoads) {
  RegisterGame(ostov::TypeRegistry::Shared());
  const auto root = ostov::Engine::ContentRoot();
  ASSERT_FALSE(root.empty()) << "no content folder";
  for (const std::string& fault : ostov::CheckContent(root)) ADD_FAILURE() << fault;
}

// The game's loading screen is alive while a scene loads: its runner travels the line.
TEST(Content, TheLoadingScreenRunsItsMotorWhileASceneLoads) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  engine.GetWorld().CreateScene("Main");
  ostov::Object& service = engine.GetContent().Instantiate("templates/Prefabs/SceneHelper");
  engine.Step(1.0F / 60);
  auto* helper = service.GetComponent<SceneHelper>();
  ASSERT_NE(helper, nullptr);
  ostov::Object* runner = service.Find("LoadingScreen/Emblem/Runner");
  ASSERT_NE(runner, nullptr);
  helper->SetdoneLoading(false);
  std::vector<float> seen;
  for (int i = 0; i < 60; ++i) {
    engine.Step(1.0F / 60);
    seen.push_back(runner->GetComponent<ostov::UiRect>()->Position.x);
  }
  EXPECT_TRUE(runner->ActiveInHierarchy());
  EXPECT_GT(*std::max_element(seen.begin(), seen.end()) - *std::min_element(seen.begin(), seen.end()), 100);
  helper->SetdoneLoading(true);
  EXPECT_FALSE(service.Find("LoadingScreen/Emblem")->ActiveSelf());
}

}  // namespace
}  // namespace talvorek
