/*
 * Drives the first-person body through a whole engine, with physics and shared virtual input, and
 * measures how far it walks, how its steps sound and where the arms go. SetUp lays a ground slab
 * marked as terrain, stands the character on it and lets it settle, so tests begin at rest. Most
 * of them set the Run button, stance or aim and then call WalkedInASecond, which pushes the pad,
 * measures and lets go. The footstep table is checked apart, without a scene. Input, stance and
 * aim are shared state, so both SetUp and TearDown put them back.
 */
#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/content/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/ui/virtual_input.h"
#include "player/body/sniper_first_person_character.h"
#include "player/hits/collision_detector_script.h"

namespace talvorek {
namespace {

class BodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    ostov::VirtualInput& input = ostov::VirtualInput::Shared();
    input.ReleaseAll();
    // The axes must be registered before a test sets them; TearDown unregisters them so that the
    // next SetUp can register them afresh.
    input.RegisterAxis("Horizontal");
    input.RegisterAxis("Vertical");
    WeaponState::SetIsAiming(false);
    WeaponState::WalkMode = SniperState::Walk;
    engine.GetWorld().CreateScene("Body");
    ostov::World& world = engine.GetWorld();
    ostov::Object& ground = world.CreateObject("Ground");
    // Centred at -0.5 and 1 high, the slab has its top at y = 0, below the body's start at y = 1.
    ground.LocalPosition = ostov::Vec3(0, -0.5F, 0);
    ground.AddComponent<ostov::BoxCollider>().SetSize(ostov::Vec3(400, 1, 400));
    groundType = &ground.AddComponent<CollisionDetectorScript>();
    // This surface type is what the footstep test relies on for the terrain sound.
    groundType->SetCollisionType(CollisionObjectType::Terrain);
    ostov::Object& body = world.CreateObject("FPSController");
    body.LocalPosition = ostov::Vec3(0, 1, 0);
    controller = &body.AddComponent<ostov::CharacterController>();
    controller->SetHeight(1.8F);
    audio = &body.AddComponent<ostov::AudioSource>();
    ostov::Object& eye = world.CreateObject("Camera", &body);
    eye.LocalPosition = ostov::Vec3(0, 0.8F, 0);
    eye.AddComponent<ostov::Camera>();
    character = &body.AddComponent<SniperFirstPersonCharacter>();
    character->m_WalkSpeed = 3;
    character->m_RunSpeed = 7;
    character->m_FootstepSoundsTerrains = {"sounds/steps/grass_1", "sounds/steps/grass_2", "sounds/steps/grass_3"};
    character->m_FootstepSoundsWood = {"sounds/steps/wood_1", "sounds/steps/wood_2"};
    character->m_StepInterval = 1;
    body_ = &body;
    Run(0.5F);  // settles on the ground
  }
  void TearDown() override {
    ostov::VirtualInput& input = ostov::VirtualInput::Shared();
    input.SetButton("Run", false);
    input.UnregisterAxis("Horizontal");
    input.UnregisterAxis("Vertical");
    WeaponState::SetIsAiming(false);
    WeaponState::WalkMode = SniperState::Walk;
  }
  void Run(float seconds) {
    // Sixty steps a second; the small margin keeps rounding in t from adding a step.
    for (float t = 0; t < seconds - 1e-4F; t += 1.0F / 60) engine.Step(1.0F / 60);
  }
  // Metres walked across the ground in a second of pushing the pad forward.
  float WalkedInASecond() {
    ostov::VirtualInput::Shared().SetAxis("Vertical", 1);
    Run(0.2F);  // up to speed
    // Taken only when the body is already moving, so the time spent gaining speed is left out. At
    // 3 m/s the 60 steps that follow give 3 m.
    const ostov::Vec3 from = body_->Position();
    Run(1);
    ostov::VirtualInput::Shared().SetAxis("Vertical", 0);
    // The end position is read after this pause, so any slide after letting go counts too. The
    // body is then at rest for the next call.
    Run(0.1F);
    const ostov::Vec3 d = body_->Position() - from;
    // Height is left out, so only movement over the ground counts.
    return glm::length(ostov::Vec2(d.x, d.z));
  }

  ostov::Engine engine;
  ostov::Object* body_ = nullptr;
  ostov::CharacterController* controller = nullptr;
  ostov::AudioSource* audio = nullptr;
  SniperFirstPersonCharacter* character = nullptr;
  CollisionDetectorScript* groundType = nullptr;
};

TEST_F(BodyTest, SpeedFollowsRunningStanceAndAim) {
  struct Case {
    const char* what;
    bool run;
    SniperState stance;
    float stanceFactor;
    bool aiming;
    float metres;
  };
  // Walking speed is 3 and running 7. Crouched, the result is 3 * 0.5 = 1.5 and not 7 * 0.5 = 3.5,
  // so the Run button has no effect there. Aiming gives 3 * 0.4 = 1.2, again from the walking
  // speed.
  const Case cases[] = {
      {"walking", false, SniperState::Walk, 1, false, 3},
      {"running", true, SniperState::Walk, 1, false, 7},
      {"running while crouched walks", true, SniperState::Crouch, 0.5F, false, 1.5F},
      {"running while aiming walks slower", true, SniperState::Walk, 1, true, 1.2F},
      {"lying", false, SniperState::Lay, 0.1F, false, 0.3F},
      {"a stance factor of 0 holds the body, running or not", true, SniperState::Walk, 0, false, 0},
  };
  // One body serves all the cases in turn, so each case sets all four inputs and nothing is left
  // over from the one before.
  for (const Case& c : cases) {
    ostov::VirtualInput::Shared().SetButton("Run", c.run);
    WeaponState::WalkMode = c.stance;
    // Takes a factor on the speed, not a speed in metres per second.
    character->SetWalkSpeed(c.stanceFactor);
    WeaponState::SetIsAiming(c.aiming);
    EXPECT_NEAR(WalkedInASecond(), c.metres, 0.1F) << c.what;
  }
}

TEST_F(BodyTest, SwitchedOffTheBodyStaysPut) {
  // The pad is still pushed during the measurement, so a result of 0 comes from the switch and not
  // from missing input.
  character->SwitchMove(false);
  EXPECT_NEAR(WalkedInASecond(), 0, 1e-3);
  character->SwitchMove(true);
  EXPECT_NEAR(WalkedInASecond(), 3, 0.1F);
}

TEST(Footsteps, SoundOfTheGroundAndHushWhenLying) {
  using Sounds = FootstepChoice::Sounds;
  struct Case {
    CollisionObjectType ground;
    bool lying, walking;
    Sounds list;
    std::optional<float> volume;
    bool silent;
  };
  // Ragdoll and SoftBody share the terrain sounds. Lying lowers those to 0.01 but silences metal
  // altogether, with its volume still 0.3. Stone gives no volume at all, and Empty and MetallGong
  // fall back to the default list.
  const Case cases[] = {
      {CollisionObjectType::Terrain, false, true, Sounds::Terrains, 0.05F, false},
      {CollisionObjectType::Ragdoll, false, false, Sounds::Terrains, 0.2F, false},
      {CollisionObjectType::SoftBody, true, true, Sounds::Terrains, 0.01F, false},
      {CollisionObjectType::Wood, false, true, Sounds::Wood, 0.3F, false},
      {CollisionObjectType::Stone, false, false, Sounds::Rock, std::nullopt, false},
      {CollisionObjectType::Metall, true, true, Sounds::Metall, 0.3F, true},
      {CollisionObjectType::Empty, false, true, Sounds::Default, 0.3F, false},
      {CollisionObjectType::MetallGong, false, true, Sounds::Default, 0.3F, false},
  };
  for (const Case& c : cases) {
    const FootstepChoice choice = SniperFirstPersonCharacter::ChooseFootstep(c.ground, c.lying, c.walking);
    EXPECT_EQ(choice.List, c.list) << static_cast<int>(c.ground);
    EXPECT_EQ(choice.Volume, c.volume) << static_cast<int>(c.ground);
    EXPECT_EQ(choice.Silent, c.silent) << static_cast<int>(c.ground);
  }
}

TEST_F(BodyTest, WalkingOnTheGroundSoundsItsSteps) {
  ostov::VirtualInput::Shared().SetAxis("Vertical", 1);
  int heard = 0;
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step(1.0F / 60);
    // The highest count is kept, so a step heard in any frame is enough, even if the count is back
    // at 0 by the last one.
    heard = std::max(heard, audio->OneShotCount());
  }
  EXPECT_GT(heard, 0);
  // The same volume as the table's row for walking upright on terrain.
  EXPECT_FLOAT_EQ(audio->Volume, 0.05F);
}

TEST_F(BodyTest, RunningBringsTheArmsForwardAndWalkingBack) {
  ostov::Object& arms = engine.GetWorld().CreateObject("Arms", body_);
  character->SetRifle(&arms);
  ostov::VirtualInput::Shared().SetButton("Run", true);
  // Called only to keep the body running for over a second; the distance is of no interest here.
  WalkedInASecond();
  EXPECT_NEAR(arms.LocalPosition.x, 0.15F, 1e-4);
  EXPECT_NEAR(arms.LocalPosition.z, 0.5F, 1e-4);
  ostov::VirtualInput::Shared().SetButton("Run", false);
  WalkedInASecond();
  EXPECT_NEAR(glm::length(arms.LocalPosition), 0, 1e-4);
}

}  // namespace
}  // namespace talvorek
