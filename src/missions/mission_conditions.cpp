/*
 * Turns one record of conditions into calls on the mission driver, in a fixed order that ends with
 * the player's controls.
 */
#include "missions/mission_conditions.h"

#include "missions/scene_logic.h"

namespace talvorek {

void ApplyConditions(SceneLogic* logic, const MissionConditions& conditions) {
  if (logic == nullptr) return;
  logic->DisableMarkerSet();
  if (conditions.DeadSignal) logic->SetDeadSignal();
  // Tests whether a value is present, not its size, so hour 0 is applied too.
  if (conditions.Hour) logic->ChangeTimeHour(*conditions.Hour);
  // The fittings come before the rifle, which is built with them.
  if (conditions.Suppressor) logic->SetGlushitel(true);
  if (conditions.ThermalScope) logic->SetThermoScope(true);
  if (conditions.Rifle) logic->ChangeRifle(static_cast<int>(*conditions.Rifle));
  // This line and its twin below the wind test opposite values of one flag, so the preset is set
  // only once.
  if (conditions.Weather && conditions.WeatherBeforeWind) logic->ChangeWeather(*conditions.Weather);
  if (conditions.WindAlongZ) {
    logic->ChangeSpeedWindVectorZ(1);
    logic->ChangeSpeedWindVectorX(0);
  }
  if (conditions.WindSpeed) logic->ChangeSpeedWind(*conditions.WindSpeed);
  if (conditions.Weather && !conditions.WeatherBeforeWind) logic->ChangeWeather(*conditions.Weather);
  logic->SetSniperAutoLive(false);
  if (conditions.LockDeviceToggles) logic->DisableToogleGroupRifle();
}

}  // namespace talvorek
