#pragma once
// A scene for the rifle and binocular models that records what they set and answers with what
// the test put in.

#include <map>
#include <optional>
#include <string>

#include "ballistics/rifles/weapon_scene.h"

namespace talvorek {

class FakeWeaponScene : public IWeaponScene {
 public:
  std::map<std::string, ostov::Vec3> angles;  // tag -> last local Euler angles set
  std::map<std::string, bool> nightEffects;   // camera tag -> effect enabled
  std::map<std::string, bool> thermalEffects;
  int nightCalls = 0;
  int thermalCalls = 0;
  std::optional<bool> announcedThermal;
  ostov::Vec3 cameraPosition{0, 0, 0};
  ostov::Vec3 cameraForward{0, 0, 1};
  std::optional<ostov::Vec3> heldRifle;
  std::optional<BarrelLine> barrel;
  int recoils = 0;

  bool SetLocalEulerAngles(std::string_view tag, const ostov::Vec3& degrees) override {
    angles[std::string(tag)] = degrees;
    return true;
  }
  bool SetNightVisionEffect(std::string_view cameraTag, bool enabled) override {
    ++nightCalls;
    nightEffects[std::string(cameraTag)] = enabled;
    return true;
  }
  bool SetThermalEffect(std::string_view cameraTag, bool enabled) override {
    ++thermalCalls;
    thermalEffects[std::string(cameraTag)] = enabled;
    return true;
  }
  void AnnounceThermalVision(bool enabled) override { announcedThermal = enabled; }
  bool RifleCamera(ostov::Vec3& position, ostov::Vec3& forward) override {
    position = cameraPosition;
    forward = cameraForward;
    return true;
  }
  std::optional<ostov::Vec3> HeldRiflePosition() override { return heldRifle; }
  std::optional<BarrelLine> HeldBarrel() override { return barrel; }
  void StartRecoil() override { ++recoils; }
};

}  // namespace talvorek
