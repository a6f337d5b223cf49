#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/content/engine.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register.h"
#include "engine/render/components.h"
#include "engine/render/gl_test.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/object.h"
#include "engine/world/register.h"
#include "engine/world/terrain.h"
#include "engine/world/terrain_recipe.h"
#include "engine/world/world_fixture.h"

namespace ostov {
namespace {

TerrainRecipe SmallValley() {
  TerrainRecipe r;
  r.samples = 129;
  r.size = 1024;
  r.origin = Vec2(-512);
  r.seed = 4;
  r.hillHeight = 10;
  r.hillScale = 120;
  r.mountainHeight = 300;
  r.mountainScale = 400;
  r.valleyHalfSize = Vec2(200, 100);
  r.valleyShoulder = 200;
  return r;
}

// What a bullet's ray hits is what the eye sees and what content stands on.
TEST(Terrain, RaysHitTheGroundWhereItsHeightsSayIncludingAcrossTheCellDiagonal) {
  const TerrainRecipe recipe = SmallValley();
  const Heightmap map = recipe.Build().heights;
  PhysicsWorld physics;
  HeightfieldShape field{
      .Columns = map.Samples(), .Rows = map.Samples(), .Spacing = map.Spacing(), .Heights = map.Heights()};
  physics.AddCollider({.Shape = field}, {});
  Random random(5);
  for (int i = 0; i < 200; ++i) {
    const double x = random.Range(1.0F, map.Size() - 1);
    const double z = random.Range(1.0F, map.Size() - 1);
    const auto hit = physics.Raycast(DVec3(x, 5000, z), DVec3(0, -1, 0), 10000);
    ASSERT_TRUE(hit.has_value()) << x << " " << z;
    EXPECT_NEAR(hit->Point.y, map.HeightAt(float(x), float(z)), 2e-3) << x << " " << z;
  }
}

TEST(Terrain, MountainsRiseBeyondTheValleyAndShapingHoldsItsHeights) {
  TerrainRecipe recipe = SmallValley();
  recipe.flats.push_back({.centre = Vec2(-100, 0), .halfSize = Vec2(80, 20), .height = 3, .falloff = 20});
  recipe.points.push_back({.centre = Vec2(150, 60), .radius = 12, .height = -4, .falloff = 10});
  recipe.roads.push_back({.points = {Vec2(0, -300), Vec2(0, -150), Vec2(50, 100)}, .width = 20, .falloff = 8});
  const TerrainRecipe::Result built = recipe.Build();
  const Heightmap& map = built.heights;
  auto at = [&](float x, float z) { return map.HeightAt(x + 512, z + 512); };

  float valley = 0, peaks = 0;
  for (int i = -4; i <= 4; ++i) {
    valley = std::max(valley, std::abs(at(float(i) * 40, 30)));
    peaks = std::max(peaks, at(float(i) * 60, 460));
  }
  EXPECT_LT(valley, 25.0F);
  EXPECT_GT(peaks, 60.0F);

  for (float x : {-170.0F, -100.0F, -30.0F}) EXPECT_NEAR(at(x, 10), 3.0F, 1e-3F) << x;
  EXPECT_NEAR(at(150, 60), -4.0F, 1e-3F);
  // Across the road the ground is level; and the road is painted.
  EXPECT_NEAR(at(-2, -220), at(2, -220), 0.05F);
  const Vec4 paint = built.paint.AtFloat(64, int((-220.0F + 512) / map.Spacing()));
  EXPECT_GT(paint.r, 0.5F);
}

using TerrainScene = WorldTest;

TEST_F(TerrainScene, EditedHeightsAreWhatTheGroundAndContentReport) {
  World& world = engine.GetWorld();
  world.CreateScene("Test");
  Object& o = world.CreateObject("Ground");
  o.LocalPosition = Vec3(-100, 5, -100);
  Terrain& terrain = o.AddComponent<Terrain>();
  terrain.Samples = 65;
  terrain.Size = 200;
  terrain.HeightScale = 100;
  terrain.HillHeight = 0;
  terrain.MountainHeight = 0;
  terrain.Rebuild();
  engine.Step(1.0F / 60);
  EXPECT_NEAR(terrain.HeightAt(0, 0), 5.0F, 1e-4F);
  EXPECT_NEAR(engine.GetContent().GroundAt(0, 0), 5.0F, 1e-4F);

  // A 2 x 2 block at the centre raised to 0.2 of the full height (20 m).
  terrain.SetHeights(32, 32, 2, {0.2F, 0.2F, 0.2F, 0.2F});
  for (float h : terrain.GetHeights(32, 32, 2, 2)) EXPECT_NEAR(h, 0.2F, 1e-6F);
  EXPECT_NEAR(terrain.HeightAt(0, 0), 25.0F, 1e-3F);
  EXPECT_NEAR(engine.GetContent().GroundAt(0, 0), 25.0F, 1e-3F);
  // Samples beyond the map are left alone, not wrapped onto the next row.
  terrain.SetHeights(64, 10, 2, {0.5F, 0.5F});
  EXPECT_FLOAT_EQ(terrain.GetHeights(0, 11, 1, 1)[0], 0);
  EXPECT_FLOAT_EQ(terrain.GetHeights(64, 10, 1, 1)[0], 0.5F);
}

using TerrainDrawing = WorldGlTest;

// Wherever the eye and whatever the magnification, in a view that looks closely or not, each
// spot of ground is drawn by one patch alone (no hole, nothing twice), and the spot under the eye
// by a patch of every sample.
TEST_F(TerrainDrawing, OnePatchDrawsEachSpotAndTheFinestLieUnderTheEye) {
  engine.GetWorld().CreateScene("Test");
  Object& o = engine.GetWorld().CreateObject("Ground");
  o.LocalPosition = Vec3(-1024, 0, -1024);
  Terrain& terrain = o.AddComponent<Terrain>();
  terrain.Samples = 257;  // 8 m cells, 2048 m across
  terrain.Size = 2048;
  terrain.DetailDistance = 200;
  terrain.Rebuild();
  RenderScene scene;
  terrain.Submit(scene);
  ASSERT_GT(scene.items.size(), 4U);
  const Vec3 eyes[] = {{0, 20, 0}, {-1000, 5, -1000}, {300, 40, -700}, {1500, 10, 200}};
  for (const Vec3& eye : eyes) {
    for (const auto& [magnification, close] :
         {std::pair{1.0F, false}, std::pair{6.0F, false}, std::pair{6.0F, true}, std::pair{40.0F, true}}) {
      const float perMetre = 1 / magnification;
      for (float x = -1020; x < 1024; x += 48) {
        for (float z = -1020; z < 1024; z += 48) {
          int drawn = 0;
          float width = 0;
          for (const RenderItem& item : scene.items) {
            const Bounds& b = *item.bounds;
            if (x < b.min.x || x > b.max.x || z < b.min.z || z > b.max.z) continue;
            if (!ForLook(item, close) || !InDetailRange(item, b, eye, perMetre)) continue;
            ++drawn;
            width = b.max.x - b.min.x;
          }
          ASSERT_EQ(drawn, 1) << "eye " << eye.x << "," << eye.z << " x" << magnification << " at " << x << "," << z;
          const bool underEye = std::abs(x - eye.x) < 40 && std::abs(z - eye.z) < 40;
          if (underEye) {
            EXPECT_NEAR(width, 128, 1) << eye.x << "," << eye.z;  // 16 cells of 8 m
          }
        }
      }
    }
  }
}

// Smooth ground goes coarse as soon as the detail distance lets it, whatever the pixel error;
// on rough ground a smaller pixel error keeps the finer levels farther out, in proportion.
TEST_F(TerrainDrawing, CoarserLevelsTakeOverBySmoothnessAndPixelError) {
  engine.GetWorld().CreateScene("Test");
  Terrain& terrain = engine.GetWorld().CreateObject("Ground").AddComponent<Terrain>();
  terrain.Samples = 257;
  terrain.Size = 2048;
  terrain.DetailDistance = 100;
  auto levels = [&](float pixelError) {
    terrain.PixelError = pixelError;
    RenderScene scene;
    terrain.Submit(scene);
    std::vector<float> from;
    for (const RenderItem& item : scene.items)
      if (ForLook(item, false)) from.push_back(item.detailMin);
    return from;
  };
  terrain.SetHeightmap(Heightmap(257, 8.0F));
  for (float pixelError : {0.5F, 2.0F, 8.0F}) {
    const std::vector<float> flat = levels(pixelError);
    EXPECT_FLOAT_EQ(*std::max_element(flat.begin(), flat.end()), 800);  // the whole map, from 800 m
    for (float from : flat) {
      // 0 for the finest patches, the detail distance times a power of two for the others.
      const float steps = from > 0 ? std::log2(from / 100) : 0;
      EXPECT_FLOAT_EQ(steps, std::round(steps)) << from;
    }
  }
  terrain.Rebuild();  // the default recipe: mountains
  const std::vector<float> fine = levels(1);
  const std::vector<float> coarse = levels(4);
  ASSERT_EQ(fine.size(), coarse.size());
  int byError = 0;
  for (std::size_t i = 0; i < fine.size(); ++i) {
    EXPECT_GE(fine[i], coarse[i]);
    if (coarse[i] > 0) {
      EXPECT_GE(coarse[i], 100);
    }
    // Past the farthest floor (the top level's, 800 m) the error decides, in proportion to
    // the pixels allowed.
    if (coarse[i] > 800) {
      EXPECT_NEAR(fine[i], coarse[i] * 4, coarse[i] * 1e-4F);
      ++byError;
    }
  }
  EXPECT_GT(byError, 0);
}

// A view that looks closely (a sight) draws the ground to its own tolerance, finer and with its
// fine paint farther out; the others keep theirs. Where the two ask the same, one tree serves both.
TEST_F(TerrainDrawing, ViewsThatLookCloselyDrawTheGroundToTheirOwnTolerance) {
  engine.GetWorld().CreateScene("Test");
  Terrain& terrain = engine.GetWorld().CreateObject("Ground").AddComponent<Terrain>();
  terrain.Samples = 257;
  terrain.Size = 2048;
  terrain.Rebuild();  // mountains: the error decides far out
  terrain.PixelError = 6;
  terrain.BaseMapDistance = 400;
  terrain.ClosePixelError = 1.5F;
  terrain.CloseBaseMapDistance = 2000;
  RenderScene scene;
  terrain.Submit(scene);
  std::vector<const RenderItem*> plain, close;
  for (const RenderItem& item : scene.items) {
    ASSERT_TRUE(item.closeLook.has_value());
    (*item.closeLook ? close : plain).push_back(&item);
  }
  ASSERT_EQ(plain.size(), close.size());
  int finer = 0;
  int byError = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const RenderItem& p = *plain[i];
    const RenderItem& c = *close[i];
    ASSERT_EQ(p.mesh, c.mesh);
    // Past the wide view's farthest take-over (its top level's, 1000 m) the error decides, and
    // in the close view it decides too, four times as far out.
    if (p.detailMin > 1000) {
      EXPECT_NEAR(c.detailMin, p.detailMin * 4, p.detailMin * 1e-4F);
      ++byError;
    }
    if (c.detailMin > p.detailMin) ++finer;
    EXPECT_FLOAT_EQ(p.farMaterials[2].from, 400);
    EXPECT_FLOAT_EQ(c.farMaterials[2].from, 2000);
    for (const auto& [item, distance] : {std::pair{&p, 400.0F}, std::pair{&c, 2000.0F}}) {
      EXPECT_FLOAT_EQ(item->material->GetFloat("BaseMapDistance"), distance);
      EXPECT_FLOAT_EQ(item->farMaterials[2].material->GetFloat("BaseMapDistance"), distance);
    }
  }
  EXPECT_GT(finer, 0) << "the rough patches stay fine farther out in the close view";
  EXPECT_GT(byError, 0);

  terrain.ClosePixelError = terrain.PixelError;
  terrain.CloseBaseMapDistance = terrain.BaseMapDistance;
  terrain.CloseDetailDistance = terrain.DetailDistance;
  RenderScene shared;
  terrain.Submit(shared);
  EXPECT_EQ(shared.items.size(), plain.size());
  for (const RenderItem& item : shared.items) EXPECT_FALSE(item.closeLook.has_value());
}

// Through a sight, whose magnification divides every distance, level ground is drawn coarse as
// near as its pixel error allows: with the wide view's nearest take-over it kept the finest
// patches, a draw each, out to kilometres where coarser ones stand exactly on it.
TEST_F(TerrainDrawing, ThroughASightLevelGroundGoesCoarseByItsOwnMeasure) {
  engine.GetWorld().CreateScene("Test");
  Object& o = engine.GetWorld().CreateObject("Ground");
  o.LocalPosition = Vec3(-4096, 0, -4096);
  Terrain& terrain = o.AddComponent<Terrain>();
  terrain.Samples = 1025;  // 8 m cells, 8192 m across, as the ranges' valleys
  terrain.Size = 8192;
  terrain.SetHeightmap(Heightmap(1025, 8.0F));
  RenderScene scene;
  terrain.Submit(scene);
  // A sight at 20 times from 2 m over the ground: what each look draws out to 3 km.
  const Vec3 eye(0, 2, 0);
  auto drawn = [&](bool close, float magnification) {
    int patches = 0;
    for (const RenderItem& item : scene.items) {
      const Bounds& b = *item.bounds;
      if (b.max.x < -3000 || b.min.x > 3000 || b.max.z < -3000 || b.min.z > 3000) continue;
      if (ForLook(item, close) && InDetailRange(item, b, eye, 1 / magnification)) ++patches;
    }
    return patches;
  };
  const int sight = drawn(true, 20);
  const int glance = drawn(false, 20);
  EXPECT_LT(sight, 250) << "the wide view's measure draws " << glance;
  EXPECT_LT(sight * 4, glance);
  EXPECT_GT(sight, drawn(false, 1)) << "still finer than the eye's own view";
}

// Content keeps the terrain at the world's origin with its corner as Origin: what shapes it then
// stands where its position says.
TEST_F(TerrainScene, WithItsCornerAsOriginTheShapesBelowStandAtTheirWorldPositions) {
  World& world = engine.GetWorld();
  world.CreateScene("Test");
  Terrain* terrain = nullptr;
  {
    World::Batch batch(world);
    Object& ground = world.CreateObject("Ground");
    terrain = &ground.AddComponent<Terrain>();
    terrain->Samples = 129;
    terrain->Size = 512;
    terrain->Origin = Vec2(-256, -200);
    terrain->HillHeight = 20;
    terrain->HillScale = 100;
    terrain->MountainHeight = 0;
    Object& pad = world.CreateObject("Pad");
    pad.SetParent(&ground, false);
    pad.LocalPosition = Vec3(60, 7, -40);
    pad.AddComponent<TerrainFlat>().Size = Vec2(20, 20);
  }
  engine.Step(1.0F / 60);
  EXPECT_EQ(terrain->Corner(), Vec3(-256, 0, -200));
  for (const Vec2& p : {Vec2(60, -40), Vec2(66, -46), Vec2(54, -34)}) {
    EXPECT_NEAR(terrain->HeightAt(p.x, p.y), 7.0F, 1e-3F) << p.x << " " << p.y;
    EXPECT_NEAR(engine.GetContent().GroundAt(p.x, p.y), 7.0F, 1e-3F) << p.x << " " << p.y;
  }
  // A bullet meets the ground there too.
  const PhysicsScene* physics = PhysicsScene::Find(world);
  ASSERT_NE(physics, nullptr);
  const auto hit = physics->Physics().Raycast(DVec3(60, 500, -40), DVec3(0, -1, 0), 1000);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->Point.y, 7.0, 1e-2);
}

}  // namespace
}  // namespace ostov
