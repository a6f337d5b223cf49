/*
 * Checks the two layers that content loading rests on. ParseData turns YAML into nodes that
 * remember their line and convert on reading, and Resources finds files by forgiving paths and
 * keeps what it loaded. Faults in the text surface as ContentError with file and line.
 */
#include <gtest/gtest.h>

#include "engine/content/data.h"
#include "engine/content/fixture.h"
#include "engine/content/resources.h"

namespace ostov {
namespace {

TEST(Data, NodesKnowTheirLineAndReadTyped) {
  const DataNode root = ParseData("title: Стрельбище\ncount: 3\nlist:\n  - 1.5\n  - \"12\"\nflag: True\n", "a.yaml");
  EXPECT_EQ(root["title"].String(), "Стрельбище");
  EXPECT_EQ(root["count"].Int(), 3);
  EXPECT_EQ(root["list"].Items.at(0).Double(), 1.5);
  // Lines count from 1: title is on 1, list on 3, and its items on 4 and 5.
  EXPECT_EQ(root["list"].Items.at(1).Line, 5);
  EXPECT_TRUE(root["flag"].Bool());
  // A missing key gives a node that can still be read, and the read returns the fallback.
  EXPECT_EQ(root["missing"].Int(7), 7);
  // A quoted number is a text; a wrong read names file and line.
  try {
    root["list"].Items.at(1).Int();
    // Reached when the read above did not throw, so a missing exception fails the test.
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "a.yaml:5: expected a whole number, got 12");
  }
  EXPECT_THROW(ParseData("a: 1\na: 2\n", "b.yaml"), ContentError);
  try {
    ParseData("a: [1, 2\n", "c.yaml");
    FAIL();
  } catch (const ContentError& e) {
    // Checks just the start, since the rest of the message comes from the parser.
    EXPECT_EQ(std::string(e.what()).rfind("c.yaml:", 0), 0U) << e.what();
  }
}

TEST(ResourcesTest, PathsIgnoreCaseSlashesAndExtensions) {
  testing::ContentFolder folder;
  folder.Write("sounds/Shots/Rifle.WAV", "bang");
  folder.Write("Prefabs/SceneHelper.yaml", "name: Helper\n");
  Resources resources;
  resources.SetRoot(folder.Root());
  resources.AddKind<std::string>("sound", "sounds", {".wav"},
                                 [](const std::filesystem::path&) { return std::make_shared<std::string>("loaded"); });
  // Normalizing lowers the case and tidies the slashes but keeps the extension; the lookups below
  // also accept a path without it.
  EXPECT_EQ(Resources::Normalize("./Sounds\\\\Shots//Rifle.wav/"), "sounds/shots/rifle.wav");
  // The kind's folder and its extension may both be given or left out.
  for (const char* path : {"shots/rifle", "SHOTS\\Rifle.wav", "sounds/shots/rifle", "/shots/rifle"})
    EXPECT_TRUE(resources.Exists(path, "sound")) << path;
  EXPECT_FALSE(resources.Exists("shots/pistol", "sound"));
  EXPECT_FALSE(resources.Exists("shots/rifle", "mesh"));
  EXPECT_TRUE(resources.ResolveFile("prefabs/scenehelper.yaml").has_value());

  auto first = resources.Load<std::string>("Shots/Rifle", "sound");
  ASSERT_NE(first, nullptr);
  // Comparing pointers shows that the second load returned the same object and did not read the
  // file again.
  EXPECT_EQ(resources.Load<std::string>("shots/rifle"), first);  // kept while held
  EXPECT_EQ(resources.UnloadUnused(), 0);
  first.reset();
  // With first reset, nothing outside the cache holds the sound, so this one goes.
  EXPECT_EQ(resources.UnloadUnused(), 1);
  EXPECT_EQ(resources.Load<std::string>("nothing"), nullptr);

  // A file outside the content, by its whole path, as the games service names the player's picture.
  folder.Write("outside/face", "png");
  const std::filesystem::path face = folder.Root() / "outside" / "face";
  // The file has no .wav extension, yet a whole path is taken as it stands.
  EXPECT_EQ(resources.Resolve(face.string(), "sound"), face);
  EXPECT_FALSE(resources.Exists((folder.Root() / "outside" / "none").string(), "sound"));
}

}  // namespace
}  // namespace ostov
