/*
 * Checks the arrows that MiniMap keeps for enemies outside the view, in a small scene built by
 * hand. The fixture places a main camera, a hidden arrow image and three soldiers, then steps the
 * world once so that the map has its arrows before a test begins. Tests move time on with Run and
 * look up a soldier's arrow through ArrowOf. TargetsInfo and the aiming flag are static and
 * outlive a test, so SetUp resets both.
 */
#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include <memory>

#include "core/weapon_state.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "missions/level.h"
#include "player/body/mini_map.h"

namespace talvorek {
namespace {

class ArrowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    Level::TargetsInfo.clear();
    WeaponState::SetIsAiming(false);
    _world.CreateScene("Arrows");
    ostov::Object& eye = _world.CreateObject("Camera");
    eye.Tags.push_back("MainCamera");
    eye.AddComponent<ostov::Camera>();
    ostov::Object& hud = _world.CreateObject("TargetDirection");
    hud.AddComponent<ostov::UiRect>();
    ostov::Object& sprite = _world.CreateObject("Arrow", &hud);
    sprite.AddComponent<ostov::UiRect>();
    auto& image = sprite.AddComponent<ostov::UiImage>();
    sprite.SetActive(false);
    ahead = &Enemy({0, 0, 100});
    right = &Enemy({100, 0, 1});
    behind = &Enemy({-30, 0, -100});
    // Added last, once the camera, the sprite and the soldiers exist, and given its sprite before
    // the first step.
    map = &hud.AddComponent<MiniMap>();
    map->OffScreenSprite = &image;
    Run(0.02F);
  }
  void TearDown() override { Level::TargetsInfo.clear(); }
  ostov::Object& Enemy(const ostov::Vec3& at) {
    ostov::Object& enemy = _world.CreateObject("Soldier");
    enemy.Tags.push_back("EnemySoldier");
    enemy.LocalPosition = at;
    return enemy;
  }
  void Run(float seconds) {
    // The margin absorbs rounding in the summed time: Run(0.02F) takes one step and Run(0.06F)
    // three.
    for (float t = 0; t < seconds - 1e-4F; t += 0.02F) _world.Step(0.02F);
  }
  // Null when the enemy has no arrow. Shown and Turn need an enemy that has one.
  const MiniMap::ArrowInfo* ArrowOf(const ostov::Object* enemy) const {
    for (const auto& a : map->Arrows())
      if (a.Object.Get() == enemy) return &a;
    return nullptr;
  }
  bool Shown(const ostov::Object* enemy) const { return ArrowOf(enemy)->Image.Get()->Enabled(); }
  // The arrow's turn on the screen, degrees counter-clockwise.
  float Turn(const ostov::Object* enemy) const {
    float z = ArrowOf(enemy)->Image.Get()->GetObject().LocalEulerAngles().z;
    // Angles above 180 become negative, so a quarter turn clockwise, 270, reads as -90.
    return z > 180 ? z - 360 : z;
  }

  ostov::World _world;
  MiniMap* map = nullptr;
  ostov::Object* ahead = nullptr;
  ostov::Object* right = nullptr;
  ostov::Object* behind = nullptr;
};

TEST_F(ArrowsTest, FirstPlacingComesHalfASecondAfterStart) {
  ASSERT_EQ(map->Arrows().size(), 3U);
  // With the step in SetUp this makes 0.42 s, short of the half second; the next 0.2 s passes it.
  Run(0.4F);
  EXPECT_FALSE(Shown(right)) << "hidden until placed";
  Run(0.2F);
  EXPECT_TRUE(Shown(right));
}

TEST_F(ArrowsTest, ArrowsPointAtSoldiersOutOfThePicture) {
  Run(0.6F);
  EXPECT_FALSE(Shown(ahead));
  EXPECT_TRUE(Shown(right));
  EXPECT_NEAR(Turn(right), -90, 1) << "to the right: turned a quarter clockwise";
  EXPECT_TRUE(Shown(behind));
  EXPECT_GT(Turn(behind), 0) << "behind and to the left: mirrored to point left";
}

TEST_F(ArrowsTest, DeadSoldierLosesHisArrowAndTheOthersKeepTheirs) {
  Run(0.6F);
  const ostov::UiImage* kept = ArrowOf(right)->Image.Get();
  // The soldier's object stays in the world; only this entry, keyed by its instance id, says he is
  // dead.
  Level::TargetsInfo[behind->InstanceId()] = std::make_shared<TargetInfo>(TargetInfo{.IsDead = true});
  Run(0.06F);
  EXPECT_EQ(map->Arrows().size(), 2U);
  EXPECT_EQ(ArrowOf(behind), nullptr);
  EXPECT_EQ(ArrowOf(right)->Image.Get(), kept) << "no rebuild";
}

TEST_F(ArrowsTest, DestroyedSoldierRebuildsTheSetAndRecreateFindsNewOnes) {
  Run(0.6F);
  // The pointer ahead is dangling from here on.
  _world.DestroyNow(*ahead);
  Run(0.06F);
  EXPECT_EQ(map->Arrows().size(), 2U);
  Enemy({0, 50, 0});
  EXPECT_EQ(map->Arrows().size(), 2U) << "a newcomer waits for a rebuild";
  // Takes effect without a step: the two survivors and the newcomer make 3.
  map->Recreate();
  EXPECT_EQ(map->Arrows().size(), 3U);
}

TEST_F(ArrowsTest, MissingAimingCameraHidesTheArrows) {
  // SetUp makes only the main camera, so there is none for aiming. The wait of 0.6 s is long
  // enough to show this arrow when not aiming.
  WeaponState::SetIsAiming(true);
  Run(0.6F);
  EXPECT_FALSE(Shown(right));
  WeaponState::SetIsAiming(false);
}

}  // namespace
}  // namespace talvorek
