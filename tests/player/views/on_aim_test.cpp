// The scope view's switch and magnification, and the binoculars' readouts, in a world without
// drawing: the optic templates of the game, a main camera and the real rifle and binoculars.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/scopes/scopes.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/render/components.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "optic_stage.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {
namespace {

// Gives each test a fresh world with a main camera. The rifle, scope and options live in global
// state instead, so a test sets them through Rifle or directly, usually before Optic creates the
// view that reads them.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { main = stage.MainCamera(60).GetComponent<ostov::Camera>(); }
  // Runs while the stage still exists. Forward rendering goes back to true, the other values to
  // off or null, so that no test depends on which one ran before it.
  void TearDown() override {
    WeaponState::SetIsAiming(false);
    WeaponState::Rifle.reset();
    WeaponState::Binocularis.reset();
    WeaponState::SetCurrentSkope(nullptr);
    WeaponState::IsScopeReticleOn = false;
    GameSettings::SetIsEnableScopeDisplay(false);
    GameSettings::IsForwardRendering = true;
  }

  // A rifle of `kind` with `scope` chosen, at magnification `zoom`.
  RifleBase& Rifle(RiflesEnum kind, std::shared_ptr<IScope> scope, float zoom) {
    WeaponState::SetCurrentSkope(std::move(scope));
    WeaponState::CurrentRifleType = kind;
    WeaponState::Rifle = MakeRifle(kind, true);
    // The zoom belongs to the rifle object, so it can be set only after MakeRifle has replaced the
    // old one.
    WeaponState::Rifle->CurrentIncreaseRate = zoom;
    return static_cast<RifleBase&>(*WeaponState::Rifle);
  }

  // Creates the view on its own object and runs one frame so that it can start. A null `optic`
  // adds no template: the view then has only the cameras already in the world, which lets a test
  // cover both missing cameras and a second view sharing the first one's.
  template <typename View = OnAim>
  View& Optic(const char* optic = "Prefabs/Views/RifleOptics") {
    if (optic != nullptr) stage.Content().Instantiate(optic);
    View& view = stage.World().CreateObject("Rig").AddComponent<View>();
    stage.Step();
    return view;
  }

  testing::OpticStage stage;
  ostov::Camera* main = nullptr;
};

TEST_F(ViewTest, MagnificationWritesTheProjectionsScaleFromZoomRifleAndScope) {
  struct Case {
    RiflesEnum rifle;
    std::shared_ptr<IScope> scope;
    float zoom, aspect;
    float k, across;  // expected row 1 column 1 and row 0 column 0
  };
  const Case cases[] = {
      {RiflesEnum::SVD, nullptr, 10, 1, 51.9615F, 51.9615F},
      {RiflesEnum::SVD, nullptr, 3, 2, 15.5885F, 7.7942F},
      {RiflesEnum::ORSIS308, std::make_shared<DedalDHF_3_12x56>(), 12, 1.5F, 83.1384F, 55.4256F},
      {RiflesEnum::ORSIS308, std::make_shared<DedalDHF_5_20x56>(), 12, 1, 62.3538F, 62.3538F},  // 4.5, not 6
      {RiflesEnum::VSSK, nullptr, 10, 1, 57.7350F, 57.7350F},
  };
  OnAim& view = Optic();
  ostov::Camera* aim = view.AimCamera();
  ASSERT_NE(aim, nullptr);
  for (const Case& c : cases) {
    Rifle(c.rifle, c.scope, c.zoom);
    aim->SetAspect(c.aspect);
    view.SetMagnification();
    const ostov::Mat4 p = aim->Projection();
    EXPECT_NEAR(p[1][1], c.k, 1e-3) << int(c.rifle) << " at " << c.zoom;
    EXPECT_NEAR(p[0][0], c.across, 1e-3) << int(c.rifle) << " at " << c.zoom;
    // Zero off the diagonal means the picture is scaled without shear or roll.
    EXPECT_EQ(p[0][1], 0);
    EXPECT_EQ(p[1][0], 0);
  }
}

// Zooming from 5 to 20 multiplies the aim camera's scale by 4 for both scopes. The first scope's
// reticle grows by the same 4; the second's stays fixed, at the scale the aim camera reaches only
// at 20.
TEST_F(ViewTest, ASecondPlaneReticleKeepsItsSizeWhileTheViewZooms) {
  for (const bool second : {false, true}) {
    std::shared_ptr<IScope> scope =
        second ? std::shared_ptr<IScope>(std::make_shared<DedalDH_5_20x56>()) : std::make_shared<DedalDHF_5_20x56>();
    RifleBase& rifle = Rifle(RiflesEnum::ORSIS338, scope, 5);
    OnAim& view = Optic();
    view.SetMagnification();
    const float aimLow = view.AimCamera()->Projection()[1][1], reticleLow = view.ReticleCamera()->Projection()[1][1];
    rifle.CurrentIncreaseRate = 20;
    view.SetMagnification();
    EXPECT_FLOAT_EQ(view.AimCamera()->Projection()[1][1], aimLow * 4);
    if (second) {
      EXPECT_FLOAT_EQ(view.ReticleCamera()->Projection()[1][1], reticleLow);
      EXPECT_FLOAT_EQ(reticleLow, view.AimCamera()->Projection()[1][1]);  // drawn as at the highest power
    } else {
      EXPECT_FLOAT_EQ(view.ReticleCamera()->Projection()[1][1], reticleLow * 4);
    }
    // Removes this pass's view so that it is gone before the next pass creates its own.
    stage.World().DestroyNow(view.GetObject());
  }
}

TEST_F(ViewTest, SwitchingInAndOutMovesThePictureBetweenTheCameras) {
  Rifle(RiflesEnum::SVD, nullptr, 4);
  OnAim& view = Optic();
  // The tagged arms and their animator are what the aim animation needs, so the last entry below
  // has something to play on.
  ostov::Object& arms = stage.World().CreateObject("Arms");
  arms.Tags.push_back("AimControl");
  auto& animator = arms.AddComponent<ostov::Animator>();
  // Entering clears the mask to 0, so the old value has to be kept here to check that leaving
  // restores it.
  const std::uint32_t normalMask = main->CullingMask;

  view.OnOf(true, true, true, false);
  EXPECT_TRUE(WeaponState::IsAiming());
  EXPECT_FALSE(main->Enabled());
  EXPECT_EQ(main->CullingMask, 0U);
  EXPECT_TRUE(view.AimCamera()->Enabled());
  EXPECT_TRUE(view.ReticleCamera()->Enabled());
  EXPECT_GT(view.ReticleCamera()->Depth, view.AimCamera()->Depth);
  EXPECT_TRUE(stage.World().FindWithTag("SightReticle").front()->GetComponent<ostov::MeshRenderer>()->Enabled());
  (void)animator;

  // Set by hand so that the check below shows that leaving clears it, not that it was false all
  // along.
  WeaponState::IsScopeReticleOn = true;
  view.OnOf(true, true, true, true);  // leaving, even from an animation event
  EXPECT_FALSE(WeaponState::IsAiming());
  EXPECT_FALSE(WeaponState::IsScopeReticleOn);
  EXPECT_TRUE(main->Enabled());
  EXPECT_EQ(main->CullingMask, normalMask);
  EXPECT_FALSE(view.AimCamera()->Enabled());
  EXPECT_FALSE(stage.World().FindWithTag("SightReticle").front()->GetComponent<ostov::MeshRenderer>()->Enabled());

  // Entering from the aim button only starts the aim animation; its end switches the view.
  view.OnOf(true, true, true, true);
  EXPECT_FALSE(WeaponState::IsAiming());
}

TEST_F(ViewTest, TheAimButtonDoesNothingWhileItIsSwitchedOff) {
  Rifle(RiflesEnum::SVD, nullptr, 4);
  OnAim& view = Optic();
  ostov::Object& hud = stage.World().CreateObject("Hud");
  auto& toggle = hud.AddComponent<ostov::Toggle>();
  view.RifleToggle = &toggle;
  view.SetIsEnableSkopeButton(false);
  EXPECT_FALSE(toggle.Interactable());
  view.SkopeClick();
  // A frame passes so that a switch delayed past the click itself would also be caught.
  stage.Step();
  EXPECT_FALSE(WeaponState::IsAiming());
  view.SetIsEnableSkopeButton(true);
  EXPECT_TRUE(toggle.Interactable());
}

// With the scope display on, the main camera stays enabled while aiming and draws into a texture,
// whereas the plain switch disables it. The aim camera goes the other way: a texture before
// aiming, the screen during it.
TEST_F(ViewTest, TheScopeDisplayRendersThroughTexturesAndNarrowsAWideEyepieceCamera) {
  GameSettings::IsFullRifleDraw = true;
  // Both options come before Optic, because the eyepiece is checked right after the view's first
  // frame.
  GameSettings::SetIsEnableScopeDisplay(true);
  Rifle(RiflesEnum::SVD, nullptr, 4);
  ostov::Object& port = stage.World().CreateObject("Eyepiece");
  port.Tags.push_back("pCamViewPort");
  auto& eyepiece = port.AddComponent<ostov::Camera>();
  eyepiece.FieldOfView = 40;
  OnAim& view = Optic();
  EXPECT_FLOAT_EQ(eyepiece.FieldOfView, 3.5F);
  view.SkopeCamera();  // not aiming: the aim camera draws for the scope model
  EXPECT_TRUE(view.AimCamera()->Enabled());
  EXPECT_NE(view.AimCamera()->Target, nullptr);
  view.OnOf(false, false, false, false);
  EXPECT_EQ(view.AimCamera()->Target, nullptr);  // aiming: to the screen
  EXPECT_NE(main->Target, nullptr);
  EXPECT_TRUE(main->Enabled());

  // A field of view of 40 was cut to 3.5, but 20 is left alone, so only a camera wider than some
  // limit is narrowed.
  eyepiece.FieldOfView = 20;
  view.ReinitCamera();
  EXPECT_FLOAT_EQ(eyepiece.FieldOfView, 20);
}

// The rendering-path option: the deferred choice lights the view's cameras richly, the forward one
// simply, at any quality level.
TEST_F(ViewTest, TheRenderingPathChoosesTheViewsLighting) {
  Rifle(RiflesEnum::SVD, nullptr, 4);
  GameSettings::IsForwardRendering = false;
  OnAim& view = Optic();
  for (const ostov::Camera* camera : {main, view.AimCamera(), view.ReticleCamera()})
    EXPECT_EQ(camera->RichLighting, std::optional<bool>(true));
  GameSettings::IsForwardRendering = true;
  // No second template: this view picks up the cameras that the first one lit richly, so the check
  // also shows that the old choice is overwritten.
  OnAim& forward = Optic(nullptr);
  for (const ostov::Camera* camera : {main, forward.AimCamera(), forward.ReticleCamera()})
    EXPECT_EQ(camera->RichLighting, std::optional<bool>(false));
}

// Nothing calls SetMagnification after the aspect changes; the frame alone has to bring the
// projection up to date. With aspect 2 the horizontal scale is half the vertical one.
TEST_F(ViewTest, AChangedPictureShapeIsWrittenAgain) {
  Rifle(RiflesEnum::SVD, nullptr, 10);
  OnAim& view = Optic();
  view.OnOf(false, false, false, false);
  view.AimCamera()->SetAspect(2);
  stage.Step();
  const ostov::Mat4 p = view.AimCamera()->Projection();
  EXPECT_NEAR(p[0][0], p[1][1] / 2, 1e-4);
}

// Only the main camera exists here, and no rifle or scope is set. Most of these calls pass simply
// by returning; the two identical OnOf calls also show that the switch flips the aiming state each
// time.
TEST_F(ViewTest, WithoutCamerasOrDevicesTheViewSkipsWhatIsMissing) {
  OnAim& view = Optic(nullptr);
  view.SetMagnification();
  view.SkopeObjectOnOff(true);
  view.OnOf(true, true, true, false);
  EXPECT_TRUE(WeaponState::IsAiming());
  view.OnOf(true, true, true, false);
  EXPECT_FALSE(WeaponState::IsAiming());
  Optic<OnAimMeteo>(nullptr).OnOf(true, true, true, false);
  stage.Step();
}

TEST_F(ViewTest, TheBinocularsShowRangeAndSpeedWithTheirUnits) {
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  WeaponState::Binocularis = std::make_shared<x8_Binocularis_Speed>();
  auto& view = Optic<OnAimBinocularis>("Prefabs/Views/BinocularOptics");
  auto& range = stage.World().CreateObject("Range").AddComponent<ostov::Label>();
  auto& speed = stage.World().CreateObject("Speed").AddComponent<ostov::Label>();
  view.RangeText = &range;
  view.SpeedText = &speed;
  view.SetRange("412");
  view.SetSpeed("18");
  EXPECT_EQ(range.Text(), "Дальность: 412 м");
  EXPECT_EQ(speed.Text(), "Скорость: 18 км/ч");  // the finder measures km/h
  // The getter gives back the bare reading, without the label's prefix and unit.
  EXPECT_EQ(view.Range(), "412");

  struct Case {
    BinocularisEnum kind;
    bool aiming, range, speed;
  };
  // A readout needs both aiming and a device that measures it: the speed detector shows both, the
  // range detector only range, and the x7 neither. The last row repeats the speed detector without
  // aiming, and both labels go.
  for (const Case& c :
       {Case{BinocularisEnum::x8_SpeedDetector, true, true, true},
        Case{BinocularisEnum::x8_RangeDetector, true, true, false}, Case{BinocularisEnum::x7, true, false, false},
        Case{BinocularisEnum::x8_SpeedDetector, false, false, false}}) {
    WeaponState::CurrentBinocularisType = c.kind;
    WeaponState::SetIsAiming(c.aiming);
    view.UpdateTextState();
    EXPECT_EQ(range.GetObject().ActiveSelf(), c.range) << int(c.kind) << c.aiming;
    EXPECT_EQ(speed.GetObject().ActiveSelf(), c.speed) << int(c.kind) << c.aiming;
  }
}

TEST_F(ViewTest, TheBinocularsZoomWithTheirOwnMagnificationAndBothCamerasFollow) {
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  WeaponState::Binocularis = std::make_shared<x8_Binoclularis>();
  auto& view = Optic<OnAimBinocularis>("Prefabs/Views/BinocularOptics");
  view.SetMagnification();
  const float low = view.AimCamera()->Projection()[1][1];
  // The expected factor of 1.5 is 12 / 8, so the binoculars have to start at 8. No rifle is
  // created, so the zoom can come only from them.
  WeaponState::Binocularis->SetCurrentIncreaseRate(12);
  view.SetMagnification();
  EXPECT_FLOAT_EQ(view.AimCamera()->Projection()[1][1], low * 1.5F);
  EXPECT_FLOAT_EQ(view.ReticleCamera()->Projection()[1][1], low * 1.5F);
}

}  // namespace
}  // namespace talvorek
