#pragma once
// The process's hold on memory that it no longer uses.

namespace ostov {

// Hands the allocator's free pages back to the system. A scene's load leaves hundreds of
// megabytes of freed temporaries scattered through the heap; without this the resident size
// keeps the high-water mark of every scene visited. Costs a few milliseconds: call it where a
// loading screen is up, not in play.
void ReturnFreeMemory();

}  // namespace ostov
