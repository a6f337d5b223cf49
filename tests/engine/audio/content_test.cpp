/*
 * Takes sound recipes from YAML on disk to clips on a scene's source, in a temporary content
 * folder. The fixture writes a few recipes and scenes and opens an Engine on the folder; the tests
 * load through that engine and LoadSound, some after adding broken recipes. Clips are shared
 * through Resources::Shared(), so the tests check which pointer comes back and how many renders
 * took place, besides the samples.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register.h"
#include "engine/audio/sound_preloader.h"
#include "engine/audio/sound_resources.h"
#include "engine/content/check.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"

namespace ostov {
namespace {

class SoundContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAudio(TypeRegistry::Shared()); }
  void SetUp() override {
    std::filesystem::remove_all(root);
    Write("sounds/beeps/Beep.yaml", "length: 0.2\nlayers:\n  - source: sine\n    frequency: 800\n");
    Write("sounds/beeps/low.yaml", "extends: sounds/beeps/beep\npitch: 0.5\n");
    // The clip path uses backslashes and a different case from Beep.yaml on disk, so the scene
    // loads only if the lookup minds neither.
    Write("scenes/Range.yaml",
          "objects:\n  - name: Speaker\n    components:\n      AudioSource: {Clip: sounds\\BEEPS\\beep, Loop: true, "
          "PlayOnAwake: true, Volume: 0.5}\n");
    Write("scenes/Broken.yaml",
          "objects:\n  - name: Speaker\n    components:\n      AudioSource: {Clip: sounds/none}\n");
    engine = std::make_unique<Engine>(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }

  // The process id keeps test runs going on at the same time out of each other's folder.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("ostov-sound-content-" + std::to_string(::getpid()));
  std::unique_ptr<Engine> engine;
};

TEST_F(SoundContent, ASceneSourceLoadsItsClipOnceAndPlaysOnAwake) {
  engine->GetContent().LoadScene("Range");
  engine->Step(1.0F / 60);
  auto* source = engine->GetWorld().FindFirst<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_NEAR(source->Clip()->Length(), 0.2F, 1e-3F);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume, 0.5F);
  EXPECT_EQ(source->Clip(), LoadSound("sounds/beeps/beep")) << "rendered once and shared";
  // low.yaml sets only a pitch and takes its length from beep, so both clips hold 0.2 s of
  // samples.
  const auto low = LoadSound("sounds/beeps/low");
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->SampleCount(), source->Clip()->SampleCount());
}

TEST_F(SoundContent, AMissingSoundOrBrokenRecipeIsAFaultThatNamesItsFile) {
  try {
    engine->GetContent().LoadScene("Broken");
    ADD_FAILURE() << "a scene with a missing sound loaded";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.yaml:4: no sound resource sounds/none"), std::string::npos);
  }
  Write("sounds/bad.yaml", "length: 1\nlayers:\n  - source: kazoo\n");
  Write("sounds/orphan.yaml", "extends: sounds/gone\n");
  const auto faults = CheckContent(root);
  // The order is checked too: the scene's fault, then the two sounds. Stopping here on a wrong
  // count keeps the indexing below in range.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("Broken.yaml:4"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("bad.yaml:3: unknown source"), std::string::npos) << faults[1];
  EXPECT_NE(faults[2].find("orphan.yaml:1: no sound sounds/gone"), std::string::npos) << faults[2];
  EXPECT_EQ(LoadSound("sounds/bad"), nullptr) << "a broken recipe plays nothing";
}

TEST_F(SoundContent, APreloaderRendersEveryRecipeAheadOfPlayAndHoldsItsClips) {
  Write("sounds/bad.yaml", "length: 1\nlayers:\n  - source: kazoo\n");
  // Loaded before the preloader hands it over: the resources keep the clip they have.
  const auto early = LoadSound("sounds/beeps/beep");
  ASSERT_NE(early, nullptr);
  std::shared_ptr<AudioClip> low;
  {
    SoundPreloader preloader(Resources::Shared());
    bool done = false;
    // Polls for up to 2000 x 5 ms, about 10 s, so a preloader that never reports done fails the
    // test.
    for (int i = 0; i < 2000 && !done; ++i) {
      done = preloader.Collect();
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(done);
    // The preloader alone holds low's clip here. If it did not, this call would drop the clip and
    // the load below would raise the render count.
    Resources::Shared().UnloadUnused();
    const int rendered = SoundsRendered();
    low = LoadSound("sounds/BEEPS\\low");
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(SoundsRendered(), rendered) << "found ready, though nothing else held it";
    EXPECT_EQ(LoadSound("sounds/beeps/beep"), early);
    // Renders the file afresh and compares sample values, so rendering has to be repeatable.
    EXPECT_EQ(low->Samples(), RenderSoundFile(root / "sounds/beeps/low.yaml", Resources::Shared())->Samples())
        << "the same clip as the game's own thread renders";
  }
  EXPECT_EQ(LoadSound("sounds/bad"), nullptr) << "a broken recipe still plays nothing";
}

}  // namespace
}  // namespace ostov
