#include "engine/render/recipe_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/data.h"
#include "engine/content/resources.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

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
  EXPECT_NEAR(b.max.y, 6.5F, 1e-4);
  EXPECT_NEAR(b.max.x, 1.5F, 0.01F);
  // The trunk stands still; the crowns' tips move most.
  float trunk = 0, tip = 0;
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
  ASSERT_EQ(model.mesh.uvs.size(), 8U);
  Vec2 first{1e9F}, second{1e9F}, secondMax{-1e9F};
  for (std::size_t i = 0; i < 4; ++i) first = glm::min(first, model.mesh.uvs[i]);
  for (std::size_t i = 4; i < 8; ++i) {
    second = glm::min(second, model.mesh.uvs[i]);
    secondMax = glm::max(secondMax, model.mesh.uvs[i]);
  }
  EXPECT_EQ(first, Vec2(0));
  EXPECT_EQ(second, Vec2(0.5F, 0.75F));
  EXPECT_EQ(secondMax, Vec2(1, 1));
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
  for (const auto& c : cases) {
    try {
      ModelFromData(ParseData(c.text, "thing.yaml"));
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
  Resources resources;
  EXPECT_THROW(MaterialFromData(ParseData("cull: sideways\n", "m.yaml"), resources), ContentError);
  EXPECT_THROW(MaterialFromData(ParseData("textures:\n  BaseMap: pictures/none.png\n", "m.yaml"), resources),
               ContentError);
  EXPECT_THROW(MaterialFromData(ParseData("textures:\n  BaseMap: {multiply: []}\n", "m.yaml"), resources),
               ContentError);
}

TEST(RecipeFiles, ContentRenderersLoadModelsAndMaterialsByPath) {
  const auto root = std::filesystem::temp_directory_path() / "talvorek_recipe_files_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "models");
  std::filesystem::create_directories(root / "materials");
  std::ofstream(root / "models" / "tree.yaml") << kTree;
  std::ofstream(root / "materials" / "bark.yaml") << "properties: {BaseColor: [0.4, 0.3, 0.2, 1]}\n";
  std::ofstream(root / "materials" / "needles.yaml")
      << "keywords: [WIND, FOLIAGE]\nblend: alpha\nproperties: {Smoothness: 0.1}\n"
         "textures:\n  BaseMap: {multiply: [{noise: {size: 16, cells: 2, low: [0.1, 0.3, 0.1], high: [0.2, 0.5, "
         "0.2]}},\n"
         "    {weave: {size: 8, threads: 3}, repeat: [2, 2]}]}\n";
  Resources& resources = Resources::Shared();
  resources.SetRoot(root);
  AddRenderResources(resources);

  World world;
  world.CreateScene("Test");
  auto& renderer = world.CreateObject("Tree").AddComponent<MeshRenderer>();
  renderer.ModelPath = "Models\\Tree";  // any case, either slash, no extension
  renderer.LoadFromContent();
  ASSERT_NE(renderer.Geometry, nullptr);
  ASSERT_EQ(renderer.Materials.size(), 2U);
  EXPECT_EQ(renderer.GetMaterial(0)->GetColor("BaseColor"), Color(0.4F, 0.3F, 0.2F, 1));
  const Material& needles = *renderer.GetMaterial(1);
  EXPECT_TRUE(needles.HasKeyword("WIND"));
  EXPECT_TRUE(needles.Transparent());
  EXPECT_EQ(needles.GetTexture("BaseMap")->Width(), 16);
  renderer.MaterialPath = "materials/bark";  // one material for every part
  renderer.LoadFromContent();
  EXPECT_EQ(renderer.Materials.size(), 1U);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace ostov
