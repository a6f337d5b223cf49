#include <gtest/gtest.h>

#include "core/prefs/progress_records.h"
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

// A range with its mission driver and one zone holding the figures asked for, each a root with a
// body whose hit box carries the collision detector; nothing has started yet.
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
    for (size_t i = 0; i < kinds.size(); ++i) {
      ostov::Object& figure = scene->CreateObject("Figure" + std::to_string(i));
      ostov::Object& body = scene->CreateObject("Body", &figure);
      scene->CreateObject("Hitbox", &body)
          .AddComponent<CollisionDetectorScript>()
          .SetCollisionType(CollisionObjectType::WoodTarget);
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

TEST(RangeZones, AHitFigureReportsOnceAndRisesOnlyByItsOwnRule) {
  Range r({TM::GrowthFigure});
  r.Run(0.1);
  r.Begin(0);
  r.zone->Entered(*r.player);
  TargetManager& figure = *r.figures[0];
  ASSERT_TRUE(figure.IsUp());
  figure.Point = 5;
  figure.Hit("Hitbox");
  r.figures[0]->GetObject().Child(0).Child(0).GetComponent<CollisionDetectorScript>()->SetCollisionType(
      CollisionObjectType::Wood);
  EXPECT_EQ(r.range->TargetHit, 1);
  EXPECT_EQ(r.range->Points, 5);
  EXPECT_TRUE(figure.IsTargetHit());
  r.zone->Left(*r.player);
  r.zone->Entered(*r.player);
  EXPECT_FALSE(figure.IsUp());
  figure.IsAutoResaractionAfterHit = true;
  r.Run(25.5);
  EXPECT_TRUE(figure.IsUp());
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
