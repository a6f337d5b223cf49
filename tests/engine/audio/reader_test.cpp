/*
 * Checks how ReadSoundRecipe turns parsed YAML into a SoundRecipe, with the text held in strings,
 * so no content folder is needed. One test reads a recipe that uses many keys at once, one runs a
 * table of faulty recipes and looks at the error text, and one follows chains of extends through a
 * lookup over a map. The name given to ParseData is the file name that the faults must report.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/sound_reader.h"

namespace ostov {
namespace {

TEST(SoundReader, ReadsEveryPartOfARecipe) {
  const DataNode data = ParseData(R"(
length: 0.6
seed: 4
pitch: 1.5
peak: 0.7
loop: true
layers:
  - source: pink
    frequency: [[0, 900], [0.2, 300]]
    density: 0.1
    vibrato: [6, 0.02]
    start: 0.01
    length: 0.3
    gain: 0.7
    envelope: {attack: 0.002, decay: 0.2, release: 0.01}
    filters: [{lowpass: 3000, q: 2}, {peak: 200, gain: 6}]
    modes: [[1200, 0.8, 1]]
    dry: 0.2
    drive: 1.5
    echo: {time: 0.3, feedback: 0.3}
    repeat: {count: 3, every: 0.2, jitter: 0.02, pitch: 0.05, gain: 0.1}
  - source: sine
    envelope: [[0, 0], [0.1, 1], [0.3, 0]]
filters: [{highpass: 80}]
echo: {time: 0.5, mix: 0.2}
)",
                                  "shot.yaml");
  const SoundRecipe r = ReadSoundRecipe(data, "shot");
  EXPECT_EQ(r.Seed, 4u);
  EXPECT_FLOAT_EQ(r.Pitch, 1.5F);
  EXPECT_FLOAT_EQ(r.Peak, 0.7F);
  EXPECT_TRUE(r.Loop);
  ASSERT_EQ(r.Layers.size(), 2u);
  const SoundLayer& l = r.Layers[0];
  EXPECT_EQ(l.Source, SoundSource::Pink);
  // Halfway between the points 900 at 0 s and 300 at 0.2 s, a straight line gives 600.
  EXPECT_FLOAT_EQ(l.Frequency.At(0.1F), 600);
  EXPECT_FLOAT_EQ(l.Density, 0.1F);
  EXPECT_FLOAT_EQ(l.VibratoRate, 6);
  EXPECT_FLOAT_EQ(l.Start, 0.01F);
  EXPECT_FLOAT_EQ(l.Length, 0.3F);
  EXPECT_FLOAT_EQ(l.Envelope.Decay, 0.2F);
  ASSERT_EQ(l.Filters.size(), 2u);
  // A filter's kind comes from the key that holds its frequency: lowpass: 3000 makes a Lowpass.
  EXPECT_EQ(l.Filters[0].Kind, FilterKind::Lowpass);
  EXPECT_FLOAT_EQ(l.Filters[0].Q, 2);
  EXPECT_EQ(l.Filters[1].Kind, FilterKind::Peak);
  EXPECT_FLOAT_EQ(l.Filters[1].Gain, 6);
  ASSERT_EQ(l.Modes.size(), 1u);
  EXPECT_FLOAT_EQ(l.Modes[0].Decay, 0.8F);
  ASSERT_TRUE(l.Echo.has_value());
  EXPECT_FLOAT_EQ(l.Echo->Mix, 0.5F) << "an echo's unset keys keep their defaults";
  EXPECT_EQ(l.Count, 3);
  EXPECT_FLOAT_EQ(l.PitchJitter, 0.05F);
  // This envelope is a list of points instead of named stages, and 0.1 s falls right on its peak.
  EXPECT_FLOAT_EQ(r.Layers[1].Envelope.At(0.1F, 1), 1);
  EXPECT_EQ(r.Filters.at(0).Kind, FilterKind::Highpass);
  EXPECT_FLOAT_EQ(r.Echo->Time, 0.5F);
}

TEST(SoundReader, FaultsNameTheFileAndLine) {
  struct Case {
    const char* Text;
    const char* Where;
    const char* Says;
  };
  const Case cases[] = {
      {"length: 1\nlayers:\n  - source: pink\n    colour: red\n", "bad.yaml:4", "unknown key \"colour\""},
      {"length: 1\nlayers:\n  - source: violin\n", "bad.yaml:3", "unknown source"},
      {"layers:\n  - source: pink\n", "bad.yaml:1", "needs a length"},
      {"length: 40\nlayers:\n  - source: pink\n", "bad.yaml:1", "up to 30 s"},
      {"length: 1\n", "bad.yaml:1", "list of layers"},
      {"length: 1\nlayers:\n  - source: pink\n    filters: [{lowpass: 1, highpass: 2}]\n", "bad.yaml:4", "one of"},
      {"length: 1\nlayers:\n  - source: sine\n    frequency: [[0.5, 1], [0.1, 2]]\n", "bad.yaml:4", "forward"},
      {"length: 1\nlayers:\n  - source: sine\n    modes: [[1, 2]]\n", "bad.yaml:4", "[Hz, s, gain]"},
      {"length: 1\nlayers:\n  - source: sine\n    gain: loud\n", "bad.yaml:4", ""},
  };
  for (const Case& c : cases) {
    try {
      ReadSoundRecipe(ParseData(c.Text, "bad.yaml"), "bad");
      ADD_FAILURE() << c.Text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Where), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
    }
  }
}

TEST(SoundReader, ARecipeExtendsAnotherKeyByKey) {
  const std::map<std::string, std::string> files{
      {"base", "length: 0.5\nseed: 1\nlayers:\n  - source: white\n"},
      {"middle", "extends: base\nseed: 2\n"},
      {"loop_a", "extends: loop_b\n"},
      {"loop_b", "extends: loop_a\n"},
  };
  // Stands in for the content folder. The node passed in is the place to blame, so an unknown path
  // is thrown as a fault at that node.
  const RecipeLookup lookup = [&](const std::string& path, const DataNode& at) {
    auto it = files.find(path);
    if (it == files.end()) throw ContentError(at, "no sound " + path);
    return ParseData(it->second, path + ".yaml");
  };
  // The chain is leaf, middle, base, and the nearest value wins: seed 2 from middle hides base's
  // 1, pitch comes from leaf, and length and layers come through from base.
  const SoundRecipe r = ReadSoundRecipe(ParseData("extends: middle\npitch: 0.5\n", "leaf.yaml"), "leaf", lookup);
  EXPECT_EQ(r.Seed, 2u);
  EXPECT_FLOAT_EQ(r.Pitch, 0.5F);
  EXPECT_FLOAT_EQ(r.Length, 0.5F);
  EXPECT_EQ(r.Layers.size(), 1u);
  EXPECT_THROW(ReadSoundRecipe(ParseData("extends: nothing\n", "x.yaml"), "x", lookup), ContentError);
  // loop_a and loop_b extend each other, so the reader has to notice the circle and throw;
  // following it blindly would never end.
  EXPECT_THROW(ReadSoundRecipe(ParseData("extends: loop_a\n", "x.yaml"), "x", lookup), ContentError);
}

}  // namespace
}  // namespace ostov
