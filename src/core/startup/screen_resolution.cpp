/*
 * Keeps the two installed callbacks and the last computed size in one process-wide slot. Apply
 * reads the display, passes its pixels through GameRenderSize, stores the result and hands it to
 * the renderer's callback.
 */
#include "core/startup/screen_resolution.h"

#include <utility>

namespace talvorek {

namespace {
struct Slot {
  std::function<RenderSize()> display;
  std::function<void(const RenderSize&)> set;
  RenderSize current;
};
Slot& TheSlot() {
  static Slot slot;
  return slot;
}
}  // namespace

void ScreenResolution::Apply() {
  auto& slot = TheSlot();
  // Before Install there is no display to measure, so the stored size stays unchanged.
  if (!slot.display) return;
  const RenderSize display = slot.display();
  slot.current = GameRenderSize(display.Width, display.Height);
  if (slot.set) slot.set(slot.current);
}

RenderSize ScreenResolution::Current() { return TheSlot().current; }

RenderSize ScreenResolution::Display() {
  const auto& slot = TheSlot();
  return slot.display ? slot.display() : RenderSize{};
}

void ScreenResolution::Install(std::function<RenderSize()> display, std::function<void(const RenderSize&)> set) {
  auto& slot = TheSlot();
  slot.display = std::move(display);
  slot.set = std::move(set);
}

}  // namespace talvorek
