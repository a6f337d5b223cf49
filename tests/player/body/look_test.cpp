/*
 * Checks the way from a finger, a key or a shot to the view: speeds from the options slider and
 * the magnification, recoil, direct calls of Look, and the pads' axes. Most tests use LookTest and
 * read TargetAngles, where the view is meant to go, while Yaw and Pitch need frames to catch up.
 * Other tests cover the settings and stances that adjust the rotator, the keyboard look and the
 * corner camera. The last one loads a scene into a whole engine and needs the game's types
 * registered first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "ballistics/rifles/catalogue.h"
#include "engine/base/random.h"
#include "engine/content/engine.h"
#include "engine/render/components.h"
#include "engine/scene/registry.h"
#include "engine/ui/graphics.h"
#include "player/body/buttons_look.h"
#include "player/body/look_fixture.h"
#include "player/body/rig_body_controls.h"

namespace talvorek {
namespace {

using testing::LookTest;

TEST_F(LookTest, OptionsSliderSetsTheSpeedMultiplier) {
  struct Case {
    float slider;
    float multiplier;
  };
  // Above zero the slider multiplies and below zero it divides: 3 gives 3, -4 gives 1/4. Both 0
  // and -1 leave the speed as it is.
  for (const Case c : {Case{0, 1}, Case{-4, 0.25F}, Case{3, 3}, Case{-1, 1}}) {
    GameSettings::SpeedJoy = c.slider;
    EXPECT_FLOAT_EQ(SniperSimpleMoseRotator::GetSettings(), c.multiplier) << c.slider;
  }
}

TEST_F(LookTest, AimingSpeedFallsWithMagnificationDownToAFloor) {
  WeaponState::Rifle = MakeRifle(RiflesEnum::SV98, true);
  struct Case {
    float magnification;
    float slider;
    float speed;
  };
  for (const Case c :
       {Case{10, 0, 0.058F}, Case{3, 0, 0.1F}, Case{25, 0, 0.001F}, Case{25, -4, 0.00025F}, Case{10, 2, 0.116F}}) {
    GameSettings::SpeedJoy = c.slider;
    // The slider is taken up here and the speed is worked out by SetRotationSpeed, so the slider
    // and the magnification must both be set before that call.
    rotator->SetSettings();
    WeaponState::Rifle->CurrentIncreaseRate = c.magnification;
    rotator->SetRotationSpeed();
    EXPECT_NEAR(rotator->rotationSpeedAim, c.speed, 1e-6) << c.magnification << "x, slider " << c.slider;
  }
}

TEST_F(LookTest, FreeLookSpeedFollowsTheSliderByTheStyleOfThePad) {
  GameSettings::SpeedJoy = -4;
  move->OnPointerDown(At({0, 0}));  // any pad: only the rotator's own speed is read
  Step();
  // At slider -4 the absolute style takes off 36, which is 9 a step, and the other style 12, which
  // is 3 a step. The hybrid setting brings back the larger cut although absolute stays off.
  EXPECT_FLOAT_EQ(rotator->rotationSpeed, SniperSimpleMoseRotator::SPEED - 36);
  GameSettings::IsUseRotateTouchTypeAbsolute = false;
  Step();
  EXPECT_FLOAT_EQ(rotator->rotationSpeed, SniperSimpleMoseRotator::SPEED - 12);
  GameSettings::IsGibridRotateJoysticControlStyle = true;
  Step();
  EXPECT_FLOAT_EQ(rotator->rotationSpeed, SniperSimpleMoseRotator::SPEED - 36);
}

TEST_F(LookTest, ShotKicksTheViewUpByTheStance) {
  WeaponState::Rifle = MakeRifle(RiflesEnum::SV98, true);
  // A fixed figure in place of the catalogue's, so the bounds below do not move with the rifle's
  // data.
  WeaponState::Rifle->Recoil = 100;
  struct Case {
    SniperState stance;
    // The kick varies from shot to shot: each upper bound is 1.3 times the lower, as in 0.25 x 1.3
    // = 0.325.
    float least, most;  // degrees of pitch
  };
  for (const Case c : {Case{SniperState::Lay, 0.01F, 0.013F}, Case{SniperState::Crouch, 0.15F, 0.195F},
                       Case{SniperState::Walk, 0.25F, 0.325F}}) {
    WeaponState::WalkMode = c.stance;
    // Kicks add up from one stance to the next, so each is measured from the pitch just before it.
    const float before = rotator->TargetAngles().x;
    rotator->IsRecoil = true;
    Step();
    EXPECT_FALSE(rotator->IsRecoil) << "a kick lasts one frame";
    const float kick = rotator->TargetAngles().x - before;
    EXPECT_GE(kick, c.least - 1e-6) << static_cast<int>(c.stance);
    EXPECT_LE(kick, c.most + 1e-6) << static_cast<int>(c.stance);
  }
}

TEST_F(LookTest, LookFacesADirectionAcrossTheGroundAndTiltsToIt) {
  rotator->rotationRange = ostov::Vec2(90, 361);
  rotator->Look(ostov::Vec3(1, 0, 0));
  // Heading counts from +z towards +x, so +x is 90 and (-1, 0, -1) is -135.
  EXPECT_NEAR(rotator->TargetAngles().y, 90, 1e-3);
  EXPECT_NEAR(rotator->TargetAngles().x, 0, 1e-3);
  rotator->Look(ostov::Vec3(-1, 0, -1));
  EXPECT_NEAR(rotator->TargetAngles().y, -135, 1e-3);
  // A yard 300 m off and 60 m below the ridge: the view turns down to it, and the drop does not
  // change the heading.
  rotator->Look(ostov::Vec3(300, -60, 0));
  EXPECT_NEAR(rotator->TargetAngles().y, 90, 1e-3);
  // Down is negative: atan(60 / 300) is 11.31 degrees.
  EXPECT_NEAR(rotator->TargetAngles().x, -11.31, 0.01);
  // Straight down is held at the bottom of the pitch range.
  rotator->Look(ostov::Vec3(0, -1, 0));
  // The range of 90 is the whole swing, so pitch stops at 45 to either side.
  EXPECT_NEAR(rotator->TargetAngles().x, -45, 1e-3);
  // A zero vector has no direction; it resets both angles to 0 and must not yield NaN.
  rotator->Look(ostov::Vec3(0.0F));
  EXPECT_EQ(rotator->TargetAngles().y, 0);
  EXPECT_EQ(rotator->TargetAngles().x, 0);
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_NEAR(Yaw(), 0, 0.01) << "the view follows the target";
  // A frozen rig's look sleeps, and the view still turns at once: a match's opening panels
  // stand before the shooter's own lane, not wherever he faced before.
  rotator->SetEnabled(false);
  rotator->Look(ostov::Vec3(-1, 0, 0));
  // No frame is stepped after Look, so the body itself must have turned within the call.
  const ostov::Vec3 forward = rotator->GetObject().Forward();
  EXPECT_NEAR(forward.x, -1, 1e-4);
  EXPECT_NEAR(forward.z, 0, 1e-4);
}

TEST_F(LookTest, ALookBeforeTheFirstFrameTurnsTheViewOnceAndForAll) {
  // A rig frozen as it comes up: its look has not started when the match turns it to the lane.
  ostov::Object& body = _world.CreateObject("Asleep");
  body.SetActive(false);
  // Hides the fixture's look pad of the same name; this is a second rotator, on a body that is not
  // active yet.
  auto& look = body.AddComponent<SniperSimpleMoseRotator>();
  look.rotationRange = ostov::Vec2(90, 361);
  look.Look(ostov::Vec3(-1, 0, 0));
  EXPECT_NEAR(body.Forward().x, -1, 1e-4);
  // Waking starts the component. If it took the turned body as its base and added the target
  // again, -90 would become -180 and Forward().x would be 0.
  body.SetActive(true);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_NEAR(body.Forward().x, -1, 1e-4) << "the start does not turn it a second time";
}

TEST_F(LookTest, SwipeMeasuresEachDragFromTheDragBeforeThePreviousOne) {
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  look->MovementRangeX = 100;
  look->OnPointerDown(At({500, 300}));
  const float xs[] = {510, 530, 560, 600};
  const float expected[] = {0.1F, 0.3F, 0.5F, 0.7F};  // from 500, 500, 510, 530
  // The range of 100 turns pixels into hundredths of the axis. The third drag gives 560 - 510 =
  // 50, so 0.5, where measuring from the drag just before would give 0.3. The first two both count
  // from the press at 500.
  for (int i = 0; i < 4; ++i) {
    look->OnDrag(At({xs[i], 300}));
    EXPECT_NEAR(input.Axis("Mouse X"), expected[i], 1e-6) << "drag " << i;
  }
}

TEST_F(LookTest, FingerRestingOnTheSwipePadTurnsNothing) {
  Swipe(*look, {500, 300}, {10, 0}, 5, false);
  const float turned = rotator->TargetAngles().y;
  // Makes sure the swipe did turn the view; otherwise the comparison below would hold for a pad
  // that does nothing.
  EXPECT_GT(turned, 10);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_FLOAT_EQ(rotator->TargetAngles().y, turned);
}

TEST_F(LookTest, MovePadReleaseStopsLevellingAndZeroesTheAxes) {
  GameSettings::IsEnableAutoZeroVertical = true;
  Swipe(*move, {200, 500}, {0, -10}, 5, false);
  EXPECT_TRUE(rotator->autoZeroVerticalOnMobile) << "walking levels the view";
  EXPECT_GT(ostov::VirtualInput::Shared().Axis("Vertical"), 0.4F) << "a finger pushed up walks forward";
  // Lifted where the finger ended: five moves of -10 from 500 come to 450. Screen y grows
  // downwards, so this was a push up.
  move->OnPointerUp(At({200, 450}));
  EXPECT_FALSE(rotator->autoZeroVerticalOnMobile);
  EXPECT_EQ(ostov::VirtualInput::Shared().Axis("Vertical"), 0);
}

TEST_F(LookTest, DisabledPadTakesItsAxesAway) {
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  // The fixture gives the move pad no axis names, so "Horizontal" is its default.
  EXPECT_TRUE(input.HasAxis("Horizontal"));
  move->SetEnabled(false);
  EXPECT_FALSE(input.HasAxis("Horizontal"));
  EXPECT_TRUE(input.HasAxis("Mouse X")) << "the other pad keeps its own";
  move->SetEnabled(true);
  EXPECT_TRUE(input.HasAxis("Horizontal"));
}

}  // namespace
}  // namespace talvorek

namespace talvorek {
namespace {

using testing::LookTest;

TEST_F(LookTest, LookSettingsKeepThePadsRangeAndDropASmallSpeed) {
  RigBodyControls controls;
  controls.Rotator = rotator;
  controls.LookPad = look;
  controls.LookPadRangeY = 200;
  // The range is worked out from LookPadRangeY each time, so the second false again gives 2 x 200
  // = 400 and does not double a value already doubled.
  for (bool follow : {false, true, false}) controls.ToggleRotateTouchTypeCheck(follow);
  EXPECT_EQ(look->MovementRangeY, 400) << "twice the configured range, however often it is switched";
  EXPECT_EQ(look->ControlType(), ControlStyle::Relative);
  controls.ToggleRotateTouchTypeCheck(true);
  EXPECT_EQ(look->MovementRangeY, 200);
  EXPECT_EQ(look->ControlType(), ControlStyle::Swipe);

  // A setting this close to the middle snaps to 0, which means normal speed.
  controls.SliderSpeedJoyChange(0.2F);
  EXPECT_EQ(GameSettings::SpeedJoy, 0);
  controls.SliderSpeedJoyChange(-4);
  // The rotator has the new multiplier, 1/4, without a frame being stepped.
  EXPECT_FLOAT_EQ(rotator->SettingMultiplexerSpeed(), 0.25F);
  GameSettings::SpeedJoy = 0;
  GameSettings::IsUseRotateTouchTypeAbsolute = true;
}

TEST_F(LookTest, StanceSetsTheLookRangeAndItsPicture) {
  RigBodyControls controls;
  controls.Rotator = rotator;
  ostov::UiImage& picture = _world.CreateObject("ModeImage").AddComponent<ostov::UiImage>();
  controls.ModeImage = &picture;
  WeaponState::WalkMode = SniperState::Lay;
  controls.ModeUpd();
  // Lying down halves the vertical range the fixture had set, from 90 to 45.
  EXPECT_EQ(rotator->rotationRange, ostov::Vec2(45, 361));
  EXPECT_EQ(picture.Picture, "Buttons/SnipeMenu/Mode3");
  WeaponState::WalkMode = static_cast<SniperState>(7);
  controls.ModeUpd();
  EXPECT_TRUE(picture.Picture.empty());
  EXPECT_EQ(rotator->rotationRange, ostov::Vec2(45, 361)) << "an unknown stance changes nothing else";
  WeaponState::WalkMode = SniperState::Walk;
}

// The keyboard look: H and F turn, T and G raise and lower within the limits; the other axes
// settings leave the view alone.
TEST_F(LookTest, TheKeyboardLookTurnsByItsKeysWithinItsLimits) {
  ostov::Object& eye = _world.CreateObject("Eye");
  eye.SetLocalEulerAngles(ostov::Vec3(0, 30, 0));
  auto& keys = eye.AddComponent<ButtonsLook>();
  keys.sensitivityX = 2;
  keys.sensitivityY = 5;
  keys.maximumY = 12;
  // One frame with no key down lets the look start from the eye's own heading of 30.
  Step();
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  input.SetButton("H", true);
  input.SetButton("T", true);
  // Sensitivity counts per frame: three frames of 2 bring the heading from 30 to 36, and three of
  // 5 would raise the view by 15 but stop at 12.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_NEAR(eye.LocalEulerAngles().y, 36, 1e-3);
  EXPECT_FLOAT_EQ(keys.rotationY, 12) << "held up against its limit";
  EXPECT_NEAR(eye.LocalEulerAngles().x, 360 - 12, 1e-3) << "raised: pitched up";
  input.SetButton("H", false);
  input.SetButton("T", false);
  input.SetButton("F", true);
  input.SetButton("G", true);
  Step();
  EXPECT_NEAR(eye.LocalEulerAngles().y, 34, 1e-3);
  // One frame down from the limit: 12 - 5 = 7. The 3 degrees cut off at the top are not
  // remembered, or this would be 10.
  EXPECT_FLOAT_EQ(keys.rotationY, 7);
  keys.axes = ButtonsLook::RotationAxes::MouseX;
  // F and G are still held, so an unchanged heading shows that this setting ignores the keys.
  Step();
  EXPECT_NEAR(eye.LocalEulerAngles().y, 34, 1e-3);
}

// The corner inset is 0.390625 of the screen's height wide and a quarter of it high, whatever
// the screen's shape.
TEST_F(LookTest, TheShotCameraIsASmallInsetInTheLowerLeftCorner) {
  for (const float aspect : {16.0F / 9, 4.0F / 3}) {
    ostov::Object& inset = _world.CreateObject("ShotCamera");
    auto& camera = inset.AddComponent<ostov::Camera>();
    // Set before the script runs, because the inset's width depends on it: 0.390625 / aspect is
    // about 0.22 of the screen at 16:9 and 0.293 at 4:3.
    camera.SetAspect(aspect);
    inset.AddComponent<ShotCamerScript>();
    Step();
    EXPECT_FLOAT_EQ(camera.Viewport.x, 0);
    EXPECT_FLOAT_EQ(camera.Viewport.y, 0);
    EXPECT_FLOAT_EQ(camera.Viewport.z * aspect, 0.390625F) << aspect;
    EXPECT_FLOAT_EQ(camera.Viewport.w, 0.25F);
  }
}

// The keyboard look and the corner inset in a scene of their own: the keys turn the view, and the
// inset's camera keeps its corner and its mark.
TEST(KeyboardLookScene, TheKeysTurnTheViewWhileTheShotCameraKeepsItsCorner) {
  // A static initialiser runs once per process, so repeating the test does not register the types
  // again.
  static const bool registered = [] {
    RegisterGame(ostov::TypeRegistry::Shared());
    return true;
  }();
  (void)registered;
  namespace fs = std::filesystem;
  // The process id keeps test runs going on side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("talvorek-look-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  // The engine below takes this folder as its content root, so the test's scene is copied to where
  // scenes are looked up.
  fs::copy_file(ostov::Engine::ContentRoot().parent_path() / "tests/player/scenes/KeyboardLook.yaml",
                root / "scenes" / "KeyboardLook.yaml", fs::copy_options::overwrite_existing);
  {
    // The block destroys the engine before its content folder is removed below.
    ostov::Engine engine(root);
    engine.GetContent().LoadScene("KeyboardLook");
    engine.Step(1.0F / 60);
    ostov::Object* eye = engine.GetWorld().Find("Eye");
    ostov::Object* inset = engine.GetWorld().Find("ShotCamera");
    ASSERT_NE(eye, nullptr);
    ASSERT_NE(inset, nullptr);
    const auto* corner = inset->GetComponent<ostov::Camera>();
    EXPECT_FLOAT_EQ(corner->Viewport.x, 0);
    EXPECT_FLOAT_EQ(corner->Viewport.y, 0);
    EXPECT_FLOAT_EQ(corner->Viewport.z * corner->Aspect(), 0.390625F);
    EXPECT_FLOAT_EQ(corner->Viewport.w, 0.25F);
    EXPECT_FLOAT_EQ(eye->GetComponent<ostov::Camera>()->Viewport.w, 1) << "the view keeps the whole screen";

    ostov::VirtualInput& keys = ostov::VirtualInput::Shared();
    keys.SetButton("H", true);
    keys.SetButton("T", true);
    for (int i = 0; i < 10; ++i) engine.Step(1.0F / 60);
    // No fixture clears the shared input here, so the keys are let go by hand.
    keys.SetButton("H", false);
    keys.SetButton("T", false);
    // Ten frames bring the heading to 20, while the pitch stops at 10. Pitching up is negative,
    // and the angle is read from 0 to 360, hence 350.
    EXPECT_NEAR(eye->LocalEulerAngles().y, 20, 1e-3);
    EXPECT_NEAR(eye->LocalEulerAngles().x, 360 - 10, 1e-3) << "raised to its limit";
    EXPECT_NEAR(inset->LocalEulerAngles().y, 0, 1e-3) << "the inset stays on its mark";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace talvorek
