/*
 * Synthesises a recipe into mono float samples. RenderSound gives each layer its own random stream
 * and renders it Count times; RenderLayer generates a source, shapes it by envelope, filters,
 * modes, drive and echo in that order, and adds it to the mix. The recipe's own filters and echo
 * then run over the whole mix, a loop's tail is folded in, and the level is set last. The steps
 * work in place on one buffer and keep its length, so echoes and ringing end where the buffer
 * does.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/sound_recipe.h"
#include "engine/base/random.h"

namespace ostov {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Filter coefficients follow a moving frequency every this many samples.
constexpr int kControlStep = 32;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Needs at least one point, in order of time; outside their span the end values hold. With (0, 1)
// and (0.1, 0), t = 0.025 gives 0.75. Two points at one time make a step: the first counts at that
// time, the second after it.
float PointsAt(const std::vector<std::pair<float, float>>& points, float t) {
  if (t <= points.front().first) return points.front().second;
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& [t1, v1] = points[i];
    if (t <= t1) {
      const auto& [t0, v0] = points[i - 1];
      return t1 > t0 ? Lerp(v0, v1, (t - t0) / (t1 - t0)) : v1;
    }
  }
  return points.back().second;
}

// A second-order filter in the usual cookbook forms.
class Biquad {
 public:
  // Changes the coefficients but not the past samples, so a filter can be retuned in mid-signal
  // without starting afresh.
  void Set(FilterKind kind, double frequency, double q, double gainDb, double rate) {
    // Held below half the sample rate, where sin(w) reaches zero and alpha with it; at 48000 Hz
    // the ceiling is 23520 Hz.
    const double w = kTwoPi * std::clamp(frequency, 10.0, rate * 0.49) / rate;
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double c = std::cos(w);
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    double a0 = 1 + alpha;
    double a1 = -2 * c;
    double a2 = 1 - alpha;
    switch (kind) {
      case FilterKind::Lowpass:
        b0 = b2 = (1 - c) / 2;
        b1 = 1 - c;
        break;
      case FilterKind::Highpass:
        b0 = b2 = (1 + c) / 2;
        b1 = -(1 + c);
        break;
      case FilterKind::Bandpass:
        b0 = alpha;
        b2 = -alpha;
        break;
      case FilterKind::Peak: {
        // The centre gain is a * a, since a scales the numerator and divides the denominator,
        // hence 40 and not 20: 6 dB gives a = 1.41 and a gain of about 2.
        const double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a;
        b1 = -2 * c;
        b2 = 1 - alpha * a;
        a0 = 1 + alpha / a;
        a2 = 1 - alpha / a;
        break;
      }
    }
    // Dividing by a0 here saves Process a division for each sample.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
  }
  double Process(double x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
  }

 private:
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

void ApplyFilter(std::vector<float>& signal, const SoundFilter& filter, float pitch, double rate) {
  Biquad biquad;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The first sample must set the filter, as a new Biquad passes its input through unchanged.
    // After that only a moving frequency is worth recomputing. Time counts from the start of this
    // buffer, which for a layer is its own onset.
    if (i % kControlStep == 0 && (i == 0 || filter.Frequency.Varies())) {
      const float t = static_cast<float>(static_cast<double>(i) / rate);
      biquad.Set(filter.Kind, filter.Frequency.At(t) * pitch, filter.Q, filter.Gain, rate);
    }
    signal[i] = static_cast<float>(biquad.Process(signal[i]));
  }
}

// A bank of two-pole resonators: modal synthesis of a struck plate, board or body.
void ApplyModes(std::vector<float>& signal, const SoundLayer& layer, float pitch, double rate) {
  std::vector<float> out(signal.size(), 0.0F);
  for (const SoundMode& mode : layer.Modes) {
    const double theta = kTwoPi * std::clamp(static_cast<double>(mode.Frequency * pitch), 10.0, rate * 0.49) / rate;
    // exp(-6.907755) is 0.001, so a mode has fallen to a thousandth, 60 dB down, after Decay
    // seconds. The floor on Decay avoids a division by zero.
    const double r = std::exp(-6.907755 / (std::max(mode.Decay, 0.001F) * rate));
    const double a1 = 2 * r * std::cos(theta);
    const double a2 = -r * r;
    // The bare resonator rings at 1 / sin(theta) times its input; this factor cancels that, so
    // Gain means the same for low and high modes.
    const double b0 = mode.Gain * std::sin(theta);
    double y1 = 0;
    double y2 = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
      const double y = b0 * signal[i] + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = y;
      out[i] += static_cast<float>(y);
    }
  }
  // The modes all read the untouched input, side by side, so the signal may only be overwritten
  // once the last has run.
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = out[i] + layer.Dry * signal[i];
}

void ApplyEcho(std::vector<float>& signal, const SoundEcho& echo, double rate) {
  // At least one sample, or wet[i] would read itself.
  const auto delay = static_cast<size_t>(std::max(1.0, std::round(echo.Time * rate)));
  if (delay >= signal.size()) return;
  // Kept under 1 so that the repeats die away.
  const float feedback = std::clamp(echo.Feedback, 0.0F, 0.95F);
  std::vector<float> wet(signal.size(), 0.0F);
  // One click with Mix 0.5 and Feedback 0.4 comes back at 0.5, 0.2, 0.08 and so on.
  for (size_t i = delay; i < signal.size(); ++i) wet[i] = signal[i - delay] + feedback * wet[i - delay];
  for (size_t i = 0; i < signal.size(); ++i) signal[i] += echo.Mix * wet[i];
}

void ApplyDrive(std::vector<float>& signal, float drive) {
  if (drive <= 0) return;
  // Dividing by this keeps an input of 1 at 1 while quieter samples rise: with drive 1, 0.5
  // becomes about 0.79.
  const float norm = std::tanh(1.0F + drive);
  for (float& s : signal) s = std::tanh(s * (1.0F + drive)) / norm;
}

// Fills `out` with the layer's raw source: noise or a tone.
void Generate(std::vector<float>& out, const SoundLayer& layer, float pitch, double rate, Random& random) {
  double phase = 0;
  double pink[7] = {0, 0, 0, 0, 0, 0, 0};
  double brown = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(static_cast<double>(i) / rate);
    double s = 0;
    switch (layer.Source) {
      case SoundSource::White:
      case SoundSource::Pink:
      case SoundSource::Brown: {
        double white = random.Value() * 2.0 - 1.0;
        // A second number is drawn only when Density is below 1. Samples whose draw exceeds it are
        // silenced, which thins the noise to scattered clicks; the pink and brown filters still
        // run on those zeros.
        if (layer.Density < 1 && random.Value() > layer.Density) white = 0;
        if (layer.Source == SoundSource::White) {
          s = white;
        } else if (layer.Source == SoundSource::Pink) {
          // A sum of one-pole filters whose slopes add up to -3 dB an octave.
          pink[0] = 0.99886 * pink[0] + white * 0.0555179;
          pink[1] = 0.99332 * pink[1] + white * 0.0750759;
          pink[2] = 0.96900 * pink[2] + white * 0.1538520;
          pink[3] = 0.86650 * pink[3] + white * 0.3104856;
          pink[4] = 0.55000 * pink[4] + white * 0.5329522;
          pink[5] = -0.7616 * pink[5] - white * 0.0168980;
          s = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + white * 0.5362) * 0.11;
          // Set after the sum, so this term reaches the output one sample late.
          pink[6] = white * 0.115926;
        } else {
          brown = (brown + 0.02 * white) / 1.02;
          s = brown * 3.5;
        }
        break;
      }
      case SoundSource::Impulse:
        s = i == 0 ? 1.0 : 0.0;
        break;
      default: {
        double f = layer.Frequency.At(t) * pitch;
        if (layer.VibratoRate > 0) f *= 1.0 + layer.VibratoDepth * std::sin(kTwoPi * layer.VibratoRate * t);
        // The phase is accumulated in cycles, not computed as f * t, so a gliding or wavering
        // frequency bends the wave without a jump. Only the fraction of a cycle shapes it.
        const double p = phase - std::floor(phase);
        if (layer.Source == SoundSource::Sine) s = std::sin(kTwoPi * p);
        if (layer.Source == SoundSource::Square) s = p < 0.5 ? 1.0 : -1.0;
        if (layer.Source == SoundSource::Saw) s = 2.0 * p - 1.0;
        if (layer.Source == SoundSource::Triangle) s = 1.0 - 4.0 * std::abs(p - 0.5);
        phase += f / rate;
        break;
      }
    }
    out[i] = static_cast<float>(s);
  }
}

// Adds one rendering of a layer into the mix at `start` seconds.
void RenderLayer(std::vector<float>& mix, const SoundLayer& layer, float start, float pitch, float gain, double rate,
                 Random& random) {
  // Jitter can push a start below zero, which the conversion to size_t could not hold.
  if (start < 0) start = 0;
  const auto first = static_cast<size_t>(std::round(start * rate));
  if (first >= mix.size()) return;
  // A negative Length means to the end of the mix.
  size_t count = mix.size() - first;
  if (layer.Length >= 0) count = std::min(count, static_cast<size_t>(std::round(layer.Length * rate)));
  if (count == 0) return;
  // Taken from the clipped count, so a layer cut short by the end of the mix still gets its
  // release.
  const float length = static_cast<float>(static_cast<double>(count) / rate);
  std::vector<float> signal(count);
  Generate(signal, layer, pitch, rate, random);
  // An impulse is a single sample: an envelope could only silence it.
  if (layer.Source != SoundSource::Impulse)
    for (size_t i = 0; i < count; ++i)
      signal[i] *= layer.Envelope.At(static_cast<float>(static_cast<double>(i) / rate), length);
  for (const SoundFilter& filter : layer.Filters) ApplyFilter(signal, filter, pitch, rate);
  if (!layer.Modes.empty()) ApplyModes(signal, layer, pitch, rate);
  ApplyDrive(signal, layer.Drive);
  if (layer.Echo) ApplyEcho(signal, *layer.Echo, rate);
  for (size_t i = 0; i < count; ++i) mix[first + i] += signal[i] * gain;
}

}  // namespace

float SoundCurve::At(float seconds) const { return Points.empty() ? Constant : PointsAt(Points, seconds); }

// Points replace attack, hold, decay and sustain, but Release still applies on top of them.
float SoundEnvelope::At(float t, float length) const {
  float level = 1;
  if (!Points.empty()) {
    level = PointsAt(Points, t);
  } else {
    if (t < Attack) {
      level = t / Attack;
    } else if (Decay > 0 && t > Attack + Hold) {
      // Drops 60 dB towards Sustain over Decay seconds: halfway, `fall` is about 0.032, so a
      // Sustain of 0.5 gives a level of 0.516.
      const float fall = std::pow(10.0F, -3.0F * (t - Attack - Hold) / Decay);
      level = Sustain + (1 - Sustain) * fall;
    }
  }
  if (Release > 0 && t > length - Release) level *= std::max(0.0F, (length - t) / Release);
  return level;
}

std::vector<float> RenderSound(const SoundRecipe& recipe) {
  const double rate = recipe.SampleRate;
  const auto total = static_cast<size_t>(std::max(1.0, std::round(recipe.Length * rate)));
  // A loop renders a little further and folds that tail back over its start.
  const size_t overlap = recipe.Loop ? std::min(total / 4, static_cast<size_t>(rate * 0.5)) : 0;
  std::vector<float> mix(total + overlap, 0.0F);
  for (size_t index = 0; index < recipe.Layers.size(); ++index) {
    const SoundLayer& layer = recipe.Layers[index];
    // Seeded by layer, so the number of draws one layer makes does not alter the noise of another;
    // moving a layer to another index does alter its own.
    Random random(recipe.Seed * 7919 + index * 104729 + 1);
    for (int n = 0; n < std::max(1, layer.Count); ++n) {
      // Draws nothing for a zero amount. The calls for start, pitch and gain must keep their
      // order, as each takes the next number of the same stream that the source noise uses.
      const auto jitter = [&](float amount) { return amount > 0 ? random.Range(-amount, amount) : 0.0F; };
      const float start = layer.Start + static_cast<float>(n) * layer.Every + jitter(layer.Jitter);
      const float pitch = recipe.Pitch * (1 + jitter(layer.PitchJitter));
      const float gain = layer.Gain * (1 + jitter(layer.GainJitter));
      RenderLayer(mix, layer, start, pitch, gain, rate, random);
    }
  }
  for (const SoundFilter& filter : recipe.Filters) ApplyFilter(mix, filter, recipe.Pitch, rate);
  if (recipe.Echo) ApplyEcho(mix, *recipe.Echo, rate);
  if (overlap > 0) {
    for (size_t i = 0; i < overlap; ++i) {
      const float fade = static_cast<float>(i) / static_cast<float>(overlap);
      // At i = 0 the result is mix[total], the very sample that follows the last one kept, so the
      // loop runs on across its seam; the original start fades in from there.
      mix[i] = mix[i] * fade + mix[total + i] * (1 - fade);
    }
    mix.resize(total);
  }
  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  // Silence is left as it is, avoiding a division by zero. Anything else is scaled up or down to
  // the recipe's Peak, so layer gains only set the balance: a peak of 1.8 with Peak 0.9 halves
  // every sample.
  if (peak > 0) {
    const float scale = std::clamp(recipe.Peak, 0.0F, 0.99F) / peak;
    for (float& s : mix) s *= scale;
  }
  return mix;
}

}  // namespace ostov
