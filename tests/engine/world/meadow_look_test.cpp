// How the grass of a meadow is laid out, and how it follows the weather and the season.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// Clumps stand evenly, with no bare patch or crowd among them as a random scatter leaves, and
// thin out away from where the eye stands; each is its own height.
TEST_F(MeadowLook, ClumpsStandEvenlyAndThinAwayFromTheEye) {
  World world;
  world.CreateScene("Test");
  Meadow& meadow = world.CreateObject("Grass").AddComponent<Meadow>();
  meadow.Count = 2500;
  meadow.Area = Vec4(-25, -25, 25, 25);
  meadow.Scatter();
  ASSERT_EQ(meadow.Placed(), 2500);
  // Clumps in each square of 5 x 5 m, the squares set off the grid's own cells.
  auto inSquare = [&](float x0, float z0) {
    return std::count_if(meadow.Instances().begin(), meadow.Instances().end(), [&](const Instance& i) {
      const Vec3 at(i.world[3]);
      return at.x >= x0 && at.x < x0 + 5 && at.z >= z0 && at.z < z0 + 5;
    });
  };
  long fewest = 1000;
  long most = 0;
  for (float x = -24.3F; x + 5 <= 25; x += 5)
    for (float z = -24.6F; z + 5 <= 25; z += 5) {
      fewest = std::min(fewest, inSquare(x, z));
      most = std::max(most, inSquare(x, z));
    }
  EXPECT_GE(fewest, 19) << "a bare patch";
  EXPECT_LE(most, 31) << "a crowd";
  float lowest = 10;
  float highest = 0;
  for (const Instance& i : meadow.Instances()) {
    const float shape = glm::length(Vec3(i.world[1])) / glm::length(Vec3(i.world[0]));
    lowest = std::min(lowest, shape);
    highest = std::max(highest, shape);
  }
  EXPECT_LT(lowest, meadow.Heights.x + 0.05F);
  EXPECT_GT(highest, meadow.Heights.y - 0.05F);

  // The eye stands along the west edge.
  meadow.Eye = Vec4(-27, -25, -25, 25);
  meadow.Thinning = 5;
  meadow.Scatter();
  long nearEye = 0;
  long farOff = 0;
  for (float z = -25; z < 25; z += 5) {
    nearEye += inSquare(-25, z);
    farOff += inSquare(20, z);
  }
  EXPECT_GT(nearEye, 150);
  EXPECT_LT(farOff * 4, nearEye);
  EXPECT_GT(farOff, 0) << "thinner, not gone";
}

// Toward a rectangle kept clear the clumps thin and shorten over the fringe, so that the grass
// ends raggedly and not at a ruler's edge; none stands inside it.
TEST_F(MeadowLook, GrassThinsAndShortensTowardGroundKeptClear) {
  World world;
  world.CreateScene("Test");
  Meadow& meadow = world.CreateObject("Grass").AddComponent<Meadow>();
  meadow.Count = 8000;
  meadow.Area = Vec4(-20, -20, 20, 20);
  meadow.Clear = {Vec4(-20, -20, 0, 20)};
  meadow.Fringe = 1.5F;
  meadow.Scatter();
  // Clumps whose foot lies between `from` and `to` metres east of the clear ground, and their
  // mean height.
  auto band = [&](float from, float to) {
    int count = 0;
    float height = 0;
    for (const Instance& i : meadow.Instances()) {
      const float x = i.world[3].x;
      if (x < from || x >= to) continue;
      ++count;
      height += glm::length(Vec3(i.world[1]));
    }
    return std::pair{count, count > 0 ? height / float(count) : 0.0F};
  };
  EXPECT_EQ(band(-20, 0).first, 0) << "in the clear ground";
  const auto [edgeCount, edgeHeight] = band(0, 0.5F);
  const auto [openCount, openHeight] = band(3, 3.5F);
  EXPECT_GT(edgeCount, 0) << "thinned, not cut";
  EXPECT_LT(edgeCount * 2, openCount);
  EXPECT_LT(edgeHeight, openHeight * 0.8F);
  // Ragged: along the edge the fringe is wider in some places than in others.
  float narrowest = 1;
  float widest = 0;
  for (float z = -19; z < 19; z += 0.5F) {
    narrowest = std::min(narrowest, meadow.Edge(0.7F, z));
    widest = std::max(widest, meadow.Edge(0.7F, z));
  }
  EXPECT_GT(widest - narrowest, 0.25F);
}

}  // namespace
}  // namespace ostov
