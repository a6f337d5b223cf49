// How trees look when drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/image.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/render/camera_view.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/world/world_fixture.h"
#include "engine/world/world_materials.h"

namespace ostov {
namespace {

class ForestLook : public WorldGlTest {};

// A far spruce, drawn as its picture, looks like the near tree it stands in for, so that no
// tree changes as it changes level: as bright and as green, lit on the side the sun is on, and
// in winter as snowy (brighter all over) at noon and at dusk, and as warm through a heat sight.
TEST_F(ForestLook, AFarSpruceLooksLikeTheTreeItStandsFor) {
  const std::unique_ptr<Renderer> drawer = MakeWorldRenderer(2);
  Renderer& renderer = *drawer;
  const PlantArt mesh = PineArt();
  const PlantArt shadowMesh = PineMiddleArt();
  const PlantArt picture = PineImpostorArt();
  auto buffer = [](const PlantArt& art) {
    auto trees = std::make_unique<InstanceBuffer>(std::shared_ptr<const Mesh>(art.mesh, &art.mesh->Gpu()), 0);
    const Instance tree{glm::scale(Mat4(1), Vec3(16, 18, 16)), Color::White()};
    trees->Set(std::span<const Instance>(&tree, 1));
    return trees;
  };
  const auto near = buffer(mesh);
  const auto caster = buffer(shadowMesh);
  const auto far = buffer(picture);
  CameraView camera;
  camera.clear = ClearMode::SolidColor;
  camera.position = Vec3(0, 9, -400);
  camera.fieldOfView = 3;
  camera.farClip = 1000;

  struct Look {
    Vec3 colour{0};      // mean of the tree's pixels, 0..255
    double sunward = 0;  // how much brighter its left half is than its right
    int pixels = 0;
  };
  // The tree as the forest draws it at one level: the near mesh throws the lighter one's shadow,
  // its boughs drawn solid and its fringe cut (or, `whole`, all of it cut by the one material).
  auto look = [&](RenderScene& scene, bool asPicture, float snow, bool whole = false) {
    scene.items.clear();
    Material& material = asPicture ? *PineImpostorShadedMaterial() : *mesh.material;
    for (Material* m : {&material, mesh.solid.get()}) {
      m->SetFloat("Snow", snow);
      m->SetVector("BaseColor", glm::mix(Vec4(1), Vec4(1.6F, 1.7F, 1.85F, 1), snow * 0.55F));
    }
    RenderItem item;
    item.instances = asPicture ? far.get() : near.get();
    item.material = &material;
    item.castShadows = asPicture;
    if (!asPicture && !whole) {
      item.material = mesh.solid.get();
      item.part = 0;
      scene.items.push_back(item);
      item.material = &material;
      item.part = 1;
    }
    scene.items.push_back(item);
    item.part = -1;
    if (!asPicture) {
      item.instances = caster.get();
      item.material = shadowMesh.material.get();
      item.castShadows = true;
      item.castsOnly = true;
      scene.items.push_back(item);
    }
    RenderTarget& t = Target(96, 96);
    renderer.Render(scene, camera, Screen{&t});
    const Image image = device->ReadTarget(t);
    const Rgba8 sky = image.At(0, 0);
    Look result;
    double halves[2] = {0, 0};
    int counts[2] = {0, 0};
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        const Rgba8 c = image.At(x, y);
        if (c.r == sky.r && c.g == sky.g && c.b == sky.b) continue;
        result.colour += Vec3(c.r, c.g, c.b);
        ++result.pixels;
        halves[x < 48 ? 0 : 1] += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        ++counts[x < 48 ? 0 : 1];
      }
    result.colour /= float(std::max(result.pixels, 1));
    result.sunward = halves[0] / std::max(counts[0], 1) - halves[1] / std::max(counts[1], 1);
    return result;
  };

  struct Case {
    const char* name;
    Vec3 sun;  // the way the light travels
    float intensity;
    float snow;
  };
  const Case cases[] = {
      {"sun from the left", {1, -0.6F, 0.3F}, 3.2F, 0},
      {"sun from the right", {-1, -0.6F, 0.3F}, 3.2F, 0},
      {"snow at noon", {0.3F, -0.8F, 0.5F}, 3.2F, 1},
      {"snow at dusk", {0.9F, -0.12F, 0.4F}, 0.8F, 1},
  };
  double summer = 0;
  for (const Case& c : cases) {
    RenderScene scene;
    scene.sun.direction = glm::normalize(c.sun);
    scene.sun.intensity = c.intensity;
    scene.environment.fogDensity = 0;
    const Look tree = look(scene, false, c.snow);
    const Look stand = look(scene, true, c.snow);
    const Look uncut = look(scene, false, c.snow, true);
    ASSERT_GT(tree.pixels, 500) << c.name;
    // Split into solid boughs and a cut fringe, the tree is the one its needles make whole.
    EXPECT_NEAR(tree.pixels, uncut.pixels, uncut.pixels * 0.01) << c.name << ": no gap where the fringe begins";
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(tree.colour[k], uncut.colour[k], 1) << c.name << ", channel " << k;
    EXPECT_NEAR(stand.pixels, tree.pixels, tree.pixels * 0.2) << c.name << ": the same outline";
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(stand.colour[k], tree.colour[k], 12) << c.name << ", channel " << k;
    if (c.snow == 0) {
      EXPECT_GT(stand.sunward * c.sun.x, 0) << c.name << ": lit on the sun's side";
      EXPECT_GT(tree.sunward * c.sun.x, 0) << c.name << ": lit on the sun's side";
      summer = stand.colour.g;
    } else if (c.intensity > 2) {
      EXPECT_GT(stand.colour.g, summer + 40) << "snow on the boughs";
    }
  }
  // Through a heat sight, by day, the tree reads as warm as its picture.
  RenderScene scene;
  scene.sun.direction = glm::normalize(Vec3(1, -0.6F, 0.3F));
  scene.environment.fogDensity = 0;
  camera.replacementShader = "optics/thermal";
  camera.replacementTag = "Thermal";
  camera.replaceTaggedOnly = true;
  const Look tree = look(scene, false, 0);
  const Look stand = look(scene, true, 0);
  ASSERT_GT(tree.pixels, 500) << "in the heat sight";
  EXPECT_NEAR(stand.colour.g, tree.colour.g, 5) << "as warm in the heat sight";
}

// Snow on the near spruces is lit as snow, not as needles that let the light through: white and
// a little warm where the sun falls on it, and where it does not, a paler blue-grey from the sky
// alone, well below the sunlit white.
TEST_F(ForestLook, SnowOnTheBoughsIsBlueInTheShadeAndWhiteInTheSun) {
  const std::unique_ptr<Renderer> renderer = MakeWorldRenderer(1);
  Material snowy = *PineArt().solid;
  auto even = [](const Vec4& colour) {
    Image picture(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) picture.SetFloat(x, y, colour);
    return std::make_shared<TextureAsset>(std::move(picture));
  };
  // Covered all over by level snow, over grey needles.
  snowy.SetTexture("SnowMap", even(Vec4(1, 0.5F, 0.5F, 1)));
  snowy.SetTexture("BaseMap", even(Vec4(0.4F, 0.4F, 0.4F, 1)));
  snowy.SetFloat("Snow", 1);
  snowy.SetVector("BaseColor", Vec4(1));
  MeshData ground = PlaneMesh(Vec2(40));
  ground.colors.assign(ground.positions.size(), Vec4(1, 1, 1, 0));
  const Mesh plane(ground);
  RenderScene scene;
  scene.environment.fogDensity = 0;
  scene.sun.castsShadows = false;
  scene.sun.intensity = 3.2F;
  scene.items.push_back({.mesh = &plane, .material = &snowy});
  CameraView camera;
  camera.clear = ClearMode::SolidColor;
  camera.position = Vec3(0, 6, -6);
  camera.rotation = LookRotation(-camera.position);
  camera.fieldOfView = 20;
  auto look = [&](const Vec3& sun) {
    scene.sun.direction = glm::normalize(sun);
    RenderTarget& t = Target(32, 32);
    renderer->Render(scene, camera, Screen{&t});
    const Rgba8 c = device->ReadTarget(t).At(16, 16);
    return Vec3(c.r, c.g, c.b);
  };
  const Vec3 sunlit = look({0.3F, -0.8F, 0.5F});
  // The sun low behind the boughs' shaded side: needles would pass some of it, snow none.
  const Vec3 shaded = look({0.3F, 0.25F, 0.9F});
  EXPECT_GT(sunlit.g, 225) << "sunlit snow is white";
  EXPECT_GE(sunlit.r + 6, sunlit.b) << "and not blue";
  EXPECT_LT(shaded.g, sunlit.g - 40) << "snow in the shade is darker";
  EXPECT_GT(shaded.b, shaded.r + 20) << "and blue from the sky";
  EXPECT_GT(shaded.g, 100) << "but no darker than the sky lights it";
}

}  // namespace
}  // namespace ostov
