// How the grass of a meadow follows the weather and the season.

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "engine/world/vegetation.h"
#include "engine/world/world_fixture.h"

namespace ostov {
namespace {

class MeadowLook : public WorldGlTest {};

// Rain darkens the blades as it darkens the ground between them; under winter's snow no grass
// is drawn at all.
TEST_F(MeadowLook, RainDarkensTheGrassAndSnowHidesIt) {
  World world;
  world.CreateScene("Test");
  SkySystem& sky = world.CreateObject("Sky").AddComponent<SkySystem>();
  Meadow& meadow = world.CreateObject("Grass").AddComponent<Meadow>();
  meadow.Count = 50;
  meadow.Area = Vec4(-5, -5, 5, 5);
  world.Step(1.0F / 60);
  ASSERT_EQ(meadow.Placed(), 50);

  // The grass's colour as drawn, or nothing when it is not drawn.
  auto tint = [&](int weather, Season season) -> std::optional<Vec4> {
    sky.CurrentSeason = season;
    sky.SetWeather(weather);
    RenderScene scene;
    meadow.Submit(scene);
    if (scene.items.empty()) return std::nullopt;
    return scene.items[0].material->GetVector("BaseColor");
  };
  const auto dry = tint(0, Season::Summer);
  const auto wet = tint(7, Season::Summer);
  ASSERT_TRUE(dry && wet);
  EXPECT_LT(wet->g, dry->g * 0.85F);
  EXPECT_NEAR(wet->r / wet->g, dry->r / dry->g, 1e-4F) << "darker, not another colour";
  EXPECT_FALSE(tint(8, Season::Winter)) << "under the snow";
  EXPECT_TRUE(tint(0, Season::Summer)) << "and back when it melts";
}

}  // namespace
}  // namespace ostov
