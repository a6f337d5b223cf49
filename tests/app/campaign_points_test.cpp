// The points that the campaign's scripts send runners to are written in the scripts, not in the
// maps: each must lie on the ground or a floor of the map it belongs to, or its runner would stop
// short of it in the air or below the earth. A map that is reshaped has to keep them there. So
// must the points each stage turns the lying marksman to at its start: the scope raised there
// has to look at a man, not into the ground before him; and where a runner ends his run, a man
// who lies there has to show himself to the post of his stage.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/director.h"
#include "engine/animation/library.h"
#include "engine/animation/timeline.h"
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

// The height of the ground or floor under a point, within a few metres of it.
float GroundAt(const ostov::PhysicsScene& physics, const ostov::Vec3& p) {
  const auto hit =
      physics.Raycast(p + ostov::Vec3(0, 3, 0), {0, -1, 0}, 10, ostov::kAllLayers, ostov::QueryTriggers::Ignore);
  return hit ? float(hit->Ray.Point.y) : -1e9F;
}

constexpr float kLyingEye = 0.4F;  // m over the ground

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

using Works = Level12Manager;
using WorksSetUp = std::function<void(Works&, int)>;

// The machine works' runners, each with the start of the stage that sends him, from which the
// player shoots: three from the slag heap, three from the coal heap, four from the coal store.
struct WorksRunner {
  WorksSetUp SetUp;
  int Post;  // of the mission's starts
};
const std::vector<WorksRunner>& WorksRunners() {
  static const std::vector<WorksRunner> runners = {
      {[](Works& m, int i) { m.SetSettengSoldier1Level3(i); }, 1},
      {[](Works& m, int i) { m.SetSettengSoldier2Level3(i); }, 1},
      {[](Works& m, int i) { m.SetSettengSoldier3Level3(i); }, 1},
      {[](Works& m, int i) { m.SetSettengSoldier1Level4(i); }, 2},
      {[](Works& m, int i) { m.SetSettengSoldier2Level4(i); }, 2},
      {[](Works& m, int i) { m.SetSettengSoldier3Level4(i); }, 2},
      {[](Works& m, int i) { m.SetSettengSoldier1Level5(i); }, 3},
      {[](Works& m, int i) { m.SetSettengSoldier2Level5(i); }, 3},
      {[](Works& m, int i) { m.SetSettengSoldier1Level5_1(i); }, 3},
      {[](Works& m, int i) { m.SetSettengSoldier1Level5_2(i); }, 3},
  };
  return runners;
}

TEST(CampaignPoints, TheSecondFactorysRunnersAndFriendsRunToPointsOnTheGround) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  std::vector<WorksSetUp> setUps;
  for (const WorksRunner& runner : WorksRunners()) setUps.push_back(runner.SetUp);
  setUps.push_back([](Works& m, int i) { m.SetSettengSoldier1Drug(i); });
  setUps.push_back([](Works& m, int i) { m.SetSettengSoldier2Drug(i); });
  ExpectOnTheGround(engine, RunPoints<Works>("Kelmor3", setUps, engine), "Kelmor3");
}

// A runner who was missed on his way, or not seen in time, is shot where he stops, lying or
// kneeling behind what cover he took there: from the lying player's eye over his stage's start,
// a man who lies at his stop shows at least the top of his head, whose middle is about 0.4 m up.
TEST(CampaignPoints, TheMachineWorksRunnersStopInSightOfTheirStagesStart) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  std::vector<WorksSetUp> setUps;
  for (const WorksRunner& runner : WorksRunners()) setUps.push_back(runner.SetUp);
  const std::vector<ostov::Vec3> stops = RunPoints<Works>("Kelmor3", setUps, engine);
  const auto* logic = engine.GetContent().Instantiate("Prefabs/Scenarios/Kelmor3Scene1").GetComponent<SceneLogic>();
  ASSERT_NE(logic, nullptr);
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(engine.GetWorld());
  constexpr float kLyingHeadShows = 0.35F;  // m over the ground
  for (size_t i = 0; i < stops.size(); ++i) {
    const size_t post = size_t(WorksRunners()[i].Post);
    ASSERT_LT(post, logic->InitPositionDic.size());
    ostov::Vec3 eye = logic->InitPositionDic[post];
    eye.y = GroundAt(physics, eye) + kLyingEye;
    ostov::Vec3 stop = stops[i];
    stop.y = GroundAt(physics, stop);
    // The lowest point over the stop that the eye sees, to a centimetre.
    float lowest = 0;
    for (; lowest < 2; lowest += 0.01F) {
      const ostov::Vec3 line = stop + ostov::Vec3(0, lowest, 0) - eye;
      if (!physics.Raycast(eye, glm::normalize(line), glm::length(line), ostov::kAllLayers,
                           ostov::QueryTriggers::Ignore))
        break;
    }
    EXPECT_LT(lowest, kLyingHeadShows) << "the runner to (" << stop.x << ", " << stop.z << ") lies hidden from ("
                                       << eye.x << ", " << eye.z << ") up to " << lowest << " m";
  }
}

// What a stage's timeline sets up at its start: the player's start and facing (the last it calls
// for) and where the men it brings in at once stand.
struct Opening {
  int Start = -1;
  int Facing = -1;
  std::vector<int> Men;  // spawn positions, by index
};

Opening OpeningOf(const ostov::Director& stage) {
  Opening opening;
  const ostov::TimelineRef timeline = ostov::AnimationLibrary::Shared().Timeline(stage.Timeline);
  if (timeline == nullptr) return opening;
  for (const ostov::TimelineTrack& track : timeline->Tracks)
    for (const ostov::TimelineSignal& s : track.Signals) {
      if (s.Arguments.empty() || !s.Arguments[0].Is<int64_t>()) continue;
      const int index = int(s.Arguments[0].As<int64_t>());
      if (s.Method.starts_with("InitPositionAndRotate")) opening.Start = opening.Facing = index;
      if (s.Method.starts_with("RotatePosition")) opening.Facing = index;
      if (s.Method == "SetPositionForPrefab" && s.Time == 0) opening.Men.push_back(index);
    }
  return opening;
}

// From a lying marksman's eye over each stage's start, the line to the point he faces meets no
// ground or wall short of it, and the point stands where a man lying or standing there is hit:
// off the ground by no more than a man's height. A man the stage brings in starts there, in plain
// sight, so the scope raised at once finds him rather than the place men will come to.
void ExpectOpeningsInSight(ostov::Engine& engine, const char* scene) {
  constexpr float kChest = 0.95F;  // m over the ground, a standing man's
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(engine.GetWorld());
  int openings = 0;
  for (const SceneLogic* logic : engine.GetWorld().FindAll<SceneLogic>()) {
    for (const auto& key : logic->Keys) {
      const ostov::Director* stage = key.Get();
      ASSERT_NE(stage, nullptr) << scene;
      const Opening opening = OpeningOf(*stage);
      const int start = opening.Start, facing = opening.Facing;
      if (start < 0) continue;
      const std::string name = std::string(scene) + ", " + stage->GetObject().Name;
      ASSERT_LT(size_t(start), logic->InitPositionDic.size()) << name;
      ASSERT_LT(size_t(facing), logic->RotatePositionDic.size()) << name;
      ostov::Vec3 eye = logic->InitPositionDic[size_t(start)];
      eye.y = GroundAt(physics, eye) + kLyingEye;
      const ostov::Vec3 point = logic->RotatePositionDic[size_t(facing)];
      const float over = point.y - GroundAt(physics, point);
      EXPECT_GT(over, 0.2F) << name << ": the point faced is in the ground";
      EXPECT_LT(over, 2.0F) << name << ": the point faced is in the air";
      const ostov::Vec3 line = point - eye;
      const auto hit = physics.Raycast(eye, glm::normalize(line), glm::length(line), ostov::kAllLayers,
                                       ostov::QueryTriggers::Ignore);
      EXPECT_FALSE(hit.has_value()) << name << ": the view meets " << hit->Transform->Name << " "
                                    << glm::length(line) - hit->Ray.Distance << " m short of the point faced";
      // Men who run have left their start by the time the scope is up: a point a few strides
      // along the way of one of them is as good as his start.
      constexpr float kStrides = 25;  // m
      bool manInSight = false;
      for (const int m : opening.Men) {
        ASSERT_LT(size_t(m), logic->PrefabPositions.size()) << name;
        ostov::Vec3 chest = logic->PrefabPositions[size_t(m)];
        chest.y = GroundAt(physics, chest) + kChest;
        if (glm::length(chest - point) > kStrides) continue;
        const ostov::Vec3 toMan = chest - eye;
        manInSight |= !physics.Raycast(eye, glm::normalize(toMan), glm::length(toMan), ostov::kAllLayers,
                                       ostov::QueryTriggers::Ignore);
      }
      EXPECT_TRUE(manInSight) << name << ": no man the stage brings in stands in sight near the point faced";
      ++openings;
    }
  }
  EXPECT_GT(openings, 0) << scene;
}

TEST(CampaignPoints, TheMachineWorksStagesOpenWithAClearViewOfAMan) {
  RegisterGame(ostov::TypeRegistry::Shared());
  for (const char* scenario : {"Prefabs/Scenarios/Kelmor3Scene1", "Prefabs/Scenarios/Kelmor3Scene2"}) {
    ostov::Engine engine;
    engine.GetContent().LoadScene("Kelmor3");
    engine.Run(0.2);
    // Brought in after the ground has its collider, and never stepped: no stage has begun.
    engine.GetContent().Instantiate(scenario);
    ExpectOpeningsInSight(engine, scenario);
  }
}

}  // namespace
}  // namespace talvorek
