#include "missions/level.h"

#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/points.h"

namespace talvorek {
namespace {

TEST(Level, ANewBudgetStartsTheMissionCountersAgain) {
  Level::ShotCount = 12;
  Level::ShotCountOnLevel = 12;
  Level::CurrentShotCount = 12;
  Level::SetCartridgeOnLevel(30);
  EXPECT_EQ(Level::CartridgeOnLevel(), 30);
  EXPECT_EQ(Level::ShotCountOnLevel, 0);
  EXPECT_EQ(Level::CurrentShotCount, 0);
  EXPECT_EQ(Level::ShotCount, 12);
}

TEST(Level, KillsAndSpeedsAreKeptByIdentity) {
  Level::SetDead(7, "Head", 412.5F, 10);
  Level::SetDead(9, "Body", std::nullopt, std::nullopt);
  Level::SetDead(7, "Neck", std::nullopt, std::nullopt);
  ASSERT_EQ(Level::TargetsInfo.size(), 2u);
  const auto& seven = Level::TargetsInfo.at(7);
  EXPECT_TRUE(seven->IsDead);
  EXPECT_EQ(seven->Name, "Neck");
  EXPECT_EQ(seven->Range, 412.5F);  // no camera this time: the range stays
  EXPECT_EQ(seven->Points, 10);
  EXPECT_EQ(Level::KilledSoldier.ID, 7);
  EXPECT_EQ(Level::KilledSoldier.TargetInfo, seven);
  EXPECT_TRUE(Level::IsOneSoldierIsDead);

  Level::SetSpeed(3, 12);
  Level::SetSpeed(3, 0);
  EXPECT_EQ(Level::TargetsOtherInfo.at(3).Speed, 0);

  Level::IsBigShot = true;
  Level::Clear();
  EXPECT_TRUE(Level::TargetsInfo.empty());
  EXPECT_TRUE(Level::TargetsOtherInfo.empty());
  EXPECT_FALSE(Level::IsBigShot);
  EXPECT_FALSE(Level::IsOneSoldierIsDead);
  EXPECT_EQ(Level::ShotCount, 0);
  EXPECT_EQ(Level::KilledSoldier.ID, 0);
}

TEST(Level, SceneKillsAreMeasuredFromTheMainCameraAndCarryTheirPoints) {
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Test");
  ostov::Object& camera = scene.CreateObject("Main Camera");
  camera.Tags.push_back("MainCamera");
  camera.AddComponent<ostov::Camera>();
  ostov::Object& soldier = scene.CreateObject("Soldier");
  soldier.SetPosition(ostov::Vec3(0, 0, 300));
  ostov::Object& chest = scene.CreateObject("Chest");
  chest.SetParent(&soldier);
  chest.AddComponent<Points>()._points = 25;

  Level::SetDead(soldier, "Chest");
  const auto& entry = Level::TargetsInfo.at(soldier.InstanceId());
  EXPECT_FLOAT_EQ(entry->Range, 300);
  EXPECT_EQ(entry->Points, 25);

  ostov::Object& spotter = scene.CreateObject("Spotter");
  spotter.SetPosition(ostov::Vec3(0, 0, 100));
  Level::SetDead(soldier, "Head", &spotter);
  EXPECT_FLOAT_EQ(entry->Range, 200);
  Level::SetSpeed(soldier, 14);
  EXPECT_EQ(Level::TargetsOtherInfo.at(soldier.InstanceId()).Speed, 14);
}

}  // namespace
}  // namespace talvorek
