// The points that the campaign's scripts send runners to are written in the scripts, not in the
// maps: each must lie on the ground or a floor of the map it belongs to, or its runner would stop
// short of it in the air or below the earth. A map that is reshaped has to keep them there.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "missions/levels/level12_manager.h"
#include "missions/levels/level2_manager.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {
namespace {

// The map `scene` with a script of type M beside it; each set-up is called on a bare soldier of its
// own, spawned for it, and tells where it sends him.
template <typename M>
std::vector<ostov::Vec3> RunPoints(const char* scene, const std::vector<std::function<void(M&, int)>>& setUps,
                                   ostov::Engine& engine) {
  engine.GetContent().LoadScene(scene);
  engine.Run(0.2);
  ostov::World& world = engine.GetWorld();
  ostov::Object& mission = world.CreateObject("Script");
  auto& logic = mission.AddComponent<SceneLogic>();
  auto& manager = mission.AddComponent<M>();
  manager.SceneLogic = &logic;
  std::vector<ostov::Vec3> points;
  for (size_t i = 0; i < setUps.size(); ++i) {
    ostov::Object& body = world.CreateObject("Runner");
    auto& soldier = body.AddComponent<Soldier2AnimationScript>();
    logic.Prefabs.emplace_back(&body);
    setUps[i](manager, static_cast<int>(i));
    points.push_back(soldier.RunPoints.empty() ? soldier.RunToVector : soldier.RunPoints.front());
  }
  return points;
}

// A point stands on something solid within half a metre above or below it.
void ExpectOnTheGround(ostov::Engine& engine, const std::vector<ostov::Vec3>& points, const char* scene) {
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(engine.GetWorld());
  for (const ostov::Vec3& p : points) {
    const auto hit =
        physics.Raycast(p + ostov::Vec3(0, 1.5F, 0), {0, -1, 0}, 3, ostov::kAllLayers, ostov::QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value()) << scene << ": nothing under (" << p.x << ", " << p.y << ", " << p.z << ")";
    EXPECT_NEAR(hit->Ray.Point.y, p.y, 0.5) << scene << ": the ground under (" << p.x << ", " << p.z << ")";
  }
}

TEST(CampaignPoints, TheVillageRunnersRunToPointsOnTheGround) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  using M = Level2Manager;
  const std::vector<ostov::Vec3> points =
      RunPoints<M>("Kelmor1",
                   {[](M& m, int i) { m.SetSettengSoldier1(i); }, [](M& m, int i) { m.SetSettengSoldier2(i); },
                    [](M& m, int i) { m.SetSettengSoldierReserv1(i); }},
                   engine);
  ExpectOnTheGround(engine, points, "Kelmor1");
}

TEST(CampaignPoints, TheSecondFactorysRunnersAndFriendsRunToPointsOnTheGround) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  using M = Level12Manager;
  const std::vector<ostov::Vec3> points = RunPoints<M>(
      "Kelmor3",
      {[](M& m, int i) { m.SetSettengSoldier1Level3(i); }, [](M& m, int i) { m.SetSettengSoldier2Level3(i); },
       [](M& m, int i) { m.SetSettengSoldier3Level3(i); }, [](M& m, int i) { m.SetSettengSoldier1Level4(i); },
       [](M& m, int i) { m.SetSettengSoldier2Level4(i); }, [](M& m, int i) { m.SetSettengSoldier3Level4(i); },
       [](M& m, int i) { m.SetSettengSoldier1Level5(i); }, [](M& m, int i) { m.SetSettengSoldier2Level5(i); },
       [](M& m, int i) { m.SetSettengSoldier1Level5_1(i); }, [](M& m, int i) { m.SetSettengSoldier1Level5_2(i); },
       [](M& m, int i) { m.SetSettengSoldier1Drug(i); }, [](M& m, int i) { m.SetSettengSoldier2Drug(i); }},
      engine);
  ExpectOnTheGround(engine, points, "Kelmor3");
}

}  // namespace
}  // namespace talvorek
