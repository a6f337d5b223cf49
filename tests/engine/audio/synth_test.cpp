/*
 * Renders small recipes with RenderSound and measures the samples instead of comparing them with
 * stored audio. Zero crossings stand for pitch, RMS for level, brightness for spectrum and
 * correlation for likeness. Tone and OneLayer build a recipe with one layer, and a test then sets
 * the fields it is about. Times in seconds become sample positions through kRate, so the measuring
 * windows depend on that rate.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_recipe.h"
#include "signal.h"

namespace ostov {
namespace {

using testing::Brightness;
using testing::CrossingRate;
using testing::Peak;
using testing::Rms;

SoundLayer Tone(SoundSource source, float hz) {
  SoundLayer l;
  l.Source = source;
  l.Frequency = hz;
  return l;
}

// The default 0.5 s gives 22050 samples, and windows measured on such a sound must end before
// that.
SoundRecipe OneLayer(SoundLayer layer, float length = 0.5F) {
  SoundRecipe r;
  r.Length = length;
  r.Layers.push_back(std::move(layer));
  return r;
}

// Has to equal the rate RenderSound works at, because sizes and positions below are worked out
// from it.
constexpr size_t kRate = 44100;

TEST(SoundSynth, TonesSoundAtTheirFrequencyAndPitch) {
  struct Case {
    SoundSource Source;
    float Hz;
    float Pitch;
  };
  for (const Case c :
       {Case{SoundSource::Sine, 440, 1}, Case{SoundSource::Square, 200, 1}, Case{SoundSource::Saw, 300, 1},
        Case{SoundSource::Triangle, 1000, 1}, Case{SoundSource::Sine, 440, 2}}) {
    SoundRecipe r = OneLayer(Tone(c.Source, c.Hz));
    r.Pitch = c.Pitch;
    const auto s = RenderSound(r);
    ASSERT_EQ(s.size(), kRate / 2);
    // The window skips the first 1000 samples, clear of the onset. The tolerance is 2 %: 440 Hz at
    // pitch 2 must measure 880 within 17.6.
    EXPECT_NEAR(CrossingRate(s, kRate, 1000, 20000), c.Hz * c.Pitch, c.Hz * c.Pitch * 0.02F);
    EXPECT_NEAR(Peak(s), 0.8F, 1e-4F) << "rendered to the recipe's peak";
  }
}

TEST(SoundSynth, FrequencyFollowsItsPoints) {
  SoundLayer l = Tone(SoundSource::Sine, 0);
  l.Frequency.Points = {{0, 200}, {0.25F, 200}, {0.5F, 2000}};
  const auto s = RenderSound(OneLayer(l, 1));
  // The first 0.2 s lie inside the flat stretch that ends at 0.25 s, so the rise to 2000 Hz does
  // not reach this window.
  EXPECT_NEAR(CrossingRate(s, kRate, 0, kRate / 5), 200, 10);
  EXPECT_NEAR(CrossingRate(s, kRate, kRate * 6 / 10, kRate), 2000, 40) << "held beyond the last point";
}

TEST(SoundSynth, EnvelopeDecaysBySixtyDecibelsInItsDecayTime) {
  SoundLayer l = Tone(SoundSource::Sine, 500);
  l.Envelope.Decay = 0.2F;
  l.Envelope.Release = 0;
  const auto s = RenderSound(OneLayer(l));
  // Both windows last 2205 samples, 25 whole cycles of 500 Hz, so the decay within a window
  // cancels out of the ratio. A ratio of 0.001 is -60 dB.
  const float start = Rms(s, 0, 2205);
  const float later = Rms(s, 8820, 8820 + 2205);  // 0.2 s on
  EXPECT_NEAR(20 * std::log10(later / start), -60, 6);
  SoundLayer held = Tone(SoundSource::Sine, 500);
  held.Envelope.Decay = 0.1F;
  held.Envelope.Sustain = 0.5F;
  const auto h = RenderSound(OneLayer(held));
  // The first 200 samples are about 4.5 ms of a 100 ms decay, still close to full level; sample
  // 15000 is at 0.34 s, long after it.
  EXPECT_NEAR(Rms(h, 15000, 20000) / Rms(h, 0, 200), 0.5F, 0.1F) << "settles at its sustain";
}

TEST(SoundSynth, FiltersShapeTheSpectrum) {
  SoundLayer noise;
  noise.Source = SoundSource::White;
  const float open = Brightness(RenderSound(OneLayer(noise)));
  SoundLayer low = noise;
  low.Filters.push_back({FilterKind::Lowpass, 500, 0.707F, 0});
  SoundLayer high = noise;
  high.Filters.push_back({FilterKind::Highpass, 8000, 0.707F, 0});
  EXPECT_LT(Brightness(RenderSound(OneLayer(low))), open * 0.05F);
  EXPECT_GT(Brightness(RenderSound(OneLayer(high))), open * 1.3F);
  // A narrow band of noise crosses zero near its centre.
  SoundLayer band = noise;
  // Two equal filters in series weaken what lies off 1000 Hz twice, which leaves a band narrow
  // enough to count crossings in.
  band.Filters.push_back({FilterKind::Bandpass, 1000, 20, 0});
  band.Filters.push_back({FilterKind::Bandpass, 1000, 20, 0});
  EXPECT_NEAR(CrossingRate(RenderSound(OneLayer(band)), kRate), 1000, 100);
}

TEST(SoundSynth, StruckModesRingAtTheirFrequencyAndDieAway) {
  SoundLayer strike;
  strike.Source = SoundSource::Impulse;
  strike.Modes = {{1500, 0.3F, 1}};
  const auto s = RenderSound(OneLayer(strike));
  EXPECT_NEAR(CrossingRate(s, kRate, 100, 4000), 1500, 30);
  EXPECT_NEAR(20 * std::log10(Rms(s, 13230, 14230) / Rms(s, 0, 1000)), -60, 6);  // 0.3 s on
}

TEST(SoundSynth, RepeatsPlaceCopiesAndTheSeedDecidesTheNoise) {
  SoundLayer tick;
  tick.Source = SoundSource::White;
  tick.Length = 0.01F;
  tick.Count = 3;
  tick.Every = 0.2F;
  const auto s = RenderSound(OneLayer(tick, 0.6F));
  // Copies start at samples 0, 8820 and 17640. Each lasts 0.01 s, 441 samples, so a window of 400
  // stays within its copy.
  for (size_t at : {size_t{0}, kRate / 5, kRate * 2 / 5}) EXPECT_GT(Rms(s, at, at + 400), 0.1F) << at;
  EXPECT_EQ(Rms(s, kRate / 10, kRate / 10 + 2000), 0.0F) << "quiet between repeats";

  SoundRecipe a = OneLayer(tick, 0.6F);
  SoundRecipe b = a;
  b.Seed = 2;
  EXPECT_EQ(RenderSound(a), RenderSound(a));
  // The absolute value matters: a strongly negative correlation would mean the same noise turned
  // over, not different noise.
  EXPECT_LT(std::abs(testing::Correlation(RenderSound(a), RenderSound(b))), 0.2F);
}

TEST(SoundSynth, ALoopJoinsItsEndToItsStart) {
  SoundLayer wind;
  wind.Source = SoundSource::Brown;
  wind.Filters.push_back({FilterKind::Lowpass, 400, 0.707F, 0});
  SoundRecipe r = OneLayer(wind, 2);
  r.Loop = true;
  const auto s = RenderSound(r);
  // Joining the ends must neither add nor drop samples, or the loop would drift from its stated
  // length.
  ASSERT_EQ(s.size(), 2 * kRate);
  // The step across the seam is no larger than the steps inside the sound.
  float largest = 0;
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), largest);
  r.Loop = false;
  EXPECT_GT(std::abs(RenderSound(r).front() - RenderSound(r).back()), 0.0F);
}

TEST(SoundSynth, EchoRepeatsTheSoundLater) {
  SoundLayer click;
  click.Source = SoundSource::Impulse;
  SoundRecipe r = OneLayer(click);
  r.Echo = SoundEcho{0.1F, 0.5F, 0.5F};
  const auto s = RenderSound(r);
  const size_t d = kRate / 10;
  // The delay of 0.1 s is 4410 samples. Dividing by the first sample cancels the scaling to the
  // recipe's peak, leaving 0.5 for the first echo and 0.25 for the second.
  EXPECT_NEAR(s[d] / s[0], 0.5F, 1e-3F);
  EXPECT_NEAR(s[2 * d] / s[0], 0.25F, 1e-3F);
}

}  // namespace
}  // namespace ostov
