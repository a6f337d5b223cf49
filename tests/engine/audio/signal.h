#pragma once
// Measurements on rendered sound for the tests.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace ostov::testing {

inline float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

inline float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i, ++n) sum += double{s[i]} * s[i];
  return n > 0 ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0F;
}

// Upward zero crossings per second: the frequency of a clean tone.
inline float CrossingRate(const std::vector<float>& s, int rate, size_t from = 0, size_t to = SIZE_MAX) {
  int crossings = 0;
  to = std::min(to, s.size());
  for (size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(to - from);
}

// Energy share above `split` Hz, by the first difference as a rough high-pass.
inline float Brightness(const std::vector<float>& s) {
  double all = 0;
  double high = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    all += double{s[i]} * s[i];
    const double d = s[i] - s[i - 1];
    high += d * d;
  }
  return all > 0 ? static_cast<float>(high / all) : 0.0F;
}

// Correlation of two signals over the shorter length, -1..1.
inline float Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += double{a[i]} * b[i];
    aa += double{a[i]} * a[i];
    bb += double{b[i]} * b[i];
  }
  return aa > 0 && bb > 0 ? static_cast<float>(ab / std::sqrt(aa * bb)) : 0.0F;
}

// How a sound goes, as the ear follows it: per frame of 1024 samples over its first 1.5 s, the
// level in dB and the brightness (high-end energy over all energy, in dB). Two noise bursts of
// one recipe and different seeds correlate not at all, yet give the same fingerprint.
struct SoundFrame {
  float Level;
  float Brightness;
};

inline std::vector<SoundFrame> Fingerprint(const std::vector<float>& s, int rate) {
  constexpr size_t kFrame = 1024;
  std::vector<SoundFrame> frames;
  const size_t end = std::min(s.size(), static_cast<size_t>(rate) * 3 / 2);
  for (size_t i = 0; i + kFrame / 2 <= end; i += kFrame) {
    const size_t to = std::min(i + kFrame, s.size());
    double energy = 0, change = 0;
    for (size_t k = i; k < to; ++k) {
      energy += double{s[k]} * s[k];
      if (k > i) change += (double{s[k]} - s[k - 1]) * (double{s[k]} - s[k - 1]);
    }
    const auto n = static_cast<double>(to - i);
    frames.push_back({static_cast<float>(10 * std::log10(energy / n + 1e-10)),
                      static_cast<float>(10 * std::log10((change / n + 1e-10) / (energy / n + 1e-10)))});
  }
  return frames;
}

// Mean difference of two fingerprints: 0 for one sound; frames quieter than -50 dB in both count
// a tenth, and a missing frame counts as silence.
inline float FingerprintDistance(const std::vector<SoundFrame>& a, const std::vector<SoundFrame>& b) {
  const size_t n = std::max(a.size(), b.size());
  const SoundFrame silence{-100, 0};
  double total = 0;
  for (size_t i = 0; i < n; ++i) {
    const SoundFrame& x = i < a.size() ? a[i] : silence;
    const SoundFrame& y = i < b.size() ? b[i] : silence;
    const double weight = std::max(x.Level, y.Level) > -50 ? 1 : 0.1;
    total += weight * (std::min(std::abs(x.Level - y.Level), 30.0F) / 10 + std::abs(x.Brightness - y.Brightness) / 3);
  }
  return n > 0 ? static_cast<float>(total / static_cast<double>(n)) : 0.0F;
}

}  // namespace ostov::testing
