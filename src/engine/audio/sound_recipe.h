#pragma once
// A sound described as a few layers of noise and tones, shaped by envelopes, filters and
// resonators, and rendered to a clip once when it is loaded. Recipes are small YAML files (see
// ReadSoundRecipe); this is their parsed form.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostov {

// A value over a layer's time: a constant, or points (seconds, value) joined by straight lines
// and held beyond the ends.
struct SoundCurve {
  float Constant = 0;
  std::vector<std::pair<float, float>> Points;

  SoundCurve() = default;
  SoundCurve(float constant) : Constant(constant) {}
  bool Varies() const { return Points.size() > 1; }
  float At(float seconds) const;
};

// Loudness over a layer's time, 0..1. Either the attack, hold, decay and release form, or points.
struct SoundEnvelope {
  float Attack = 0.001F;                        // s, linear rise from 0 to 1
  float Hold = 0;                               // s at full level
  float Decay = 0;                              // s for the level to fall by 60 dB toward Sustain; 0 keeps it at 1
  float Sustain = 0;                            // 0..1, the level the decay settles at
  float Release = 0.003F;                       // s, linear fade at the layer's end
  std::vector<std::pair<float, float>> Points;  // (s, level); replaces the form above when given
  float At(float seconds, float length) const;
};

enum class SoundSource { White, Pink, Brown, Sine, Square, Saw, Triangle, Impulse };
enum class FilterKind { Lowpass, Highpass, Bandpass, Peak };

struct SoundFilter {
  FilterKind Kind = FilterKind::Lowpass;
  SoundCurve Frequency = 1000;  // Hz
  float Q = 0.707F;             // resonance, 0.1..30
  float Gain = 0;               // dB, the boost of a peak filter
};

// One ringing mode of a struck body.
struct SoundMode {
  float Frequency = 440;  // Hz
  float Decay = 0.2F;     // s to fall by 60 dB
  float Gain = 1;         // amplitude for a unit impulse
};

struct SoundEcho {
  float Time = 0.2F;      // s between repeats
  float Feedback = 0.3F;  // 0..0.95, each repeat's level relative to the one before
  float Mix = 0.5F;       // 0..1, level of the first repeat
};

struct SoundLayer {
  SoundSource Source = SoundSource::White;
  SoundCurve Frequency = 440;  // Hz, for tones
  float Density = 1;           // noises: 0..1, the share of samples that sound (below 1: crackle)
  float VibratoRate = 0;       // Hz
  float VibratoDepth = 0;      // fraction of the frequency, 0..0.5
  float Start = 0;             // s from the sound's start
  float Length = -1;           // s; below 0: to the end of the sound
  float Gain = 1;              // linear
  SoundEnvelope Envelope;
  std::vector<SoundFilter> Filters;
  std::vector<SoundMode> Modes;  // resonators after the filters; the layer then sounds through them
  float Dry = 0;                 // 0..1, unresonated signal kept when there are modes
  float Drive = 0;               // 0.. soft saturation
  std::optional<SoundEcho> Echo;
  // Repeats of the layer, each shifted and varied by the recipe's seeded chance.
  int Count = 1;
  float Every = 0;        // s between repeats
  float Jitter = 0;       // s, up to this much earlier or later
  float PitchJitter = 0;  // fraction, up to this much higher or lower
  float GainJitter = 0;   // fraction, up to this much louder or softer
};

struct SoundRecipe {
  std::string Name;
  float Length = 1;  // s
  int SampleRate = 44100;
  uint64_t Seed = 1;
  float Pitch = 1;    // scales every frequency in the recipe
  float Peak = 0.8F;  // 0..0.99, the loudest sample after rendering
  bool Loop = false;  // the end runs seamlessly into the start
  std::vector<SoundLayer> Layers;
  std::vector<SoundFilter> Filters;  // over the whole mix
  std::optional<SoundEcho> Echo;
};

// Renders a recipe to samples in -1..1, its loudest at Peak.
std::vector<float> RenderSound(const SoundRecipe& recipe);

}  // namespace ostov
