#pragma once
// What the rifle and binocular models need of the running scene. The player rig installs one
// for its scene; with none installed (menus, tools, tests) the models work on their own and
// every look-up finds nothing.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace talvorek {

// The barrel line of the held rifle model: where the bullet starts and the unit direction it leaves in.
struct BarrelLine {
  ostov::Vec3 Start{0, 0, 0};
  ostov::Vec3 Direction{0, 0, 1};
};

class IWeaponScene {
 public:
  virtual ~IWeaponScene() = default;
  // Sets the local Euler angles, degrees, of the object tagged `tag` (scope camera, turret and
  // trigger models); false when no object carries the tag.
  virtual bool SetLocalEulerAngles(std::string_view tag, const ostov::Vec3& degrees) = 0;
  // Enables or disables the night-vision effect among the children of the camera tagged
  // `cameraTag`; false when the camera or its effect is missing.
  virtual bool SetNightVisionEffect(std::string_view cameraTag, bool enabled) = 0;
  // The same for the thermal effect.
  virtual bool SetThermalEffect(std::string_view cameraTag, bool enabled) = 0;
  // Tells the scene's thermal listeners whether thermal vision is now shown.
  virtual void AnnounceThermalVision(bool enabled) = 0;
  // World position and forward direction of the scope camera that aims the rifle.
  virtual bool RifleCamera(ostov::Vec3& position, ostov::Vec3& forward) = 0;
  // World position of the held rifle model.
  virtual std::optional<ostov::Vec3> HeldRiflePosition() = 0;
  // The barrel line of the held model when the hands carry both barrel points.
  virtual std::optional<BarrelLine> HeldBarrel() = 0;
  // Kicks the player's view after a shot.
  virtual void StartRecoil() = 0;
};

struct WeaponScene {
  // The scene's implementation, or null.
  static inline std::shared_ptr<IWeaponScene> Current;
};

}  // namespace talvorek
