#pragma once
// The rules the menu scene applies each time it opens, apart from the scene: the render size,
// the device's memory and the guard for devices with little of it.

#include <string>

namespace talvorek {

struct RenderSize {
  int Width = 0;   // pixels
  int Height = 0;  // pixels
  bool operator==(const RenderSize&) const = default;
};

// The size the game renders at: the display's own at full resolution, otherwise the chosen
// width with the display's aspect.
RenderSize GameRenderSize(int displayWidth, int displayHeight);

class MemoryHelper {
 public:
  // Megabytes; 0 until first read.
  static inline float RAMSize = 0;
  // The cached size, read from the device the first time.
  static float GetDeviceRAMSize();
  static bool IsLowMemoryDevice() { return GetDeviceRAMSize() <= 512; }
};

// On a device with little memory, the first time ever: protective options, saved at once.
// True when the player should now be warned, once.
bool ApplyLowMemoryGuard();

// The version label of the menu.
std::string VersionLabel(const std::string& applicationVersion, int versionCode);

// The warning's body, Russian where the table in use is the Russian one.
const std::string& LowMemoryText(bool russian);

}  // namespace talvorek
