/*
 * Checks that ForEachRow runs each row once and passes on a row's exception.
 */
#include "engine/base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace ostov {
namespace {

TEST(ForEachRow, RunsEveryRowOnceWhateverTheCount) {
  for (int count : {0, 1, 3, 4, 5, 97, 1000}) {
    // The counters are atomic because rows may run on several threads. The vector is made at full
    // size, since atomics cannot be moved as it grows.
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    ForEachRow(count, [&](int i) { runs[std::size_t(i)].fetch_add(1); });
    for (int i = 0; i < count; ++i) EXPECT_EQ(runs[std::size_t(i)].load(), 1) << "row " << i << " of " << count;
  }
}

TEST(ForEachRow, RethrowsARowsFailureAfterTheOthersRan) {
  std::atomic<int> ran{0};
  EXPECT_THROW(ForEachRow(64,
                          [&](int i) {
                            ran.fetch_add(1);
                            if (i == 10) throw std::runtime_error("row 10");
                          }),
               std::runtime_error);
  // The count goes up before the throw, so row 10 is among the 64; its failure must not cancel the
  // other 63.
  EXPECT_EQ(ran.load(), 64);
}

}  // namespace
}  // namespace ostov
