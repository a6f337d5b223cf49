#pragma once
// The conditions a mission's script sets when its first timeline calls Init: the hour, the
// rifle, the weather and wind, the sight's fittings and which of the player's controls the
// mission takes. Each script is a row of this record; an empty value leaves the scene's own.

#include <optional>

#include "ballistics/rifles/rifle_kinds.h"

namespace talvorek {

class SceneLogic;

struct MissionConditions {
  bool DeadSignal = true;  // the player's death is reported to the mission driver
  std::optional<int> Hour = 15;
  bool Suppressor = false;
  bool ThermalScope = false;
  std::optional<RiflesEnum> Rifle;
  bool WindAlongZ = false;       // the wind blows along world +z rather than the scene's way
  std::optional<int> WindSpeed;  // m/s
  std::optional<int> Weather;    // the sky's preset
  // The sky's preset is set before the wind rather than after it. The first preset may be what
  // draws the scene's weather, which the wind is then written into.
  bool WeatherBeforeWind = false;
  bool LockDeviceToggles = true;  // the rifle, binocular and station toggles are hidden
};

// Applies `conditions` through the mission driver; nothing without one. The player is never
// revived by himself after a kill.
void ApplyConditions(SceneLogic* logic, const MissionConditions& conditions);

}  // namespace talvorek
