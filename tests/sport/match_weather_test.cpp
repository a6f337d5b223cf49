// A match task's weather on the scene: the sky, the shot's weather and the scene wind.

#include <gtest/gtest.h>

#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "player/devices/scene_wind.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {
namespace {

TEST(MatchBase, ATasksWeatherReachesTheSkyTheShotAndTheWindAndACalmLooksNowhere) {
  // The shot's weather is the game's one record: the other tests have theirs back.
  const auto before = WeaponState::Environment;
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("s");
  ostov::Object& skyObject = scene.CreateObject("Sky");
  auto& sky = skyObject.AddComponent<ostov::SkySystem>();
  ostov::Object& windObject = scene.CreateObject("Wind", &skyObject);
  auto& wind = windObject.AddComponent<WindInit>();
  world.Step(0.02F);
  ASSERT_TRUE(WeaponState::Environment);

  WeatherData data;
  data.SpeedWindDirection = {30, 0, -40};
  data.Temp = 21;
  data.Alt = 702;
  data.Psi = 64;
  data.Hours = 11;
  data.CurrentWeather = 3;
  data.CurrentSeason = 2;
  data.SpeedWind = 5;
  SniperGameBaseClient::SetWeatherData(world, data, true);
  const auto& shot = *WeaponState::Environment;
  EXPECT_EQ(shot.Temp(), 21);
  EXPECT_EQ(shot.Alt(), 702);
  EXPECT_EQ(shot.Psi(), 64);
  EXPECT_EQ(shot.SpeedWind(), 5);
  const ostov::Vec3 v = shot.SpeedWindVector();
  EXPECT_NEAR(v.x, 3, 1e-4);
  EXPECT_NEAR(v.z, -4, 1e-4);
  EXPECT_FLOAT_EQ(sky.Hour, 11);
  EXPECT_EQ(sky.Weather, 3);
  EXPECT_EQ(static_cast<int>(sky.CurrentSeason), 2);
  EXPECT_EQ(wind.Wind(), 5);
  const ostov::Vec3 forward = windObject.Forward();
  EXPECT_NEAR(forward.x, 0.6, 1e-4);
  EXPECT_NEAR(forward.z, -0.8, 1e-4);

  // A calm task has no direction: no wind vector, and the wind object turned to the identity.
  data.SpeedWindDirection = {0, 0, 0};
  data.SpeedWind = 0;
  SniperGameBaseClient::SetWeatherData(world, data, true);
  EXPECT_EQ(WeaponState::Environment->SpeedWindVector(), ostov::Vec3(0, 0, 0));
  const ostov::Quat q = windObject.Rotation();
  EXPECT_NEAR(q.w * q.w, 1, 1e-5);
  WeaponState::Environment = before;
}

}  // namespace
}  // namespace talvorek
