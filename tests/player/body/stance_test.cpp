/*
 * Runs the player's stance switch on a small physics world: a body with a character controller, a
 * child for the common components and a trigger box, all wired to one SniperOnWalk. The stance
 * itself is the static WeaponState::WalkMode, which outlives a test, so the tests set and read it
 * there. What the stance did to the body shows in the controller, the trigger and the body's
 * height. The shape follows a click only after a delay, so the world has to be stepped between a
 * click and a measurement.
 */
#include <gtest/gtest.h>

#include "core/weapon_state.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/body/sniper_on_walk.h"

namespace talvorek {
namespace {

class StanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _world.CreateScene("Stance");
    ostov::Object& body = _world.CreateObject("FPSController");
    body.LocalPosition = ostov::Vec3(0, 5, 0);
    _controller = &body.AddComponent<ostov::CharacterController>();
    ostov::Object& common = _world.CreateObject("FPSCommonComponents", &body);
    ostov::Object& trigger = _world.CreateObject("PlayerTrigger", &body);
    _trigger = &trigger.AddComponent<ostov::BoxCollider>();
    _walk = &body.AddComponent<SniperOnWalk>();
    _walk->FPSCommonComponents = &common;
    _walk->Trigger = _trigger;
    _common = &common;
    _body = &body;
    // Lay stands for a stance left over from earlier play. The first test expects Walk, which can
    // then only come from the component's start during the step below.
    WeaponState::WalkMode = SniperState::Lay;
    Step(0.02F);
  }
  void Step(float seconds) { _world.Step(seconds); }
  // Lets the stance's shape follow, without the body falling meanwhile.
  void Settle() {
    // 15 steps of 0.02 s make 0.3 s, longer than the fifth of a second the shape waits.
    for (int i = 0; i < 15; ++i) Step(0.02F);
  }

  ostov::World _world;
  ostov::Object* _body = nullptr;
  ostov::Object* _common = nullptr;
  ostov::CharacterController* _controller = nullptr;
  ostov::BoxCollider* _trigger = nullptr;
  SniperOnWalk* _walk = nullptr;
};

TEST_F(StanceTest, SceneStartsStandingAndCyclesThroughTheStances) {
  EXPECT_EQ(WeaponState::WalkMode, SniperState::Walk);
  _walk->WalkClick();
  EXPECT_EQ(WeaponState::WalkMode, SniperState::Crouch);
  _walk->WalkClick();
  EXPECT_EQ(WeaponState::WalkMode, SniperState::Lay);
  _walk->WalkClick();
  EXPECT_EQ(WeaponState::WalkMode, SniperState::Walk);
}

TEST_F(StanceTest, ShapeFollowsTheStanceAfterAFifthOfASecond) {
  _walk->WalkClickMode3();
  Step(0.1F);
  EXPECT_FLOAT_EQ(_controller->Height(), 2.0F) << "the shape waits";
  Settle();
  EXPECT_FLOAT_EQ(_controller->Height(), 0.2F);
  EXPECT_FLOAT_EQ(_controller->Radius(), 0.2F);
  EXPECT_FLOAT_EQ(_common->LocalPosition.y, -0.8F);
  EXPECT_FLOAT_EQ(_trigger->Center().y, 0.7F);
  EXPECT_EQ(_trigger->Size(), ostov::Vec3(0.5F, 0.6F, 0.5F));
}

TEST_F(StanceTest, UpAndDownMoveOneStanceAndLiftOrLowerTheBody) {
  // One click from a given stance. At either end of the row, Walk going up or Lay going down, the
  // stance stays and the lift is 0.
  struct Case {
    SniperState from;
    bool up;
    SniperState to;
    float lift;  // m
  };
  const Case cases[] = {
      {SniperState::Lay, true, SniperState::Crouch, 0.4F},   {SniperState::Crouch, true, SniperState::Walk, 0.4F},
      {SniperState::Walk, true, SniperState::Walk, 0},       {SniperState::Walk, false, SniperState::Crouch, -0.4F},
      {SniperState::Crouch, false, SniperState::Lay, -0.4F}, {SniperState::Lay, false, SniperState::Lay, 0},
  };
  for (const Case& c : cases) {
    WeaponState::WalkMode = c.from;
    _body->LocalPosition = ostov::Vec3(0, 100, 0);
    if (c.up) {
      _walk->WalkClickUp();
    } else {
      _walk->WalkClickDown();
    }
    EXPECT_EQ(WeaponState::WalkMode, c.to);
    // The body is held in the air: only the stance change moves it.
    while (_walk->PendingShapeSeconds() > 0) {
      // Putting the body back before each step keeps a fall from adding up. The height is not
      // reset after the last step, so the lift applied there is still visible: 100.4 from Lay to
      // Crouch.
      _body->LocalPosition.y = 100;
      Step(0.02F);
    }
    EXPECT_NEAR(_body->LocalPosition.y, 100 + c.lift, 1e-4) << static_cast<int>(c.from) << (c.up ? " up" : " down");
    EXPECT_FLOAT_EQ(_controller->Height(), ShapeOf(c.to, 1.8F).ControllerHeight) << "the shape is applied again";
  }
}

}  // namespace
}  // namespace talvorek
