#pragma once
// The loadout screen's extras: whether the coming mode lets the player fit the silencer and
// the night or thermal sight. The selection screens set it before they open the loadout.

namespace talvorek {

class AmmoPanel {
 public:
  static inline bool IsAllowGlushitel = true;
  static inline bool IsAllowThermo = true;
  static inline bool IsAllowNight = true;

  static void DisableFuture() { IsAllowGlushitel = IsAllowThermo = IsAllowNight = false; }
  static void Default() { IsAllowGlushitel = IsAllowThermo = IsAllowNight = true; }
};

}  // namespace talvorek
