// The world controller of a gameplay scene with the game's own content: its floating notice and
// its one weather draw.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/game.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/scenes/scene_helper.h"
#include "core/scenes/world_scene_backend.h"
#include "core/weapon_state.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/sky.h"
#include "missions/level.h"
#include "missions/maps.h"
#include "player/devices/scene_wind.h"

namespace talvorek {
namespace {

struct Ground {
  ostov::Engine engine;
  Maps* maps = nullptr;
  ostov::SkySystem* sky = nullptr;

  Ground() {
    RegisterGame(ostov::TypeRegistry::Shared());
    engine.GetWorld().CreateScene("Test");
    ostov::Object& root = engine.GetWorld().CreateObject("Mission");
    maps = &root.AddComponent<Maps>();
    sky = &engine.GetWorld().CreateObject("Sky").AddComponent<ostov::SkySystem>();
    engine.Step(1.0F / 60);
  }
};

// The level knows while a notice is on screen: from its first frame until it has faded out.
TEST(WorldController, TheNoticeIsMadeOnceAndShowsTheLatestText) {
  Ground g;
  Level::IsShowInfoText = false;
  g.maps->ShowText("12 патронов");
  ostov::Object* first = g.maps->_text.Get();
  ASSERT_NE(first, nullptr);
  g.engine.Run(0.5);
  EXPECT_TRUE(Level::IsShowInfoText);
  g.maps->StartText("Попадание!", 1, 0, 0, 1);
  EXPECT_EQ(g.maps->_text.Get(), first);
  ASSERT_NE(g.maps->_infoText.Get(), nullptr);
  EXPECT_EQ(g.maps->_infoText->Text(), "Попадание!");
  g.engine.Run(3.4);
  EXPECT_TRUE(Level::IsShowInfoText) << "the second notice is still fading";
  g.engine.Run(1.6);
  EXPECT_LT(g.maps->_infoText->Color.a, 0.01F);  // faded out by itself
  EXPECT_FALSE(Level::IsShowInfoText);
}

TEST(WorldController, TheWeatherIsDrawnOnceAndAgreesWithTheSky) {
  Ground g;
  g.maps->WeatherChanged();
  ASSERT_TRUE(WeaponState::Environment);
  const double alt = WeaponState::Environment->Alt();
  const int preset = g.sky->Weather;
  const auto season = g.sky->CurrentSeason;
  const double temp = WeaponState::Environment->Temp();
  if (temp < 0) {
    EXPECT_TRUE(season == ostov::Season::Winter || season == ostov::Season::Autumn);
  } else if (temp > 15) {
    EXPECT_EQ(season, ostov::Season::Summer);
  }
  g.maps->WeatherChanged();
  EXPECT_EQ(WeaponState::Environment->Alt(), alt);
  EXPECT_EQ(g.sky->Weather, preset);
}

// The kind of sky a drawn weather calls for: rain or snow, heavy cloud, or clear, haze and light cloud.
int SkyKind(int preset) {
  if (preset >= 6) return 2;
  return preset >= 2 && preset <= 4 ? 1 : 0;
}

// Whatever sky a scene carries, its first report draws the scene's weather, with no timeline's help:
// the air of the shot, and an hour, season and preset that agree with it. Each sky also carries
// the wind object through which missions and matches set the shot's wind, so that the grass and
// the flags show what the bullet feels.
TEST(WorldController, EveryGameplaySceneDrawsItsWeatherWhenItsSkyFirstReports) {
  RegisterGame(ostov::TypeRegistry::Shared());
  for (const char* name :
       {"Kelmor0", "Kelmor0Network", "Kelmor1", "Kelmor3", "Training", "PracticeShoting", "Tournament"}) {
    ostov::Random::SeedSession(7);
    WeaponState::Environment.reset();
    ostov::Engine engine;
    engine.GetContent().LoadScene(name);
    engine.Run(0.2);
    ASSERT_TRUE(WeaponState::Environment) << name;
    const IShotEnvironment& air = *WeaponState::Environment;
    EXPECT_GE(air.Alt(), 680) << name;
    EXPECT_LE(air.Alt(), 765) << name;
    EXPECT_NE(air.Alt(), BaseEnvironment().Alt()) << name << ": the air is drawn, not left standard";
    const ostov::SkySystem* sky = ostov::SkySystem::Find(engine.GetWorld());
    ASSERT_NE(sky, nullptr) << name;
    EXPECT_NE(sky->GetObject().GetComponentInChildren<WindInit>(true), nullptr) << name << ": no wind object";
    const bool wet = air.Psi() >= 75 && air.Alt() < 745;
    const int kind = wet ? 2 : air.Alt() < 740 ? 1 : 0;
    EXPECT_EQ(SkyKind(sky->Weather), kind) << name << ": preset " << sky->Weather;
    EXPECT_EQ(sky->CurrentSeason == ostov::Season::Summer, air.Temp() > 15) << name << ": summer, and only then";
    EXPECT_EQ(sky->Hour, std::floor(sky->Hour)) << name << ": a whole hour";
    const Maps* maps = engine.GetWorld().FindFirst<Maps>();
    ASSERT_NE(maps, nullptr) << name;
    ASSERT_NE(maps->Sky.Get(), nullptr) << name << ": no plain sky for when rich nature is off";
    EXPECT_NE(maps->Sky->GetComponent<ostov::SimpleSky>(), nullptr) << name;
    EXPECT_FALSE(maps->Sky->ActiveInHierarchy()) << name << ": the plain sky is up with rich nature on";
  }
  WeaponState::Environment.reset();
}

// Rich nature switched off: the plain sky comes up in place of the dome, and the scene's own sky
// still reports its weather and lights the valley by its hour.
TEST(WorldController, WithoutRichNatureThePlainSkyComesUp) {
  RegisterGame(ostov::TypeRegistry::Shared());
  WeaponState::Environment.reset();
  GameSettings::IsRealNature = false;
  ostov::Engine engine;
  engine.GetContent().LoadScene("Training");
  engine.Run(0.2);
  GameSettings::IsRealNature = true;
  const Maps* maps = engine.GetWorld().FindFirst<Maps>();
  ASSERT_NE(maps, nullptr);
  ASSERT_NE(maps->Sky.Get(), nullptr);
  EXPECT_TRUE(maps->Sky->ActiveInHierarchy());
  EXPECT_NE(ostov::SkySystem::Find(engine.GetWorld()), nullptr);
  EXPECT_TRUE(WeaponState::Environment) << "the weather is drawn all the same";
  WeaponState::Environment.reset();
}

// The short range takes its sky from the scene switch, which brings it in with the player's rig:
// it comes up with the scene, draws the scene's weather, carries the wind, and goes with it.
TEST(WorldController, TheShortRangesSkyComesWithTheSceneSwitch) {
  RegisterGame(ostov::TypeRegistry::Shared());
  WeaponState::Environment.reset();
  ostov::Engine engine;
  SceneBackend::Install(std::make_unique<WorldSceneBackend>(engine.GetContent()));
  engine.GetWorld().CreateScene("Main");
  engine.GetContent().Instantiate("templates/Prefabs/SceneHelper");
  engine.Step(1.0F / 60);
  GameSettings::ContentKeys.clear();
  SceneHelper::LoadLevel("TournamentTir", true);
  ASSERT_TRUE(engine.RunUntil([] { return SceneHelper::Instance()->DoneLoading(); }, 30));
  engine.Run(0.2);
  EXPECT_EQ(SceneBackend::Shared().ActiveSceneName(), "TournamentTir");
  const ostov::SkySystem* sky = ostov::SkySystem::Find(engine.GetWorld());
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->GetObject().Name, "SkyAndWeather");
  EXPECT_NE(sky->GetObject().GetComponentInChildren<WindInit>(true), nullptr);
  ASSERT_TRUE(WeaponState::Environment);
  EXPECT_NE(WeaponState::Environment->Alt(), BaseEnvironment().Alt()) << "the weather is drawn";
  const ostov::Handle<ostov::Object> brought(&sky->GetObject());

  SceneHelper::LoadLevel("TournamentSelect", false);
  ASSERT_TRUE(engine.RunUntil([] { return SceneHelper::Instance()->DoneLoading(); }, 30));
  EXPECT_FALSE(brought) << "the sky leaves with its scene";
  SceneBackend::Install(nullptr);
  WeaponState::Environment.reset();
}

}  // namespace
}  // namespace talvorek
