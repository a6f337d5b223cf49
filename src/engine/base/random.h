#pragma once
// The game's random sources. Seeded generators drive everything that chance decides, so the
// same seed and the same input play the same game on any processor.

#include <cstdint>
#include <string_view>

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

  // The process-wide source that game code draws from.
  static Random& Shared();
  // A source of one topic's own, for draws that decide a result (a match's task, the wind over
  // a range): a new draw elsewhere in the game never moves its sequence. Seeded from the session
  // seed and the topic's name; the reference stays valid for the life of the process.
  static Random& Stream(std::string_view topic);
  // Restarts the shared source and every stream from one seed; tests and playtest call it.
  static void SeedSession(uint64_t seed);

 private:
  uint64_t _state = 0;
  uint64_t _inc = 0;
};

}  // namespace ostov
