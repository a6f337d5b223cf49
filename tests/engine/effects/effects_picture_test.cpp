// Bullet holes and tracers as the renderer draws them. Set OSTOV_SHOTS to a folder to keep
// the picture for looking at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "../render/gl_test.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/base/build_watch.h"
#include "engine/effects/decal_set.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera_view.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/world_text.h"

namespace ostov {
namespace {

class EffectsPicture : public GlTest {};

// What each picture is drawn with: a renderer of its own and a world with one scene and an eye
// tagged as the main camera, still without a camera of its own.
struct Stage {
  explicit Stage(Device& device) : renderer(device, shaders), painter(renderer), eye(AddEye(world)) {}
  static Object& AddEye(World& world) {
    world.CreateScene("Range");
    Object& eye = world.CreateObject("Eye");
    eye.Tags.push_back("MainCamera");
    return eye;
  }
  ShaderLibrary shaders;
  Renderer renderer;
  SceneRenderer painter;
  World world;
  Object& eye;
};

float Brightness(const Rgba8& c) { return (float(c.r) + float(c.g) + float(c.b)) / 3; }

TEST_F(EffectsPicture, HolesDarkenTheWallAndTracersShineFromNearTo800Metres) {
  Stage stage(*device);
  auto& [shaders, renderer, painter, world, eye] = stage;
  renderer.SetQuality(QualitySettings::ForLevel(1));
  eye.SetPosition({0, 1.6F, 0});
  auto& camera = eye.AddComponent<Camera>();
  camera.FieldOfView = 50;
  Object& sun = world.CreateObject("Sun");
  sun.AddComponent<Light>().Intensity = 1.6F;
  sun.SetEulerAngles({40, 30, 0});

  // A plank wall 5 m ahead, facing the camera.
  Object& wall = world.CreateObject("Wall");
  wall.SetPosition({0, 1.6F, 5});
  wall.SetEulerAngles({-90, 0, 0});
  auto& boards = wall.AddComponent<MeshRenderer>();
  boards.Geometry = std::make_shared<MeshAsset>(PlaneMesh({4, 2.4F}, 4, 3));
  boards.Materials.push_back(std::make_shared<Material>());
  boards.Materials.back()->SetColor("BaseColor", Color(0.62F, 0.5F, 0.36F));

  auto& holes = world.CreateObject("Holes").AddComponent<DecalSet>();
  const Vec3 aims[] = {{-0.6F, 1.9F, 5}, {-0.25F, 1.7F, 5}, {0.1F, 2.0F, 5}, {0.45F, 1.5F, 5}, {0.9F, 1.8F, 5}};
  for (int i = 0; i < 5; ++i) {
    DecalProjector p;
    p.Position = aims[i] - Vec3(0, 0, 0.2F);
    p.Rotation = ProjectorRotation({0, 0, 1}, {0, 1, 0});
    p.Scale = {0.12F, 0.3F, 0.12F};
    p.Cell = i;
    ASSERT_NE(holes.AddOn(p, wall), 0) << i;
  }

  // One tracer streaking across before the wall, one far down the range.
  auto tracer = [&](const char* name, Vec3 from, Vec3 toward, float seconds) -> ParticleSystem& {
    Object& gun = world.CreateObject(name);
    gun.SetPosition(from);
    gun.SetRotation(LookRotation(glm::normalize(toward - from)));
    auto& p = gun.AddComponent<ParticleSystem>();
    p.PlayOnAwake = false;
    p.Shape = EmitterShape::Point;
    p.ShapeAngle = 0;
    p.Speed = {900, 900};
    p.Size = {0.03F, 0.03F};
    p.Lifetime = {2, 2};
    p.StartColor = p.EndColor = Color(1, 0.55F, 0.2F);
    p.Look = ParticleLook::Stretched;
    world.Step(0.001F);
    p.Emit(1);
    p.Simulate(seconds);
    return p;
  };
  tracer("Near", {-30, 1.0F, 3}, {30, 1.3F, 3}, 0.035F);
  tracer("Far", {6, 1.0F, 0}, {460, 40, 800}, 0.95F);

  camera.Clear = ClearMode::SolidColor;
  camera.Background = Color(0.12F, 0.14F, 0.2F);
  RenderTarget& t = Target(640, 360);
  painter.environment.fogDensity = 0;
  painter.Render(world, Screen{&t}, 0);
  Image picture = device->ReadTarget(t);
  if (const char* folder = std::getenv("OSTOV_SHOTS")) picture.SavePng(std::string(folder) + "/effects.png");

  // Project a world point to the picture, top-left origin.
  const Mat4 viewProjection = camera.Projection() * glm::inverse(eye.WorldMatrix());
  // The brightest pixel within `reach` of where a world point shows.
  auto pixel = [&](Vec3 world, int reach = 0) {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    const int x = int((ndc.x * 0.5F + 0.5F) * 640);
    const int y = int((0.5F - ndc.y * 0.5F) * 360);
    Rgba8 best = picture.At(x, y);
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (Brightness(picture.At(x + dx, y + dy)) > Brightness(best)) best = picture.At(x + dx, y + dy);
    return best;
  };
  const float plank = Brightness(pixel({-0.6F, 1.2F, 5}));
  for (const Vec3& aim : aims) EXPECT_LT(Brightness(pixel(aim)), plank * 0.4F) << aim.x;
  EXPECT_GT(Brightness(pixel({-1, 1.14F, 3}, 1)), 150) << "the near tracer";
  // The far one, 850 m out beside the wall, still covers a pixel.
  const Vec3 far = Vec3(6, 1, 0) + glm::normalize(Vec3(454, 39, 800)) * (900 * 0.95F);
  EXPECT_GT(Brightness(pixel(far, 2)), Brightness(Rgba8{31, 36, 51, 255}) + 40) << "the far tracer";
}

// Dust waiting for the first hit gets its shader variants when it is made: the hit's frame
// builds none.
TEST_F(EffectsPicture, ParticlesAreReadyToDrawBeforeTheFirstOneIsBorn) {
  Stage stage(*device);
  auto& [shaders, renderer, painter, world, eye] = stage;
  eye.AddComponent<Camera>();
  RenderTarget& target = Target(32, 32);
  auto draw = [&] {
    world.Step(1.0F / 60);
    painter.Render(world, Screen{&target}, 0);
  };
  draw();
  Object& puff = world.CreateObject("Dust");
  puff.SetPosition({0, 0, 4});
  auto& dust = puff.AddComponent<ParticleSystem>();
  dust.PlayOnAwake = false;
  dust.Speed = {0, 0};
  dust.Size = {0.5F, 0.5F};
  draw();
  const int ready = shaders.Compiled();
  dust.Emit(5);
  draw();
  EXPECT_EQ(shaders.Compiled(), ready);
  EXPECT_GT(Brightness(device->ReadTarget(target).At(16, 16)), 20);
}

// An effect that, while on, has its camera draw tagged things with the thermal program.
class HeatPicture : public ImageEffectComponent {
 public:
  void Render(EffectContext& /*context*/, const Texture& /*source*/) override {}
  void ViewWhileOn(CameraView& view) const override {
    view.replacementShader = "optics/thermal";
    view.replacementTag = "Thermal";
    view.replaceTaggedOnly = true;
  }
};

// A scene warmed at its load shows its first puff of dust, its first holes (on a wall and on a
// second wall), a printed label hidden until then and its thermal picture with nothing built: no
// shader variant, and no mesh, as the dust and the holes take meshes that the warm-up put on the GPU.
TEST_F(EffectsPicture, AWarmedSceneBuildsNothingAtItsFirstHitOrInItsThermalMode) {
  Stage stage(*device);
  auto& [shaders, renderer, painter, world, eye] = stage;
  auto& camera = eye.AddComponent<Camera>();
  eye.AddComponent<HeatPicture>().SetEnabled(false);
  Object& wall = world.CreateObject("Wall");
  wall.SetPosition({0, 0, 5});
  wall.SetEulerAngles({-90, 0, 0});
  auto& boards = wall.AddComponent<MeshRenderer>();
  boards.Geometry = std::make_shared<MeshAsset>(PlaneMesh({4, 4}, 1, 1));
  boards.Materials.push_back(std::make_shared<Material>());
  boards.Materials.back()->SetTag("Thermal", "Hot");
  auto& holes = world.CreateObject("Holes").AddComponent<DecalSet>();
  Object& puff = world.CreateObject("Dust");
  puff.SetPosition({0, 0, 4});
  auto& dust = puff.AddComponent<ParticleSystem>();
  dust.PlayOnAwake = false;
  dust.Speed = {0, 0};
  Object& label = world.CreateObject("Label");
  label.SetPosition({0.5F, 0, 4});
  auto& printed = label.AddComponent<WorldText>();
  printed.SetText("4.2");
  printed.Background = Color(0, 0, 0, 0);
  label.SetActive(false);
  RenderTarget& target = Target(32, 32);
  world.Step(1.0F / 60);
  painter.Warm(world, Screen{&target}, 0);

  BuildWatch::SetPlaying(true);
  label.SetActive(true);
  dust.Emit(5);
  for (const float x : {-0.5F, 0.5F}) {
    DecalProjector p;
    p.Position = {x, 0, 4.8F};
    p.Rotation = ProjectorRotation({0, 0, 1}, {0, 1, 0});
    p.Scale = {0.2F, 0.4F, 0.2F};
    ASSERT_NE(holes.AddOn(p, wall), 0);
    world.Step(1.0F / 60);
    painter.Render(world, Screen{&target}, 0);
  }
  camera.ReplacementShader = "optics/thermal";
  camera.ReplacementTag = "Thermal";
  camera.ReplaceTaggedOnly = true;
  painter.Render(world, Screen{&target}, 0);
  EXPECT_EQ(BuildWatch::InPlay(BuildKind::Shader), 0);
  EXPECT_EQ(BuildWatch::InPlay(BuildKind::Mesh), 0);
  BuildWatch::SetPlaying(false);
  EXPECT_EQ(holes.Count(), 2);
}

}  // namespace
}  // namespace ostov
