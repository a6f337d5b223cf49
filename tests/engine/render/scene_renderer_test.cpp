#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/assets/mesh_recipes.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gl_test.h"

namespace ostov {
namespace {

class SceneRendererTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    shaders = std::make_unique<ShaderLibrary>();
    renderer = std::make_unique<Renderer>(*device, *shaders);
    renderer->SetQuality(QualitySettings::ForLevel(0));
    scene = std::make_unique<SceneRenderer>(*renderer);
    scene->environment.fogDensity = 0;
    world.CreateScene("Test");
    Object& eye = world.CreateObject("Eye");
    eye.Tags.push_back("MainCamera");
    camera = &eye.AddComponent<Camera>();
    camera->Clear = ClearMode::SolidColor;
  }

  MeshRenderer& AddCube(const std::string& name, const Vec3& position, Color color) {
    Object& o = world.CreateObject(name);
    o.LocalPosition = position;
    auto& r = o.AddComponent<MeshRenderer>();
    r.Geometry = std::make_shared<MeshAsset>(BoxMesh(Vec3(1)));
    r.Materials.push_back(std::make_shared<Material>());
    r.Materials.back()->SetColor("BaseColor", color);
    return r;
  }

  Image Draw(int size = 48) {
    world.Step(1.0F / 60);
    RenderTarget& t = Target(size, size);
    scene->Render(world, Screen{&t}, 0);
    return device->ReadTarget(t);
  }

  World world;
  Camera* camera = nullptr;
  std::unique_ptr<ShaderLibrary> shaders;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SceneRenderer> scene;
};

TEST_F(SceneRendererTest, DrawsTheWorldsRenderersLitByItsLights) {
  AddCube("Cube", {0, 0, 4}, Color::White());
  Object& sun = world.CreateObject("Sun");
  auto& light = sun.AddComponent<Light>();
  light.Tint = Color(1, 0, 0);
  light.Intensity = 2;
  sun.SetRotation(LookRotation(Vec3(0, 0, 1)));  // shining on the cube's near face
  scene->environment.ambientIntensity = 0;
  const Rgba8 lit = Draw().At(24, 24);
  EXPECT_GT(lit.r, 150);
  EXPECT_LT(lit.g, 30);
  light.SetEnabled(false);
  scene->defaultSun.intensity = 0;
  EXPECT_LT(Draw().At(24, 24).r, 30);  // no light, no ambient: dark
  EXPECT_EQ(Camera::Main(world), camera);
}

// What is made hidden (a rifle before it is raised) gets its mesh and shader variants in the
// frame after it is made, so that showing it later builds nothing in the middle of play.
TEST_F(SceneRendererTest, HiddenNewcomersAreMadeReadyBeforeTheyShow) {
  AddCube("Shown", {-1.5F, 0, 6}, Color::White());
  Draw();
  MeshRenderer& hidden = AddCube("Hidden", {1.5F, 0, 6}, Color(1, 0, 0));
  hidden.Materials.back()->SetKeyword("WIND", true);  // a variant that nothing drawn so far uses
  hidden.GetObject().SetActive(false);
  const int variants = shaders->Compiled();
  const int meshes = MeshAsset::Uploads();
  Draw();
  EXPECT_GT(shaders->Compiled(), variants);
  EXPECT_EQ(MeshAsset::Uploads(), meshes + 1);
  const int ready = shaders->Compiled();
  hidden.GetObject().SetActive(true);
  const Image image = Draw();
  EXPECT_EQ(shaders->Compiled(), ready);
  EXPECT_EQ(MeshAsset::Uploads(), meshes + 1);
  EXPECT_GT(image.At(36, 24).r, 150);
  EXPECT_LT(image.At(36, 24).g, 60);
}

// A model with a plain level is drawn whole near and plain from where that takes over, which
// grows with the object's scale and follows the view's magnification; the two levels are placed
// by one box, so that exactly one of them is drawn at every distance.
TEST_F(SceneRendererTest, AModelsPlainLevelStandsInFromItsDistanceOn) {
  MeshData full = BoxMesh(Vec3(1), 0.1F, 3);
  full.Append(BoxMesh({0.02F, 0.02F, 6}), glm::translate(Mat4(1), {0, 0, 3}));  // a rod far out behind
  const MeshData plain = BoxMesh(Vec3(1));
  MeshRenderer& model = AddCube("Model", {0, 0, 10}, Color::White());
  model.Geometry = std::make_shared<MeshAsset>(full);
  auto plainAsset = std::make_shared<MeshAsset>(plain);
  model.Geometry->plain = plainAsset;
  model.Geometry->plainFrom = 20;
  camera->Shadows = false;
  QualitySettings quality = QualitySettings::ForLevel(0);
  quality.detailScale = 1;  // each metre counts as one
  renderer->SetQuality(quality);
  // The distance is to the middle of the whole model's box, 2.75 m behind the cube's.
  auto drawn = [&](float distance, float scale = 1) {
    model.GetObject().LocalPosition = {0, 0, distance - 2.75F * scale};
    model.GetObject().LocalScale = Vec3(scale);
    Draw();
    return renderer->Stats().triangles;
  };
  const auto whole = std::int64_t(full.TriangleCount()), plainOnes = std::int64_t(plain.TriangleCount());
  EXPECT_EQ(drawn(19.5F), whole);
  EXPECT_EQ(drawn(20.5F), plainOnes);
  EXPECT_EQ(drawn(41, 2), plainOnes) << "twice the size, twice the distance";
  EXPECT_EQ(drawn(39, 2), whole);
  // Four times magnified, a model 60 m off looks 15 m off.
  camera->FieldOfView = 2 * std::atan(std::tan(30 * kDegToRad) / 4) * kRadToDeg;
  EXPECT_EQ(drawn(60), whole);
  EXPECT_EQ(drawn(90), plainOnes);
  // A range set on the renderer is kept: the plain level only within it.
  camera->FieldOfView = 60;
  model.DetailMax = 30;
  EXPECT_EQ(drawn(25), plainOnes);
  EXPECT_EQ(drawn(31), 0);
  model.DetailMin = 22;
  model.DetailMax = std::numeric_limits<float>::infinity();
  EXPECT_EQ(drawn(21), 0);
}

TEST_F(SceneRendererTest, ContentSetsCameraFieldsByName) {
  const TypeInfo* type = TypeRegistry::Shared().Find("Camera");
  if (type == nullptr) {
    RegisterRender(TypeRegistry::Shared());
    type = TypeRegistry::Shared().Find("Camera");
  }
  ASSERT_NE(type, nullptr);
  type->FindField("Clear")->Set(*camera, Value(std::string("DepthOnly")));
  type->FindField("Viewport")->Set(*camera, Value(Vec4(0, 0, 0.5F, 0.5F)));
  EXPECT_EQ(camera->Clear, ClearMode::DepthOnly);
  EXPECT_EQ(camera->Viewport, Vec4(0, 0, 0.5F, 0.5F));
  EXPECT_NE(TypeRegistry::Shared().Find("SkinnedMeshRenderer")->FindField("DetailMax"), nullptr);
}

TEST_F(SceneRendererTest, ProjectionsSetByHandUseThePicturesAspect) {
  AddCube("Cube", {0, 0, 40}, Color::White());
  Draw();  // learns the 1:1 aspect
  EXPECT_FLOAT_EQ(camera->Aspect(), 1);
  Mat4 p = camera->Projection();
  p[0][0] = p[1][1] = 100;  // 1 m at 40 m more than fills the picture
  camera->SetProjection(p);
  const Image image = Draw();
  EXPECT_GT(image.At(2, 24).r, 128);
  EXPECT_GT(image.At(45, 24).r, 128);
  camera->ResetProjection();
  EXPECT_LT(Draw().At(2, 24).r, 30);
}

TEST_F(SceneRendererTest, AViewportOverTheEdgeDrawsItsWholePictureInThePartOnScreen) {
  AddCube("Cube", {0, 0, 10}, Color::White());
  camera->Viewport = Vec4(0.5F, 0, 1, 1);  // half of it beyond the right edge
  const Image image = Draw();
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5F) << "the shape of what is on screen";
  EXPECT_GT(image.At(36, 24).r, 128) << "the cube ahead sits in the middle of the visible half";
  EXPECT_LT(image.At(12, 24).r, 30) << "nothing is drawn left of the viewport";
}

TEST_F(SceneRendererTest, SkinFollowsItsBoneObjects) {
  Object& body = world.CreateObject("Body");
  body.LocalPosition = Vec3(0, 0, 6);
  Object& bone = world.CreateObject("Bone", &body);
  auto& skin = body.AddComponent<SkinnedMeshRenderer>();
  MeshData data = BoxMesh(Vec3(1));
  data.boneIndices.assign(data.VertexCount(), {0, 0, 0, 0});
  data.boneWeights.assign(data.VertexCount(), Vec4(1, 0, 0, 0));
  skin.Geometry = std::make_shared<MeshAsset>(data);
  skin.Bones.push_back(Handle<Object>(bone));
  skin.BindPoses.push_back(Mat4(1));
  EXPECT_GT(Draw().At(24, 24).r, 100);
  bone.LocalPosition = Vec3(2, 0, 0);  // the bone carries the skin to the right
  const Image moved = Draw();
  EXPECT_LT(moved.At(24, 24).r, 30);
  EXPECT_GT(moved.At(24 + 15, 24).r, 100);
}

class Tint : public ImageEffectComponent {
 public:
  std::shared_ptr<Material> material = std::make_shared<Material>("effect/copy");
  int calls = 0;
  void Render(EffectContext& context, const Texture& source) override {
    ++calls;
    context.Blit(source, *material);
  }
};

TEST_F(SceneRendererTest, EffectsOnTheCamerasObjectRunWhileEnabled) {
  auto& effect = camera->GetObject().AddComponent<Tint>();
  camera->Background = Color(0, 1, 0);
  EXPECT_EQ(Draw().At(5, 5), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(effect.calls, 1);
  effect.SetEnabled(false);
  Draw();
  EXPECT_EQ(effect.calls, 1);
}

// Shows as grey the level it follows: the red of the picture.
class Follower : public ImageEffectComponent {
 public:
  Material meter{"test/meter"};
  Material show{"test/level"};
  FollowedLevel level;
  void Render(EffectContext& context, const Texture& source) override {
    const Texture* kept = level.Follow(context, source, meter, 0.5F);
    ASSERT_NE(kept, nullptr);
    context.Blit(source, show, {{"u_level", kept}});
  }
};

TEST_F(SceneRendererTest, AFollowedLevelMovesWithTimeNotWithFrames) {
  shaders->AddEffect("test/meter", R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform sampler2D u_previous;
uniform float u_follow;
out vec4 o_color;
void main() {
  float now = texture(u_source, vec2(0.5)).r;
  o_color = PackLevel(mix(UnpackLevel(texelFetch(u_previous, ivec2(0), 0)), now, u_follow));
})");
  shaders->AddEffect("test/level", R"(
uniform sampler2D u_level;
out vec4 o_color;
void main() { o_color = vec4(vec3(UnpackLevel(texelFetch(u_level, ivec2(0), 0))), 1.0); })");
  auto& effect = camera->GetObject().AddComponent<Follower>();
  const auto levelAfter = [&](int framesPerSecond) {
    effect.level.Reset();
    camera->Background = Color(0, 0, 0);
    RenderTarget& t = Target(8, 8);
    scene->Render(world, Screen{&t}, 10);  // taken as it is
    const int first = device->ReadTarget(t).At(4, 4).r;
    camera->Background = Color(1, 0, 0);
    for (int i = 1; i <= framesPerSecond / 2; ++i)
      scene->Render(world, Screen{&t}, 10 + float(i) / float(framesPerSecond));
    const int moved = device->ReadTarget(t).At(4, 4).r;
    scene->Render(world, Screen{&t}, 10.5F);  // the same moment again: no change
    EXPECT_EQ(device->ReadTarget(t).At(4, 4).r, moved);
    EXPECT_EQ(first, 0);
    return moved;
  };
  world.Step(1.0F / 60);
  // Half a second with a time constant of half a second: 63 % of the way.
  const int expected = int(std::lround(255 * (1 - std::exp(-1.0))));
  EXPECT_NEAR(levelAfter(60), expected, 2);
  EXPECT_NEAR(levelAfter(10), expected, 2);
}

}  // namespace
}  // namespace ostov
