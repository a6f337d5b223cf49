#pragma once
// The game's random source. One seeded generator drives everything that chance decides,
// so the same seed and the same input play the same game on any processor.

#include <cstdint>

namespace ostov {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Real number in [min, max], both ends included.
  float Range(float min, float max);
  // Real number in [0, 1].
  float Value();

  // The process-wide source that game code draws from; tests and playtest reseed it.
  static Random& Shared();

 private:
  uint64_t _state = 0;
  uint64_t _inc = 0;
};

}  // namespace ostov
