#pragma once
// Work that splits into independent rows, spread over the machine's cores: the noise of a
// generated texture, the heights of a terrain. The result does not depend on how many cores
// there are, for every row is computed exactly as it would be alone.

#include <functional>

namespace ostov {

// Calls `row(i)` once for every i in [0, count) and returns when all have run. Rows run at
// the same time on other threads: `row` may write only what belongs to its own i, and read
// what no row writes. An exception thrown by a row is rethrown here once the others are done.
void ForEachRow(int count, const std::function<void(int)>& row);

}  // namespace ostov
