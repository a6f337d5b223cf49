#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/assets/mesh_recipes.h"
#include "engine/base/log.h"
#include "engine/render/camera_view.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_library.h"
#include "gl_test.h"

namespace ostov {
namespace {

Mat4 At(const Vec3& position, const Vec3& scale = Vec3(1)) {
  return glm::scale(glm::translate(Mat4(1), position), scale);
}

class RendererTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    shaders = std::make_unique<ShaderLibrary>();
    renderer = std::make_unique<Renderer>(*device, *shaders);
    cube = std::make_unique<Mesh>(BoxMesh(Vec3(1)));
    ground = std::make_unique<Mesh>(PlaneMesh({400, 400}));
    // Flat, unlit-looking colours: no sun, full white ambient, no haze.
    scene.sun.intensity = 0;
    scene.environment.ambientSky = scene.environment.ambientGround = Color::White();
    scene.environment.ambientIntensity = 1;
    scene.environment.fogDensity = 0;
    renderer->SetQuality(QualitySettings::ForLevel(0));
    camera.clear = ClearMode::SolidColor;
    camera.background = Color::Black();
  }

  Material& NewMaterial(Color color, const std::string& shader = "lit") {
    materials.push_back(std::make_unique<Material>(shader));
    materials.back()->SetColor("BaseColor", color);
    return *materials.back();
  }

  // Two levels of detail of a 40 m cube `z` metres ahead: the fine one (red) drawn nearer than
  // `split` metres, the coarse one (green) beyond.
  std::array<RenderItem, 2> DetailLevels(float z, float split) {
    RenderItem fine{.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0)), .world = At({0, 0, z}, Vec3(40))};
    fine.detailMax = split;
    RenderItem coarse = fine;
    coarse.material = &NewMaterial(Color(0, 1, 0));
    coarse.detailMin = split;
    coarse.detailMax = 1e9F;
    return {fine, coarse};
  }

  Image Draw(int width = 64, int height = 64) {
    RenderTarget& t = Target(width, height);
    renderer->Render(scene, camera, Screen{&t});
    Image image = device->ReadTarget(t);
    // For looking at what the tests see: TALVOREK_TEST_PICTURES=folder.
    if (const char* folder = std::getenv("TALVOREK_TEST_PICTURES")) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      image.SavePng(std::string(folder) + "/" + info->name() + "_" + std::to_string(pictures++) + ".png");
    }
    return image;
  }
  int pictures = 0;

  // Where a world point lands in a picture of this size.
  Vec2 PixelOf(const Vec3& world, int width, int height) const {
    const Vec4 clip = camera.Projection(float(width) / float(height)) * camera.View() * Vec4(world, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x * 0.5F + 0.5F) * float(width), (0.5F - ndc.y * 0.5F) * float(height)};
  }

  // A square picture as a thermal sight's camera draws it, before its effect reads it.
  Image DrawHeat(int size) {
    camera.replacementShader = "optics/thermal";
    camera.replacementTag = "Thermal";
    camera.replaceTaggedOnly = true;
    return Draw(size, size);
  }
  Rgba8 PixelAt(const Image& image, const Vec3& world) const {
    const Vec2 px = PixelOf(world, image.Width(), image.Height());
    return image.At(int(px.x), int(px.y));
  }

  std::unique_ptr<ShaderLibrary> shaders;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Mesh> cube;
  std::unique_ptr<Mesh> ground;
  std::vector<std::unique_ptr<Material>> materials;
  RenderScene scene;
  CameraView camera;
};

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewportsAndLayers) {
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0)), .world = At({1, 1, 5}), .layer = 3});
  CameraView below = camera;  // the whole picture, drawn first although listed second
  below.depth = -1;
  CameraView inset = camera;  // the lower-left quarter, sees no layer 3
  inset.viewport = {0, 0, 0.5F, 0.5F};
  inset.background = Color(0, 0, 1);
  inset.cullingMask = ~(1U << 3);
  // A cube meant for the inset's view alone.
  const int insetView = 0;
  inset.source = &insetView;
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(0, 1, 0)), .world = At({1, -1, 5}), .onlyView = &insetView});
  const CameraView* cameras[] = {&inset, &below};
  RenderTarget& t = Target(64, 64);
  renderer->Render(scene, cameras, Screen{&t});
  const Image image = device->ReadTarget(t);
  EXPECT_EQ(renderer->Stats().cameras, 2);
  EXPECT_GT(image.At(43, 21).r, 200);                    // the cube, seen by the full camera
  EXPECT_EQ(image.At(16, 48), (Rgba8{0, 0, 255, 255}));  // the inset, bottom left, without the cube
  EXPECT_EQ(image.At(2, 2), (Rgba8{0, 0, 0, 255}));
  EXPECT_GT(image.At(21, 53).g, 200) << "the inset draws what is meant for it";
  EXPECT_EQ(image.At(43, 43), (Rgba8{0, 0, 0, 255})) << "and the full view leaves it out";
}

// A view drawn over another keeps the picture below; clearing its depth lets it draw over what is
// nearer, clearing nothing leaves it behind. A camera with a texture of its own draws there alone.
TEST_F(RendererTest, OverlaysKeepThePictureBelowAndATextureCameraDrawsIntoItsTexture) {
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0)), .world = At({0, 0, 20}, {60, 60, 1}), .layer = 1});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(0, 1, 0)), .world = At({0, 0, 30}, {4, 4, 1}), .layer = 2});
  RenderTarget own(16, 16, RenderTargetOptions{});
  for (const auto& [clear, overDrawn] : {std::pair{ClearMode::DepthOnly, true}, std::pair{ClearMode::Nothing, false}}) {
    SCOPED_TRACE(int(clear));
    CameraView wall = camera;  // the red wall
    wall.cullingMask = 1U << 1;
    wall.depthSplit = 0;
    CameraView over = wall;  // the green board behind it
    over.depth = 1;
    over.cullingMask = 1U << 2;
    over.clear = clear;
    CameraView texture = camera;  // sees both, into its own picture, drawn before the others
    texture.depth = -1;
    texture.background = Color(0, 0, 1);
    texture.target = &own;
    texture.fieldOfView = 10;
    const CameraView* cameras[] = {&over, &texture, &wall};
    RenderTarget& t = Target(64, 64);
    renderer->Render(scene, cameras, Screen{&t});
    const Image image = device->ReadTarget(t);
    EXPECT_EQ(renderer->Stats().cameras, 3);
    EXPECT_GT(image.At(2, 2).r, 200) << "the wall stays round the overlay";
    EXPECT_EQ(image.At(32, 32).g > 200, overDrawn);
    EXPECT_EQ(image.At(32, 32).r > 200, !overDrawn);
    const Image inTexture = device->ReadTarget(own);
    EXPECT_GT(inTexture.At(8, 8).r, 200) << "the texture camera saw the wall";
    EXPECT_LT(inTexture.At(8, 8).b, 50);
  }
}

TEST_F(RendererTest, AStretchedPictureCoversTheWholeDestinationTheSameWayUpAndFiltered) {
  // Red over blue, as the world drawn at a lower resolution is spread over the screen.
  RenderTarget small(2, 2);
  device->BindTarget(small);
  device->Clear(Color(0, 0, 1, 1));
  device->SetScissor(PixelRect{0, 0, 2, 1});
  device->Clear(Color(1, 0, 0, 1));
  RenderTarget& large = Target(8, 12);
  device->SetScissor(PixelRect{0, 0, 1, 1});  // left on by what drew before
  renderer->Stretch(small);
  const Image stretched = device->ReadTarget(large);
  for (const int x : {0, 7}) {
    EXPECT_EQ(stretched.At(x, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(stretched.At(x, 11), (Rgba8{0, 0, 255, 255}));
  }
  // Between the two rows the colours are blended, not stepped.
  const Rgba8 middle = stretched.At(3, 6);
  EXPECT_GT(middle.r, 40);
  EXPECT_GT(middle.b, 40);
}

TEST_F(RendererTest, ADirectlySetProjectionMagnifies) {
  scene.items.push_back({.mesh = cube.get(), .material = &NewMaterial(Color::White()), .world = At({0, 0, 100})});
  auto width = [&](float k) {
    Mat4 p = camera.Projection(1);
    p[0][0] = k;
    p[1][1] = k;
    camera.projection = p;
    const Image image = Draw();
    int lit = 0;
    for (int x = 0; x < 64; ++x) lit += image.At(x, 32).r > 128 ? 1 : 0;
    return lit;
  };
  // A 1 m cube at 100 m covers k / 100 of the half-width: 32 k / 100 pixels wide.
  EXPECT_NEAR(width(100), 32, 1);
  EXPECT_NEAR(width(50), 16, 1);
}

TEST_F(RendererTest, PaperMillimetresBeforeABoardShowsAtOneAndAHalfKilometres) {
  // A board at 1,600 m, its face at z = 1599.975, and a paper 2 mm in front of it, seen through a
  // 0.8 degree view from a little jittered eye. With a single depth range the two fight. (They
  // are large so that the paper fills many pixels; sizes do not change the depth precision.)
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(0, 1, 0)), .world = At({0, 1, 1600}, {16, 16, 0.05F})});
  scene.items.push_back({.mesh = cube.get(),
                         .material = &NewMaterial(Color(1, 0, 0)),
                         .world = At({0, 1, 1599.975F - 0.002F - 0.0005F}, {8, 8, 0.001F})});
  camera.fieldOfView = 0.8F;
  int shown = 0, poses = 0;
  for (int i = 0; i < 16; ++i) {
    camera.position = Vec3(0.013F * float(i % 4), 1.7F + 0.011F * float(i / 4), 0.37F * float(i));
    camera.rotation = LookRotation(Vec3(0, 1, 1600) - camera.position);
    const Image image = Draw(64, 64);
    int red = 0;
    for (int y = 28; y < 36; ++y)
      for (int x = 28; x < 36; ++x) red += image.At(x, y).r > 128 && image.At(x, y).g < 100 ? 1 : 0;
    shown += red == 64 ? 1 : 0;
    ++poses;
  }
  EXPECT_EQ(shown, poses);
}

TEST_F(RendererTest, TheSunCastsShadowsWhenTheQualityHasThem) {
  scene.sun.intensity = 1;
  scene.sun.direction = Vec3(1, -1, 0);  // the shadow falls 1.5 m to +x of the slab
  scene.environment.ambientIntensity = 0.3F;
  scene.items.push_back({.mesh = ground.get(), .material = &NewMaterial(Color::White())});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color::White()), .world = At({0, 1.5F, 0}, {2, 0.2F, 2})});
  camera.position = Vec3(0, 6, -6);
  camera.rotation = LookRotation(Vec3(0, -6, 6));
  // The ground just below the slab, and ground well away from it.
  auto contrast = [&](int level) {
    renderer->SetQuality(QualitySettings::ForLevel(level));
    scene.items[1].castShadows = true;
    const Image image = Draw(96, 96);
    const Vec2 shaded = PixelOf({1.5F, 0, -0.3F}, 96, 96);
    const Vec2 open = PixelOf({-3, 0, -2}, 96, 96);
    return float(image.At(int(shaded.x), int(shaded.y)).r) /
           float(std::max<int>(image.At(int(open.x), int(open.y)).r, 1));
  };
  EXPECT_LT(contrast(1), 0.9F);
  EXPECT_LT(contrast(2), 0.9F);
  EXPECT_GT(contrast(0), 0.98F);
  // A stand-in that only casts throws the same shadow and is not seen itself.
  RenderItem slab = scene.items[1];
  slab.castShadows = false;
  scene.items[1].castsOnly = true;
  scene.items[1].material = &NewMaterial(Color(1, 0, 0));
  scene.items.push_back(slab);
  EXPECT_LT(contrast(1), 0.9F);
  const Vec2 top = PixelOf({0, 1.6F, 0}, 96, 96);
  const Rgba8 seen = Draw(96, 96).At(int(top.x), int(top.y));
  EXPECT_NEAR(int(seen.r), int(seen.g), 8);  // the white slab, not the red stand-in
}

// Out of view, a caster on the sun's side still throws its shadow into it; one whose shadow
// falls outside the view is not drawn into the sun's map at all.
TEST_F(RendererTest, OnlyCastersWhoseShadowCanReachTheViewAreDrawnForTheSun) {
  renderer->SetQuality(QualitySettings::ForLevel(1));
  scene.sun.intensity = 1;
  scene.sun.direction = Vec3(1, -1, 0);
  scene.environment.ambientIntensity = 0.3F;
  scene.items.push_back({.mesh = ground.get(), .material = &NewMaterial(Color::White())});
  camera.position = Vec3(0, 6, -6);
  camera.rotation = LookRotation(Vec3(0, -6, 6));
  Material& white = NewMaterial(Color::White());
  scene.items.push_back({.mesh = cube.get(), .material = &white, .world = At({-6, 4, 2}, {2, 0.2F, 2})});
  const Image image = Draw(96, 96);
  const Vec2 shaded = PixelOf({-2, 0, 2}, 96, 96);
  const Vec2 open = PixelOf({2, 0, -1}, 96, 96);
  EXPECT_LT(float(image.At(int(shaded.x), int(shaded.y)).r), 0.9F * float(image.At(int(open.x), int(open.y)).r));
  const std::int64_t triangles = renderer->Stats().triangles;
  scene.items.push_back({.mesh = cube.get(), .material = &white, .world = At({8, 0.5F, -5})});
  Draw(96, 96);
  EXPECT_EQ(renderer->Stats().triangles, triangles);
}

// A caster that the eye sees only a pixel or two across is left out of the sun's map; through an
// optic that makes it large, it is drawn there.
TEST_F(RendererTest, CastersTooSmallToSeeThrowNoShadow) {
  renderer->SetQuality(QualitySettings::ForLevel(1));
  scene.sun.intensity = 1;
  scene.sun.direction = Vec3(1, -1, 0.5F);
  scene.items.push_back({.mesh = ground.get(), .material = &NewMaterial(Color::White()), .castShadows = false});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color::White()), .world = At({0, 1.5F, 45}, {0.05F, 3, 0.05F})});
  camera.position = Vec3(0, 2, 0);
  camera.rotation = LookRotation(Vec3(0, -0.02F, 1));
  auto shadowTriangles = [&](float fov) {
    camera.fieldOfView = fov;
    scene.items[1].castShadows = true;
    Draw(32, 32);
    const std::int64_t with = renderer->Stats().triangles;
    scene.items[1].castShadows = false;
    Draw(32, 32);
    return with - renderer->Stats().triangles;
  };
  EXPECT_EQ(shadowTriangles(60), 0);
  EXPECT_EQ(shadowTriangles(5), 12);
}

TEST_F(RendererTest, PointLightsLightWhatIsInTheirRangeOnly) {
  scene.environment.ambientIntensity = 0;
  scene.items.push_back({.mesh = ground.get(), .material = &NewMaterial(Color::White())});
  scene.pointLights.push_back({.position = {-2, 0.5F, 6}, .range = 2, .color = Color(1, 0.5F, 0), .intensity = 4});
  camera.position = Vec3(0, 4, 0);
  camera.rotation = LookRotation(Vec3(0, -4, 6));
  const Image image = Draw();
  int lit = 0, dark = 0;
  for (int x = 0; x < 64; ++x) {
    const Rgba8 p = image.At(x, 32);
    (p.r > 60 ? lit : dark) += 1;
    EXPECT_GE(p.r, p.g);  // orange light
  }
  EXPECT_GT(lit, 4);
  EXPECT_GT(dark, 20);
}

// A smooth surface shows the sun's highlight only with the richer lighting, which a camera may
// ask for or refuse whatever the quality level says.
TEST_F(RendererTest, ACameraMayTakeOrRefuseTheRicherLighting) {
  scene.sun.intensity = 1;
  scene.sun.direction = Vec3(0, -1, -1);  // mirrored off the ground straight into the camera
  scene.environment.ambientIntensity = 0.2F;
  Material& wet = NewMaterial(Color(0.2F, 0.2F, 0.2F));
  wet.SetFloat("Smoothness", 1);
  scene.items.push_back({.mesh = ground.get(), .material = &wet});
  camera.position = Vec3(0, 4, -4);
  camera.rotation = LookRotation(Vec3(0, -4, 4));
  auto centre = [&] { return int(Draw(32, 32).At(16, 16).r); };
  const int plain = centre();
  camera.richLighting = true;
  EXPECT_GT(centre(), plain + 30);
  renderer->SetQuality(QualitySettings::ForLevel(2));
  camera.richLighting = false;
  EXPECT_NEAR(centre(), plain, 3);
  camera.richLighting.reset();
  EXPECT_GT(centre(), plain + 30);
}

// Rain darkens what soaks it up and leaves what cannot get wet as it was; what its holder's body
// shelters takes less of the open sky's light.
TEST_F(RendererTest, RainDarkensWhatSoaksAndShelterKeepsTheSkysLightOff) {
  Material& cloth = NewMaterial(Color(0.6F, 0.6F, 0.6F));
  cloth.SetFloat("Soak", 1);
  Material& stone = NewMaterial(Color(0.6F, 0.6F, 0.6F));
  Material& held = NewMaterial(Color(0.6F, 0.6F, 0.6F));
  held.SetFloat("Shelter", 0.5F);
  scene.items = {{.mesh = cube.get(), .material = &cloth, .world = At({-2.5F, 0, 10})},
                 {.mesh = cube.get(), .material = &stone, .world = At({0, 0, 10})},
                 {.mesh = cube.get(), .material = &held, .world = At({2.5F, 0, 10})}};
  auto shades = [&] {
    const Image image = Draw();
    return std::array{PixelAt(image, {-2.5F, 0, 9}).g, PixelAt(image, {0, 0, 9}).g, PixelAt(image, {2.5F, 0, 9}).g};
  };
  const auto dry = shades();
  scene.environment.wetness = 1;
  const auto wet = shades();
  EXPECT_NEAR(dry[0], dry[1], 2);
  EXPECT_LT(wet[0] + 20, dry[0]);
  EXPECT_EQ(wet[1], dry[1]);
  EXPECT_LT(dry[2] + 20, dry[1]);
}

// A bare metal shows the sky it faces, tinted by its own colour, where a matte surface shows only
// the light that falls on it.
TEST_F(RendererTest, AMetalMirrorsTheSkyItFaces) {
  scene.sun.intensity = 0;
  Material& matte = NewMaterial(Color(0.8F, 0.8F, 0.8F));
  Material& metal = NewMaterial(Color(0.8F, 0.8F, 0.8F));
  metal.SetFloat("Metallic", 1);
  camera.position = Vec3(0, 4, -4);
  camera.rotation = LookRotation(Vec3(0, -4, 4));
  auto centre = [&](Material& floor) {
    scene.items = {{.mesh = ground.get(), .material = &floor}};
    return Draw(32, 32).At(16, 16);
  };
  scene.environment.skyZenith = scene.environment.skyHorizon = Color(0.9F, 0.1F, 0.1F);
  const Rgba8 matteUnderRed = centre(matte);
  const Rgba8 metalUnderRed = centre(metal);
  scene.environment.skyZenith = scene.environment.skyHorizon = Color(0.1F, 0.1F, 0.9F);
  const Rgba8 matteUnderBlue = centre(matte);
  const Rgba8 metalUnderBlue = centre(metal);
  EXPECT_EQ(matteUnderRed.r, matteUnderBlue.r);
  EXPECT_EQ(matteUnderRed.b, matteUnderBlue.b);
  EXPECT_GT(metalUnderRed.r, metalUnderRed.b + 40);
  EXPECT_GT(metalUnderBlue.b, metalUnderBlue.r + 40);
}

TEST_F(RendererTest, HazeThickensWithDistanceAndWarmsTowardsTheSun) {
  scene.environment.fogDensity = 0.002F;
  scene.environment.fogHeightFalloff = 0;
  scene.environment.fogColor = Color(0, 0, 1);
  scene.environment.hazeSunColor = Color(1, 1, 0);
  scene.sun.direction = Vec3(0, 0, -1);  // the sun ahead, along +z
  const Material& black = NewMaterial(Color::Black());
  auto look = [&](const Vec3& at) {
    scene.items = {{.mesh = cube.get(), .material = &black, .world = At(at, Vec3(glm::length(at) * 0.2F))}};
    camera.rotation = LookRotation(at);
    return Draw(16, 16).At(8, 8);
  };
  const Rgba8 near = look({0, 0, 20});
  const Rgba8 far = look({0, 0, 900});
  const Rgba8 sideways = look({900, 0, 0.01F});
  EXPECT_LT(near.r + near.g + near.b, 120);
  EXPECT_GT(far.r, 150);       // towards the sun: warm
  EXPECT_GT(sideways.b, 150);  // away from it: the haze colour
  EXPECT_LT(sideways.r, 80);
}

TEST_F(RendererTest, InstancesDrawInOneCall) {
  auto mesh = std::make_shared<Mesh>(BoxMesh(Vec3(0.5F)));
  InstanceBuffer instances(mesh);
  std::vector<Instance> list;
  for (int i = 0; i < 100; ++i) list.push_back({At({float(i % 10) - 4.5F, float(i / 10) - 4.5F, 12})});
  instances.Set(list);
  scene.items.push_back({.instances = &instances, .material = &NewMaterial(Color::White())});
  const Image image = Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 1);
  EXPECT_EQ(renderer->Stats().triangles, 100 * 12);
  EXPECT_GT(image.At(32, 32).r + image.At(30, 30).r + image.At(34, 34).r, 200);
}

// A mesh of positions and normals alone, or of positions alone (the ground's), is stored without
// the inputs it lacks, and one past 65,536 vertices with 32-bit indices; all show their material's
// own colour, alone and as instances, beside a full mesh, as does one drawn by another's indices.
TEST_F(RendererTest, BareMeshesDrawInTheirMaterialsColour) {
  MeshData bare = BoxMesh(Vec3(1));
  bare.uvs.clear();
  bare.colors.clear();
  MeshData positions = bare;
  positions.normals.clear();
  MeshData large = bare;
  // Degenerate triangles past the box's own lift its vertex count over the 16-bit range.
  large.positions.resize(70000, Vec3(0));
  large.normals.resize(70000, Vec3(0, 1, 0));
  for (std::uint32_t v = 69997; v < 70000; ++v) large.indices.push_back(v);
  const Mesh small(bare);
  const Mesh plain(positions);
  MeshData stretched = positions;
  stretched.indices.clear();
  for (Vec3& p : stretched.positions) p.x *= 0.5F;
  const Mesh borrowed(stretched, plain);
  EXPECT_EQ(borrowed.IndexCount(), plain.IndexCount());
  const Mesh big(large);
  EXPECT_EQ(small.Indices(), IndexType::UInt16);
  EXPECT_EQ(big.Indices(), IndexType::UInt32);
  Mesh grown(bare);
  grown.Update(large);
  EXPECT_EQ(grown.Indices(), IndexType::UInt32);
  auto shared = std::make_shared<Mesh>(bare);
  InstanceBuffer copies(shared);
  const std::vector<Instance> two = {{At({-1.5F, -3, 12}, Vec3(0.5F))}, {At({1.5F, -3, 12}, Vec3(0.5F))}};
  copies.Set(two);
  Material& red = NewMaterial(Color(1, 0, 0));
  scene.items.push_back({.mesh = &small, .material = &red, .world = At({-3, 2, 12})});
  scene.items.push_back({.mesh = &big, .material = &NewMaterial(Color(0, 1, 0)), .world = At({3, 2, 12})});
  scene.items.push_back({.mesh = &plain, .material = &NewMaterial(Color(1, 0, 1)), .world = At({0, 3, 12})});
  scene.items.push_back({.mesh = &borrowed, .material = &NewMaterial(Color(0, 1, 1)), .world = At({3.5F, -1, 12})});
  scene.items.push_back({.mesh = cube.get(), .material = &NewMaterial(Color(0, 0, 1)), .world = At({0, 0, 12})});
  scene.items.push_back({.instances = &copies, .material = &red});
  const Image image = Draw();
  auto colourAt = [&](const Vec3& world) {
    const Vec2 p = PixelOf(world, 64, 64);
    return image.At(int(p.x), int(p.y));
  };
  // The full mesh's colour after the tone curve, which the bare ones must match.
  const std::uint8_t full = colourAt({0, 0, 11}).b;
  EXPECT_GT(full, 200);
  EXPECT_EQ(colourAt({-3, 2, 11}), (Rgba8{full, 0, 0, 255}));
  EXPECT_EQ(colourAt({3, 2, 11}), (Rgba8{0, full, 0, 255}));
  EXPECT_EQ(colourAt({0, 3, 11}), (Rgba8{full, 0, full, 255}));
  EXPECT_EQ(colourAt({3.5F, -1, 11}), (Rgba8{0, full, full, 255}));
  EXPECT_EQ(colourAt({2.7F, -1, 11}), (Rgba8{0, 0, 0, 255}));  // past its narrowed side
  EXPECT_EQ(colourAt({-1.5F, -3, 11.5F}), (Rgba8{full, 0, 0, 255}));
  EXPECT_EQ(colourAt({1.5F, -3, 11.5F}), (Rgba8{full, 0, 0, 255}));
}

// Items that each draw their mesh alone (the ground's patches) are never joined into one call of
// copies, and readying their material leaves out the variant for copies, which they never ask for.
TEST_F(RendererTest, ItemsThatDrawTheirMeshAloneAreNeitherJoinedNorReadiedAsCopies) {
  Material& white = NewMaterial(Color::White());
  for (int i = 0; i < 2; ++i)
    scene.items.push_back(
        {.mesh = cube.get(), .material = &white, .world = At({float(i) * 3 - 1.5F, 0, 12}), .alone = true});
  renderer->Prepare(white, false, true, false);
  const int ready = renderer->Shaders().Compiled();
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 2);
  EXPECT_EQ(renderer->Shaders().Compiled(), ready);
  renderer->Prepare(white, false, true);
  EXPECT_GT(renderer->Shaders().Compiled(), ready);
}

// Transparent things are drawn one by one, back to front, and cast no shadow: readying their
// material builds neither a variant for copies nor one for the sun's map, unless an instance
// buffer draws them.
TEST_F(RendererTest, TransparentItemsAreReadiedOnlyAsTheyAreDrawn) {
  Material& glass = NewMaterial(Color(1, 1, 1, 0.5F));
  glass.queue = kQueueTransparent;
  for (int i = 0; i < 2; ++i)
    scene.items.push_back({.mesh = cube.get(), .material = &glass, .world = At({float(i) * 3 - 1.5F, 0, 12})});
  scene.items.back().castShadows = true;
  renderer->Prepare(glass, false, true);
  const int ready = renderer->Shaders().Compiled();
  EXPECT_EQ(ready, 1);
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 2);
  EXPECT_EQ(renderer->Shaders().Compiled(), ready);
  renderer->Prepare(glass, false, true, true, true);
  EXPECT_EQ(renderer->Shaders().Compiled(), ready + 1);
}

// Copies of one mesh and material placed one by one are drawn in one call, each where it stands;
// another material, or a point light on a copy, keeps its own call.
TEST_F(RendererTest, CopiesOfOneMeshAreDrawnTogetherEachInItsPlace) {
  Material& white = NewMaterial(Color::White());
  for (int i = 0; i < 4; ++i)
    scene.items.push_back({.mesh = cube.get(), .material = &white, .world = At({float(i) * 3 - 4.5F, 0, 12})});
  const Image image = Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 1);
  EXPECT_EQ(renderer->Stats().triangles, 4 * 12);
  // Four boxes of 2 m with 1 m gaps at 12 m: the middle row of pixels crosses each of them.
  int edges = 0;
  for (int x = 1; x < 64; ++x) edges += (image.At(x, 32).r > 128) != (image.At(x - 1, 32).r > 128) ? 1 : 0;
  EXPECT_EQ(edges, 8);
  scene.items.push_back({.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0, 1)), .world = At({0, 3, 12})});
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 2);
  scene.pointLights.push_back({.position = Vec3(0, 0, 10), .range = 30});
  Draw();
  EXPECT_EQ(renderer->Stats().drawCalls, 5);
}

TEST_F(RendererTest, NearerThingsAreDrawnFirstWhateverTheirMaterial) {
  // With the depth test off the last drawn shows: the far box, drawn after the near one that
  // hides it, whichever of the two materials each has, and with copies of one mesh among them.
  for (const bool redNear : {true, false}) {
    scene.items.clear();
    Material& red = NewMaterial(Color(1, 0, 0, 1));
    Material& green = NewMaterial(Color(0, 1, 0, 1));
    for (Material* m : {&red, &green}) m->state.depthTest = DepthTest::Always;
    Material& nearMaterial = redNear ? red : green;
    Material& farMaterial = redNear ? green : red;
    scene.items.push_back({.mesh = cube.get(), .material = &farMaterial, .world = At({0, 0, 30}, Vec3(4))});
    scene.items.push_back({.mesh = ground.get(), .material = &farMaterial, .world = At({0, -50, 0})});
    scene.items.push_back({.mesh = cube.get(), .material = &nearMaterial, .world = At({0, 0, 6})});
    scene.items.push_back({.mesh = cube.get(), .material = &nearMaterial, .world = At({0, 0, 5})});
    const auto centre = Draw().At(32, 32);
    EXPECT_EQ(centre.r > 128, !redNear) << "red near: " << redNear;
    EXPECT_EQ(centre.g > 128, redNear) << "red near: " << redNear;
  }
}

TEST_F(RendererTest, InstancesAreCulledAndDetailedCellByCell) {
  // A row of boxes along z, one every 10 m, in cells of 50 m: the camera looks along +x at x = 0,
  // z = 0..200 lies to its right, out of view except for what stands in front of it.
  auto mesh = std::make_shared<Mesh>(BoxMesh(Vec3(1)));
  InstanceBuffer instances(mesh, 50);
  std::vector<Instance> list;
  for (int i = 0; i < 100; ++i) list.push_back({At({float(i) * 10 - 500, 0, 20})});
  instances.Set(list);
  EXPECT_EQ(instances.Cells().size(), 20U);
  RenderItem item{.instances = &instances, .material = &NewMaterial(Color::White())};
  scene.items.push_back(item);
  camera.rotation = LookRotation(Vec3(1, 0, 0));
  camera.farClip = 1000;
  camera.depthSplit = 0;
  Draw();
  // Only the boxes ahead (x > 0) are drawn, in one run of neighbouring cells.
  EXPECT_EQ(renderer->Stats().drawCalls, 1);
  EXPECT_EQ(renderer->Stats().triangles, 50 * 12);
  // With a detail limit only the nearer cells remain.
  scene.items[0].detailMax = 200;
  Draw();
  EXPECT_LT(renderer->Stats().triangles, 25 * 12);
  EXPECT_GT(renderer->Stats().triangles, 10 * 12);
}

// Copies laid out from where the eye stands go nearest first, cell by cell, each cell still one
// unbroken stretch of the buffer.
TEST_F(RendererTest, InstancesMayBeLaidOutNearestFirstFromWhereTheEyeStands) {
  auto mesh = std::make_shared<Mesh>(BoxMesh(Vec3(0.2F)));
  InstanceBuffer instances(mesh, 10);
  std::vector<Instance> list;
  for (int z = 0; z < 12; ++z)
    for (int x = 0; x < 12; ++x) list.push_back({At({float(x) * 5 + 1, 0, float(z) * 5 + 1})});
  const Vec4 eye(40, 40, 44, 48);
  instances.Set(list, eye);
  ASSERT_EQ(instances.Cells().size(), 36U);
  // How far the middle of a cell lies from where the eye stands.
  auto away = [&](const Bounds& b) {
    const Vec3 c = glm::floor(b.Center() / 10.0F) * 10.0F + 5.0F;
    return glm::length(Vec2(std::max({eye.x - c.x, c.x - eye.z, 0.0F}), std::max({eye.y - c.z, c.z - eye.w, 0.0F})));
  };
  int next = 0;
  float last = 0;
  for (const InstanceCell& cell : instances.Cells()) {
    EXPECT_EQ(cell.first, next);
    EXPECT_EQ(cell.count, 4);
    EXPECT_GE(away(cell.bounds) + 1e-3F, last);
    last = away(cell.bounds);
    next += cell.count;
  }
  EXPECT_EQ(next, instances.Count());
  // First the cell the eye stands in.
  const Bounds& first = instances.Cells().front().bounds;
  EXPECT_TRUE(first.min.x < 42 && first.max.x > 42 && first.min.z < 44 && first.max.z > 44);
}

// A mesh that spreads far is sent by the runs of its triangles that each depth slice and the view
// take in: ground across the split is drawn less than twice over, and with no hole where the
// slices meet.
TEST_F(RendererTest, AWideMeshIsDrawnByTheClustersEachSliceSees) {
  const Mesh field(PlaneMesh({2000, 2000}, 64, 64));
  ASSERT_GT(field.Clusters().size(), 1U);
  const std::int64_t whole = std::int64_t(field.TriangleCount());
  scene.items.push_back({.mesh = &field, .material = &NewMaterial(Color(0, 1, 0)), .world = At({0, 0, 900})});
  camera.position = Vec3(0, 10, 0);
  camera.fieldOfView = 60;
  camera.farClip = 4000;
  camera.background = Color(1, 0, 1);
  const Image image = Draw(96, 64);
  EXPECT_LE(renderer->Stats().triangles, whole) << "each slice sends its own side of the split";
  EXPECT_GT(renderer->Stats().triangles, whole / 2);
  int holes = 0;
  for (int y = 34; y < 64; ++y)
    for (int x = 0; x < 96; ++x) holes += image.At(x, y).g < 200 ? 1 : 0;
  EXPECT_EQ(holes, 0);
  // A narrow view along it leaves out the runs beside it.
  camera.rotation = LookRotation(Vec3(1, 0, 0));
  camera.position = Vec3(-900, 10, 900);
  camera.fieldOfView = 5;
  Draw(96, 64);
  EXPECT_LT(renderer->Stats().triangles, whole / 4);
  EXPECT_GT(renderer->Stats().triangles, 0);
}

TEST_F(RendererTest, BonesMoveTheVerticesTheyHold) {
  // A bar of two halves: the right half hangs on bone 1.
  MeshData data = BoxMesh({1, 0.4F, 0.4F});
  data.Transform(At({-0.5F, 0, 0}));
  const std::size_t left = data.VertexCount();
  data.Append(BoxMesh({1, 0.4F, 0.4F}), At({0.5F, 0, 0}));
  for (std::size_t i = 0; i < data.VertexCount(); ++i) {
    data.boneIndices.push_back({std::uint8_t(i >= left ? 1 : 0), 0, 0, 0});
    data.boneWeights.push_back({1, 0, 0, 0});
  }
  Mesh bar(data);
  const Mat4 bones[] = {Mat4(1), glm::translate(Mat4(1), Vec3(0, 1, 0))};
  RenderItem item{.mesh = &bar, .material = &NewMaterial(Color::White()), .world = At({0, 0, 6})};
  item.bones = bones;
  item.bounds = Bounds{{-2, -2, 4}, {2, 2, 8}};
  scene.items.push_back(item);
  const Image image = Draw();
  // Left half in the middle row, right half lifted.
  EXPECT_GT(image.At(26, 32).r, 128);
  EXPECT_LT(image.At(38, 32).r, 50);
  EXPECT_GT(image.At(38, 23).r, 128);
}

TEST_F(RendererTest, DetailFollowsDistanceDividedByMagnification) {
  const auto [near, far] = DetailLevels(400, 200);
  scene.items = {near, far};
  renderer->SetQuality(QualitySettings{});
  camera.fieldOfView = 60;
  EXPECT_GT(Draw().At(32, 32).g, 128);  // 400 m at magnification 1: the coarse level
  camera.fieldOfView = 60.0F / 4;
  EXPECT_GT(Draw().At(32, 32).r, 128);  // about 4 times magnified: 100 m, the fine level
  // Growth left out of magnified views: drawn wide, gone through the optic.
  RenderItem grass{.mesh = cube.get(), .material = &NewMaterial(Color(0, 0, 1)), .world = At({0, 0, 100}, Vec3(40))};
  grass.maxMagnification = 2;
  scene.items.push_back(grass);
  EXPECT_GT(Draw().At(32, 32).r, 128);
  camera.fieldOfView = 60;
  EXPECT_GT(Draw().At(32, 32).b, 128);
}

// Items meant for views that look closely, and items meant for the others, share the views.
TEST_F(RendererTest, AViewThatLooksCloselyDrawsWhatIsMeantForSuchViews) {
  RenderItem glance{.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0)), .world = At({0, 0, 50}, Vec3(40))};
  glance.closeLook = false;
  RenderItem close = glance;
  close.material = &NewMaterial(Color(0, 1, 0));
  close.closeLook = true;
  RenderItem both{.mesh = cube.get(), .material = &NewMaterial(Color(0, 0, 1)), .world = At({0, 0, 30}, Vec3(4))};
  scene.items = {glance, close, both};
  for (const bool looksClosely : {false, true}) {
    camera.closeLook = looksClosely;
    const Image image = Draw();
    const Rgba8 wall = image.At(4, 4);
    EXPECT_GT(looksClosely ? wall.g : wall.r, 128) << looksClosely;
    EXPECT_LT(looksClosely ? wall.r : wall.g, 50) << looksClosely;
    EXPECT_GT(image.At(32, 32).b, 128) << "an item for every view is drawn in both";
  }
}

// A view may take the ground's coarser levels sooner than its magnification alone would give;
// things of other kinds keep their detail there.
TEST_F(RendererTest, AViewsGroundDetailScaleCoarsensTheGroundAlone) {
  auto [fine, coarse] = DetailLevels(270, 300);
  renderer->SetQuality(QualitySettings{});
  for (const bool ground : {true, false}) {
    SCOPED_TRACE(ground);
    // As the ground's patches are: judged by the nearest point of their box, 250 m off.
    const std::optional<Bounds> box = ground ? std::optional(Bounds{{-20, -20, 250}, {20, 20, 290}}) : std::nullopt;
    fine.detailParent = coarse.detailParent = box;
    scene.items = {fine, coarse};
    for (const auto& [scale, coarser] : {std::pair{1.0F, false}, std::pair{1.43F, ground}}) {
      camera.groundDetailScale = scale;
      const Rgba8 seen = Draw().At(32, 32);
      EXPECT_GT(coarser ? seen.g : seen.r, 128) << scale;
      EXPECT_LT(coarser ? seen.r : seen.g, 50) << scale;
    }
  }
}

TEST_F(RendererTest, EffectsChangeTheCamerasPicture) {
  shaders->AddEffect(
      "test/invert",
      "in vec2 v_uv;\nuniform sampler2D u_source;\nuniform float Amount;\nout vec4 o;\n"
      "void main() { vec4 c = texture(u_source, v_uv); o = vec4(mix(c.rgb, 1.0 - c.rgb, Amount), 1.0); }\n");
  camera.background = Color(1, 0, 0);
  auto material = std::make_shared<Material>("test/invert");
  material->SetFloat("Amount", 1);
  camera.effects.push_back(std::make_shared<MaterialEffect>(material));
  camera.effects.push_back(std::make_shared<MaterialEffect>(std::make_shared<Material>("effect/copy")));
  camera.viewport = {0.5F, 0, 0.5F, 1};
  const Image image = Draw(32, 16);
  EXPECT_EQ(image.At(24, 8), (Rgba8{0, 255, 255, 255}));
  EXPECT_EQ(image.At(4, 8), (Rgba8{0, 0, 0, 255}));  // outside the viewport
  camera.effects[0]->enabled = false;
  EXPECT_EQ(Draw(32, 16).At(24, 8), (Rgba8{255, 0, 0, 255}));
}

// A texture of the effect's material that is made on the GPU in the middle of the draw (the
// grain of a night sight, on its first picture) must not take the place of the picture.
TEST_F(RendererTest, AnEffectsOwnNewTextureLeavesThePictureItReads) {
  shaders->AddEffect("test/mix",
                     "in vec2 v_uv;\nuniform sampler2D u_source;\nuniform sampler2D Extra;\nout vec4 o;\n"
                     "void main() { o = vec4(texture(u_source, v_uv).r, texture(Extra, v_uv).b, 0.0, 1.0); }\n");
  camera.background = Color(1, 0, 0);
  auto material = std::make_shared<Material>("test/mix");
  material->SetTexture("Extra", std::make_shared<TextureAsset>(Image(4, 4, Rgba8{0, 0, 255, 255})));
  camera.effects.push_back(std::make_shared<MaterialEffect>(material));
  EXPECT_EQ(Draw(16, 16).At(8, 8), (Rgba8{255, 255, 0, 255}));
}

// A replacement mode draws by the material's tag; with only tagged materials replaced, a program
// that knows no heat draws its own colour and alpha, and heat is marked by the alpha 0 it keeps.
TEST_F(RendererTest, AReplacementModeDrawsByTheMaterialsTag) {
  // A thermal-style mode: hot things white, cold ones grey, untagged ones black.
  const char* const vertex =
      "layout(location = 0) in vec3 a_position;\nuniform mat4 u_model;\n"
      "void main() { gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0); }\n";
  shaders->Add("test/heat", vertex,
               "out vec4 o;\nvoid main() {\n#if defined(TAG_HOT)\n  o = vec4(1.0);\n#elif defined(TAG_COLD)\n"
               "  o = vec4(0.5, 0.5, 0.5, 1.0);\n#else\n  o = vec4(0.0, 0.0, 0.0, 1.0);\n#endif\n}\n");
  shaders->Add("test/plain", vertex, "uniform vec4 BaseColor;\nout vec4 o;\nvoid main() { o = BaseColor; }\n");
  Material& hot = NewMaterial(Color(0, 0, 1));
  hot.SetTag("Thermal", "Hot");
  Material& cold = NewMaterial(Color(0, 0, 1));
  cold.SetTag("Thermal", "Cold");
  scene.items.push_back({.mesh = cube.get(), .material = &hot, .world = At({-1.5F, 0, 5})});
  scene.items.push_back({.mesh = cube.get(), .material = &cold, .world = At({1.5F, 0, 5})});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(0, 0, 1), "test/plain"), .world = At({0, 1.5F, 5})});
  camera.background = Color(1, 0, 0);
  camera.replacementShader = "test/heat";
  camera.replacementTag = "Thermal";
  Image image = Draw();
  const Vec2 left = PixelOf({-1.5F, 0, 5}, 64, 64), right = PixelOf({1.5F, 0, 5}, 64, 64),
             top = PixelOf({0, 1.5F, 5}, 64, 64);
  EXPECT_EQ(image.At(int(left.x), int(left.y)), (Rgba8{255, 255, 255, 0}));
  EXPECT_EQ(image.At(int(right.x), int(right.y)).g, 128);
  EXPECT_EQ(image.At(int(top.x), int(top.y)), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(image.At(1, 1), (Rgba8{255, 0, 0, 0})) << "the background, cleared as heat";
  camera.replaceTaggedOnly = true;  // the untagged cube keeps its own program, which knows no heat
  image = Draw();
  EXPECT_EQ(image.At(int(left.x), int(left.y)), (Rgba8{255, 255, 255, 0}));
  EXPECT_EQ(image.At(int(top.x), int(top.y)), (Rgba8{0, 0, 255, 255})) << "its own colour, marked as light";
  camera.replaceTaggedOnly = false;
  camera.replacementShader.clear();
  image = Draw();
  EXPECT_GT(image.At(int(left.x), int(left.y)).b, 200);  // back to its own blue
}

// The thermal mode as the sights use it: bodies by their tag, everything else by its own heat,
// so that a white wall in full sun stays far below a man; and what a material cuts from its
// outline stays cut in heat too, so that foliage is no solid card.
TEST_F(RendererTest, AThermalModeReadsEachSurfacesOwnHeatAndKeepsCutOutlines) {
  scene.sun.intensity = 3.2F;
  scene.sun.direction = Vec3(0, 0, 1);  // from behind the eye, square on every face toward it
  Material& body = NewMaterial(Color(0.2F, 0.25F, 0.15F));
  body.SetTag("Thermal", "Hot");
  body.SetFloat("_ThermalMax", 1);
  body.SetFloat("_ThermalMin", 0.55F);
  Material& wall = NewMaterial(Color::White());
  // A picture whose left half is cut away.
  Image leaf(8, 8, Rgba8{255, 255, 255, 255});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) leaf.Set(x, y, Rgba8{255, 255, 255, 0});
  auto cut = std::make_shared<TextureAsset>(std::move(leaf), TextureOptions{.filter = TextureFilter::Nearest});
  Material& hotCard = NewMaterial(Color::White());
  Material& coolCard = NewMaterial(Color(0.2F, 0.3F, 0.1F));
  for (Material* card : {&hotCard, &coolCard}) {
    card->SetKeyword("ALPHA_TEST", true);
    card->SetTexture("BaseMap", cut);
    card->state.cull = CullMode::None;
  }
  hotCard.SetTag("Thermal", "Hot");
  hotCard.SetFloat("_ThermalMax", 1);
  hotCard.SetFloat("_ThermalMin", 0.55F);
  coolCard.SetFloat("Heat", 0.15F);
  const Mesh plane(PlaneMesh({1, 1}));  // its picture once across
  const Mat4 facing = glm::scale(glm::rotate(Mat4(1), glm::radians(-90.0F), Vec3(1, 0, 0)), Vec3(2));
  scene.items.push_back({.mesh = cube.get(), .material = &body, .world = At({-1.5F, 1.2F, 6})});
  scene.items.push_back({.mesh = cube.get(), .material = &wall, .world = At({1.5F, 1.2F, 6})});
  scene.items.push_back({.mesh = &plane, .material = &hotCard, .world = At({-1.5F, -1.2F, 6}) * facing});
  // The cool card stands before a second body: where it is cut, the body behind shows.
  scene.items.push_back({.mesh = cube.get(), .material = &body, .world = At({1.5F, -1.2F, 8}, Vec3(3, 3, 1))});
  scene.items.push_back({.mesh = &plane, .material = &coolCard, .world = At({1.5F, -1.2F, 6}) * facing});
  const Image image = DrawHeat(96);
  auto heat = [&](const Vec3& p) { return PixelAt(image, p); };
  const Rgba8 man = heat({-1.5F, 1.2F, 5.5F}), sunlitWall = heat({1.5F, 1.2F, 5.5F});
  EXPECT_GT(man.r, 200);
  EXPECT_EQ(man.a, 0) << "written as heat";
  EXPECT_GT(sunlitWall.r, 25) << "the wall reads warm enough to be seen";
  EXPECT_LT(sunlitWall.r, 100) << "and far below the man, however bright it is in the sun";
  EXPECT_EQ(sunlitWall.a, 0);
  EXPECT_GT(heat({-1.0F, -1.2F, 6}).r, 200) << "the kept half of a hot card";
  EXPECT_LT(heat({-2.0F, -1.2F, 6}).r, 10) << "its cut half shows the cold background";
  EXPECT_LT(heat({2.0F, -1.2F, 6}).r, 110) << "the kept half of a cool card";
  EXPECT_GT(heat({1.0F, -1.2F, 6}).r, 200) << "through its cut half, the body behind";
}

// In the thermal mode what is blended over a surface shows by its own heat as far as it covers
// it, and the picture still reads as heat: a bullet hole a little warmer than its wall, a puff
// of white dust cooler however bright it is, a dim flash added hot.
TEST_F(RendererTest, AThermalModeBlendsEachEffectsOwnHeatOverWhatLiesBehind) {
  Material& wall = NewMaterial(Color(0.5F, 0.5F, 0.5F));
  const auto blended = [&](Material& m, BlendMode blend, float heat) {
    m.state = {.blend = blend, .depthWrite = false, .cull = CullMode::None, .depthBiasSlope = -1, .depthBiasUnits = -4};
    m.queue = kQueueTransparent;
    m.SetFloat("Heat", heat);
  };
  Material& hole = NewMaterial(Color(0.05F, 0.04F, 0.03F, 0.9F));
  blended(hole, BlendMode::Alpha, 0.3F);
  Material& dust = NewMaterial(Color(1, 1, 1, 0.8F), "unlit");
  blended(dust, BlendMode::Alpha, 0.05F);
  Material& flash = NewMaterial(Color(0.3F, 0.2F, 0.1F), "unlit");
  blended(flash, BlendMode::Additive, 0.9F);
  const Mesh plane(PlaneMesh({1, 1}));
  const Mat4 facing = glm::rotate(Mat4(1), glm::radians(-90.0F), Vec3(1, 0, 0));
  scene.items.push_back({.mesh = cube.get(), .material = &wall, .world = At({0, 0, 8}, {10, 10, 0.2F})});
  scene.items.push_back({.mesh = &plane, .material = &hole, .world = At({-1.5F, 0, 7.9F}) * facing});
  scene.items.push_back({.mesh = &plane, .material = &dust, .world = At({0, 0, 7}) * facing});
  scene.items.push_back({.mesh = &plane, .material = &flash, .world = At({1.5F, 0, 7}) * facing});
  const Image image = DrawHeat(96);
  auto heat = [&](const Vec3& p) { return PixelAt(image, p); };
  const Rgba8 bare = heat({0, 1.5F, 7.9F}), holed = heat({-1.5F, 0, 7.9F});
  const Rgba8 dusty = heat({0, 0, 7}), flashed = heat({1.5F, 0, 7});
  for (const Rgba8& c : {bare, holed, dusty, flashed}) EXPECT_EQ(c.a, 0) << "all of it reads as heat";
  EXPECT_GT(holed.r, bare.r + 10) << "the hole shows, a little warm";
  EXPECT_LT(holed.r, 120) << "and far below a man";
  EXPECT_LT(dusty.r, bare.r - 10) << "the dust is cool, not as hot as it is bright";
  EXPECT_GT(dusty.r, 5) << "and the wall still shows through it";
  EXPECT_GT(flashed.r, 200) << "the flash is hot, however dim its light";
}

// A stalk whose top is free to move: the wind leans it downwind in proportion to its strength,
// sways it as time goes on, and a calm leaves it upright and still.
TEST_F(RendererTest, PlantsLeanDownwindWithTheWindsStrengthAndStandStillInACalm) {
  MeshData stalk = BoxMesh(Vec3(0.3F, 4, 0.3F));
  stalk.colors.resize(stalk.VertexCount());
  for (std::size_t i = 0; i < stalk.positions.size(); ++i)
    stalk.colors[i] = Vec4(1, 1, 1, stalk.positions[i].y > 0 ? 1.0F : 0.0F);
  Mesh mesh(stalk);
  Material& leaves = NewMaterial(Color::White());
  leaves.SetKeyword("WIND", true);
  leaves.SetFloat("Sway", 0.2F);  // m per m/s: a plain lean a picture this small can measure
  scene.items.push_back({.mesh = &mesh, .material = &leaves, .world = At({0, 0, 10})});
  // Mean column of the lit pixels in a row of a 128 px picture.
  auto lean = [&](Vec2 wind, float seconds) {
    scene.wind = wind;
    scene.seconds = seconds;
    const Image image = Draw(128, 128);
    auto middle = [&](int y) {
      float sum = 0;
      int count = 0;
      for (int x = 0; x < 128; ++x)
        if (image.At(x, y).r > 128) sum += float(x), ++count;
      EXPECT_GT(count, 0) << "row " << y;
      return count > 0 ? sum / float(count) : 0.0F;
    };
    const Vec2 top = PixelOf({0, 1.9F, 10}, 128, 128), foot = PixelOf({0, -1.9F, 10}, 128, 128);
    EXPECT_NEAR(middle(int(foot.y)), foot.x, 1.0F) << "the foot stays put";
    return middle(int(top.y)) - foot.x;
  };
  const float calm = lean({0, 0}, 0);
  EXPECT_NEAR(calm, 0, 1.0F);
  EXPECT_NEAR(lean({0, 0}, 7.3F), calm, 0.01F) << "no wind, no motion";
  const float fresh = lean({10, 0}, 0), light = lean({5, 0}, 0);
  EXPECT_GT(fresh, 4);
  EXPECT_NEAR(light, fresh / 2, 1.0F);
  EXPECT_NEAR(lean({-10, 0}, 0), -fresh, 1.0F) << "a wind from the other side leans it the other way";
  float least = fresh, most = fresh;
  for (float t = 0.5F; t < 6; t += 0.5F) {
    const float now = lean({10, 0}, t);
    least = std::min(least, now);
    most = std::max(most, now);
  }
  EXPECT_GT(least, 0) << "it sways, but always downwind";
  EXPECT_GT(most - least, 1.5F) << "and sways as time goes on";
}

// A leaf seen all but edge-on through a narrow view covers a thin line of pixels. The pixels
// beside the line, read with it to tell how fast the picture changes across the screen, find its
// uvs far outside the picture; a picture filtered along its slant must still cost what those few
// pixels cost and not freeze the frame.
TEST_F(RendererTest, ALeafSeenEdgeOnThroughANarrowViewIsDrawnAtOnce) {
  Image noise(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) noise.Set(x, y, Rgba8{std::uint8_t(x * 37 + y * 11), std::uint8_t(x ^ y), 100, 255});
  Material& leaf = NewMaterial(Color::White());
  leaf.SetKeyword("FOLIAGE", true);
  leaf.SetTexture("BaseMap",
                  std::make_shared<TextureAsset>(std::move(noise),
                                                 TextureOptions{.filter = TextureFilter::Mipmapped, .anisotropy = 4}));
  leaf.state.cull = CullMode::None;
  // Five metres off, its plane passing less than half a millimetre from the eye; its corners are
  // exact to the last bit, as the line it covers has to fall just so between the pixels.
  MeshData data;
  data.positions = {{0.0811492875F, -0.0678666979F, 4.77552605F},
                    {-0.0780526102F, 0.191861674F, 4.94043875F},
                    {0.0781879798F, -0.0585351065F, 5.12179661F}};
  data.normals.assign(3, Vec3(0.8506F, 0.5258F, -0.0069F));
  data.uvs = {{0, 0}, {1, 0}, {0.5F, 1}};
  data.indices = {0, 1, 2};
  const Mesh mesh(data);
  camera.fieldOfView = 1;
  scene.items.push_back({.mesh = &mesh, .material = &leaf, .world = At({0, 0, 20})});
  Draw(800, 450);  // its program made, the leaf seen at an ordinary slant
  scene.items.back().world = Mat4(1);
  const auto start = std::chrono::steady_clock::now();
  const Image image = Draw(800, 450);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int drawn = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) drawn += image.At(x, y).g > 0 ? 1 : 0;
  EXPECT_GT(drawn, 10) << "the leaf shows";
  EXPECT_LT(seconds, 10) << "a few dozen pixels took tens of seconds";
}

TEST_F(RendererTest, LinesAndTheSkyAreDrawn) {
  scene.AddLine({-5, 0, 10}, {5, 0, 10}, Color(0, 1, 0));
  camera.clear = ClearMode::Sky;
  scene.environment.skyZenith = Color(0, 0, 1);
  const Image image = Draw();
  EXPECT_GT(image.At(32, 32).g, 200);
  EXPECT_GT(image.At(32, 1).b, image.At(32, 1).r);  // above: the sky's blue
}

TEST_F(RendererTest, TheSkyFillsOnlyWhatNeitherDepthSliceCovered) {
  // A far wall beyond the split on the left, a near one on the right, sky between them.
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0)), .world = At({-300, 0, 1000}, {400, 400, 1})});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(0, 1, 0)), .world = At({3, 0, 10}, {4, 4, 1})});
  camera.clear = ClearMode::Sky;
  camera.fieldOfView = 60;
  scene.environment.skyZenith = scene.environment.skyHorizon = Color(0, 0, 1);
  scene.environment.fogColor = Color(0, 0, 1);
  const Image image = Draw();
  const Rgba8 far = image.At(8, 32), near = image.At(56, 32), sky = image.At(32, 4);
  EXPECT_GT(far.r, 200);
  EXPECT_LT(far.b, 60);
  EXPECT_GT(near.g, 200);
  EXPECT_LT(near.b, 60);
  EXPECT_GT(sky.b, 150);
  EXPECT_LT(sky.r, 60);
}

TEST_F(RendererTest, AFarItemIsDrawnWithItsPlainerStandIn) {
  Material& near = NewMaterial(Color(1, 0, 0));
  Material& far = NewMaterial(Color(0, 1, 0));
  RenderItem item{.mesh = cube.get(), .material = &near};
  item.farMaterials = {{{50, &far}, {}, {}}};
  auto colourAt = [&](float distance, float fieldOfView) {
    camera.fieldOfView = fieldOfView;
    scene.items = {item};
    // As large in the picture at every distance.
    scene.items[0].world = At({0, 0, distance}, Vec3(distance / 5));
    return Draw().At(32, 32);
  };
  EXPECT_GT(colourAt(20, 60).r, 200);
  EXPECT_GT(colourAt(100, 60).g, 200) << "all of it past 50 m";
  EXPECT_GT(colourAt(100, 15).r, 200) << "nearer through a fourfold magnification";
  // Its near face is nearer than its centre: the stand-in waits until all of it is past.
  EXPECT_GT(colourAt(55, 60).r, 200);
}

TEST_F(RendererTest, AnEyepieceFieldIsDrawnAndTheTubeRoundItIsBlack) {
  // A white wall filling the view, a red one before it on the right, beyond the field.
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color::White()), .world = At({0, 0, 20}, {80, 80, 1})});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(1, 0, 0)), .world = At({6, 0, 10}, {4, 20, 1})});
  camera.clear = ClearMode::Sky;
  camera.aperture = 0.5F;  // a field 32 pixels across in a 128 x 64 picture
  const Image image = Draw(128, 64);
  EXPECT_GT(image.At(64, 32).g, 200);
  EXPECT_GT(image.At(64, 18).g, 200) << "the field's edge is drawn";
  EXPECT_EQ(image.At(64, 6), (Rgba8{0, 0, 0, 255})) << "beyond it, above";
  EXPECT_EQ(image.At(79, 47), (Rgba8{0, 0, 0, 255})) << "in the square's corner";
  EXPECT_EQ(image.At(120, 32), (Rgba8{0, 0, 0, 255})) << "and the red wall past the square is not drawn";
  EXPECT_EQ(renderer->Stats().itemsDrawn, 1) << "nor even sent: it is culled with what lies outside the square";
  EXPECT_LT(renderer->Stats().triangles, 40 + 2 * 64 * 2);

  // An effect that lifts black (as a night sight's grain and gain do) reads the whole view, but
  // the tube round the field stays black over its picture.
  shaders->AddEffect("test/lift",
                     "in vec2 v_uv;\nuniform sampler2D u_source;\nout vec4 o;\n"
                     "void main() { o = vec4(texture(u_source, v_uv).rgb * 0.5 + 0.5, 1.0); }\n");
  camera.effects.push_back(std::make_shared<MaterialEffect>(std::make_shared<Material>("test/lift")));
  const Image lifted = Draw(128, 64);
  EXPECT_GT(lifted.At(64, 32).g, 200);
  EXPECT_EQ(lifted.At(64, 6), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(lifted.At(120, 32), (Rgba8{0, 0, 0, 255}));
  camera.effects.clear();

  camera.aperture = 0;
  EXPECT_GT(Draw(128, 64).At(120, 32).r, 200);
}

// From the medium level up, a view that paints its whole viewport has its stair-stepped edges
// smoothed (multisampled at the best level); the flat colours either side keep their own, a view
// drawn over it still finds it below, and an eyepiece's tube stays black.
TEST_F(RendererTest, TheQualityLevelSmoothsTheEdgesOfAWholeView) {
  Material& red = NewMaterial(Color(1, 0, 0));
  camera.background = Color(0, 0, 1);
  const Mat4 tilted = glm::rotate(Mat4(1), 0.3F, Vec3(0, 0, 1));
  scene.items.push_back({.mesh = cube.get(), .material = &red, .world = At({0, 0, 10}) * tilted * At({}, {4, 4, 1})});
  struct Blend {
    int blended = 0;
    Vec2 middle{0};
  };
  auto measure = [](const Image& image) {
    Blend b;
    float weight = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const Rgba8 c = image.At(x, y);
        b.blended += c.r > 30 && c.b > 30 ? 1 : 0;
        b.middle += float(c.r) * Vec2(float(x), float(y));
        weight += float(c.r);
      }
    b.middle /= std::max(weight, 1.0F);
    return b;
  };
  for (const int level : {1, 3}) {
    SCOPED_TRACE(level);
    QualitySettings off = QualitySettings::ForLevel(level);
    off.smoothEdges = false;
    off.samples = 1;
    renderer->SetQuality(off);
    const Image sharp = Draw(96, 64);
    renderer->SetQuality(QualitySettings::ForLevel(level));
    const Image smooth = Draw(96, 64);
    EXPECT_EQ(measure(sharp).blended, 0);
    EXPECT_GT(measure(smooth).blended, 20) << "the square's edges blend into the wall";
    EXPECT_LT(glm::length(measure(smooth).middle - measure(sharp).middle), 0.5F) << "and it stays where it was";
    EXPECT_EQ(smooth.At(2, 2), sharp.At(2, 2));
    EXPECT_EQ(smooth.At(48, 32), sharp.At(48, 32));
  }
  renderer->SetQuality(QualitySettings::ForLevel(0));
  EXPECT_EQ(measure(Draw(96, 64)).blended, 0) << "the lowest level leaves the steps";

  // A reticle's camera over the smoothed view draws its own, sharp, and keeps the rest.
  renderer->SetQuality(QualitySettings::ForLevel(1));
  const Image alone = Draw(96, 64);
  CameraView over = camera;
  over.depth = 1;
  over.clear = ClearMode::DepthOnly;
  over.cullingMask = 1U << 4;
  Material& green = NewMaterial(Color(0, 1, 0));
  scene.items.push_back({.mesh = cube.get(), .material = &green, .world = At({-3, 0, 8}), .layer = 4});
  camera.cullingMask = ~(1U << 4);
  const CameraView* cameras[] = {&camera, &over};
  RenderTarget& t = Target(96, 64);
  renderer->Render(scene, cameras, Screen{&t});
  const Image both = device->ReadTarget(t);
  EXPECT_EQ(both.At(48, 32), alone.At(48, 32));
  EXPECT_EQ(both.At(2, 2), alone.At(2, 2));
  const Vec2 cube = PixelOf({-3, 0, 8}, 96, 64);
  EXPECT_GT(both.At(int(cube.x), int(cube.y)).g, 200);
  EXPECT_EQ(both.At(int(cube.x), int(cube.y)).b, 0);

  // Through an eyepiece, whatever the picture held before, only the field shows.
  camera.aperture = 0.5F;
  RenderTarget& white = Target(128, 64, Color::White());
  renderer->Render(scene, camera, Screen{&white});
  const Image field = device->ReadTarget(white);
  EXPECT_GT(field.At(64, 32).r, 200);
  EXPECT_EQ(field.At(64, 4), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(field.At(120, 32), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(field.At(79, 47), (Rgba8{0, 0, 0, 255}));
}

// A still camera's picture is the one it would draw, laid over the view; it is kept while only
// the eye moves, and drawn again as soon as its projection or a material changes.
TEST_F(RendererTest, AStillCameraKeepsItsPictureUntilWhatItDrawsChanges) {
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color(0, 0, 1)), .world = At({0, 0, 20}, {80, 80, 1}), .layer = 1});
  Material& glass = NewMaterial(Color(1, 0, 0, 0.5F), "unlit");
  glass.state.blend = BlendMode::Alpha;
  glass.state.depthWrite = false;
  glass.queue = kQueueTransparent;
  Material& mark = NewMaterial(Color(0, 1, 0), "unlit");
  CameraView wall = camera;
  wall.cullingMask = 1U << 1;
  CameraView over = camera;
  over.depth = 1;
  over.cullingMask = 1U << 2;
  over.clear = ClearMode::DepthOnly;
  over.depthSplit = 0;
  over.aperture = 0.8F;
  over.source = &over;
  auto place = [&] {
    // The overlay's things ride with the eye, as a reticle rides with its camera.
    scene.items.resize(1);
    const Mat4 eye = glm::inverse(over.View());
    scene.items.push_back(
        {.mesh = cube.get(), .material = &glass, .world = eye * At({-1, 0, 10}, {2, 6, 1}), .layer = 2});
    scene.items.push_back(
        {.mesh = cube.get(), .material = &mark, .world = eye * At({1, 0, 10}, {1, 1, 1}), .layer = 2});
  };
  auto draw = [&](bool still) {
    over.stillPicture = still;
    place();
    const CameraView* cameras[] = {&wall, &over};
    RenderTarget& t = Target(64, 64);
    renderer->Render(scene, cameras, Screen{&t});
    return device->ReadTarget(t);
  };
  auto same = [](const Image& a, const Image& b) {
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        const Rgba8 p = a.At(x, y), q = b.At(x, y);
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    return worst;
  };
  const Image live = draw(false);
  EXPECT_LE(same(draw(true), live), 2);
  const int calls = renderer->Stats().drawCalls;
  wall.position = over.position = Vec3(3, 1, -2);
  wall.rotation = over.rotation = LookRotation(Vec3(0.3F, -0.1F, 1));
  EXPECT_LE(same(draw(true), draw(false)), 2) << "the eye moved";
  draw(true);
  EXPECT_LT(renderer->Stats().drawCalls, calls) << "and the picture was kept";

  mark.SetColor("BaseColor", Color(1, 1, 0));
  EXPECT_LE(same(draw(true), draw(false)), 2) << "a material changed";
  over.projection = glm::perspectiveLH_NO(0.3F, 1.0F, 0.1F, 100.0F);
  const Image zoomed = draw(false);
  EXPECT_GT(same(zoomed, live), 100);
  EXPECT_LE(same(draw(true), zoomed), 2) << "the projection changed";
}

// A close-up camera draws its things where the ordinary overlay would, their edges blended with
// what lies below: at the viewport's edge, reaching behind the eye, and a line, as in the middle.
TEST_F(RendererTest, ACloseUpIsDrawnInItsPlaceWithItsEdgesSmoothed) {
  Material& blue = NewMaterial(Color(0, 0, 1));
  Material& red = NewMaterial(Color(1, 0, 0));
  const Mat4 tilted = glm::rotate(Mat4(1), 0.5F, Vec3(0, 0, 1));
  struct Case {
    const char* what;
    std::optional<Mat4> world;  // none: a line from behind the eye instead
  };
  const Case cases[] = {
      {"left of the middle", At({-1, 0.5F, 10}) * tilted * At({0, 0, 0}, {3, 3, 1})},
      {"over the right edge", At({4.2F, -1, 10}) * tilted * At({0, 0, 0}, {3, 3, 1})},
      {"from behind the eye", At({2, 0, 5}) * tilted * At({0, 0, 0}, {0.5F, 0.5F, 30})},
      {"a line", std::nullopt},
  };
  auto draw = [&](const std::optional<Mat4>& world, int samples) {
    scene.items = {{.mesh = cube.get(), .material = &blue, .world = At({0, 0, 40}, {200, 200, 1}), .layer = 1}};
    scene.lines.clear();
    if (world) {
      scene.items.push_back({.mesh = cube.get(), .material = &red, .world = *world, .layer = 2});
    } else {
      scene.AddLine({-3, -2, -5}, {2, 1, 10}, Color(1, 0, 0));
      scene.lineLayer = 2;
    }
    CameraView wall = camera;
    wall.cullingMask = 1U << 1;
    CameraView near = camera;
    near.depth = 1;
    near.cullingMask = 1U << 2;
    near.clear = ClearMode::DepthOnly;
    near.samples = samples;
    const CameraView* cameras[] = {&wall, &near};
    RenderTarget& t = Target(96, 64);
    renderer->Render(scene, cameras, Screen{&t});
    return device->ReadTarget(t);
  };
  // Where the red lies, weighed by how red each pixel is.
  auto middle = [](const Image& image) {
    Vec2 sum(0);
    float weight = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const float r = float(image.At(x, y).r);
        sum += r * Vec2(float(x), float(y));
        weight += r;
      }
    return weight > 0 ? sum / weight : Vec2(-1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Image sharp = draw(c.world, 1);
    const Image smooth = draw(c.world, 4);
    int reds = 0, blended = 0, blendedSharp = 0;
    for (int y = 0; y < sharp.Height(); ++y)
      for (int x = 0; x < sharp.Width(); ++x) {
        const Rgba8 a = sharp.At(x, y), b = smooth.At(x, y);
        reds += a.r > 200 ? 1 : 0;
        blended += b.r > 40 && b.b > 40 ? 1 : 0;
        blendedSharp += a.r > 40 && a.b > 40 ? 1 : 0;
      }
    EXPECT_GT(reds, 30) << "the red is in view";
    EXPECT_LT(glm::length(middle(smooth) - middle(sharp)), 0.5F) << "and in the same place either way";
    EXPECT_EQ(blendedSharp, 0);
    EXPECT_GT(blended, 15) << "its edge blends into the wall";
    EXPECT_EQ(smooth.At(1, 1), sharp.At(1, 1)) << "the wall is left alone round it";
    EXPECT_GT(smooth.At(1, 1).b, 200);
  }
  // Nothing of it in view: only the wall.
  const Image none = draw(At({0, 0, -10}), 4);
  EXPECT_GT(none.At(48, 32).b, 200);
  EXPECT_EQ(none.At(48, 32).r, 0);
}

TEST_F(RendererTest, TheClockBooksEachPassOfEachCameraWhenAskedTo) {
  Material& red = NewMaterial(Color(1, 0, 0));
  red.name = "red";
  scene.items.push_back({.mesh = cube.get(), .material = &red, .world = At({0, 0, 5})});
  scene.items.push_back({.mesh = cube.get(), .material = &NewMaterial(Color(0, 1, 0)), .world = At({0, 0, 500})});
  camera.name = "Eye";
  PassClock& clock = renderer->Clock();
  auto entry = [&](const std::string& name) -> const PassClock::Entry* {
    for (const auto& e : clock.Entries())
      if (e.name == name) return &e;
    return nullptr;
  };
  Draw();
  EXPECT_TRUE(clock.Entries().empty()) << "off unless asked for";

  clock.SetEnabled(true);
  clock.Start(device->Stats().triangles);
  Draw();
  ASSERT_NE(entry("Eye far"), nullptr);
  ASSERT_NE(entry("Eye near"), nullptr);
  EXPECT_EQ(entry("Eye near")->triangles, 12) << "the near cube alone";
  EXPECT_EQ(entry("Eye far")->triangles, 12);
  EXPECT_GE(entry("Eye near")->cpuMs, entry("Eye near")->ownMs * 0.99);
  EXPECT_EQ(entry("Eye near red"), nullptr) << "materials only in detail";

  clock.Clear();
  clock.SetDetailed(true);
  clock.Start(device->Stats().triangles);
  Draw();
  ASSERT_NE(entry("Eye near red"), nullptr);
  EXPECT_EQ(entry("Eye near red")->triangles, 12);
  ASSERT_NE(entry("Eye far lit"), nullptr) << "a nameless material goes by its program";
  clock.SetEnabled(false);
}

TEST_F(RendererTest, AMaterialWhoseShaderFailsIsSkippedWithOneError) {
  shaders->Add("test/broken", "void main() { gl_Position = vec4(0.0); }", "out vec4 o; void main() { o = nope; }");
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color::White(), "test/broken"), .world = At({0, 0, 5})});
  scene.items.push_back(
      {.mesh = cube.get(), .material = &NewMaterial(Color::White(), "test/missing"), .world = At({0, 0, 5})});
  Log::SetPrintLevel(LogLevel::Error);
  Log::ResetErrorCount();
  Draw();
  Draw();
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_EQ(renderer->Stats().drawCalls, 0);
  Log::ResetErrorCount();
}

}  // namespace
}  // namespace ostov
