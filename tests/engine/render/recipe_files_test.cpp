/*
 * Checks how YAML recipes become meshes and materials, first in memory and then through files on
 * disk. Most tests parse a text with ParseData and pass it to ModelFromData or MaterialFromData,
 * then measure the result or expect a ContentError. The last test writes recipes to a temporary
 * folder, points the shared Resources at it and lets a MeshRenderer load them by path. The recipe
 * texts and the numbers in the checks belong together, so a changed size or position needs its
 * limits worked out again.
 */
#include "engine/render/recipe_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/content/data.h"
#include "engine/content/resources.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

// Used both parsed directly and written out as a model file. The third piece names part 1, so it
// joins the needles' part instead of opening a third.
const char* const kTree = R"(pieces:
  - cylinder: {radius: 0.2, height: 2, segments: 8}
    material: materials/bark
  - cone: {radius: 1.5, height: 4, segments: 10}
    position: [0, 1.5, 0]
    sway: 0.8
    material: materials/needles
  - cone: {radius: 1, height: 3, segments: 10}
    position: [0, 3.5, 0]
    sway: 1
    part: 1
)";

TEST(RecipeFiles, ModelsBecomePartsWithTheirMaterialsAndSway) {
  const ModelRecipe model = ModelFromData(ParseData(kTree, "models/tree.yaml"));
  EXPECT_TRUE(model.mesh.Valid());
  ASSERT_EQ(model.mesh.parts.size(), 2U);
  EXPECT_EQ(model.partMaterials, (std::vector<std::string>{"materials/bark", "materials/needles"}));
  const Bounds b = model.mesh.ComputeBounds();
  // A cone stands on its position: the upper crown's base at 3.5 plus its height of 3 gives 6.5.
  // The lower crown is the wider, with radius 1.5.
  EXPECT_NEAR(b.max.y, 6.5F, 1e-4);
  EXPECT_NEAR(b.max.x, 1.5F, 0.01F);
  // The trunk stands still; the crowns' tips move most.
  float trunk = 0, tip = 0;
  // Sway is read from the alpha of the vertex colours. The height limits pick out pieces: the
  // crowns begin at 1.5, so below 1.4 there is only trunk, and the lower crown ends at 5.5, so
  // above 6.4 there is only the upper one's tip.
  for (std::size_t i = 0; i < model.mesh.VertexCount(); ++i) {
    if (model.mesh.positions[i].y < 1.4F) trunk = std::max(trunk, model.mesh.colors[i].a);
    if (model.mesh.positions[i].y > 6.4F) tip = std::max(tip, model.mesh.colors[i].a);
  }
  EXPECT_EQ(trunk, 0);
  EXPECT_GT(tip, 0.9F);
}

TEST(RecipeFiles, PiecesSharingAPictureEachLieOnTheirOwnPartOfIt) {
  const ModelRecipe model =
      ModelFromData(ParseData("pieces:\n  - plane: {size: [1, 1]}\n"
                              "  - plane: {size: [1, 1]}\n    uvScale: [0.5, 0.25]\n"
                              "    uvOffset: [0.5, 0.75]\n    part: 0\n",
                              "m.yaml"));
  // Four corners for each plane, in the order of the pieces, so the first four uvs are the first
  // plane's.
  ASSERT_EQ(model.mesh.uvs.size(), 8U);
  Vec2 first{1e9F}, second{1e9F}, secondMax{-1e9F};
  for (std::size_t i = 0; i < 4; ++i) first = glm::min(first, model.mesh.uvs[i]);
  for (std::size_t i = 4; i < 8; ++i) {
    second = glm::min(second, model.mesh.uvs[i]);
    secondMax = glm::max(secondMax, model.mesh.uvs[i]);
  }
  EXPECT_EQ(first, Vec2(0));
  // Each uv is scaled, then offset: 0 becomes 0.5 and 0.75, while 1 becomes 0.5 + 0.5 = 1 and 0.25
  // + 0.75 = 1. These fractions are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(second, Vec2(0.5F, 0.75F));
  EXPECT_EQ(secondMax, Vec2(1, 1));
}

// A tank 22 m across: its shell, a rail round the roof's edge 5 cm high and 15 cm wide, and a
// landing 10 cm thick but 1.6 m square.
const char* const kTank = R"(pieces:
  - lathe: {profile: [[0, 0], [11, 0], [11, 13], [0, 15]], segments: 48, sharp: true}
    material: materials/paint
  - lathe: {profile: [[10.9, 14.05], [11.05, 14.05], [11.05, 14.1], [10.9, 14.1]], segments: 48}
    material: materials/steel
  - box: [1.6, 0.1, 1.6]
    position: [11.7, 13, 0]
    part: 1
)";

TEST(RecipeFiles, AModelsPlainLevelHasFewerFacetsAndLeavesOutWhatIsTooThinToSee) {
  const ModelRecipe model = ModelFromData(ParseData(kTank, "models/tank.yaml"));
  const Bounds whole = model.mesh.ComputeBounds();
  // From where the whole tank spans about a hundred pixels of a picture 720 lines tall.
  EXPECT_NEAR(model.plainFrom, 2 * whole.Radius() * kPixelsPerRadian / 100, 0.01F);
  ASSERT_TRUE(model.plain.Valid());
  // Both levels share the one partMaterials list, so a part's index has to mean the same in each.
  // The landing keeps part 1 filled when the rail beside it is dropped.
  ASSERT_EQ(model.plain.parts.size(), model.mesh.parts.size());
  EXPECT_LT(model.plain.TriangleCount(), model.mesh.TriangleCount() / 2);
  const Bounds plain = model.plain.ComputeBounds();
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(plain.min, whole.min - 1e-4F)));
  EXPECT_TRUE(glm::all(glm::lessThanEqual(plain.max, whole.max + 1e-4F)));
  // There a pixel is some 36 cm: the shell strays from its circle by half of one at most...
  const float pixel = model.plainFrom / kPixelsPerRadian;
  for (std::size_t i = 0; i < model.plain.parts[0].indexCount; ++i) {
    // The parts share one array of positions, so the shell's vertices are reached through the
    // index range of part 0.
    const Vec3 p = model.plain.positions[model.plain.indices[model.plain.parts[0].firstIndex + i]];
    if (p.y > 0.1F && p.y < 12.9F) {
      EXPECT_NEAR(glm::length(Vec2(p.x, p.z)), 11, 0.5F * pixel);
    }
  }
  // ...the rail is gone and the landing stays.
  bool rail = false, landing = false;
  for (const Vec3& p : model.plain.positions) {
    // The roof slopes from radius 11 at height 13 to the middle at 15, so above 14 it lies within
    // radius 5.5. Only the rail can be that high and that far out.
    rail = rail || (p.y > 14 && glm::length(Vec2(p.x, p.z)) > 10.8F);
    // The landing reaches 11.7 + 0.8 = 12.5, past the shell's 11 and the rail's 11.05.
    landing = landing || p.x > 12.4F;
  }
  EXPECT_FALSE(rail);
  EXPECT_TRUE(landing);
  // Plain boxes have nothing that distance would hide: no second mesh.
  const ModelRecipe boxes = ModelFromData(ParseData("pieces:\n  - box: [4, 3, 5]\n", "models/shed.yaml"));
  // No distance is greater than infinity, so a model without a plain level needs no separate flag.
  EXPECT_EQ(boxes.plainFrom, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(boxes.plain.positions.empty());
}

TEST(RecipeFiles, MistakesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"pieces:\n  - box: [1, 2]\n", "thing.yaml:2"},
      {"pieces:\n  - box: [1, 1, 1]\n  - teapot: 3\n", "thing.yaml:3"},
      {"pieces:\n  - box: [1, 1, 1]\n    part: 4\n", "thing.yaml:3"},
      {"nothing: here\n", "thing.yaml:1"},
  };
  // Only the file and line are looked for, which leaves the wording of the message free to change.
  // A text that is accepted is reported and the loop goes on to the next one.
  for (const auto& c : cases) {
    try {
      ModelFromData(ParseData(c.text, "thing.yaml"));
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
  // No root is set here, so the picture named below has nowhere to be found.
  Resources resources;
  EXPECT_THROW(MaterialFromData(ParseData("cull: sideways\n", "m.yaml"), resources), ContentError);
  EXPECT_THROW(MaterialFromData(ParseData("textures:\n  BaseMap: pictures/none.png\n", "m.yaml"), resources),
               ContentError);
  EXPECT_THROW(MaterialFromData(ParseData("textures:\n  BaseMap: {multiply: []}\n", "m.yaml"), resources),
               ContentError);
}

TEST(RecipeFiles, ContentRenderersLoadModelsAndMaterialsByPath) {
  const auto root = std::filesystem::temp_directory_path() / "talvorek_recipe_files_test";
  // A failed ASSERT leaves the test before its last line, so an earlier run may have left its
  // folder behind.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "models");
  std::filesystem::create_directories(root / "materials");
  // Each stream is a temporary, closed at the end of its statement, so the files are complete
  // before anything loads them.
  std::ofstream(root / "models" / "tree.yaml") << kTree;
  std::ofstream(root / "materials" / "bark.yaml") << "properties: {BaseColor: [0.4, 0.3, 0.2, 1]}\n";
  std::ofstream(root / "materials" / "needles.yaml")
      << "keywords: [WIND, FOLIAGE]\nblend: alpha\nproperties: {Smoothness: 0.1}\n"
         "textures:\n  BaseMap: {multiply: [{noise: {size: 16, cells: 2, low: [0.1, 0.3, 0.1], high: [0.2, 0.5, "
         "0.2]}},\n"
         "    {weave: {size: 8, threads: 3}, repeat: [2, 2]}]}\n";
  // LoadFromContent is given no Resources, so the root is set on the shared one, before the first
  // load.
  Resources& resources = Resources::Shared();
  resources.SetRoot(root);
  AddRenderResources(resources);

  World world;
  world.CreateScene("Test");
  auto& renderer = world.CreateObject("Tree").AddComponent<MeshRenderer>();
  renderer.ModelPath = "Models\\Tree";  // any case, either slash, no extension
  renderer.LoadFromContent();
  ASSERT_NE(renderer.Geometry, nullptr);
  ASSERT_NE(renderer.Geometry->plain, nullptr);
  EXPECT_LT(renderer.Geometry->plain->Data().TriangleCount(), renderer.Geometry->Data().TriangleCount());
  // The name given to ParseData differs from the file's path, but the distance depends on the
  // recipe's contents alone.
  EXPECT_EQ(renderer.Geometry->plainFrom, ModelFromData(ParseData(kTree, "tree.yaml")).plainFrom);
  ASSERT_EQ(renderer.Materials.size(), 2U);
  EXPECT_EQ(renderer.GetMaterial(0)->GetColor("BaseColor"), Color(0.4F, 0.3F, 0.2F, 1));
  const Material& needles = *renderer.GetMaterial(1);
  EXPECT_TRUE(needles.HasKeyword("WIND"));
  EXPECT_TRUE(needles.Transparent());
  // The noise is 16 wide, and the weave of 8 repeated twice covers the same 16.
  EXPECT_EQ(needles.GetTexture("BaseMap")->Width(), 16);
  renderer.MaterialPath = "materials/bark";  // one material for every part
  // A second load replaces the list of materials and does not add to it: two become one.
  renderer.LoadFromContent();
  EXPECT_EQ(renderer.Materials.size(), 1U);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace ostov
