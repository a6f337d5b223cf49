// The scene wind: what it writes into the shot's weather, its gusts and calm pauses, the sound,
// and the sky's and the plants' wind.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "device_stage.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "engine/world/wind.h"
#include "player/devices/scene_wind.h"

namespace talvorek {
namespace {

using testing::DeviceStage;

// Counts calm pauses and gusts apart. It is a component as well as an IWindEvent, so that it can
// live on a scene object and be passed to the wind by handle.
class PauseListener : public ostov::Component, public IWindEvent {
 public:
  int pauses = 0;
  int gusts = 0;
  void Pause(bool isPause) override { ++(isPause ? pauses : gusts); }
};

// A sky with the wind object beneath it, and ground only on request, since the plants' wind
// depends on it. The speed and the sound are in place before the object wakes, and the step at the
// end lets the wind start and write into the shared weather.
struct WindScene {
  DeviceStage stage;
  ostov::SkySystem* sky = nullptr;
  WindInit* wind = nullptr;
  ostov::AudioSource* sound = nullptr;

  explicit WindScene(int speed, bool withTerrain = false) {
    ostov::Object& skyObject = stage.World().CreateObject("Sky");
    sky = &skyObject.AddComponent<ostov::SkySystem>();
    if (withTerrain) {
      ostov::Object& ground = stage.Sleeping("Terrain");
      auto& terrain = ground.AddComponent<ostov::Terrain>();
      terrain.Samples = 33;
      terrain.Size = 64;
      ground.SetActive(true);
    }
    ostov::Object& o = stage.Sleeping("Wind", &skyObject);
    // The turn of 30 degrees gives a forward x of sin 30° = 0.5, so a vector written along a world
    // axis instead of the object's own would show.
    o.SetEulerAngles({0, 30, 0});
    sound = &o.AddComponent<ostov::AudioSource>();
    wind = &o.AddComponent<WindInit>();
    wind->SetWind(speed);
    o.SetActive(true);
    stage.Step();
  }
};

TEST(SceneWind, SteadyWindGoesIntoTheWeatherAlongTheObjectsForwardAxis) {
  for (int speed : {7, 0}) {
    WindScene scene(speed);
    const auto& weather = WeaponState::Environment;
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->SpeedWind(), speed);
    const ostov::Vec3 v = weather->SpeedWindVector();
    EXPECT_NEAR(glm::length(v), float(speed), 1e-4);
    const ostov::Vec3 forward = scene.wind->GetObject().Forward();
    // A calm has no direction to compare; the length check above already covers it.
    if (speed > 0) {
      EXPECT_NEAR(glm::dot(v, forward), float(speed), 1e-4);
    }
    EXPECT_EQ(scene.wind->WindVector, v);
    // The start turned it by 0 or 180 degrees about the vertical from where the scene put it.
    EXPECT_NEAR(std::abs(forward.x), std::sin(glm::radians(30.0F)), 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-5);
    EXPECT_FALSE(scene.sound->Enabled());
  }
}

TEST(SceneWind, GustsStayWithinTheirRangeAndTheirDelaysFollowTheRule) {
  WindScene scene(7);
  scene.wind->SetGustyWind(false, {});
  bool sawLongDelay = false;
  for (int i = 0; i < 300; ++i) {
    // Draws the next gust at once, without waiting for the countdown, so hundreds of gusts need no
    // stepping. With a speed of 7 they stay within one of it.
    scene.wind->UpdateWind();
    EXPECT_GE(scene.wind->CurrentSpeed(), 6);
    EXPECT_LE(scene.wind->CurrentSpeed(), 8);
    const float d = scene.wind->DelayToNextGust();
    EXPECT_GE(d, 10);
    EXPECT_LE(d, 80);                 // just under 40, doubled, is the most a short draw becomes
    if (d > 61) sawLongDelay = true;  // a short draw multiplied up
  }
  EXPECT_TRUE(sawLongDelay);
  // Only the last gust drawn is compared, as each one replaces the wind in the weather.
  EXPECT_NEAR(WeaponState::Environment->SpeedWind(), scene.wind->CurrentSpeed(), 1e-6);
}

TEST(SceneWind, CalmPausesAreQuietAndTheListenerHearsOfEachGust) {
  WindScene scene(7);
  ostov::Object& host = scene.stage.World().CreateObject("Match");
  auto& listener = host.AddComponent<PauseListener>();
  scene.wind->SetGustyWind(true, ostov::Handle<IWindEvent>(&listener));
  for (int i = 0; i < 200; ++i) {
    scene.wind->UpdateWind();
    const float speed = scene.wind->CurrentSpeed();
    const float d = scene.wind->DelayToNextGust();
    EXPECT_GE(d, 30);
    EXPECT_LE(d, 80);
    // Gusts around 7 never come near 1, so a speed below 1 marks a calm pause. The sound is off in
    // a pause and on again with the next gust.
    if (speed < 1) {
      EXPECT_GE(speed, 0.1F);
      EXPECT_LE(speed, 0.5F);
      EXPECT_FALSE(scene.sound->Enabled());
    } else {
      EXPECT_TRUE(scene.sound->Enabled());
    }
  }
  EXPECT_EQ(listener.pauses + listener.gusts, 201);  // SetGustyWind drew one too
  // Of 201 draws, both kinds must be common. The bounds are loose, and the stage's fixed seed
  // makes the counts repeat.
  EXPECT_GT(listener.pauses, 60);
  EXPECT_GT(listener.gusts, 60);
}

TEST(SceneWind, AMatchsGustsFollowTheSeedAloneWhateverIsDrawnBesideThem) {
  // Each call builds a new scene, whose stage seeds the session with the same number, so both runs
  // start alike.
  const auto gusts = [](bool drawElsewhere) {
    WindScene scene(7);
    scene.wind->SetGustyWind(true, {});
    std::vector<std::pair<float, float>> out;
    for (int i = 0; i < 50; ++i) {
      // This takes numbers from the shared generator. If the gusts drew from it too, the two lists
      // would part after the first draw.
      if (drawElsewhere) ostov::Random::Shared().Range(0, 100);  // a spark, a footstep
      scene.wind->UpdateWind();
      out.emplace_back(scene.wind->CurrentSpeed(), scene.wind->DelayToNextGust());
    }
    return out;
  };
  EXPECT_EQ(gusts(true), gusts(false));
}

TEST(SceneWind, SoundVolumeFollowsTheGust) {
  struct Case {
    int speed;
    float volume;
  };
  for (const Case c : {Case{12, 0.1F}, Case{5, 0.05F}}) {
    WindScene scene(c.speed);
    // With no spread on either side the gust equals the set speed, so the volume can be checked as
    // one number rather than a range.
    scene.wind->WindSpeedDecrease = 0;
    scene.wind->WindSpeedIncrease = 0;
    scene.wind->SetGustyWind(false, {});
    EXPECT_TRUE(scene.sound->Enabled());
    EXPECT_TRUE(scene.sound->Loop);
    EXPECT_NEAR(scene.sound->Volume, c.volume, 1e-6) << c.speed;
  }
}

TEST(SceneWind, TheSkysManualStrengthFollowsInWholeStepsThenByTheGust) {
  WindScene scene(9);
  scene.wind->SetWindStrenghtManual();
  EXPECT_TRUE(scene.sky->ManualWind);
  // 9 / 5 in whole numbers is 1. Once a gust has been drawn the fraction counts, which gives the
  // 1.8 below.
  EXPECT_EQ(scene.sky->WindStrength, 1);
  scene.wind->WindSpeedDecrease = 0;
  scene.wind->WindSpeedIncrease = 0;
  scene.wind->SetGustyWind(false, {});
  EXPECT_NEAR(scene.sky->WindStrength, 1.8F, 1e-6);
}

TEST(SceneWind, ThePlantsFollowTheSkyOnceThereIsGroundAndOnlyOnce) {
  {
    // Without ground no source is added. The block also ends this stage, whose destructor clears
    // the shared weather, before the next scene puts in its own.
    WindScene bare(6);
    bare.wind->SetSkyWindSynchronize();
    EXPECT_EQ(bare.wind->GetObject().GetComponent<ostov::WindSource>(), nullptr);
  }
  WindScene scene(6, true);
  scene.wind->SetSkyWindSynchronize();
  // The repeated call is deliberate: the object must still carry a single source afterwards.
  scene.wind->SetSkyWindSynchronize();
  scene.wind->SetGustyWind(false, {});
  EXPECT_EQ(scene.wind->GetObject().GetComponents<ostov::WindSource>().size(), 1U);
  auto* plants = scene.wind->GetObject().GetComponent<ostov::WindSource>();
  ASSERT_NE(plants, nullptr);
  EXPECT_TRUE(plants->FollowSky);
  EXPECT_EQ(plants->ChangeRate, 10);
}

TEST(SceneWind, PhysicsStepsBringTheNextGustWhenItsCountdownRunsOut) {
  WindScene scene(7);
  scene.wind->SetGustyWind(false, {});
  const float first = scene.wind->DelayToNextGust();
  // Half a second of settling, then the countdown.
  scene.stage.Run(0.5F + first - 0.1F, 0.02F);
  EXPECT_NEAR(scene.wind->DelayToNextGust(), 0.1F, 0.03F);
  scene.stage.Run(0.2F, 0.02F);
  // The remaining 0.1 s has run out and a new delay of at least 10 s has begun, of which about 0.1
  // s is used up.
  EXPECT_GT(scene.wind->DelayToNextGust(), 9);
}

}  // namespace
}  // namespace talvorek
