// Every YAML file under content/ loads: scenes and templates build with the game's own types,
// and each fault names its file and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/scenes/scene_helper.h"
#include "engine/animation/animator.h"
#include "engine/animation/director.h"
#include "engine/content/check.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/virtual_input.h"
#include "engine/ui/widget.h"
#include "missions/levels/scene_scripts.h"
#include "missions/network/demo_scripts.h"
#include "missions/soldiers/running_shooters.h"
#include "missions/world/camera_shake.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/devices/range_calculator.h"
#include "player/hits/ray_shot.h"

namespace talvorek {
namespace {

TEST(Content, EveryFileLoads) {
  RegisterGame(ostov::TypeRegistry::Shared());
  const auto root = ostov::Engine::ContentRoot();
  ASSERT_FALSE(root.empty()) << "no content folder";
  for (const std::string& fault : ostov::CheckContent(root)) ADD_FAILURE() << fault;
}

// The game's loading screen is alive while a scene loads: its runner travels the line.
TEST(Content, TheLoadingScreenRunsItsMotorWhileASceneLoads) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  engine.GetWorld().CreateScene("Main");
  ostov::Object& service = engine.GetContent().Instantiate("templates/Prefabs/SceneHelper");
  engine.Step(1.0F / 60);
  auto* helper = service.GetComponent<SceneHelper>();
  ASSERT_NE(helper, nullptr);
  ostov::Object* runner = service.Find("LoadingScreen/Emblem/Runner");
  ASSERT_NE(runner, nullptr);
  helper->SetdoneLoading(false);
  std::vector<float> seen;
  for (int i = 0; i < 60; ++i) {
    engine.Step(1.0F / 60);
    seen.push_back(runner->GetComponent<ostov::UiRect>()->Position.x);
  }
  EXPECT_TRUE(runner->ActiveInHierarchy());
  EXPECT_GT(*std::max_element(seen.begin(), seen.end()) - *std::min_element(seen.begin(), seen.end()), 100);
  helper->SetdoneLoading(true);
  EXPECT_FALSE(service.Find("LoadingScreen/Emblem")->ActiveSelf());
}

// The markers that carry no behaviour of their own stand where the scenes mean them: on both booms
// of the village checkpoint, naming the side that holds it; on every key of the weather station's
// keypad; and on the lesson's crate of cartridges.
TEST(Content, TheMarkersStandOnWhatTheyMark) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  engine.GetWorld().CreateScene("Markers");
  ostov::Content& content = engine.GetContent();

  ostov::Object& village = content.Instantiate("templates/Kelmor1/Berkino");
  for (const char* boom : {"Checkpoint/SouthGate", "Checkpoint/NorthBarrier"}) {
    ostov::Object* barrier = village.Find(boom);
    ASSERT_NE(barrier, nullptr) << boom;
    auto* side = barrier->GetComponent<BarrierManager>();
    ASSERT_NE(side, nullptr) << boom;
    EXPECT_EQ(side->CurrentFraction, CurrentFraction::ArmedForces) << boom;
  }

  ostov::Object& station = content.Instantiate("templates/Prefabs/OnlyMeteo2");
  const auto keys = station.GetComponentsInChildren<CalcButton>(true);
  EXPECT_EQ(keys.size(), 12U) << "ten digits, delete and compute";
  for (const CalcButton* key : keys)
    EXPECT_NE(key->GetObject().GetComponent<KeyButton>(), nullptr) << key->GetObject().Path();

  content.LoadScene("Training");
  ostov::Object* crate = engine.GetWorld().Find("AmmoBox");
  ASSERT_NE(crate, nullptr);
  EXPECT_NE(crate->GetComponent<DistributeCartridge>(), nullptr);
}

// The lesson's two shooting steps turn the player's view from the firing line toward their gong
// as they begin.
TEST(Content, TheLessonsShootingStepsTurnTheViewTowardTheirGong) {
  RegisterGame(ostov::TypeRegistry::Shared());
  for (const char* step : {"Shoot100", "Shoot400"}) {
    ostov::Engine engine;
    engine.GetContent().LoadScene("Training");
    ostov::World& world = engine.GetWorld();
    auto& look = world.CreateObject("Look").AddComponent<SniperSimpleMoseRotator>();
    look.rotationRange = {90, 361};  // all round, as the player's rig has it
    engine.Run(0.1);
    const float before = look.TargetAngles().y;
    ostov::Object* motor = world.Find(std::string("Mission/Steps/") + step, true);
    ASSERT_NE(motor, nullptr) << step;
    motor->SetActive(true);
    motor->GetComponent<ostov::Director>()->Play();
    engine.Run(1);
    const ostov::Vec3 from = world.Find("Mission/Steps/Walk/FiringLine")->Position();
    const ostov::Vec3 gong = world.Find(std::string("Plate") + (step + 5))->Position();
    const float heading = glm::degrees(std::atan2(gong.x - from.x, gong.z - from.z));
    EXPECT_NEAR(look.TargetAngles().y, heading, 0.01F) << step;
    EXPECT_GT(std::abs(look.TargetAngles().y - before), 30.0F) << step << ": the view did turn";
    EXPECT_EQ(look.TargetAngles().x, 0) << step << ": level with the ground";
  }
}

// The runner of the open oil works dashes along his road below the embankment and keeps to the
// ground as he goes.
TEST(Content, TheOpenWorksRunnerDashesAlongHisRoad) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  ostov::Content& content = engine.GetContent();
  content.LoadScene("Kelmor0Network");
  ostov::World& world = engine.GetWorld();
  engine.Run(0.5);
  ostov::Object* runner = world.Find("RoadRunner");
  ASSERT_NE(runner, nullptr);
  ASSERT_NE(runner->GetComponent<RunAnimationScript>(), nullptr);
  std::vector<float> zs;
  for (int i = 0; i < 6; ++i) {
    engine.Run(2);
    const ostov::Vec3 at = runner->Position();
    EXPECT_NEAR(at.x, -205, 2);
    EXPECT_NEAR(at.y, content.GroundAt(at.x, at.z), 1.5F) << "on the ground at " << at.z;
    zs.push_back(at.z);
  }
  const auto [low, high] = std::minmax_element(zs.begin(), zs.end());
  EXPECT_GT(*high - *low, 15) << "he runs";
  EXPECT_GE(*low, 73);
  EXPECT_LE(*high, 142) << "within his road";

  // A round in the chest from the embankment's side stops him where he falls.
  auto& script = *runner->GetComponent<RunAnimationScript>();
  const ostov::Object* spine = runner->Find("Hips/Spine");
  ASSERT_NE(spine, nullptr);
  const ostov::Vec3 chest = spine->Position() + ostov::Vec3(0, 0.2F, 0);
  ASSERT_TRUE(testing::ShootAlongRay(world, chest + ostov::Vec3(-20, 0, 0), chest));
  EXPECT_TRUE(script.StopAnimation());
  engine.Run(3);
  const ostov::Vec3 fallen = runner->Position();
  engine.Run(2);
  EXPECT_LT(std::abs(runner->Position().z - fallen.z), 0.5F) << "he runs no more";
}

// The developers' showcase: its figure walks and runs by the movement axes, and the keys 1 and 2
// choose its cameras, the note of the keys showing with the first.
TEST(Content, TheShowcaseWalksItsFigureAndItsKeysChooseTheCamera) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  engine.GetContent().LoadScene("Showcase");
  ostov::World& world = engine.GetWorld();
  auto* walker = world.Find("Walker")->GetComponent<ostov::Animator>();
  auto* front = world.Find("Cameras/Front")->GetComponent<ostov::Camera>();
  auto* side = world.Find("Cameras/Side")->GetComponent<ostov::Camera>();
  ostov::Object* note = world.Find("Note", true);
  ASSERT_TRUE(walker != nullptr && front != nullptr && side != nullptr && note != nullptr);
  EXPECT_NE(world.Find("Walker")->GetComponent<PlayerMotionScript>(), nullptr);
  engine.Run(0.2);
  EXPECT_TRUE(front->Enabled());
  EXPECT_FALSE(side->Enabled());
  EXPECT_TRUE(note->ActiveSelf());

  auto& input = ostov::VirtualInput::Shared();
  input.RegisterAxis("Horizontal");
  input.RegisterAxis("Vertical");
  input.SetAxis("Vertical", 1);
  engine.Run(1);
  EXPECT_FLOAT_EQ(walker->GetFloat("Speed"), 1);
  EXPECT_TRUE(walker->CurrentState(0).IsName("RunBT"));
  input.SetAxis("Vertical", 0);
  engine.Run(1);
  EXPECT_TRUE(walker->CurrentState(0).IsName("Idle"));
  input.UnregisterAxis("Horizontal");
  input.UnregisterAxis("Vertical");

  for (const char* key : {"2", "1"}) {
    input.KeyEvent(key, true);
    engine.Step(1.0F / 60);
    input.KeyEvent(key, false);
    engine.Step(1.0F / 60);
    const bool first = std::string(key) == "1";
    EXPECT_EQ(front->Enabled(), first) << key;
    EXPECT_EQ(side->Enabled(), !first) << key;
    EXPECT_EQ(note->ActiveSelf(), first) << key;
  }
}

// The showcase's banner designer: the button under the key note carries the designed banner's four
// materials onto the three blank banners, which share them afterwards.
TEST(Content, TheShowcaseButtonCarriesTheDesignOntoTheBlankBanners) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  ostov::UiSystem ui(engine.GetWorld());
  ui.SetInputQueue(nullptr);
  ui.SetScreenSize(ostov::Vec2(1280, 720));
  engine.GetContent().LoadScene("Showcase");
  ostov::World& world = engine.GetWorld();
  engine.Run(0.1);
  auto cloth = [&](const char* name) { return world.Find(name)->GetComponent<ostov::SkinnedMeshRenderer>(); };
  const auto* design = cloth("Banners/Designed");
  ASSERT_NE(design, nullptr);
  ASSERT_EQ(design->Materials.size(), 4U) << "band, star, field and frame";
  const char* blanks[] = {"Banners/Blank1", "Banners/Blank2", "Banners/Blank3"};
  for (const char* blank : blanks) EXPECT_NE(cloth(blank)->Materials, design->Materials) << blank;

  auto button = ostov::UiInspector(ui).Find("CopyDesign");
  ASSERT_TRUE(button.has_value());
  ASSERT_TRUE(!button->Hidden && !button->Covered && button->Interactable);
  const ostov::Vec2 p = button->TapPoint();
  ui.HandleEvent({.Type = ostov::InputEventType::PointerDown, .Pointer = 1, .X = p.x, .Y = p.y});
  ui.HandleEvent({.Type = ostov::InputEventType::PointerUp, .Pointer = 1, .X = p.x, .Y = p.y});
  engine.Run(0.1);
  for (const char* blank : blanks) EXPECT_EQ(cloth(blank)->Materials, design->Materials) << blank;
}

// The menus' view is held by hand: it drifts about its place, never far from it.
TEST(Content, TheMenuViewDriftsAboutItsPlace) {
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::Engine engine;
  engine.GetContent().LoadScene("Main");
  ostov::Object* eye = engine.GetWorld().Find("Backdrop/MenuCamera");
  ASSERT_NE(eye, nullptr);
  ASSERT_NE(eye->GetComponent<CameraShake>(), nullptr);
  engine.Step(1.0F / 60);
  const ostov::Vec3 place = eye->GetComponent<CameraShake>()->InitPosition();
  float farthest = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    engine.Step(1.0F / 60);
    farthest = std::max(farthest, glm::distance(eye->Position(), place));
  }
  EXPECT_GT(farthest, 0.05F);
  EXPECT_LT(farthest, 0.6F);
}

}  // namespace
}  // namespace talvorek
