#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/levels/level1_manager.h"
#include "missions/levels/shot_triggers.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {
namespace {

// The driver, the oil works' script and three soldiers spawned as a timeline would, their
// template watchful; nothing has started.
struct Spawned {
  ostov::World world;
  SceneLogic* logic = nullptr;
  Level1Manager* manager = nullptr;
  std::vector<Soldier2AnimationScript*> soldiers;

  Spawned() {
    ostov::Scene& scene = world.CreateScene("Works");
    ostov::World::Batch batch(world);
    ostov::Object& mission = scene.CreateObject("Mission");
    logic = &mission.AddComponent<SceneLogic>();
    manager = &mission.AddComponent<Level1Manager>();
    manager->SceneLogic = logic;
    manager->VectorForSoldierWalker = {{1, 0, 2}, {3, 0, 4}};
    for (int i = 0; i < 3; ++i) {
      ostov::Object& body = scene.CreateObject("Soldier");
      auto& soldier = body.AddComponent<Soldier2AnimationScript>();
      soldier.IsPlayerDetected = true;
      soldier.MaxVisualDistanse = 321;
      soldiers.push_back(&soldier);
      logic->Prefabs.emplace_back(&body);
    }
  }
};

TEST(LevelManagers, ASetUpOutsideTheSpawnedListChangesNothing) {
  Spawned s;
  for (int index : {-1, 3}) {
    EXPECT_EQ(ConfigureSoldier(s.logic, index, SoldierSetup{.Label = "X", .Sight = 5}), nullptr);
    s.manager->SetSettengSoldierGuard(index);
  }
  for (auto* soldier : s.soldiers) {
    EXPECT_EQ(soldier->GetObject().Name, "Soldier");
    EXPECT_EQ(soldier->MaxVisualDistanse, 321);
  }
}

TEST(LevelManagers, SetUpsWriteTheirRowAndLeaveTheTemplateTheRest) {
  Spawned s;
  s.manager->SetSettengSoldierWalker(0);
  const Soldier2AnimationScript& walker = *s.soldiers[0];
  EXPECT_EQ(walker.WalkDetectFire, 15);
  EXPECT_EQ(walker.CroachDetectFire, 8);
  EXPECT_EQ(walker.MaxVisualDistanse, 60);
  EXPECT_EQ(walker.DecreaseDetectedRangeWithShot, 5);
  EXPECT_TRUE(walker.IsPlayerDetected) << "the row does not say: the template's watchfulness stays";
  EXPECT_EQ(walker.RunPoints, s.manager->VectorForSoldierWalker);
  EXPECT_TRUE(walker.IsMove() && walker.IsAware && walker.IsGoToTargetAfterShot && walker.IsAutoDestroyAfterKill);
  ASSERT_EQ(walker.StopAmimatorSusb.size(), 1U);
  EXPECT_EQ(walker.StopAmimatorSusb[0].Get(), static_cast<IEnemyDead*>(s.logic));

  s.manager->SetSettengSoldier0(1);
  EXPECT_TRUE(s.soldiers[1]->StopAmimatorSusb.empty()) << "his death does not reach the driver";
  EXPECT_EQ(s.soldiers[1]->GetObject().Name, "Soldier") << "nor is he named";

  s.manager->SetSettengSoldierGuard(2);
  const Soldier2AnimationScript& guard = *s.soldiers[2];
  EXPECT_EQ(guard.RunMode, Soldier2AnimationScript::RunType::HereAndThere);
  EXPECT_EQ(guard.MinCountShot, 6);
  EXPECT_EQ(guard.MaxCountShot, 9);
  EXPECT_EQ(guard.SoldierDifficult, 0);
  EXPECT_TRUE(guard.IsAnimatorDisabledWhenShot);
  EXPECT_FALSE(guard.IsAware);
  EXPECT_FALSE(guard.IsMove());
}

TEST(LevelManagers, AManagerThatHearsOfKillsHearsAfterTheDriver) {
  Spawned s;
  SoldierSetup row{.Label = "Both", .Listen = SoldierSetup::Listeners::DriverAndManager};
  ConfigureSoldier(s.logic, 0, row, s.logic);
  ASSERT_EQ(s.soldiers[0]->StopAmimatorSusb.size(), 2U);
  ConfigureSoldier(s.logic, 0, row, nullptr);
  EXPECT_EQ(s.soldiers[0]->StopAmimatorSusb.size(), 1U) << "a new list replaces the old one";
}

TEST(ShotTriggers, TheThresholdMustBeSeenAtTwoChecksWhileKillsAreAwaited) {
  ostov::World world;
  world.CreateScene("Works");
  auto& logic = world.CreateObject("Mission").AddComponent<SceneLogic>();
  logic.WaitEnemyDead(1);
  using O = ShotCheck::Outcome;
  auto run = [&](ShotCheck& check, float seconds) {
    O last = O::Waiting;
    for (float t = 0; t < seconds && last == O::Waiting; t += 0.02F) last = check.Step(0.02F, 3, &logic);
    return last;
  };
  ShotCheck check;
  Level::CurrentShotCount = 3;
  EXPECT_EQ(run(check, 2.5F), O::Waiting) << "the first sighting only confirms";
  EXPECT_EQ(run(check, 2.5F), O::Act);
  EXPECT_EQ(check.Step(0.02F, 3, &logic), O::Idle) << "it acts once";

  ShotCheck remembered;
  EXPECT_EQ(run(remembered, 2.5F), O::Waiting);
  Level::CurrentShotCount = 0;  // a new start position
  EXPECT_EQ(run(remembered, 2.5F), O::Waiting);
  Level::CurrentShotCount = 3;
  EXPECT_EQ(run(remembered, 2.5F), O::Act) << "the sighting is kept";

  ShotCheck late;
  logic.EnemyDead();
  EXPECT_EQ(run(late, 2.5F), O::Finished) << "every awaited kill came first";
  Level::CurrentShotCount = 0;
}

}  // namespace
}  // namespace talvorek
