#pragma once
// What a mission scenario may do to the player: the one seam through which mission drivers
// reach the player rig, found on the object tagged "Sniper".

#include "engine/base/math.h"

namespace talvorek {

class ISceneHelper {
 public:
  virtual ~ISceneHelper() = default;

  // True once a scenario's wind reached the scene wind.
  virtual bool IsChangeSpeedWind() const = 0;
  // True once a scenario set the hour; the scene's weather draw then keeps it.
  virtual bool IsChangeTimeHour() const = 0;
  // Leaves the shooting scene for the last menu.
  virtual void GameExit() = 0;
  // Removes the enemy-direction arrows from the screen.
  virtual void DisableMarkerSet() = 0;
  // Revives the player after a death.
  virtual void Reseration() = 0;
  // Leaves the scope view when aiming; nothing otherwise.
  virtual void SetFromAiming() = 0;
  // Enters the scope view when not aiming.
  virtual void SetToAiming() = 0;
  // Puts another rifle in the player's hands (a RiflesEnum value); refused while the rifle is busy.
  virtual void ChangeRifle(int rifle) = 0;
  // Hour of the day, 0..24.
  virtual void ChangeTimeHour(int hour) = 0;
  // Wind speed, m/s, blowing nowhere in particular.
  virtual void ChangeSpeedWind(int speed) = 0;
  // Wind speed, m/s, along a world direction (need not be unit length).
  virtual void ChangeSpeedWind(int speed, const ostov::Vec3& vector) = 0;
  // Weather preset by index.
  virtual void ChangeWeather(int weather) = 0;
  // enable false freezes the player; true releases it. reinitAmmo rebuilds the kit on release.
  virtual void Freeze(bool enable, bool reinitAmmo) = 0;
};

}  // namespace talvorek
