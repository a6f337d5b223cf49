// Light shafts drawn from the sky: toward a low sun they brighten the air between the posts
// that stand against it; with the sun behind the eye there is nothing to draw, and the picture
// is the one without them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/mesh_recipes.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sun_shafts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "engine/world/world_fixture.h"

namespace ostov {
namespace {

class ShaftsLook : public WorldGlTest {
 protected:
  void SetUp() override {
    WorldGlTest::SetUp();
    World& world = engine.GetWorld();
    world.CreateScene("Dusk");
    Object& skyObject = world.CreateObject("Sky");
    sky = &skyObject.AddComponent<SkySystem>();
    sky->Hour = 20.4F;  // a summer evening: the sun a few degrees up in the west
    sky->Sun = &world.CreateObject("Sun", &skyObject).AddComponent<Light>();
    sky->Sun->Shadows = false;
    eye = &world.CreateObject("Eye");
    eye->AddComponent<Camera>().FarClip = 2000;
    shafts = &eye->AddComponent<SunShafts>();
    world.Step(1.0F / 60);
    sky->SetLightShafts(true);

    // A row of dark posts 60 m off toward the setting sun, taller than it stands.
    Vec3 toSun = -sky->SunDirection();
    toSun.y = 0;
    toSun = glm::normalize(toSun);
    const Vec3 across(-toSun.z, 0, toSun.x);
    post = std::make_shared<MeshAsset>(BoxMesh(Vec3(1.5F, 40, 1.5F)));
    paint = std::make_shared<Material>("lit");
    paint->SetColor("BaseColor", Color(0.08F, 0.07F, 0.06F));
    for (int i = -8; i <= 8; ++i) {
      Object& p = world.CreateObject("Post" + std::to_string(i + 8));
      p.SetPosition(toSun * 60.0F + across * (float(i) * 5.0F));
      auto& mesh = p.AddComponent<MeshRenderer>();
      mesh.Geometry = post;
      mesh.Materials = {paint};
    }
    toward = LookRotation(glm::normalize(toSun + Vec3(0, 0.08F, 0)));
    away = LookRotation(-toSun);
    renderer = MakeWorldRenderer(0);
    painter = std::make_unique<SceneRenderer>(*renderer);
  }

  Image Draw(const Quat& look, bool on, const char* name) {
    eye->SetRotation(look);
    eye->SetPosition({0, 1.6F, 0});
    sky->SetLightShafts(on);
    RenderTarget& target = Target(kWidth, kHeight);
    painter->Render(engine.GetWorld(), Screen{&target}, 0);
    Image picture = device->ReadTarget(target);
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES"))
      picture.SavePng(std::string(folder) + "/shafts_" + name + (on ? "_on" : "_off") + ".png");
    return picture;
  }

  // The brightness summed over a row band of the picture, 0..255 a pixel on average.
  static double Mean(const Image& picture, int top, int bottom) {
    double sum = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgba8 c = picture.At(x, y);
        sum += (c.r + c.g + c.b) / 3.0;
      }
    return sum / (double(kWidth) * (bottom - top));
  }

  static constexpr int kWidth = 192, kHeight = 108;
  SkySystem* sky = nullptr;
  Object* eye = nullptr;
  SunShafts* shafts = nullptr;
  std::shared_ptr<MeshAsset> post;
  std::shared_ptr<Material> paint;
  Quat toward{1, 0, 0, 0}, away{1, 0, 0, 0};
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SceneRenderer> painter;
};

TEST_F(ShaftsLook, TowardALowSunTheAirBetweenThePostsBrightensAndBehindTheEyeNothingChanges) {
  const Image plain = Draw(toward, false, "toward");
  const Image lit = Draw(toward, true, "toward");
  EXPECT_GT(shafts->Shown(), 0.2F);
  EXPECT_GT(shafts->LightPlace().y, 0.4F) << "the sun stands in the picture";
  // The posts, standing against the sun, take the light streaming past them as well.
  EXPECT_GT(Mean(lit, 0, kHeight), Mean(plain, 0, kHeight) + 4);
  EXPECT_GT(Mean(lit, kHeight * 3 / 4, kHeight), Mean(plain, kHeight * 3 / 4, kHeight) + 2);

  const Image behind = Draw(away, false, "away");
  const Image behindOn = Draw(away, true, "away");
  EXPECT_EQ(shafts->Shown(), 0);
  for (int y = 0; y < kHeight; y += 3)
    for (int x = 0; x < kWidth; x += 3) ASSERT_EQ(behind.At(x, y), behindOn.At(x, y)) << x << "," << y;

  // A closed grey sky lets none through.
  sky->SetWeather(4);
  Draw(toward, true, "overcast");
  EXPECT_EQ(shafts->Shown(), 0);
}

}  // namespace
}  // namespace ostov
