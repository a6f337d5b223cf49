#include "engine/base/random.h"

#include <gtest/gtest.h>

namespace ostov {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(7);
  Random b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
  Random r(3);
  bool sawMax = false;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Range(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    sawMax |= v == 4;
    const float f = r.Range(-1.0F, 1.0F);
    EXPECT_GE(f, -1.0F);
    EXPECT_LE(f, 1.0F);
  }
  EXPECT_TRUE(sawMax);
  EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace ostov
