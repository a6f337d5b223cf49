#pragma once
// The draws that set a match or an exercise up (its weather, ranges, firing point, where the
// figures stand and when they rise again) come from a stream of their own, so that a draw added
// anywhere else in the game never changes the task that a seed gives.

#include "engine/base/random.h"

namespace talvorek {

inline ostov::Random& TaskRandom() { return ostov::Random::Stream("sport tasks"); }

}  // namespace talvorek
