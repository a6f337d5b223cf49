// Night and thermal vision: what the effects tell the scene, how bodies answer, the hot and
// cold tags, the range readout, and the pictures the effects draw.

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "optic_stage.h"
#include "player/views/range_finder.h"
#include "player/views/thermal_bodies.h"
#include "player/views/vision_effects.h"

namespace talvorek {
namespace {

class VisionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    WeaponState::SetIsAiming(false);
    GameSettings::SetIsEnableScopeDisplay(false);
  }

  // Notes every value an event raises while the test runs.
  struct Heard {
    explicit Heard(VisionEvent& event) : event(event), key(event.Subscribe([this](bool v) { values.push_back(v); })) {}
    ~Heard() { event.Unsubscribe(key); }
    VisionEvent& event;
    int key;
    std::vector<bool> values;
  };

  // An enemy body: a cube with its own material, its particles, and the receiver.
  ThermalVisionPlayerEventReceiver& Body() {
    ostov::Object& body = stage.World().CreateObject("Soldier");
    auto& renderer = body.AddComponent<ostov::MeshRenderer>();
    renderer.Geometry = std::make_shared<ostov::MeshAsset>(ostov::BoxMesh(ostov::Vec3(1)));
    renderer.Materials.push_back(std::make_shared<ostov::Material>());
    ostov::Object& sparks = stage.World().CreateObject("Sparks", &body);
    auto& receiver = body.AddComponent<ThermalVisionPlayerEventReceiver>();
    receiver.Particles = &sparks;
    stage.Step();
    return receiver;
  }

  testing::OpticStage stage;
};

TEST_F(VisionTest, EffectsTellTheSceneWhenTheyComeOnAndGoOff) {
  ostov::Object& eye = stage.MainCamera();
  auto& night = eye.AddComponent<Nightvision>();
  auto& thermal = eye.AddComponent<ThermalVision>();
  night.SetEnabled(false);
  thermal.SetEnabled(false);
  stage.Step();
  Heard nights(Nightvision::onNightVisionEnabled), thermals(ThermalVision::onThermalVisionEnabled);

  night.SetEnabled(true);
  night.SetEnabled(false);
  EXPECT_EQ(nights.values, (std::vector<bool>{true, false}));

  // With the scope display on, bodies glow only while the player aims.
  GameSettings::IsFullRifleDraw = true;
  GameSettings::SetIsEnableScopeDisplay(true);
  thermal.SetEnabled(true);
  GameSettings::SetIsEnableScopeDisplay(false);
  thermal.SetEnabled(false);
  thermal.SetEnabled(true);
  EXPECT_EQ(thermals.values, (std::vector<bool>{false, false, true}));
  // The camera reads heat while the thermal picture is on, and goes back after.
  auto* camera = eye.GetComponent<ostov::Camera>();
  EXPECT_EQ(camera->ReplacementTag, "Thermal");
  thermal.SetEnabled(false);
  EXPECT_TRUE(camera->ReplacementShader.empty());
}

TEST_F(VisionTest, BodiesGlowWithTheVisionThatShowsThemAndDarkenWhenDead) {
  ThermalVisionPlayerEventReceiver& body = Body();
  ostov::Material* skin = body.BodyMaterial();
  ASSERT_NE(skin, nullptr);
  ostov::Object& sparks = *body.Particles;

  ThermalVision::RiseThermalVisionEnabled(true);
  EXPECT_FLOAT_EQ(skin->GetFloat("_EmissiveIntensity"), 1);
  EXPECT_TRUE(sparks.ActiveSelf());
  HeatVision::onHeatVisionEnabled.Raise(true);
  EXPECT_FLOAT_EQ(skin->GetFloat("_EmissiveIntensity"), 0.4F);
  HeatVision::onHeatVisionEnabled.Raise(false);  // off although the thermal sight is still on
  EXPECT_FLOAT_EQ(skin->GetFloat("_EmissiveIntensity"), 0);
  EXPECT_FALSE(sparks.ActiveSelf());

  ThermalVision::RiseThermalVisionEnabled(true);
  body.SetEnabled(false);  // the soldier dies
  EXPECT_FALSE(sparks.ActiveSelf());
  ThermalVision::RiseThermalVisionEnabled(false);
  ThermalVision::RiseThermalVisionEnabled(true);
  EXPECT_FALSE(sparks.ActiveSelf());
  EXPECT_TRUE(body.LastThermalState() == true && skin->GetFloat("_EmissiveIntensity") == 1)
      << "the last glow before death stays; later events do not reach the dead";
  body.SetEnabled(true);  // back to life: the particles follow the state it last heard
  EXPECT_TRUE(sparks.ActiveSelf());
  ThermalVision::RiseThermalVisionEnabled(false);
}

TEST_F(VisionTest, ABodyIsHotAboveThreeTenthsAndLosesItsTagWhenSwitchedOff) {
  for (const auto& [maximum, tag] : {std::pair{0.3F, "Cold"}, std::pair{0.31F, "Hot"}}) {
    ostov::Object& body = stage.World().CreateObject("Body");
    auto material = std::make_shared<ostov::Material>();
    auto brightMaterial = std::make_shared<ostov::Material>();
    body.AddComponent<ostov::MeshRenderer>().Materials.push_back(material);
    stage.World().CreateObject("bright", &body).AddComponent<ostov::MeshRenderer>().Materials.push_back(brightMaterial);
    body.SetActive(false);
    auto& thermal = body.AddComponent<ThermalBody>();
    thermal.MaximumTemperature = maximum;
    thermal.ThermalDistribution = 3;
    body.SetActive(true);
    EXPECT_EQ(material->Tag("Thermal"), tag) << maximum;
    EXPECT_EQ(brightMaterial->Tag("Thermal"), tag);
    EXPECT_FLOAT_EQ(material->GetFloat("_ThermalMax"), maximum);
    EXPECT_FLOAT_EQ(material->GetFloat("_ThermalPowExponent"), 3);
    thermal.SetEnabled(false);
    EXPECT_EQ(material->Tag("Thermal"), "");
    EXPECT_EQ(brightMaterial->Tag("Thermal"), tag) << "a bright part keeps glowing";
  }
}

TEST_F(VisionTest, TheRangeReadoutShowsTheDistanceNotWhereTheHitLies) {
  ostov::Object& eye = stage.MainCamera();
  eye.LocalPosition = {0, 1, 100};
  ostov::Object& wall = stage.World().CreateObject("Wall");
  wall.LocalPosition = {0, 1, 150.5F};
  wall.AddComponent<ostov::BoxCollider>().SetSize({10, 10, 1});
  ostov::Object& readout = stage.World().CreateObject("Readout");
  auto& text = readout.AddComponent<ostov::Label>();
  readout.AddComponent<RangeFinder>();
  stage.Step(2);
  EXPECT_EQ(text.Text(), "RNG 50");  // 150 would be the hit's world z

  ostov::Object& zone = stage.World().CreateObject("Zone");
  zone.LocalPosition = {0, 1, 120};
  zone.AddComponent<ostov::BoxCollider>().SetIsTrigger(true);
  stage.Step(2);
  EXPECT_EQ(text.Text(), "RNG 50") << "an invisible zone that senses who enters is not a thing in sight";

  wall.LocalPosition.z = 100 + RangeFinder::kReach + 5;
  stage.Step(2);
  EXPECT_EQ(text.Text(), "RNG -");
}

TEST_F(VisionTest, TheNightIsLiftedInPaleGreenWithHalosAndHeatShowsWhiteUnderAColdSky) {
  if (!stage.CanDraw()) GTEST_SKIP() << "no GL here";
  ostov::Object& eye = stage.MainCamera();
  auto* camera = eye.GetComponent<ostov::Camera>();
  camera->Clear = ostov::ClearMode::SolidColor;
  camera->Background = ostov::Color(0.05F, 0.05F, 0.05F);
  ostov::Object& warm = stage.Board({-3, -1}, {-1, 1}, 10);
  ostov::Object& cold = stage.Board({1, -1}, {3, 1}, 10);
  stage.Board({-0.1F, -3.1F}, {0.1F, -2.9F}, 10);  // a lamp, a pixel or two across
  auto hot = warm.GetComponent<ostov::MeshRenderer>()->Materials[0];
  hot->SetTag("Thermal", "Hot");
  hot->SetFloat("_ThermalMax", 1);
  cold.GetComponent<ostov::MeshRenderer>()->Materials[0]->SetColor("BaseColor", ostov::Color(0.3F, 0.3F, 0.3F));
  auto& night = eye.AddComponent<Nightvision>();
  auto& thermal = eye.AddComponent<ThermalVision>();
  thermal.SetEnabled(false);
  // A dim night: the grey board and the lamp alone; a white board would set the gain by itself.
  warm.SetActive(false);
  stage.Step();

  ostov::Image image = stage.Draw(64, 64);
  const ostov::Rgba8 dark = image.At(32, 8), grey = image.At(48, 32);
  EXPECT_GT(dark.g, dark.r);  // the dark is lifted into the phosphor's green
  EXPECT_GT(dark.g, 12);
  EXPECT_GT(grey.g, dark.g + 60) << "a dim board stands out from the dark";
  EXPECT_GE(grey.g, grey.r);
  EXPECT_GT(grey.r, grey.g / 2) << "pale phosphor, not a saturated green";
  // The lamp spills a halo a few pixels round it; the same dark as far from the centre, above,
  // has none.
  EXPECT_GT(image.At(35, 49).g, image.At(35, 14).g + 25);

  night.SetEnabled(false);
  warm.SetActive(true);
  thermal.SetEnabled(true);
  camera->Clear = ostov::ClearMode::Sky;
  image = stage.Draw(64, 64);
  const ostov::Rgba8 body = image.At(16, 32), stone = image.At(48, 32), sky = image.At(32, 2);
  EXPECT_GT(body.r, 200);  // white hot
  EXPECT_LT(stone.r, body.r - 80);
  EXPECT_EQ(stone.r, stone.g);  // grey, not coloured
  EXPECT_LT(sky.r, 15) << "the open sky is cold";
}

// In a bright field the intensifier has nothing to add, and it never takes light away: the
// picture is at least as bright as the bare eye sees it.
TEST_F(VisionTest, ANightSightIsNeverDarkerThanTheBareEye) {
  if (!stage.CanDraw()) GTEST_SKIP() << "no GL here";
  ostov::Object& eye = stage.MainCamera();
  auto* camera = eye.GetComponent<ostov::Camera>();
  camera->Clear = ostov::ClearMode::SolidColor;
  auto& night = eye.AddComponent<Nightvision>();
  auto luminance = [](ostov::Rgba8 c) { return 0.299F * float(c.r) + 0.587F * float(c.g) + 0.114F * float(c.b); };
  for (const float grey : {0.5F, 0.75F, 0.9F}) {
    camera->Background = ostov::Color(grey, grey, grey);
    night.SetEnabled(false);
    stage.Step();
    const float bare = luminance(stage.Draw(32, 32).At(16, 16));
    night.SetEnabled(true);
    stage.Step();
    stage.Draw(32, 32);  // the gain settles on the field
    stage.Step(30);
    EXPECT_GE(luminance(stage.Draw(32, 32).At(16, 16)), bare - 4) << grey;
  }
}

// The binoculars' night picture: a round green field, the housing dark past its rim; the
// eyepiece picture of the scope display only with that option.
TEST_F(VisionTest, TheNightLensIsARoundGreenFieldAndTheEyepieceNeedsTheScopeDisplay) {
  if (!stage.CanDraw()) GTEST_SKIP() << "no GL here";
  ostov::Object& eye = stage.MainCamera();
  auto* camera = eye.GetComponent<ostov::Camera>();
  camera->Clear = ostov::ClearMode::SolidColor;
  camera->Background = ostov::Color(0.1F, 0.1F, 0.1F);
  auto& lens = eye.AddComponent<NightVisionImageEffect>();
  lens.shader = "optics/lens_night";
  auto& eyepiece = eye.AddComponent<SkopeViewPort>();
  eyepiece.shader = "optics/eyepiece";
  stage.Step();
  EXPECT_FALSE(eyepiece.Enabled()) << "no scope display";
  const ostov::Image image = stage.Draw(64, 64);
  const ostov::Rgba8 middle = image.At(32, 32), corner = image.At(2, 2);
  EXPECT_GT(middle.g, 60);
  EXPECT_GT(middle.g, 2 * middle.r);
  EXPECT_LT(corner.g, 8) << "the housing past the field";

  GameSettings::IsFullRifleDraw = true;
  GameSettings::SetIsEnableScopeDisplay(true);
  auto& shown = stage.World().CreateObject("Eyepiece").AddComponent<SkopeViewPort>();
  shown.shader = "optics/eyepiece";
  stage.Step();
  EXPECT_TRUE(shown.Enabled());
  eyepiece.SetEnabled(true);
  EXPECT_GT(stage.Draw(64, 64).At(32, 32).g, 60) << "the eyepiece passes the picture on";
}

TEST_F(VisionTest, AnEffectWhoseShaderCannotDrawGoesOffAndLeavesThePicturePlain) {
  if (!stage.CanDraw()) GTEST_SKIP() << "no GL here";
  ostov::Object& eye = stage.MainCamera();
  stage.Board({-1, -1}, {1, 1}, 5);
  auto& night = eye.AddComponent<Nightvision>();
  night.Shader = "no such shader";
  stage.Step();
  stage.Draw(16, 16);
  stage.Step();
  EXPECT_FALSE(night.Enabled());
  EXPECT_EQ(stage.Draw(16, 16).At(8, 8).r, 255);  // the white board as it is
}

}  // namespace
}  // namespace talvorek
