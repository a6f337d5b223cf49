#pragma once
// What the rifle and binocular models reach in the scene, answered by the player rig that holds
// them: the scope camera and turret models it turns, the night and thermal pictures, the aiming
// camera, the held barrel and the recoil. The night and thermal sights bring their range finder
// over the scope's picture. The rig installs one at its start and takes it away
// when it goes.

#include <cstdint>
#include <string_view>

#include "ballistics/rifles/weapon_scene.h"
#include "engine/render/components.h"
#include "engine/scene/handle.h"

namespace talvorek {

class FirstPersonSniper;

class RigWeaponScene final : public IWeaponScene {
 public:
  explicit RigWeaponScene(FirstPersonSniper& rig);

  bool SetLocalEulerAngles(std::string_view tag, const ostov::Vec3& degrees) override;
  bool SetNightVisionEffect(std::string_view cameraTag, bool enabled) override;
  bool SetThermalEffect(std::string_view cameraTag, bool enabled) override;
  void AnnounceThermalVision(bool enabled) override;
  bool RifleCamera(ostov::Vec3& position, ostov::Vec3& forward) override;
  std::optional<ostov::Vec3> HeldRiflePosition() override;
  std::optional<BarrelLine> HeldBarrel() override;
  void StartRecoil() override;

  // Whether this is the one that `rig` installed.
  bool BelongsTo(const FirstPersonSniper& rig) const;
  // Notes where the aiming camera looks in the picture about to be drawn. A shot fired in the
  // next frame leaves along that line: the shot clip may already have kicked the rifle by the
  // time its event fires, but the player aimed at what he saw.
  void NoteSight();

  // The tag of what the rifle scope's night and thermal sights show over their picture.
  static constexpr std::string_view kSightReadoutTag = "NightSightReadout";

 private:
  // The readouts of the rifle scope's picture are up while either sight is on in it.
  void ShowSightReadouts();

  ostov::Handle<FirstPersonSniper> _rig;
  bool _scopeNight = false;
  bool _scopeThermal = false;
  ostov::Handle<ostov::Camera> _sightCamera;
  ostov::Vec3 _sightPosition{0, 0, 0};
  ostov::Vec3 _sightForward{0, 0, 1};
  int64_t _sightFrame = -2;
};

}  // namespace talvorek
