/*
 * Checks how on-screen controls fade when left alone and return when touched: a button that goes
 * to half opacity, turret panels that vanish and a zoom ring that stops drawing. Time moves only
 * through Run, in fixed frames, so waits are checked by stopping just before and well after the
 * three-second mark. FadingTest supplies the world and the button, and TurretPanelsTest builds two
 * panels on top of it. The zoom test uses the plain fixture and adds its own ring.
 */
#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include "ballistics/rifles/catalogue.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"
#include "player/body/button_hide.h"
#include "player/body/correctors_hide.h"
#include "player/devices/zoom_ring.h"

namespace talvorek {
namespace {

constexpr float kFrame = 0.02F;  // s: one frame, one physics step

class FadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    _world.CreateScene("Hud");
    ostov::Object& fire = _world.CreateObject("FireComponent");
    image = &fire.AddComponent<ostov::UiImage>();
    trigger = &fire.AddComponent<ostov::EventTrigger>();
    button = &fire.AddComponent<ButtonHide>();
    // One frame, so that the components have started before a test measures time.
    Run(kFrame);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4F; t += kFrame) _world.Step(kFrame);
  }

  ostov::World _world;
  ostov::UiImage* image = nullptr;
  ostov::EventTrigger* trigger = nullptr;
  ButtonHide* button = nullptr;
};

TEST_F(FadingTest, ButtonFadesToHalfThreeSecondsAfterItsLastTouch) {
  // The button is still full after 2.92 s, counting the frame in SetUp. By 4.12 s both the wait
  // and the fade are over.
  Run(2.9F);
  EXPECT_FLOAT_EQ(image->Color.a, 1);
  Run(1.2F);
  EXPECT_NEAR(image->Color.a, 0.5F, 0.01F);
  EXPECT_TRUE(button->IsFaded());
  button->ImgSwitchOn();
  Run(0.3F);
  EXPECT_FLOAT_EQ(image->Color.a, 1);
  EXPECT_FALSE(button->IsFaded());
}

TEST_F(FadingTest, ButtonHeldDownDoesNotFadeUntilThreeSecondsAfterRelease) {
  trigger->OnPointerDown(ostov::PointerEvent{});
  // Twice the usual wait, so only the held finger can be keeping the button opaque.
  Run(6);
  EXPECT_FLOAT_EQ(image->Color.a, 1) << "held";
  trigger->OnPointerUp(ostov::PointerEvent{});
  // The wait is counted from the release: 2.9 s later the button is still full.
  Run(2.9F);
  EXPECT_FLOAT_EQ(image->Color.a, 1);
  Run(1.2F);
  EXPECT_NEAR(image->Color.a, 0.5F, 0.01F);
}

TEST_F(FadingTest, TouchWhileFadingOnlyRestartsTheWait) {
  Run(3.2F);  // the fade has begun
  button->ImgSwitchOn();
  // This reaches 4.12 s in all, when the fade is finished. The touch at 3.22 s did not turn it
  // back.
  Run(0.9F);
  EXPECT_TRUE(button->IsFaded()) << "the fade runs on";
  EXPECT_LT(image->Color.a, 0.6F);
  button->ImgSwitchOn();
  Run(0.3F);
  EXPECT_FLOAT_EQ(image->Color.a, 1) << "the next touch brings it back";
}

class TurretPanelsTest : public FadingTest {
 protected:
  // The base SetUp must run first, as it registers the types and creates the scene.
  void SetUp() override {
    FadingTest::SetUp();
    ostov::Object& screen = _world.CreateObject("Screen");
    // The first pass fills the left parts and the second the right ones, with the same four
    // children each.
    for (bool left : {true, false}) {
      ostov::Object& panel = _world.CreateObject(left ? "Left" : "Rigth", &screen);
      auto& frame = panel.AddComponent<ostov::UiImage>();
      auto& wheel = _world.CreateObject("Wheel", &panel).AddComponent<ostov::RawImage>();
      auto& camera = _world.CreateObject("Camera", &panel).AddComponent<ostov::RawImage>();
      auto& text = _world.CreateObject("Text", &panel).AddComponent<ostov::Label>();
      (left ? leftParts : rigthParts) = {&frame, &wheel, &camera, &text};
    }
    hide = &screen.AddComponent<CorrectorsHide>();
    // All parts are wired before the first frame runs the component.
    hide->LeftImage = leftParts.frame;
    hide->LeftRawImage = leftParts.wheel;
    hide->LeftRawCameraRenderImage = leftParts.camera;
    hide->LeftText = leftParts.text;
    hide->RigthImage = rigthParts.frame;
    hide->RigthRawImage = rigthParts.wheel;
    hide->RigthRawCameraRenderImage = rigthParts.camera;
    hide->RigthText = rigthParts.text;
    Run(kFrame);
  }
  // The order of the members matters: SetUp fills them from a plain list of frame, wheel, camera
  // and text.
  struct Parts {
    ostov::UiImage* frame = nullptr;
    ostov::RawImage* wheel = nullptr;
    ostov::RawImage* camera = nullptr;
    ostov::Label* text = nullptr;
  };
  Parts leftParts, rigthParts;
  CorrectorsHide* hide = nullptr;
};

TEST_F(TurretPanelsTest, PanelsNeverUsedStayAsTheSceneShowsThem) {
  // Enable is not called here, and without it no wait runs, even over 6 s.
  Run(6);
  EXPECT_FALSE(hide->IsLeftHidden());
  EXPECT_FLOAT_EQ(leftParts.frame->Color.a, 1);
}

TEST_F(TurretPanelsTest, WheelTurnedEverySecondStaysWhileTheOtherVanishes) {
  hide->Enable();
  for (int second = 0; second < 6; ++second) {
    // Each call restarts the left wait before its three seconds are up, while the right one runs
    // out untouched.
    hide->LeftSwitchOn();
    Run(1);
  }
  EXPECT_FALSE(hide->IsLeftHidden());
  EXPECT_FLOAT_EQ(leftParts.frame->Color.a, 1);
  EXPECT_TRUE(hide->IsRigthHidden());
  EXPECT_FLOAT_EQ(rigthParts.frame->Color.a, 0);
  EXPECT_TRUE(rigthParts.frame->Enabled()) << "the frame stays, invisible";
  EXPECT_FALSE(rigthParts.wheel->Enabled());
  EXPECT_FALSE(rigthParts.camera->Enabled());
  EXPECT_FALSE(rigthParts.text->Enabled());

  hide->RigthSwitchOn();
  Run(0.3F);
  EXPECT_FALSE(hide->IsRigthHidden());
  EXPECT_TRUE(rigthParts.wheel->Enabled());
  EXPECT_FLOAT_EQ(rigthParts.text->Color.a, 1);
}

TEST_F(TurretPanelsTest, EnableDoesNothingWhileSwitchedOff) {
  hide->Enable();
  Run(5);
  // The rest of the test means something only if the panel is hidden by now, so it stops here
  // otherwise.
  ASSERT_TRUE(hide->IsLeftHidden());
  hide->SetEnabled(false);
  hide->Enable();
  // Longer than the 0.3 s in which a panel comes back when the component is on.
  Run(0.5F);
  EXPECT_TRUE(hide->IsLeftHidden());
}

}  // namespace
}  // namespace talvorek

namespace talvorek {
namespace {

TEST_F(FadingTest, ZoomRingVanishesAfterItsLastUseAndComesBackInFull) {
  GameSettings::HandMode = HandMode::Rifle;
  // The rifle is shared state and has to be in place before the ring's first frame.
  WeaponState::Rifle = MakeRifle(RiflesEnum::SV98, true);  // a variable scope
  ostov::Object& screen = _world.CreateObject("Screen");
  auto& zoom = _world.CreateObject("ZoomCorrect", &screen).AddComponent<ZoomCorrect>();
  auto& hide = screen.AddComponent<CorrectorsHide>();
  hide.ZoomCorrect = &zoom;
  Run(kFrame);
  hide.Enable();
  // Covers the three-second wait and the fade after it.
  Run(4.2F);
  EXPECT_TRUE(hide.IsZoomHidden());
  EXPECT_FALSE(zoom.IsDraw());
  EXPECT_LT(zoom.GuiColor().a, 0.1F);
  hide.ZoomSwitchOn();
  Run(0.3F);
  EXPECT_TRUE(zoom.IsDraw());
  EXPECT_GT(zoom.GuiColor().a, 0.9F);

  // A fixed power has no ring: taking such a rifle leaves it hidden.
  WeaponState::Rifle = MakeRifle(RiflesEnum::SVD, true);
  // The ring is showing at this point, so it is switched off first. Switching it on brought it
  // back with the variable scope, so its absence now comes from the rifle.
  hide.ZoomSwitchOff();
  hide.ZoomSwitchOn();
  Run(0.3F);
  EXPECT_FALSE(zoom.IsDraw());
  // Keeps the shared rifle from reaching later tests.
  WeaponState::Rifle.reset();
}

}  // namespace
}  // namespace talvorek
