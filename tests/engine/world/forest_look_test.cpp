// How trees look when drawn.

#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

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

// A far spruce, drawn as its picture, carries snow on its boughs in winter as the near ones do:
// brighter all over, and the boughs' dark rims still show.
TEST_F(ForestLook, AFarSpruceCarriesSnowInWinter) {
  ShaderLibrary shaders;
  AddWorldShaders(shaders);
  Renderer renderer(*device, shaders);
  renderer.SetQuality(QualitySettings::ForLevel(1));
  const PlantArt art = PineImpostorArt();
  const std::shared_ptr<MeshAsset> mesh = art.mesh;
  InstanceBuffer trees(std::shared_ptr<const Mesh>(mesh, &mesh->Gpu()), 0);
  const Instance tree{glm::scale(Mat4(1), Vec3(18)), Color::White()};
  trees.Set(std::span<const Instance>(&tree, 1));
  RenderScene scene;
  scene.sun.castsShadows = false;
  scene.environment.fogDensity = 0;
  RenderItem item;
  item.instances = &trees;
  item.material = art.material.get();
  scene.items.push_back(item);
  CameraView camera;
  camera.clear = ClearMode::SolidColor;
  camera.position = Vec3(0, 9, -400);
  camera.fieldOfView = 3;
  camera.farClip = 1000;

  // The mean brightness of the tree's pixels and the share of them that stay dark.
  auto look = [&](float snow) {
    Material& material = snow > 0 ? *PineImpostorSnowMaterial() : *art.material;
    material.SetFloat("Snow", snow);
    scene.items[0].material = &material;
    RenderTarget& t = Target(96, 96);
    renderer.Render(scene, camera, Screen{&t});
    const Image image = device->ReadTarget(t);
    const Rgba8 sky = image.At(0, 0);
    double sum = 0;
    int count = 0;
    int dark = 0;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        const Rgba8 c = image.At(x, y);
        if (c.r == sky.r && c.g == sky.g && c.b == sky.b) continue;
        const double light = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        sum += light;
        dark += light < 70 ? 1 : 0;
        ++count;
      }
    EXPECT_GT(count, 500) << "the tree fills the middle of the picture";
    return std::pair<double, double>(count > 0 ? sum / count : 0, count > 0 ? double(dark) / count : 0);
  };
  const auto summer = look(0);
  const auto winter = look(1);
  EXPECT_GT(winter.first, summer.first + 40);
  EXPECT_GT(winter.second, 0.05) << "snow covers the upper faces, not the whole picture";
}

}  // namespace
}  // namespace ostov
