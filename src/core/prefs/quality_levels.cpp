/*
 * Forwards quality calls to the functions the renderer installs, and works on a plain remembered
 * number, 1 at first, as long as there are none.
 */
#include "core/prefs/quality_levels.h"

#include <utility>

namespace talvorek {

namespace {
struct Slot {
  int remembered = 1;
  std::function<int()> current;
  std::function<void(int, bool)> set;
};
Slot& TheSlot() {
  // Built on the first call, so code that runs during static initialisation finds it ready.
  static Slot slot;
  return slot;
}
}  // namespace

int QualityLevels::Current() {
  const auto& slot = TheSlot();
  return slot.current ? slot.current() : slot.remembered;
}

void QualityLevels::Set(int level, bool applyExpensiveChanges) {
  auto& slot = TheSlot();
  if (slot.set)
    slot.set(level, applyExpensiveChanges);
  else
    slot.remembered = level;
}

void QualityLevels::Install(std::function<int()> current, std::function<void(int, bool)> set) {
  auto& slot = TheSlot();
  slot.current = std::move(current);
  slot.set = std::move(set);
}

}  // namespace talvorek
