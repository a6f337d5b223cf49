#pragma once
// The size the game renders at, set from the options whenever the scene service comes up and
// whenever the menu opens. The application installs the display and the renderer behind it.

#include <functional>

#include "core/startup/start_up_rules.h"

namespace talvorek {

class ScreenResolution {
 public:
  // Sets the render size from the options and the display (full screen).
  static void Apply();
  // The size set last; zero before the first Apply.
  static RenderSize Current();
  // The display's own pixels; zero when none is installed.
  static RenderSize Display();
  // `display` reports the display's pixels; `set` takes the new render size.
  static void Install(std::function<RenderSize()> display, std::function<void(const RenderSize&)> set);
};

}  // namespace talvorek
