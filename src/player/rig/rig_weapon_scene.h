#pragma once
// What the rifle and binocular models reach in the scene, answered by the player rig that holds
// them: the scope camera and turret models it turns, the night and thermal pictures, the aiming
// camera, the held barrel and the recoil. The rig installs one at its start and takes it away
// when it goes.

#include "ballistics/rifles/weapon_scene.h"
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

 private:
  ostov::Handle<FirstPersonSniper> _rig;
};

}  // namespace talvorek
