#pragma once
// The renderer's graphics quality presets as the options record sees them: an index into
// the presets, and whether a change may rebuild expensive things at once.

#include <functional>

namespace talvorek {

class QualityLevels {
 public:
  static int Current();
  static void Set(int level, bool applyExpensiveChanges);
  // The renderer installs its presets here; until then the level is only remembered.
  static void Install(std::function<int()> current, std::function<void(int, bool)> set);
};

}  // namespace talvorek
