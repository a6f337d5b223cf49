// A man walked by navigation stands on the ground he walks over, the terrain or a floor: the
// walkable mesh is built in coarse height steps and floats a hand's breadth above the ground,
// which a scope at full power shows plainly. On each campaign map a worker walks routes the
// map's missions send their men along.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "missions/soldiers/civilian_worker.h"

namespace talvorek {
namespace {

struct Walk {
  const char* Map;
  std::vector<ostov::Vec3> Route;  // the first point is where he starts
};

struct Gait {
  float Gap = 0;          // m, the largest height of his feet over the ground, or under it
  float Walked = 0;       // m along the ground
  float WalkingTime = 0;  // s
};

Gait WalkRoute(const Walk& walk) {
  ostov::Engine engine;
  engine.GetContent().LoadScene(walk.Map);
  engine.Run(0.2);
  ostov::World& world = engine.GetWorld();
  const ostov::NavMeshBake* bake = world.FindFirst<ostov::NavMeshBake>();
  EXPECT_TRUE(bake != nullptr && bake->Baked()) << walk.Map;
  if (bake == nullptr) return {};
  ostov::Object& man = engine.GetContent().Instantiate("Prefabs/Soldiers/Worker");
  man.SetPosition(walk.Route.front());
  auto* worker = man.GetComponent<GolodranecScript>();
  worker->RunPoints = walk.Route;
  engine.Run(0.1);
  worker->Move();
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(world);
  const auto* agent = man.GetComponent<ostov::NavMeshAgent>();
  Gait gait;
  constexpr float kFrame = 1.0F / 60;
  ostov::Vec3 last = man.Position();
  for (int frame = 0; frame < 60 * 30; ++frame) {
    engine.Run(kFrame, kFrame);
    worker->Move();  // on to the next point once he is at one
    const ostov::Vec3 at = man.Position();
    const float step = glm::length(ostov::Vec2(at.x - last.x, at.z - last.z));
    last = at;
    if (glm::length(agent->Velocity()) < 0.5F) continue;
    gait.Walked += step;
    gait.WalkingTime += kFrame;
    const auto ground =
        physics.Raycast(at + ostov::Vec3(0, 1, 0), {0, -1, 0}, 3, bake->Layers, ostov::QueryTriggers::Ignore);
    EXPECT_TRUE(ground.has_value()) << walk.Map << ": nothing under (" << at.x << ", " << at.z << ")";
    if (ground) gait.Gap = std::max(gait.Gap, std::abs(at.y - float(ground->Ray.Point.y)));
  }
  return gait;
}

TEST(WalkersOnTheGround, AWalkersFeetMeetTheTerrainAndTheFloorsHeWalks) {
  RegisterGame(ostov::TypeRegistry::Shared());
  const Walk walks[] = {
      // The oil works' walker between the columns, and the fitter's mate on his round.
      {"Kelmor0", {{-20, 0, 40}, {0, 0, 96}, {30, 0, 130}, {-24, 0, 110}}},
      {"Kelmor0", {{-123, 0, -118}, {-99, 0, -121}, {-90, 0, -75}}},
      // Berkino's village street on the hillside.
      {"Kelmor1", {{-420, 16, 215.6}, {-380, 16, 210.9}, {-340, 16, 206.2}, {-300, 16, 206}}},
      // The machine works' yards.
      {"Kelmor3", {{50, 1.86F, -40}, {86, 1.86F, -42}, {70, 1.86F, -30}}},
      {"Kelmor3", {{-5, 1.86F, 156}, {36, 1.86F, 156}, {20, 1.86F, 148}}},
  };
  for (const Walk& walk : walks) {
    const Gait gait = WalkRoute(walk);
    const ostov::Vec3 from = walk.Route.front();
    EXPECT_LT(gait.Gap, 0.01F) << walk.Map << ", the route from (" << from.x << ", " << from.z << ")";
    // He still walks his route at his pace.
    EXPECT_GT(gait.Walked, 20.0F) << walk.Map << ", the route from (" << from.x << ", " << from.z << ")";
    EXPECT_GT(gait.Walked, 1.2F * gait.WalkingTime) << walk.Map;
  }
}

}  // namespace
}  // namespace talvorek
