/*
 * Lets a test follow a finger's travel into view angles without a screen or an input queue. Swipe
 * hands made-up pointer events straight to a pad, and Step then runs the world so that the rotator
 * takes up the axes the pad has set. Settings and weapon state are static, so SetUp puts those it
 * depends on to known values before it makes any component.
 */
#pragma once
// A body with its look rotator and the two touch pads, driven by fingers frame by frame.

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/virtual_input.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/body/sniper_touch_pad.h"

namespace talvorek::testing {

class LookTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 60;  // s

  void SetUp() override {
    ostov::VirtualInput::Shared().ReleaseAll();
    GameSettings::SpeedJoy = 0;
    GameSettings::IsGibridRotateJoysticControlStyle = false;
    GameSettings::IsUseRotateTouchTypeAbsolute = true;
    GameSettings::HandMode = HandMode::Rifle;
    WeaponState::SetIsAiming(false);
    WeaponState::WalkMode = SniperState::Walk;
    _world.CreateScene("Look");
    ostov::Object& body = _world.CreateObject("FPSController");
    rotator = &body.AddComponent<SniperSimpleMoseRotator>();
    rotator->rotationRange = ostov::Vec2(90, 361);
    // Levelling is off, so the view does not drift back by itself; using the move pad can switch
    // the vertical one on.
    rotator->autoZeroVerticalOnMobile = false;
    rotator->autoZeroHorizontalOnMobile = false;
    ostov::Object& hud = _world.CreateObject("Hud");
    look = &_world.CreateObject("LookPad", &hud).AddComponent<SniperTouchPad>();
    look->horizontalAxisName = "Mouse X";
    look->verticalAxisName = "Mouse Y";
    look->SetControlType(ControlStyle::Swipe);
    look->SetSniperMouseRotator(rotator);
    look->SetEnabled(false);  // made awake before its axis names were set: register them again
    look->SetEnabled(true);
    move = &_world.CreateObject("MoveTachPad", &hud).AddComponent<SniperTouchPad>();
    move->SetIsMove(true);
    move->SetControlType(ControlStyle::Relative);
    move->SetSniperMouseRotator(rotator);
    body_ = &body;
    Step();
  }
  void TearDown() override {
    WeaponState::SetIsAiming(false);
    // Leaves no rifle to the next test; one that needs a rifle makes its own.
    WeaponState::Rifle.reset();
    ostov::VirtualInput::Shared().ReleaseAll();
  }

  void Step(float seconds = kFrame) { _world.Step(seconds); }

  // Press point and position are equal even for a drag, so a pad has to remember for itself where
  // the finger went down.
  static ostov::PointerEvent At(ostov::Vec2 position) {
    ostov::PointerEvent e;
    e.position = position;
    e.pressPosition = position;
    return e;
  }
  // A finger on `pad`: pressed at `from`, then moved by `perFrame` px for `frames` frames.
  void Swipe(SniperTouchPad& pad, ostov::Vec2 from, ostov::Vec2 perFrame, int frames, bool lift = true) {
    pad.OnPointerDown(At(from));
    ostov::Vec2 at = from;
    for (int i = 0; i < frames; ++i) {
      at += perFrame;
      pad.OnDrag(At(at));
      Step();
    }
    // Without the lift the finger stays where the last drag left it, and the caller may go on from
    // there.
    if (lift) pad.OnPointerUp(At(at));
  }
  // The angle the view has reached. It trails TargetAngles, so step some frames before comparing
  // the two.
  float Yaw() const { return rotator->FollowAngles().y; }
  float Pitch() const { return rotator->FollowAngles().x; }

  ostov::World _world;
  ostov::Object* body_ = nullptr;
  SniperSimpleMoseRotator* rotator = nullptr;
  SniperTouchPad* look = nullptr;
  SniperTouchPad* move = nullptr;
};

}  // namespace talvorek::testing
