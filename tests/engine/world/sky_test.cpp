#include <gtest/gtest.h>

#include "engine/render/render_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"

namespace ostov {
namespace {

TEST(Sky, PresetsRunFromClearToStormInTheirFixedOrder) {
  for (int i = 1; i <= 4; ++i) EXPECT_GT(WeatherPreset(i).cloudCover, WeatherPreset(i - 1).cloudCover) << i;
  EXPECT_GT(WeatherPreset(5).fogDensity, 5 * WeatherPreset(0).fogDensity);  // Foggy
  for (int i : {6, 7, 10}) EXPECT_GT(WeatherPreset(i).rain, 0) << i;
  for (int i : {8, 9}) EXPECT_GT(WeatherPreset(i).snow, 0) << i;
  EXPECT_GT(WeatherPreset(7).rain, WeatherPreset(6).rain);
  EXPECT_GT(WeatherPreset(9).snow, WeatherPreset(8).snow);
  EXPECT_LT(WeatherPreset(10).sunlight, WeatherPreset(7).sunlight);
  EXPECT_EQ(&WeatherPreset(99), &WeatherPreset(10));
}

class SkyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateScene("Test");
    sky = &world.CreateObject("Sky").AddComponent<SkySystem>();
    world.Step(1.0F / 60);
  }
  RenderScene Lit(float hour, Season season = Season::Summer) {
    sky->SetHour(hour);
    sky->CurrentSeason = season;
    RenderScene scene;
    sky->Submit(scene);
    return scene;
  }
  World world;
  SkySystem* sky = nullptr;
};

TEST_F(SkyTest, TheSunClimbsByDayAndTheNightIsDark) {
  for (Season s : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}) {
    sky->CurrentSeason = s;
    sky->SetHour(13);
    EXPECT_GT(sky->SunElevation(), 10) << int(s);
    sky->SetHour(1);
    EXPECT_LT(sky->SunElevation(), -10) << int(s);
  }
  sky->CurrentSeason = Season::Winter;
  sky->SetHour(13);
  const float winter = sky->SunElevation();
  sky->CurrentSeason = Season::Summer;
  EXPECT_GT(sky->SunElevation(), winter + 30);

  const RenderScene noon = Lit(13), dusk = Lit(20.6F), night = Lit(1);
  EXPECT_GT(noon.sun.intensity, 2.5F);
  EXPECT_GT(noon.sun.direction.y * -1, 0.5F);  // from high up
  EXPECT_LT(night.sun.intensity, 0.3F);
  EXPECT_LT(night.environment.ambientIntensity, 0.3F * noon.environment.ambientIntensity);
  // The moon: due south at midnight, where the noon sun stands, and through the night from east
  // (+x) to west, with no jump as the day turns.
  const Vec3 midnight = Lit(0).sun.direction;
  EXPECT_GT(midnight.z, 0.5F);
  EXPECT_NEAR(midnight.x, 0, 1e-4);
  EXPECT_LT(Lit(22).sun.direction.x, -0.2F);
  EXPECT_GT(Lit(2).sun.direction.x, 0.2F);
  EXPECT_LT(glm::distance(Lit(23.99F).sun.direction, midnight), 0.01F);
  // Dusk: the horizon warms (more red than blue); at noon it is blue.
  EXPECT_GT(dusk.environment.skyHorizon.r, dusk.environment.skyHorizon.b);
  EXPECT_LT(noon.environment.skyHorizon.r, noon.environment.skyHorizon.b);
  EXPECT_NE(noon.sky, nullptr);
}

// What the eye makes of a pale surface under the sky's light: the light, times how far the eye
// has opened to it.
float Seen(const RenderScene& s) { return s.environment.exposure * (s.sun.intensity + s.environment.ambientIntensity); }

TEST_F(SkyTest, AWinterNightStaysANightOverTheSnow) {
  // Snow throws back several times the moonlight that grass does: the eye opens far less to it.
  const RenderScene summer = Lit(1, Season::Summer), winter = Lit(1, Season::Winter);
  EXPECT_LT(Seen(winter), 0.4F * Seen(summer));
  EXPECT_GT(Seen(winter), 0.05F * Seen(summer)) << "dark, not black";
  EXPECT_FLOAT_EQ(Lit(13, Season::Winter).environment.exposure, Lit(13, Season::Summer).environment.exposure)
      << "by day the snow changes nothing";
}

TEST_F(SkyTest, WeatherChangesReportAndBlendAndTheHourRunsOnWhenAsked) {
  sky->SetWeather(9);
  EXPECT_FLOAT_EQ(sky->Current().snow, WeatherPreset(9).snow);
  sky->WeatherBlend = 1;
  sky->ChangeWeather(0);
  for (int i = 0; i < 5; ++i) world.Step(0.1F);
  EXPECT_GT(sky->Current().snow, 0.2F);
  EXPECT_LT(sky->Current().snow, 0.8F);
  for (int i = 0; i < 6; ++i) world.Step(0.1F);
  EXPECT_FLOAT_EQ(sky->Current().snow, 0);

  sky->SetHour(23.9F);
  sky->ProgressTime = true;
  sky->AutoSeason = true;
  sky->DayLength = 1;  // a minute a day: 0.4 h in a second
  for (int i = 0; i < 3; ++i) world.Step(0.1F);
  EXPECT_NEAR(sky->Hour, 0.02F, 0.02F);
  EXPECT_EQ(sky->CurrentSeason, Season::Autumn);
  EXPECT_EQ(sky->WholeHour(), 0);
}

// The plain sky alone is a clear midday; beside a rich one it takes only the dome's place, in
// whichever order the two are drawn, and a night stays a night.
TEST_F(SkyTest, APlainSkyTakesTheDomesPlaceAndKeepsTheHour) {
  Object& plainObject = world.CreateObject("Plain");
  plainObject.SetActive(false);
  auto& plain = plainObject.AddComponent<SimpleSky>();
  world.Step(1.0F / 60);
  EXPECT_NE(Lit(1).sky, nullptr) << "while the plain sky is off the rich one draws its stars";

  plainObject.SetActive(true);
  const RenderScene night = Lit(1);
  EXPECT_EQ(night.sky, nullptr);
  RenderScene before;
  plain.Submit(before);
  sky->Submit(before);
  RenderScene after;
  sky->Submit(after);
  plain.Submit(after);
  for (const RenderScene* s : {&before, &after}) {
    EXPECT_EQ(s->sky, nullptr);
    EXPECT_EQ(s->environment.skyZenith, night.environment.skyZenith) << "the night's colours, not a blue midday";
    EXPECT_LT(s->sun.intensity, 0.3F);
  }

  sky->SetEnabled(false);
  RenderScene alone;
  plain.Submit(alone);
  EXPECT_EQ(alone.sky, nullptr);
  EXPECT_EQ(alone.environment.skyZenith, plain.Zenith);
  EXPECT_EQ(alone.environment.fogDensity, plain.FogDensity);
}

}  // namespace
}  // namespace ostov
