/*
 * Checks that generators repeat from their seed, keep to their ranges, and that named streams
 * depend on the session seed and not on draws made elsewhere. The session seed is shared state, so
 * the stream test seeds it before each comparison.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostov {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(7);
  Random b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
  Random r(3);
  bool sawMax = false;
  for (int i = 0; i < 10000; ++i) {
    // The int range leaves out its upper end, so 2, 3 and 4 can come up; the float range may reach
    // both ends.
    const int v = r.Range(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    sawMax |= v == 4;
    const float f = r.Range(-1.0F, 1.0F);
    EXPECT_GE(f, -1.0F);
    EXPECT_LE(f, 1.0F);
  }
  EXPECT_TRUE(sawMax);
  // An empty range gives its lower end.
  EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, AStreamFollowsTheSessionSeedAloneAndIgnoresDrawsElsewhere) {
  const auto first = [](bool drawElsewhere) {
    // Seeding inside the lambda gives both runs the same start, so the extra draws are all that
    // differs between them.
    Random::SeedSession(42);
    if (drawElsewhere) {
      Random::Shared().NextU32();
      Random::Stream("other").NextU32();
    }
    std::vector<uint32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Stream("topic").NextU32());
    return out;
  };
  const std::vector<uint32_t> quiet = first(false);
  EXPECT_EQ(first(true), quiet);
  // Topics differ from each other and from the shared source; another session seed moves them.
  Random::SeedSession(42);
  EXPECT_NE(Random::Stream("other").NextU32(), quiet[0]);
  EXPECT_NE(Random::Shared().NextU32(), quiet[0]);
  Random::SeedSession(43);
  EXPECT_NE(Random::Stream("topic").NextU32(), quiet[0]);
}

}  // namespace ostov
