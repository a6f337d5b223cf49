/*
 * Checks the scenery behaviours of a mission, mostly by building a small world in code, stepping
 * it by hand and reading the state of its objects back. Components get their values before the
 * first step, because that step is where they start and act on them. Two tests instead load a
 * scene from a scratch content folder through a whole engine, and one of these draws it and
 * compares pixels. GameSettings, the preferences and the virtual keys are shared by the whole
 * process, so tests that change a setting or press a key set it back when they are done.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/game_settings.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/platform/preferences.h"
#include "engine/render/components.h"
#include "engine/render/gl_test.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/render/sun_shafts.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/virtual_input.h"
#include "engine/world/register.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "missions/maps.h"
#include "missions/register.h"
#include "missions/scratch_content.h"
#include "missions/world/camera_shake.h"
#include "missions/world/paint_terrain.h"
#include "missions/world/render_switches.h"

namespace talvorek {
namespace {

TEST(CameraShake, DriftsWithinBothBandsAndStandsStillWithoutTimeOrRadius) {
  ostov::World world;
  world.CreateScene("Test");
  ostov::Object& wide = world.CreateObject("Wide");
  // A start away from the origin shows that the shake moves the camera around the place where it
  // was put, not around zero.
  wide.SetPosition({10, 20, 30});
  wide.AddComponent<CameraShake>();
  ostov::Object& still = world.CreateObject("Still");
  auto& flat = still.AddComponent<CameraShake>();
  // With both radii at zero no offset is left, so this object must stay at the origin exactly.
  flat.bigRadius = flat.smallRadius = 0;
  double farthest = 0;
  // The steps add up to 100 s, long enough for the slow wandering to show besides the quick
  // trembling.
  for (int i = 0; i < 3000; ++i) {
    world.Step(1.0F / 30);
    const ostov::Vec3 d = wide.Position() - ostov::Vec3{10, 20, 30};
    ASSERT_EQ(d.z, 0) << "the depth stays";
    // Each axis is bounded by itself, so a diagonal offset may be as long as about 4.95 without
    // breaking the rule.
    ASSERT_LE(std::abs(d.x), 3.5F);
    ASSERT_LE(std::abs(d.y), 3.5F);
    farthest = std::max(farthest, static_cast<double>(glm::length(d)));
    ASSERT_EQ(still.Position(), ostov::Vec3(0));
  }
  EXPECT_GT(farthest, 1.0) << "it wanders, not just trembles";
  const ostov::Vec3 before = wide.Position();
  world.Step(0);
  EXPECT_EQ(wide.Position(), before) << "a paused game does not shake";
}

TEST(PaintTerrain, HillsFollowTheEaseCurveAndRiseOnlyInsideTheirCircle) {
  // The profile is the curve's y at its parameter, not at x = t.
  for (auto [t, share] : {std::pair{0.0F, 0.0F}, {0.25F, 0.175F}, {0.5F, 0.50375F}, {1.0F, 1.0F}})
    EXPECT_NEAR(PaintTerrain::BezierCurve(t, {0, 0}, {0.52F, 0.06F}, {0.42F, 0.95F}, {1, 1}).y, share, 2e-3) << t;

  ostov::World world;

  world.CreateScene("Test");
  auto& hills = world.CreateObject("Hills").AddComponent<ostov::Terrain>();
  auto& smoothed = world.CreateObject("Smoothed").AddComponent<ostov::Terrain>();
  // 33 samples over 64 m put one every 2 m. `CreateHill` is called below with sample positions,
  // not metres.
  hills.Samples = smoothed.Samples = 33;
  hills.Size = smoothed.Size = 64;
  // Without mountains and hills of their own both grounds start flat, so every height read later
  // comes from `CreateHill`.
  hills.MountainHeight = hills.HillHeight = smoothed.MountainHeight = smoothed.HillHeight = 0;
  auto& paint = world.CreateObject("Paint").AddComponent<PaintTerrain>();
  paint.terrain = &smoothed;  // the smoothing works there, so the hill stays as it was raised
  paint.terrainData = &hills;
  // No hills are asked for at the start, so the first step readies the component and leaves the
  // ground flat for the calls below.
  paint.hillAmount = 0;
  world.Step(0.02F);
  paint.CreateHill(10, 12, 0.5F, 1);
  // The block starts at (9, 11) and is 2 by 2, so its last value, index 3, is the cell (10, 12)
  // where the hill was centred.
  const auto block = hills.GetHeights(9, 11, 2, 2);
  EXPECT_FLOAT_EQ(block[3], 0.5F) << "the centre cell of a 2 x 2 block";
  EXPECT_EQ(block[0] + block[1] + block[2], 0);
  paint.CreateHill(20, 20, 1, 4);
  const auto wide = hills.GetHeights(16, 16, 8, 8);
  // The 8 by 8 block starts at (16, 16), which puts the centre (20, 20) at row 4, column 4. Index
  // 0 is its corner, about 5.7 cells away and so outside the radius of 4.
  EXPECT_FLOAT_EQ(wide[4 * 8 + 4], 1);
  EXPECT_EQ(wide[0], 0) << "a corner outside the circle is laid flat";
  // Two cells from the centre with a radius of 4 gives t = 0.5, where the curve's y is 0.375 *
  // 0.06 + 0.375 * 0.95 + 0.125 = 0.50375. The full height of 1 leaves that as it is.
  EXPECT_NEAR(wide[4 * 8 + 6], 0.50375F, 1e-4) << "half way to the rim";
}

// Reads the whole height map at once. The ground must already have samples, since the largest
// element of an empty list cannot be dereferenced.
float Highest(const ostov::Terrain& ground) {
  const int r = ground.Resolution();
  const auto heights = ground.GetHeights(0, 0, r, r);
  return *std::max_element(heights.begin(), heights.end());
}

TEST(PaintTerrain, TheHillsSceneRaisesItsHillsAndTheKeysFlattenAndRaiseThemAgain) {
  namespace fs = std::filesystem;
  const fs::path root = testing::ScratchContent("hills");
  // The scene is kept with the tests, beside the content folder, and is copied into the scratch
  // root so that the engine finds it there by name.
  fs::copy_file(ostov::Engine::ContentRoot().parent_path() / "tests/missions/scenes/Hills.yaml",
                root / "scenes" / "Hills.yaml", fs::copy_options::overwrite_existing);
  {
    // The engine lives in a scope of its own, so it is gone before its content folder is deleted.
    ostov::Engine engine(root);
    engine.GetContent().LoadScene("Hills");
    engine.Step(0.02F);
    auto* ground = engine.GetWorld().FindFirst<ostov::Terrain>();
    ASSERT_NE(ground, nullptr);
    const float raised = Highest(*ground);
    EXPECT_GT(raised, 0.0002F);
    EXPECT_LT(raised, 0.002F) << "smoothing only ever lowers a hill";
    auto& keys = ostov::VirtualInput::Shared();
    keys.KeyEvent("F", true);
    engine.Step(0.02F);
    // The release gets a step too, so the check that follows also shows that the ground stays flat
    // once no key is held.
    keys.KeyEvent("F", false);
    engine.Step(0.02F);
    EXPECT_EQ(Highest(*ground), 0);
    keys.KeyEvent("E", true);
    engine.Step(0.02F);
    // The virtual keyboard is shared by the process, so the key must not stay down for whatever
    // runs next.
    keys.KeyEvent("E", false);
    EXPECT_GT(Highest(*ground), 0.0002F);
  }
  fs::remove_all(root);
}

// Makes a new asset on every call, so pieces that look alike still have separate meshes and
// merging cannot lean on a shared pointer.
std::shared_ptr<ostov::MeshAsset> Cube() { return std::make_shared<ostov::MeshAsset>(ostov::BoxMesh({1, 1, 1})); }

TEST(CombineScript, MergesTheMeshesBelowIntoOneAMaterialWithShadowsOnlyWhenTheOptionsAllowThem) {
  for (bool shadowsOn : {false, true}) {
    GameSettings::IsShadow = shadowsOn;
    ostov::World world;
    ostov::Scene& scene = world.CreateScene("Works");
    auto stone = std::make_shared<ostov::Material>();
    auto steel = std::make_shared<ostov::Material>();
    ostov::Object* root = nullptr;
    std::vector<ostov::MeshRenderer*> sources;
    {
      // The pieces are attached after CombineScript is added to their parent, all inside one
      // batch; the step that is to merge them comes when the scope has closed and the tree is
      // whole.
      ostov::World::Batch batch(world);
      root = &scene.CreateObject("Block");
      root->SetPosition({100, 0, 0});
      root->AddComponent<CombineScript>();
      for (int i = 0; i < 4; ++i) {
        ostov::Object& piece = world.CreateObject("Piece", root);
        piece.LocalPosition = {static_cast<float>(i) * 2, 0, 0};
        auto& renderer = piece.AddComponent<ostov::MeshRenderer>();
        renderer.Geometry = Cube();
        // Three stone pieces and one of steel must give two merged meshes, one for each material.
        renderer.Materials = {i < 3 ? stone : steel};
        sources.push_back(&renderer);
      }
    }
    world.Step(0.02F);
    std::vector<ostov::MeshRenderer*> merged;
    for (int i = 0; i < root->ChildCount(); ++i)
      if (root->Child(i).Name == CombineScript::CombinedName)
        merged.push_back(root->Child(i).GetComponent<ostov::MeshRenderer>());
    ASSERT_EQ(merged.size(), 2U);
    EXPECT_EQ(merged[0]->Materials.front(), stone) << "in the order the materials were met";
    EXPECT_EQ(merged[0]->Geometry->Data().VertexCount(), 3 * Cube()->Data().VertexCount());
    // The last stone piece sits at local x = 4 and is 1 wide, so the bounds end at 4.5. Built in
    // world space they would end at 104.5, since the root stands at x = 100.
    const ostov::Bounds b = merged[0]->Geometry->Data().ComputeBounds();
    EXPECT_FLOAT_EQ(b.max.x, 4.5F) << "in the merging object's own space";
    // The sources have to be switched off, or each piece would be drawn twice, once by itself and
    // once in the merge.
    for (auto* source : sources) EXPECT_FALSE(source->Enabled());
    EXPECT_EQ(merged[1]->CastShadows, shadowsOn);
    EXPECT_EQ(merged[1]->ReceiveShadows, shadowsOn);
  }
  GameSettings::IsShadow = false;
}

TEST(CombineScript, CutsAMergeSpreadOverAWorksIntoBlocksThatAreCulledApart) {
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Works");
  auto steel = std::make_shared<ostov::Material>();
  ostov::Object* root = nullptr;
  {
    ostov::World::Batch batch(world);
    root = &scene.CreateObject("Fence");
    root->AddComponent<CombineScript>();
    // Two gates 400 m apart, each of enough pieces to be worth a call of its own.
    for (int i = 0; i < 260; ++i) {
      ostov::Object& piece = world.CreateObject("Panel", root);
      // The first 130 panels stand at x = 0 and the rest at x = 400. Within a gate they are 1 cm
      // apart, so each gate is less than 3 m deep.
      piece.LocalPosition = {i < 130 ? 0.0F : 400.0F, 0, static_cast<float>(i % 130) * 0.01F};
      auto& renderer = piece.AddComponent<ostov::MeshRenderer>();
      renderer.Geometry = Cube();
      renderer.Materials = {steel};
    }
  }
  world.Step(0.02F);
  std::vector<ostov::Bounds> blocks;
  for (int i = 0; i < root->ChildCount(); ++i)
    if (root->Child(i).Name == CombineScript::CombinedName)
      blocks.push_back(root->Child(i).GetComponent<ostov::MeshRenderer>()->Geometry->Data().ComputeBounds());
  // All panels share one material, so the second block can only come from the distance between the
  // gates.
  ASSERT_EQ(blocks.size(), 2U);
  // The panels are 1 wide, so the near block ends at 0.5 and the far one begins at 399.5. One
  // block reaching over both would fail both checks.
  EXPECT_LT(blocks[0].max.x, 1.0F);
  EXPECT_GT(blocks[1].min.x, 399.0F);
}

// A merge keeps its models' plain levels: each block's stands in only where every piece in it
// lies at least as far off as its own would take over, and takes of each model only the vertices
// of the part drawn in the block's material.
TEST(CombineScript, ABlockKeepsItsPiecesPlainLevelsFromWhereEachWouldTakeOver) {
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Works");
  auto stone = std::make_shared<ostov::Material>();
  auto steel = std::make_shared<ostov::Material>();
  // The model has two parts, a bevelled cube for the stone and a plain cube 2 m above it for the
  // steel. Its plain level has the same two parts in the same order, so the materials still match;
  // only the first part gets simpler.
  ostov::MeshData twoParts = ostov::BoxMesh({1, 1, 1}, 0.1F, 2);
  twoParts.Append(ostov::BoxMesh({1, 1, 1}), glm::translate(ostov::Mat4(1), {0, 2, 0}));
  ostov::MeshData plainParts = ostov::BoxMesh({1, 1, 1});
  plainParts.Append(ostov::BoxMesh({1, 1, 1}), glm::translate(ostov::Mat4(1), {0, 2, 0}));
  auto model = std::make_shared<ostov::MeshAsset>(twoParts);
  model->plain = std::make_shared<ostov::MeshAsset>(plainParts);
  model->plainFrom = 10;
  ostov::Object* root = nullptr;
  {
    ostov::World::Batch batch(world);
    root = &scene.CreateObject("Yard");
    root->AddComponent<CombineScript>();
    for (int i = 0; i < 3; ++i) {
      ostov::Object& piece = world.CreateObject("Piece", root);
      piece.LocalPosition = {static_cast<float>(i) * 4, 0, 0};
      // The third piece is twice the size, so its plain level may take over only from 20 instead
      // of 10, and it sets the distance for the whole block.
      piece.LocalScale = ostov::Vec3(i == 2 ? 2.0F : 1.0F);
      auto& renderer = piece.AddComponent<ostov::MeshRenderer>();
      renderer.Geometry = model;
      renderer.Materials = {stone, steel};
    }
  }
  world.Step(0.02F);
  std::vector<const ostov::MeshAsset*> merged;
  for (int i = 0; i < root->ChildCount(); ++i)
    if (root->Child(i).Name == CombineScript::CombinedName)
      merged.push_back(root->Child(i).GetComponent<ostov::MeshRenderer>()->Geometry.get());
  ASSERT_EQ(merged.size(), 2U);
  const std::size_t bevelled = ostov::BoxMesh({1, 1, 1}, 0.1F, 2).VertexCount();
  // Counting the bevelled vertices alone shows that those of the steel cube, though in the same
  // source mesh, were not carried along.
  EXPECT_EQ(merged[0]->Data().VertexCount(), 3 * bevelled) << "the stone part's own vertices";
  const ostov::MeshAsset& block = *merged[0];
  ASSERT_NE(block.plain, nullptr);
  EXPECT_EQ(block.plain->Data().TriangleCount(), 3 * ostov::BoxMesh({1, 1, 1}).TriangleCount());
  // The piece twice the size takes its plain level on at twice the distance, from the middle of
  // its whole model, which lies farthest from the middle of the block.
  const ostov::Vec3 middle = block.Data().ComputeBounds().Center();
  // Worked out: the stone block spans x from -0.5 to 9, so its middle is (4.25, 0, 0). The large
  // piece's model centre (0, 1, 0) lands at (8, 2, 0), 4.25 away, which gives 20 + 4.25 = 24.25.
  // The first piece needs only 10 + 4.37, so the large one decides.
  EXPECT_NEAR(block.plainFrom, 20 + glm::length(ostov::Vec3(8, 2, 0) - middle), 1e-3F);
  EXPECT_EQ(merged[1]->plain, nullptr) << "the steel part is as plain near as far";
}

TEST(DetailSwitch, DetailGoesWhenDetailObjectsAreNotDrawnWhetherItCarriesTheSwitchIsListedOrIsTagged) {
  for (const bool drawn : {true, false}) {
    // A fresh store, which the world controller fills with the settings as they stand.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    GameSettings::IsDrawInstansing = drawn;
    ostov::World world;
    world.CreateScene("Yard");
    ostov::Object* scrap = nullptr;
    ostov::Object* listed = nullptr;
    ostov::Object* tagged = nullptr;
    ostov::Object* kept = nullptr;
    {
      ostov::World::Batch batch(world);
      scrap = &world.CreateObject("Scrap");
      scrap->AddComponent<DetailSwitch>();
      listed = &world.CreateObject("Listed");
      tagged = &world.CreateObject("Tagged");
      tagged->Tags = {"DetailsForSwitch"};
      kept = &world.CreateObject("Kept");
      // Of the three details, one carries the switch itself, one is reached through this list and
      // one by its tag; `kept` has none of these.
      world.CreateObject("World").AddComponent<Maps>().DetailsForSwitch = {listed};
    }
    world.Step(0.02F);
    for (ostov::Object* detail : {scrap, listed, tagged}) EXPECT_EQ(detail->ActiveSelf(), drawn) << detail->Name;
    // The plain object stays on in both passes, so details are picked out rather than everything
    // being switched off.
    EXPECT_TRUE(kept->ActiveSelf());
  }
  // The setting is static and the last pass left it off, so it is turned on again for the tests
  // that follow.
  GameSettings::IsDrawInstansing = true;
}

// Detail drawing switches the sky's light shafts on; without rich nature the plain sky's light
// is the one they come from, and the rich sky keeps to that.
TEST(Maps, LightShaftsFollowDetailDrawingAndTakeThePlainSkysLightWithoutRichNature) {
  for (auto [details, rich] : {std::pair{true, true}, {false, true}, {true, false}}) {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    GameSettings::IsDrawInstansing = details;
    GameSettings::IsRealNature = rich;
    ostov::World world;
    world.CreateScene("Range");
    ostov::SkySystem* sky = nullptr;
    ostov::Light* sun = nullptr;
    ostov::Light* plainSun = nullptr;
    ostov::SunShafts* shafts = nullptr;
    {
      ostov::World::Batch batch(world);
      ostov::Object& skyObject = world.CreateObject("Sky");
      sky = &skyObject.AddComponent<ostov::SkySystem>();
      sun = &world.CreateObject("Sun", &skyObject).AddComponent<ostov::Light>();
      sky->Sun = sun;
      ostov::Object& eye = world.CreateObject("Eye");
      eye.Tags = {"MainCamera"};
      eye.AddComponent<ostov::Camera>();
      // On as it stands, so that the switch has to put it out.
      shafts = &eye.AddComponent<ostov::SunShafts>();
      ostov::Object& plain = world.CreateObject("SimpleSky");
      plainSun = &world.CreateObject("Light", &plain).AddComponent<ostov::Light>();
      // The plain sky starts switched off, so its light has to be found below an inactive object
      // when rich nature is off.
      plain.SetActive(false);
      world.CreateObject("Mission").AddComponent<Maps>().Sky = &plain;
    }
    // Two steps are taken so that the result does not depend on whether the shafts pick up a
    // change in the same frame in which it is made.
    world.Step(0.02F);
    world.Step(0.02F);
    EXPECT_EQ(sky->LightShafts, details) << details << rich;
    EXPECT_EQ(shafts->Enabled(), details) << details << rich;
    // Which light the shafts come from matters only while they are drawn, so it is left unchecked
    // when details are off.
    if (details) {
      EXPECT_EQ(shafts->Sun.Get(), rich ? sun : plainSun) << rich;
    }
    EXPECT_FLOAT_EQ(shafts->Strength, sky->ShaftsClarity()) << "as much as the drawn weather lets through";
  }
  GameSettings::IsDrawInstansing = true;
  GameSettings::IsRealNature = true;
}

TEST(FonarNigthActivate, StreetLightsComeOnFiveSecondsInWhenTheHourIsAtNight) {
  // Hours 8 and 20 are lit while 9 and 19 are not, so among these whole hours both ends belong to
  // the night; 2 checks the stretch after midnight.
  for (auto [hour, lit] : {std::pair{8, true}, {9, false}, {19, false}, {20, true}, {2, true}}) {
    ostov::World world;
    world.CreateScene("Test");
    auto& sky = world.CreateObject("Sky").AddComponent<ostov::SkySystem>();
    sky.Hour = static_cast<float>(hour);
    ostov::Object& lamp = world.CreateObject("Lamp");
    auto& light = lamp.AddComponent<ostov::Light>();
    // The lamp's whole object is switched off, not just its light, and it is the object that has
    // to come on.
    lamp.SetActive(false);
    auto& lights = world.CreateObject("Lights").AddComponent<FonarNigthActivate>();
    lights.Lights = {&light};
    // 240 steps of 0.02 s make 4.8 s, just short of the five seconds; the 20 further steps below
    // bring it to 5.2 s.
    for (int i = 0; i < 240; ++i) world.Step(0.02F);
    EXPECT_FALSE(lamp.ActiveSelf()) << hour << ": not before 5 s";
    for (int i = 0; i < 20; ++i) world.Step(0.02F);
    EXPECT_EQ(lamp.ActiveSelf(), lit) << hour;
    EXPECT_FALSE(lights.Enabled()) << "it decides once";
  }
}

TEST(FogLayer, ItsCameraAloneDrawsHazeAsItSays) {
  ostov::World world;
  world.CreateScene("Test");
  ostov::Object& eye = world.CreateObject("Eye");
  auto& camera = eye.AddComponent<ostov::Camera>();
  auto& other = world.CreateObject("Other").AddComponent<ostov::Camera>();
  auto& fog = eye.AddComponent<FogLayer>();
  world.Step(0.02F);
  // The view's fog has three states: true and false are this camera's own say, and an empty value
  // leaves the matter to the scene.
  EXPECT_EQ(camera.MakeView().fog, std::optional<bool>(true));
  EXPECT_FALSE(other.MakeView().fog.has_value()) << "the others draw the scene's own haze";
  fog.enableFog = false;
  world.Step(0.02F);
  EXPECT_EQ(camera.MakeView().fog, std::optional<bool>(false)) << "a change holds from the next frame";
  fog.SetEnabled(false);
  // Switching the component off takes its say back at once, without a step, whereas a change of
  // `enableFog` is read after one.
  EXPECT_FALSE(camera.MakeView().fog.has_value());
}

// The haze scene: of two eyes on one far dark wall, the one whose FogLayer turns the haze off
// sees the wall darker than the one that looks through the scene's haze.
class FogLayerPicture : public ostov::GlTest {};

TEST_F(FogLayerPicture, TheHazeSceneShowsTheFarWallClearOnlyToTheCameraThatSaysSo) {
  namespace fs = std::filesystem;
  // The render components have to be known to the registry before the scene is loaded, since the
  // scene is built from types found there.
  ostov::RegisterRender(ostov::TypeRegistry::Shared());
  const fs::path root = testing::ScratchContent("haze");
  fs::copy(ostov::Engine::ContentRoot().parent_path() / "tests/missions/haze", root,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  {
    ostov::Engine engine(root);
    engine.GetContent().LoadScene("Haze");
    engine.Step(0.02F);
    ostov::ShaderLibrary shaders;
    ostov::Renderer renderer(*device, shaders);
    renderer.SetQuality(ostov::QualitySettings::ForLevel(0));
    ostov::SceneRenderer painter(renderer);
    ostov::RenderTarget& target = Target(128, 64);
    painter.Render(engine.GetWorld(), ostov::Screen{&target}, 0);
    const ostov::Image picture = device->ReadTarget(target);
    if (const char* folder = std::getenv("OSTOV_SHOTS")) picture.SavePng(std::string(folder) + "/haze.png");
    auto luma = [&](int x) {
      // Samples are taken on row 32, the middle of the picture. Column 32 is the middle of the
      // left half, seen by the eye in the haze, and column 96 that of the right half, seen by the
      // clear one.
      const ostov::Rgba8 c = picture.At(x, 32);
      return (int(c.r) + int(c.g) + int(c.b)) / 3;
    };
    const int hazy = luma(32), clear = luma(96);
    EXPECT_LT(clear, 40) << "the wall's own dark paint";
    // The margin of 30 levels is measured against the clear eye in the same picture, so the haze
    // must show as a real difference and not as a slight tint.
    EXPECT_GT(hazy, clear + 30) << "3 km of haze between the other eye and the wall";
    // Disabling the layer needs no engine step before the next drawing, because the camera's view
    // is made anew when it is asked for.
    engine.GetWorld().Find("Clear")->GetComponent<FogLayer>()->SetEnabled(false);
    ostov::RenderTarget& again = Target(128, 64);
    painter.Render(engine.GetWorld(), ostov::Screen{&again}, 0);
    const ostov::Image both = device->ReadTarget(again);
    // Both halves now look through the same haze at the same wall, so their red values may differ
    // by no more than 3 levels.
    EXPECT_NEAR(both.At(96, 32).r, both.At(32, 32).r, 3) << "without it, both see the scene's haze";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace talvorek
