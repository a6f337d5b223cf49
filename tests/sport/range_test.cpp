#include <gtest/gtest.h>

#include "core/prefs/global_variables.h"
#include "core/prefs/progress_records.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/scene_logic.h"
#include "player/hits/collision_detector_script.h"
#include "sport/range_targets.h"
#include "sport/sport_shoting.h"

namespace talvorek {
namespace {

using TM = TargetManager;

// A board 3 cm thick, 0.5 m wide and 1.7 m tall, its foot at its origin and its face toward +x.
std::shared_ptr<const ostov::TriangleMesh> Board() {
  auto mesh = std::make_shared<ostov::TriangleMesh>();
  for (int i = 0; i < 8; ++i)
    mesh->Vertices.emplace_back(i & 1 ? 0.015 : -0.015, i & 2 ? 1.7 : 0.0, i & 4 ? 0.25 : -0.25);
  const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : faces) mesh->Indices.insert(mesh->Indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  return mesh;
}

// A range with its mission driver and one zone holding the figures asked for on flat ground, 3 m
// apart across the lane and facing +x, each a root with a body that is a board carrying the
// collision detector and its physics; nothing has started yet.
struct Range {
  ostov::World world;
  ostov::Scene* scene = nullptr;
  SportShoting* range = nullptr;
  TargetActivator* zone = nullptr;
  ostov::Object* player = nullptr;
  std::vector<TargetManager*> figures;

  explicit Range(std::vector<TM::TargetType> kinds = {TM::GrowthFigure, TM::GrowthFigure, TM::GrowthFigure}) {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    scene = &world.CreateScene("Range");
    ostov::World::Batch batch(world);
    ostov::Object& root = scene->CreateObject("Range");
    auto& logic = root.AddComponent<SceneLogic>();
    range = &root.AddComponent<SportShoting>();
    range->SceneLogic = &logic;
    range->LevelNameHystory = "PracticShoting1_History";
    player = &scene->CreateObject("Player");
    zone = &scene->CreateObject("Zone").AddComponent<TargetActivator>();
    zone->TriggeredObj.emplace_back(player);
    range->Target50 = zone;
    range->Target100 = zone;
    range->Target150 = zone;
    ostov::Object& ground = scene->CreateObject("Ground");
    ground.SetPosition({0, -0.5F, 0});
    ground.AddComponent<ostov::BoxCollider>().SetSize({100, 1, 100});
    for (size_t i = 0; i < kinds.size(); ++i) {
      ostov::Object& figure = scene->CreateObject("Figure" + std::to_string(i));
      figure.SetPosition({0, 0, 3.0F * static_cast<float>(i)});
      ostov::Object& body = scene->CreateObject("Body", &figure);
      body.Layer = 25;
      body.AddComponent<ostov::MeshCollider>().SetMesh(Board());
      auto& rigid = body.AddComponent<ostov::Rigidbody>();
      rigid.SetMass(8);
      rigid.SetIsKinematic(true);
      rigid.SetUseGravity(false);
      auto& push = body.AddComponent<ostov::ConstantForce>();
      push.RelativeForce = {-20, 0, 0};
      push.SetEnabled(false);
      body.AddComponent<CollisionDetectorScript>().SetCollisionType(CollisionObjectType::WoodTarget);
      auto& manager = figure.AddComponent<TargetManager>();
      manager.FigureTargetType = kinds[i];
      figures.push_back(&manager);
      zone->Targets.emplace_back(&manager);
    }
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) world.Step(0.02F);
  }
  // The exercise prepared and its briefing confirmed.
  void Begin(int exercise) {
    range->SceneNumber = exercise;
    range->PrepareTargets();
    Run(0.2);
    range->BeginExercise();
  }
  // A bullet along the lane at chest height toward the figure, as the flight would deliver it;
  // false when nothing is struck.
  bool Shoot(const TargetManager& figure) {
    const ostov::Vec3 from = figure.GetObject().Position() + ostov::Vec3(50, 1.2F, 0);
    const auto hit =
        ostov::PhysicsScene::Of(world).Raycast(from, {-1, 0, 0}, 60, CollisionDetectorScript::HitLayerMask);
    if (!hit || hit->Transform.Get() == nullptr) return false;
    auto* detector = hit->Transform->GetComponent<CollisionDetectorScript>();
    if (detector == nullptr) return false;
    HitInfo info;
    info.RaycastHit = *hit;
    info.Direction = {-1, 0, 0};
    info.Eneregy = 3000;
    detector->TargetDestroy(info);
    return true;
  }
  // Which way the figure's body points from its foot.
  static ostov::Vec3 Up(const TargetManager& figure) {
    return figure.GetObject().Child(0).Rotation() * ostov::Vec3(0, 1, 0);
  }
  void Shots(int n) {
    for (int i = 0; i < n; ++i) range->Shot({0, 0, 0}, {1, 0, 0});
  }
  static int Stored() {
    LevelsPrefs levels;
    levels.Load();
    return levels.Levels.at("PracticShoting1_History");
  }
};

TEST(PracticeRange, TheLastHitEndsTheExerciseAndStopsItsClock) {
  Range r;
  r.Run(0.1);
  r.Begin(0);
  EXPECT_EQ(r.range->TargetCount, 3);
  EXPECT_EQ(r.range->_maxShot, 20);
  r.Shots(6);
  r.range->Hit("a");
  r.range->Hit("b");
  r.Shots(1);
  r.range->Hit("c");
  EXPECT_TRUE(r.range->isShowFinal);
  EXPECT_EQ(Range::Stored(), 1);
  // Neither the clock nor more shots and hits give a second result.
  EXPECT_LT(r.range->_delayGameDuration, 0);
  r.Shots(13);
  r.range->Hit("d");
  r.Run(200);
  EXPECT_LT(r.range->_dalayVerify, 0);
  EXPECT_EQ(GlobalVariables::GetClobalExperience(), ExperienceRewards::ExercisePassed);
}

TEST(PracticeRange, PointsAreCountedWhenTheLastBulletHasLanded) {
  struct Case {
    std::vector<int> points;
    bool passed;
  };
  for (const Case& c : {Case{{10, 10}, true}, Case{{9, 8}, false}, Case{{6, 6, 6}, true}}) {
    Range r;
    r.Run(0.1);
    r.Begin(2);
    r.Shots(3);
    for (int p : c.points) {
      r.range->Hit("Ring");
      r.range->AddPoint(p);
    }
    EXPECT_FALSE(r.range->isShowFinal);
    r.Run(3.9);
    EXPECT_FALSE(r.range->isShowFinal);
    r.Run(0.3);
    EXPECT_TRUE(r.range->isShowFinal);
    EXPECT_EQ(Range::Stored(), c.passed ? 3 : 0) << c.points.size();
    EXPECT_EQ(GlobalVariables::GetClobalExperience(), c.passed ? ExperienceRewards::ExercisePassed : 0)
        << c.points.size();
  }
}

TEST(PracticeRange, ATimeOutFailsAndNothingLaterChangesIt) {
  Range r;
  r.Run(0.1);
  r.Begin(8);
  EXPECT_EQ(r.range->_maxShot, 3);
  r.Run(59);
  EXPECT_FALSE(r.range->isShowFinal);
  r.Run(1.2);
  EXPECT_TRUE(r.range->isShowFinal);
  r.range->Hit("a");
  r.range->Hit("b");
  r.range->Hit("c");
  r.Shots(3);
  r.Run(5);
  EXPECT_EQ(Range::Stored(), 0);
}

TEST(PracticeRange, AFigureRaisedTwiceMayMakeUpTheCount) {
  Range r;
  r.Run(0.1);
  r.Begin(0);
  r.Shots(20);
  r.range->TargetHit = 2;
  r.Run(4.2);
  EXPECT_EQ(Range::Stored(), 0);  // two of three: cartridges out

  Range more;
  more.Run(0.1);
  more.Begin(1);
  more.range->TargetCount = 2;
  more.range->TargetHit = 3;
  more.Shots(1);
  EXPECT_EQ(Range::Stored(), 2);
}

TEST(RangeZones, OnlyListedObjectsTakeTheZoneAndWhoeverStandsInItSeesTheFigures) {
  Range r({TM::GrowthFigure, TM::HideGrowthFigure});
  r.Run(0.1);
  r.zone->Enable = true;
  r.zone->AllowedTargets(5, r.range);
  EXPECT_FALSE(r.figures[1]->Enabled());
  ostov::Object& stray = r.scene->CreateObject("Stray");
  r.zone->Entered(stray);
  EXPECT_FALSE(r.figures[0]->IsUp());
  r.zone->Entered(*r.player);
  EXPECT_TRUE(r.figures[0]->IsUp());
  r.zone->Left(stray);

  // The player still stands in the zone when the next exercise lets the hiding figure take part.
  r.zone->AllowedTargets(72, r.range);
  EXPECT_TRUE(r.figures[1]->Enabled());
  EXPECT_FALSE(r.figures[0]->Enabled());
  EXPECT_FALSE(r.figures[1]->IsUp());
  r.Run(3.1);
  EXPECT_TRUE(r.figures[1]->IsUp());
  // It stays up for its time, then hides again.
  r.Run(10.1);
  EXPECT_FALSE(r.figures[1]->IsUp());
}

TEST(RangeZones, AStruckFigureFallsOverReportsOnceAndRisesOnlyByItsOwnRule) {
  Range r({TM::GrowthFigure, TM::GrowthFigure});
  r.Run(0.1);
  r.Begin(0);
  TargetManager& figure = *r.figures[0];
  // Lying on its back from the start, it takes no bullet over the lane.
  r.Run(1);
  EXPECT_LT(Range::Up(figure).y, 0.1F);
  EXPECT_FALSE(r.Shoot(figure));
  r.zone->Entered(*r.player);
  ASSERT_TRUE(figure.IsUp());
  r.Run(1.1);
  ASSERT_TRUE(figure.IsStanding());
  EXPECT_GT(Range::Up(figure).y, 0.999F);
  EXPECT_LT(glm::length(figure.GetObject().Child(0).Position() - figure.GetObject().Position()), 1e-4F);

  figure.Point = 5;
  ASSERT_TRUE(r.Shoot(figure));
  EXPECT_EQ(r.range->TargetHit, 1);
  EXPECT_EQ(r.range->Points, 5);
  EXPECT_TRUE(figure.IsTargetHit());
  // A second bullet before it has gone over strikes plain wood.
  ASSERT_TRUE(r.Shoot(figure));
  EXPECT_EQ(r.range->TargetHit, 1);
  EXPECT_EQ(r.range->Points, 5);
  // It goes over backwards under its own weight and lies by its foot; the other still stands.
  r.Run(3);
  EXPECT_LT(Range::Up(figure).x, -0.95F);
  EXPECT_LT(glm::distance(figure.GetObject().Child(0).Position(), figure.GetObject().Position()), 0.5F);
  EXPECT_FALSE(r.Shoot(figure));
  EXPECT_TRUE(r.figures[1]->IsStanding());
  ASSERT_TRUE(r.Shoot(*r.figures[1]));
  EXPECT_EQ(r.range->TargetHit, 2);

  // A new entry leaves it lying; with its own rule it stands up again 25 s after the hit.
  r.zone->Left(*r.player);
  r.zone->Entered(*r.player);
  EXPECT_FALSE(figure.IsUp());
  figure.IsAutoResaractionAfterHit = true;
  r.Run(25.1);
  EXPECT_TRUE(figure.IsUp());
  r.Run(1.1);
  EXPECT_GT(Range::Up(figure).y, 0.999F);
  EXPECT_LT(glm::length(figure.GetObject().Child(0).Position() - figure.GetObject().Position()), 1e-4F);
  // Standing still, not pushed over again, and a fresh target.
  r.Run(2);
  EXPECT_GT(Range::Up(figure).y, 0.999F);
  EXPECT_FALSE(figure.IsTargetHit());
  ASSERT_TRUE(r.Shoot(figure));
  EXPECT_EQ(r.range->TargetHit, 3);
}

TEST(RangeZones, ARunnerTurnsNearEitherEnd) {
  Range r({TM::RunFigure});
  TargetManager& runner = *r.figures[0];
  runner.BeginPosition = {0, 0, 0};
  runner.EndPosition = {0, 0, 10};
  r.Run(0.1);
  r.zone->Enable = true;
  r.zone->AllowedTargets(64, r.range);
  r.zone->Entered(*r.player);
  r.Run(1.0 + 2.0);  // the swing upright, then two seconds at 2.8 m/s
  EXPECT_NEAR(runner.GetObject().Position().z, 2.8 * 2, 0.2);
  r.Run(3);
  EXPECT_LT(runner.GetObject().Position().z, 8.1);
}

}  // namespace
}  // namespace talvorek
