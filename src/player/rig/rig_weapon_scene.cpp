/*
 * Carries out changes and look-ups in the scene on behalf of the rig: it turns tagged objects,
 * switches the optics' night and thermal effects, and reports where the aiming camera and the
 * barrel point. Objects are found anew by tag on each call, so replaced devices need no
 * registration. The rig is held by handle, and the methods that need it report failure or do
 * nothing once it is gone. NoteSight stores a camera pose that RifleCamera later prefers.
 */
#include "player/rig/rig_weapon_scene.h"

#include <glm/glm.hpp>

#include <string>

#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/rig_objects.h"
#include "player/shot/shot_init.h"
#include "player/views/vision_effects.h"

namespace talvorek {

namespace {

// The objects tagged `tag` that stay in the scene, inactive ones too.
std::vector<ostov::Object*> Tagged(const ostov::World& world, std::string_view tag) {
  std::vector<ostov::Object*> out;
  for (ostov::Object* o : world.FindWithTag(tag, true))
    if (!rig::IsGoing(*o)) out.push_back(o);
  return out;
}

// Depth first within one object's tree, so tags on other rifles in the scene cannot match.
// Inactive objects count; a branch being destroyed is skipped whole.
ostov::Object* TaggedUnder(ostov::Object& root, std::string_view tag) {
  if (root.Destroying()) return nullptr;
  if (root.HasTag(tag)) return &root;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (ostov::Object* found = TaggedUnder(root.Child(i), tag)) return found;
  return nullptr;
}

// Switches one effect of the given type per tagged camera, looking in inactive children too. The
// result tells whether one was found, not whether its state changed.
template <typename Effect>
bool SwitchEffect(const ostov::World& world, std::string_view cameraTag, bool enabled) {
  bool found = false;
  for (ostov::Object* camera : Tagged(world, cameraTag))
    if (auto* effect = camera->GetComponentInChildren<Effect>(true)) {
      effect->SetEnabled(enabled);
      found = true;
    }
  return found;
}

}  // namespace

RigWeaponScene::RigWeaponScene(FirstPersonSniper& rig) : _rig(&rig) {}

// A live rig's address is never null, so an emptied handle matches no rig.
bool RigWeaponScene::BelongsTo(const FirstPersonSniper& rig) const { return _rig.Get() == &rig; }

bool RigWeaponScene::SetLocalEulerAngles(std::string_view tag, const ostov::Vec3& degrees) {
  if (!_rig) return false;
  const std::vector<ostov::Object*> objects = Tagged(_rig->GetWorld(), tag);
  for (ostov::Object* o : objects) o->SetLocalEulerAngles(degrees);
  return !objects.empty();
}

bool RigWeaponScene::SetNightVisionEffect(std::string_view cameraTag, bool enabled) {
  if (!_rig) return false;
  // An optic's night picture is either of the two night effects.
  const bool intensifier = SwitchEffect<Nightvision>(_rig->GetWorld(), cameraTag, enabled);
  // Kept as a separate call: joining both with || would skip this one whenever the first effect
  // was found.
  const bool lens = SwitchEffect<NightVisionImageEffect>(_rig->GetWorld(), cameraTag, enabled);
  if (cameraTag == "SkopeCamera" && (intensifier || lens)) {
    _scopeNight = enabled;
    ShowSightReadouts();
  }
  return intensifier || lens;
}

bool RigWeaponScene::SetThermalEffect(std::string_view cameraTag, bool enabled) {
  if (!_rig || !SwitchEffect<ThermalVision>(_rig->GetWorld(), cameraTag, enabled)) return false;
  if (cameraTag == "SkopeCamera") {
    _scopeThermal = enabled;
    ShowSightReadouts();
  }
  return true;
}

void RigWeaponScene::ShowSightReadouts() {
  if (!_rig) return;
  // Readouts stay while either effect is on: switching thermal off with night vision still on
  // leaves them visible.
  for (ostov::Object* readout : Tagged(_rig->GetWorld(), kSightReadoutTag))
    readout->SetActive(_scopeNight || _scopeThermal);
}

void RigWeaponScene::AnnounceThermalVision(bool enabled) { ThermalVision::RiseThermalVisionEnabled(enabled); }

namespace {

// The rifle's own camera comes first, the world's main camera otherwise; the result can still be
// null.
ostov::Camera* AimingCamera(const FirstPersonSniper& rig) {
  ostov::Camera* camera = ShotInit::RifleCamera.Get();
  return camera != nullptr ? camera : ostov::Camera::Main(rig.GetWorld());
}

}  // namespace

void RigWeaponScene::NoteSight() {
  if (!_rig) return;
  ostov::Camera* camera = AimingCamera(*_rig);
  // Stored even when null, so that an older pose can no longer match in RifleCamera.
  _sightCamera = camera;
  if (camera == nullptr) return;
  _sightPosition = camera->GetObject().Position();
  _sightForward = camera->GetObject().Forward();
  _sightFrame = _rig->GetWorld().Clock().FrameCount;
}

bool RigWeaponScene::RifleCamera(ostov::Vec3& position, ostov::Vec3& forward) {
  if (!_rig) return false;
  const ostov::Camera* camera = AimingCamera(*_rig);
  if (camera == nullptr) return false;
  // The noted pose serves its own frame and the next: noted at frame 100, it is used at 100 and
  // 101, and at 102 the camera is read directly. A change of camera also drops it.
  if (_sightCamera.Get() == camera && _rig->GetWorld().Clock().FrameCount - _sightFrame <= 1) {
    position = _sightPosition;
    forward = _sightForward;
    return true;
  }
  position = camera->GetObject().Position();
  forward = camera->GetObject().Forward();
  return true;
}

std::optional<ostov::Vec3> RigWeaponScene::HeldRiflePosition() {
  if (!_rig || _rig->HeldRifle() == nullptr) return std::nullopt;
  return _rig->HeldRifle()->Position();
}

std::optional<BarrelLine> RigWeaponScene::HeldBarrel() {
  if (!_rig || _rig->HeldRifle() == nullptr) return std::nullopt;
  ostov::Object* start = TaggedUnder(*_rig->HeldRifle(), "BulletStartPoint");
  ostov::Object* end = TaggedUnder(*_rig->HeldRifle(), "BulletEndPoint");
  if (start == nullptr || end == nullptr) return std::nullopt;
  const ostov::Vec3 along = end->Position() - start->Position();
  const float length = glm::length(along);
  // Points this close together give no direction, and the division below would blow up. Otherwise
  // the line is a unit vector: points 0.5 apart along z give (0, 0, 1).
  if (length <= 1e-5F) return std::nullopt;
  return BarrelLine{start->Position(), along / length};
}

void RigWeaponScene::StartRecoil() {
  if (_rig && _rig->SniperMouseRotator() != nullptr) _rig->SniperMouseRotator()->IsRecoil = true;
}

}  // namespace talvorek
