// How rain and snow look when drawn, to the eye and to a thermal sight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/mesh_recipes.h"
#include "engine/render/camera_view.h"
#include "engine/render/gl_test.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/world/world_fixture.h"
#include "engine/world/world_materials.h"

namespace ostov {
namespace {

class WeatherLook : public WorldGlTest {
 protected:
  void SetUp() override {
    WorldGlTest::SetUp();
    renderer = MakeWorldRenderer(1);
    scene.sun.castsShadows = false;
    scene.environment.fogDensity = 0;
    camera.clear = ClearMode::SolidColor;
    camera.background = Color::Black();
    camera.position = Vec3(0, 1.6F, 0);
    camera.fieldOfView = 50;
    // A wall as warm as a sunlit one, filling the view 20 m off, and the weather before it.
    wall.SetColor("BaseColor", Color(0.5F, 0.5F, 0.5F));
    wall.SetFloat("Heat", 0.35F);
    box = std::make_unique<Mesh>(BoxMesh(Vec3(1)));
    scene.items.push_back({.mesh = box.get(),
                           .material = &wall,
                           .world = glm::scale(glm::translate(Mat4(1), Vec3(0, 1.6F, 20)), Vec3(60, 60, 1))});
  }

  Image Draw(bool thermal, Material* weather, const char* name) {
    if (weather != nullptr) {
      RenderItem item;
      item.mesh = &drops->Gpu();
      item.material = weather;
      item.castShadows = false;
      Bounds everywhere;
      everywhere.Add(Vec3(-1e5F));
      everywhere.Add(Vec3(1e5F));
      item.bounds = everywhere;
      scene.items.push_back(item);
    }
    camera.replacementShader = thermal ? "optics/thermal" : "";
    camera.replacementTag = "Thermal";
    camera.replaceTaggedOnly = true;
    RenderTarget& t = Target(kSize, kSize);
    renderer->Render(scene, camera, Screen{&t});
    if (weather != nullptr) scene.items.pop_back();
    Image image = device->ReadTarget(t);
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES"))
      image.SavePng(std::string(folder) + "/weather_" + name + (thermal ? "_heat" : "") + ".png");
    return image;
  }

  static constexpr int kSize = 160;
  std::unique_ptr<Renderer> renderer;
  RenderScene scene;
  CameraView camera;
  std::unique_ptr<Mesh> box;
  Material wall{"lit"};
  std::shared_ptr<MeshAsset> drops = MakePrecipitationMesh(3000);
};

// To the eye rain and snow show paler than the wall behind them; to a thermal sight they are
// colder than it, drawn as heat like everything else, never as hot as they are bright.
TEST_F(WeatherLook, RainAndSnowShowPaleToTheEyeAndCoolToAThermalSight) {
  const Image plain = Draw(false, nullptr, "none");
  const Image bare = Draw(true, nullptr, "none");
  const int wallHeat = bare.At(kSize / 2, kSize / 2).r;
  ASSERT_GT(wallHeat, 40);
  for (const bool snow : {false, true}) {
    const auto weather = MakePrecipitationMaterial(snow);
    const char* name = snow ? "snow" : "rain";
    const Image seen = Draw(false, weather.get(), name);
    const Image heat = Draw(true, weather.get(), name);
    int paler = 0, cooler = 0, hotter = 0, light = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        if (seen.At(x, y).r > plain.At(x, y).r + 2) ++paler;
        const Rgba8 h = heat.At(x, y);
        if (h.a != 0) ++light;
        if (h.r + 3 < bare.At(x, y).r) ++cooler;
        if (h.r > bare.At(x, y).r + 3) ++hotter;
      }
    EXPECT_GT(paler, 20) << name << " falls before the wall";
    EXPECT_EQ(light, 0) << name << " is drawn as heat";
    EXPECT_GT(cooler, 20) << name << " shows cool over the wall";
    EXPECT_EQ(hotter, 0) << name;
  }
}

}  // namespace
}  // namespace ostov
