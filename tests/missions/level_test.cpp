/*
 * Checks the mission-wide record held in static members: shots fired, the cartridge budget, who
 * was killed and from how far, and how fast targets moved. It also covers the call that switches
 * the player off and lets his body fall. The record outlives each test, so a test that counts
 * entries relies on none being left by an earlier one. Kills can be reported by number with the
 * range given, or by scene object, in which case the range and points are worked out from the
 * scene.
 */
#include "missions/level.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/points.h"
#include "player/hits/hit_stage.h"

namespace talvorek {
namespace {

TEST(Level, ANewBudgetStartsTheMissionCountersAgain) {
  Level::ShotCount = 12;
  Level::ShotCountOnLevel = 12;
  Level::CurrentShotCount = 12;
  // A new budget zeroes the two mission counters and leaves the total, ShotCount, at 12; Clear()
  // is what zeroes that one, as the next test shows.
  Level::SetCartridgeOnLevel(30);
  EXPECT_EQ(Level::CartridgeOnLevel(), 30);
  EXPECT_EQ(Level::ShotCountOnLevel, 0);
  EXPECT_EQ(Level::CurrentShotCount, 0);
  EXPECT_EQ(Level::ShotCount, 12);
}

TEST(Level, KillsAndSpeedsAreKeptByIdentity) {
  Level::SetDead(7, "Head", 412.5F, 10);
  Level::SetDead(9, "Body", std::nullopt, std::nullopt);
  // A second report for 7 updates its entry in place, so the map keeps two entries. The name is
  // replaced, while an absent range or absent points leave the old values.
  Level::SetDead(7, "Neck", std::nullopt, std::nullopt);
  ASSERT_EQ(Level::TargetsInfo.size(), 2u);
  // This refers into the map, so it must not be used once Clear() has emptied it.
  const auto& seven = Level::TargetsInfo.at(7);
  EXPECT_TRUE(seven->IsDead);
  EXPECT_EQ(seven->Name, "Neck");
  EXPECT_EQ(seven->Range, 412.5F);  // no camera this time: the range stays
  EXPECT_EQ(seven->Points, 10);
  EXPECT_EQ(Level::KilledSoldier.ID, 7);
  EXPECT_EQ(Level::KilledSoldier.TargetInfo, seven);
  EXPECT_TRUE(Level::IsOneSoldierIsDead);

  Level::SetSpeed(3, 12);
  // Zero is stored like any other speed and replaces the 12; it does not mean that no speed was
  // given.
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
  // The points sit on the child that was hit, not on the soldier. SetDead gets the soldier and the
  // part's name, and reaches the 25 through that name.
  chest.AddComponent<Points>()._points = 25;

  Level::SetDead(soldier, "Chest");
  const auto& entry = Level::TargetsInfo.at(soldier.InstanceId());
  EXPECT_FLOAT_EQ(entry->Range, 300);
  EXPECT_EQ(entry->Points, 25);

  ostov::Object& spotter = scene.CreateObject("Spotter");
  spotter.SetPosition(ostov::Vec3(0, 0, 100));
  // With an observer given, the range is measured from him and not from the camera: 300 - 100 =
  // 200. The reference taken above shows it because the entry is updated in place.
  Level::SetDead(soldier, "Head", &spotter);
  EXPECT_FLOAT_EQ(entry->Range, 200);
  Level::SetSpeed(soldier, 14);
  EXPECT_EQ(Level::TargetsOtherInfo.at(soldier.InstanceId()).Speed, 14);
}

TEST(Level, StoppingASniperSwitchesThePlayerOffAndAKilledOneFallsOver) {
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Test");
  ostov::Object& player = scene.CreateObject("Player");
  player.Tags.push_back("Player");
  player.SetPosition(ostov::Vec3(0, 5, 0));
  scene.CreateObject("Arms").SetParent(&player);
  ostov::Object& common = scene.CreateObject("FPSCommonComponents");
  common.SetParent(&player);
  ostov::Object& eye = scene.CreateObject("Main Camera");
  eye.SetParent(&common);
  eye.Tags.push_back("MainCamera");
  ostov::Object& hud = scene.CreateObject("Hud");
  hud.SetParent(&common);
  ostov::Object& scope = scene.CreateObject("Scope");
  scope.SetParent(&eye);
  ostov::Object& marker = scene.CreateObject("Marker");
  marker.Tags.push_back("SniperComponent");

  // Under the player everything goes off except the branch from him through FPSCommonComponents to
  // the camera, so a view remains. The marker lies outside that tree and is switched off as well.
  Level::StopSniper(world, true);
  EXPECT_FALSE(player.Child(0).ActiveSelf());
  EXPECT_TRUE(common.ActiveSelf());
  EXPECT_TRUE(eye.ActiveSelf());
  EXPECT_FALSE(hud.ActiveSelf());
  EXPECT_FALSE(scope.ActiveSelf());
  EXPECT_FALSE(marker.ActiveSelf());
  EXPECT_EQ(eye.LocalPosition, ostov::Vec3(0, 0, -1));
  // The player had no body before the call, which adds one so that he can fall.
  const auto* body = player.GetComponent<ostov::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Mass(), 60);
  EXPECT_TRUE(body->Continuous);
}

TEST(Level, AStoppedSnipersBodyLiesOnTheGroundHoweverItFalls) {
  testing::HitStage stage;
  stage.Ground();
  for (const float heading : {0.0F, 100.0F, 200.0F, 300.0F}) {
    ostov::Object& player = stage.World().CreateObject("Player");
    player.Tags.push_back("Player");
    player.SetPosition({0, 0.92F, 0});
    // The 15 degree tilt starts him off balance, and the heading turns the direction in which he
    // falls.
    player.SetRotation(ostov::QuatFromEuler({15, heading, 0}));
    Level::StopSniper(stage.World(), true);
    stage.Step(180);
    // A point 0.5 up the body's own axis. At the start it is at about 0.92 + 0.5 * cos 15 = 1.40,
    // so a height below 0.5 means that he no longer stands.
    const ostov::Vec3 middle = player.Position() + player.Rotation() * ostov::Vec3(0, 0.5F, 0);
    EXPECT_GT(middle.y, -0.01F) << "heading " << heading << ": under the ground";
    EXPECT_LT(middle.y, 0.5F) << "heading " << heading << ": it fell over";
    // StopSniper is given just the world and finds the player itself, so one left over from this
    // heading could be taken in the next pass.
    stage.World().DestroyNow(player);
  }
}

}  // namespace
}  // namespace talvorek
