/*
 * Checks the weather that Maps chooses and the graphics options it hands to the scene. The preset
 * choice is tested as a plain function of the air and the hour, and the random environment against
 * its bounds. The remaining tests build a small world, step it so that Maps starts, and look at
 * the sky, the sun and the plants. Preferences, options and the environment are shared by the
 * process, so they are set before that first step and put back or dropped at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/world/register.h"
#include "engine/world/sky.h"
#include "engine/world/vegetation.h"
#include "missions/maps.h"
#include "missions/register.h"

namespace talvorek {
namespace {

using W = Maps::WeatherType;

// Every preset a weather can give over many draws.
std::set<W> Possible(double psi, double alt, bool cold, int hour) {
  // A fixed seed, taken afresh in each call, makes a case draw the same sequence on each run,
  // whatever cases ran before it.
  ostov::Random random(11);
  std::set<W> out;
  // The set drops repeats, so comparing it with the expected one fails both for a preset that
  // should not occur and for one that never came up in the 300 draws.
  for (int i = 0; i < 300; ++i) out.insert(Maps::ChooseWeather(psi, alt, cold, hour, random));
  return out;
}

TEST(MapsWeather, ThePresetAgreesWithTheAir) {
  struct Case {
    double Psi, Alt;
    bool Cold;
    int Hour;
    std::set<W> Presets;
  };
  // Neighbouring rows change one input at a time: at 80% and cold, 730 mm still allows light snow
  // while 710 mm leaves heavy snow alone. In dry air at 750 mm, hours 6 and 21 offer fog where
  // hour 14 offers Cloudy1.
  const Case cases[] = {
      {80, 710, true, 12, {W::HeavySnow}},
      {80, 730, true, 12, {W::LightSnow, W::HeavySnow}},
      {80, 690, false, 12, {W::Stormy}},
      {80, 720, false, 12, {W::LightRain, W::HeavyRain}},
      {50, 720, false, 12, {W::Cloudy2, W::Cloudy3, W::Cloudy4}},
      {80, 745, false, 12, {W::Clear, W::Cloudy1}},  // humid but high pressure: no rain
      {30, 750, false, 6, {W::Clear, W::Foggy}},
      {30, 750, false, 21, {W::Clear, W::Foggy}},
      {30, 750, false, 14, {W::Clear, W::Cloudy1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Possible(c.Psi, c.Alt, c.Cold, c.Hour), c.Presets) << c.Psi << "% " << c.Alt << " mm " << c.Hour << " h";
}

TEST(MapsWeather, TheShotWeatherIsDrawnWithinItsBounds) {
  for (int i = 0; i < 50; ++i) {
    Maps::SetRandomEnvironment();
    // Fetched again in each pass, since a draw may put a new object in WeaponState.
    const auto& e = *WeaponState::Environment;
    EXPECT_GE(e.Alt(), 680);
    EXPECT_LE(e.Alt(), 765);
    EXPECT_GE(e.Temp(), -25);
    EXPECT_LE(e.Temp(), 35);
    EXPECT_GE(e.Psi(), 5);
    EXPECT_LE(e.Psi(), 90);
  }
}

TEST(MapsWeather, TheSkysFirstReportDrawsTheSceneWeatherOnceAndAMissionsPresetThenStays) {
  ostov::RegisterWorld(ostov::TypeRegistry::Shared());
  missions::Register(ostov::TypeRegistry::Shared());
  ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
  // Starting from null proves that the environment found after the step was made during it.
  WeaponState::Environment.reset();
  ostov::World world;
  world.CreateScene("Range");
  auto& sky = world.CreateObject("Sky").AddComponent<ostov::SkySystem>();
  sky.Weather = 0;
  world.CreateObject("World").AddComponent<Maps>();
  world.Step(0.02F);
  ASSERT_TRUE(WeaponState::Environment) << "the shot weather is drawn with no call from a timeline";
  const double alt = WeaponState::Environment->Alt();
  const double psi = WeaponState::Environment->Psi();
  EXPECT_NE(alt, BaseEnvironment().Alt());

  sky.ChangeWeather(7);  // a mission's own preset
  // This step gives Maps the chance to react to the new preset; equal pressure and humidity
  // afterwards show that no second draw took place.
  world.Step(0.02F);
  EXPECT_EQ(sky.Weather, 7);
  EXPECT_EQ(WeaponState::Environment->Alt(), alt);
  EXPECT_EQ(WeaponState::Environment->Psi(), psi);
  EXPECT_EQ(sky.OnWeatherChanged.size(), 1U);
  WeaponState::Environment.reset();
}

// The graphics options reach the scene at its start: the sun's shadows, the plants' ranges, or
// with detail drawing off no plants and no tagged detail at all.
TEST(MapsOptions, ShadowsAndDetailRangesReachTheSceneAsTheOptionsSay) {
  ostov::RegisterWorld(ostov::TypeRegistry::Shared());
  missions::Register(ostov::TypeRegistry::Shared());
  const struct {
    bool details, shadows;
    int trees, grass;
  } cases[] = {{true, true, 700, 40}, {true, false, 0, 250}, {false, true, 2000, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.details << c.shadows << c.trees << c.grass);
    // A first run: the options in memory are what the new record stores.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    GameSettings::IsDrawInstansing = c.details;
    GameSettings::IsShadow = c.shadows;
    GameSettings::TreeRange = c.trees;
    GameSettings::GrassRange = c.grass;
    ostov::World world;
    world.CreateScene("Range");
    auto& sun = world.CreateObject("Sun").AddComponent<ostov::Light>();
    // Starts as the opposite of the expected value, so the check below cannot pass unless Maps
    // writes the flag.
    sun.Shadows = !c.shadows;
    auto& forest = world.CreateObject("Forest").AddComponent<ostov::Forest>();
    auto& meadow = world.CreateObject("Grass").AddComponent<ostov::Meadow>();
    ostov::Object& stones = world.CreateObject("Stones");
    stones.Tags.push_back("DetailsForSwitch");
    world.CreateObject("World").AddComponent<Maps>().Lighting = &sun;
    world.Step(0.02F);
    EXPECT_EQ(sun.Shadows, c.shadows);
    EXPECT_EQ(forest.Enabled(), c.details);
    EXPECT_EQ(meadow.Enabled(), c.details);
    EXPECT_EQ(stones.ActiveSelf(), c.details);
    // The ranges are compared just where the plants are drawn; the third case, with details off,
    // leaves its 2000 and 20 unchecked.
    if (c.details) {
      EXPECT_EQ(forest.Range, float(c.trees));
      EXPECT_EQ(meadow.Range, float(c.grass));
    }
  }
  // The options are static and would otherwise carry the last case into later tests.
  GameSettings::IsDrawInstansing = true;
  GameSettings::IsShadow = false;
  GameSettings::TreeRange = 2000;
  GameSettings::GrassRange = 20;
  WeaponState::Environment.reset();
}

}  // namespace
}  // namespace talvorek
