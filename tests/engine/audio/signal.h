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

}  // namespace ostov::testing
