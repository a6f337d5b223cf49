#pragma once
// What the player rig asks of the mission that runs the scene. The rig calls these; the mission
// driver and the scene's world controller implement them. Each is looked up among the scene's
// components at run time (`World::FindAll<T>()`); a scene without one simply goes without.

#include <string>

namespace talvorek {

// Told when the player's last cartridge has been fired or a reload found none. The rig tells
// every implementer in the scene.
class ILevelInfo {
 public:
  virtual ~ILevelInfo() = default;
  virtual void OutOfAmmo() = 0;
};

// Shows a short floating text on the shooting screen, in the light green of the rig's notices
// (0.73, 1, 0.1, 1). The caller takes the first implementer found and does nothing without one.
class IShowText {
 public:
  virtual ~IShowText() = default;
  virtual void ShowText(const std::string& txt) = 0;
};

// Loads a number of cartridges into the current rifle's magazines. The caller takes the first
// implementer found, caches it and always passes isAddStoredAmo false.
class IDistributeCartridges {
 public:
  virtual ~IDistributeCartridges() = default;
  virtual int Cartridges() const = 0;
  virtual void DistributeCartridgies(int count, bool isAddStoredAmo) = 0;
};

// The magazine filling for a scene that has no distributor of its own. The missions install
// their filling here when they register their components; while it is empty the rig skips.
struct SceneFreeDistribution {
  static inline void (*Distribute)(int cartridges, bool isAddStoredAmo) = nullptr;
};

}  // namespace talvorek
