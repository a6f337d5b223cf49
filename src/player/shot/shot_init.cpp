// The fire button's input side: presses and releases become shot and reload animations, and a
// release with the binoculars in hand measures range.
#include "player/shot/shot_init.h"

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectable.h"
#include "missions/level.h"
#include "player/shot/arms_contract.h"
#include "player/shot/gun_shot.h"
#include "player/shot/shot_layers.h"

namespace talvorek {

// The registered names are strings apart from the members, so renaming a member in C++ leaves the
// name it is found by unchanged.
OSTOV_DESCRIBE(ShotInit) {
  type.Field("ImageComponent", &ShotInit::ImageComponent)
      .Field("ImageComponentDouble", &ShotInit::ImageComponentDouble)
      .Field("ReloadButton", &ShotInit::ReloadButton)
      .Field("CurrentBulletCamera", &ShotInit::CurrentBulletCamera)
      .Field("IsAutoReloadCartrideges", &ShotInit::IsAutoReloadCartrideges)
      .Field("FireRate", &ShotInit::FireRate);
  type.Method("ClickDown", &ShotInit::ClickDown)
      .Method("ClickUp", &ShotInit::ClickUp)
      .Method("ClickReloadButton", &ShotInit::ClickReloadButton)
      .Method("Reinit", &ShotInit::Reinit)
      .Method("Reload", &ShotInit::Reload)
      .Method("UpdateReloadButton", &ShotInit::UpdateReloadButton);
}

void ShotInit::Start() {
  // Hidden first, because UpdateReloadButton returns early unless the rifle is in hand and would
  // leave the button as the scene had it.
  if (ostov::Button* button = ReloadButton.Get()) button->GetObject().SetActive(false);
  _textFireOff = kFireOffPicture;
  _textFireOn = kFireOnPicture;
  _brncrestObj = GetWorld().Find(kBenchrestTerrain, true);
  // The state must be worked out before the button is updated, since the button's visibility is
  // read from it.
  UpdateRfileStates();
  UpdateReloadButton(false);
}

void ShotInit::Update() {
  AutoRepeat();
  TakeNewShots();
}

void ShotInit::LateUpdate() {
  SendDelayedHits();
  FlyAll();
}

void ShotInit::Reinit() {
  // The pools are built once: BuildPools appends to the rings, so a second run would add another
  // full set of bullets.
  if (_isInit) return;
  _isInit = true;
  BuildPools();
  UpdateRfileStates();
  UpdateReloadButton(false);
}

void ShotInit::Reload() {
  // Forcing ForReload lets the check below take its reload branch whatever the state was, and the
  // true argument starts the reload even when automatic reloading is off.
  WeaponState::RifleState = RifleState::ForReload;
  VerifyShotInfoAndRestoreIfNeedFroAuto(true);
}

bool ShotInit::IsAutomatic() const { return WeaponState::Rifle && WeaponState::Rifle->IsEnableAutoShooting; }

// Reads as false when there are no arms, so callers treat a missing animator as one with no clip
// running.
bool ShotInit::AnimatorBool(std::string_view name) {
  ostov::Animator* animator = GetAnimator();
  return animator != nullptr && animator->GetBool(std::string(name));
}

void ShotInit::SetAnimatorBool(std::string_view name, bool value) {
  if (ostov::Animator* animator = GetAnimator()) {
    animator->SetBool(std::string(name), value);
  } else if (!_warnedNoArms) {
    // The flag limits the warning to one per component, however often the button is pressed.
    _warnedNoArms = true;
    ostov::Log::Warning("The fire button finds no arms with an animator (tag \"{}\", named \"{}\"): nothing fires",
                        arms::kAimControlTag, arms::kArmsName);
  }
}

void ShotInit::SetFirePicture(bool pressed) {
  const std::string& picture = pressed ? _textFireOn : _textFireOff;
  if (ostov::UiImage* image = ImageComponent.Get()) image->Picture = picture;
  if (ostov::UiImage* image = ImageComponentDouble.Get()) image->Picture = picture;
}

void ShotInit::ClickDown() {
  // std::mutex is not recursive: nothing that runs while it is held, DetectRangeHandler included,
  // may call ClickDown or ClickUp on the same thread.
  std::lock_guard lock(_lockBn);
  // One press counts until ClickUp clears the flag, so two buttons or a repeated down event can't
  // start a second shot.
  if (_isShotTouch) return;
  _isShotTouch = true;
  switch (GameSettings::HandMode) {
    case HandMode::Binocularis:
      WeaponState::BeginFindRange = true;
      SetFirePicture(true);
      return;
    case HandMode::Meteo:
      return;
    case HandMode::Rifle:
      break;
  }
  // A press without a ready rifle never fires. With ForReload it starts the reload or brings up
  // the reload button; any other state ignores it.
  if (WeaponState::RifleState != RifleState::Ready) {
    if (WeaponState::RifleState == RifleState::ForReload) {
      if (IsAutoReloadCartrideges)
        SetAnimatorBool(arms::kIsReload, true);
      else
        UpdateReloadButton(false);
    }
    return;
  }
  // A press during the cooldown is dropped. For a single-shot rifle _isShot is still true from the
  // release that fired, so letting go of this press fires nothing either.
  if (Clock().Time <= _nextFire) return;
  SetFirePicture(true);
  _isShot = false;
  if (IsAutomatic()) {
    // The rifle's rate is divided by 1000 to give seconds: 100 becomes 0.1 s between shots.
    FireRate = static_cast<float>(WeaponState::Rifle->AutoFireRate) / 1000.0F;
    VerifyShotInfoAndRestoreIfNeedFroAuto(false);
    WeaponState::ShortShot = false;
    // Must be set before ShotStart, which starts the repeat countdown only while BeginShoting is
    // true.
    WeaponState::BeginShoting = true;
    ShotStart();
  } else {
    FireRate = WeaponState::Rifle ? static_cast<float>(WeaponState::Rifle->FireRate) / 1000.0F : 1.0F;
    VerifyShotInfoAndRestoreIfNeedFroAuto(false);
    WeaponState::BeginShoting = true;
  }
}

void ShotInit::ClickUp() {
  std::lock_guard lock(_lockBn);
  if (!_isShotTouch) return;
  _isShotTouch = false;
  switch (GameSettings::HandMode) {
    case HandMode::Rifle:
      if (IsAutomatic()) {
        // Stops the repeat countdown; clearing BeginShoting below also blocks a shot that had
        // already come due.
        _ammoFireNext = 0;
        VerifyShotInfoAndRestoreIfNeedFroAuto(false);
      } else if (!_isShot && WeaponState::RifleState == RifleState::Ready && !AnimatorBool(arms::kIsShot)) {
        WeaponState::ShortShot = false;
        ShotStart();
        _isShot = true;
      }
      break;
    case HandMode::Binocularis:
      DetectRange();
      break;
    case HandMode::Meteo:
      break;
  }
  SetFirePicture(false);
  WeaponState::BeginFindRange = false;
  WeaponState::BeginShoting = false;
}

void ShotInit::ClickReloadButton() {
  // Blocks further presses; UpdateReloadButton makes the button interactable again the next time
  // it shows it.
  if (ostov::Button* button = ReloadButton.Get()) button->SetInteractable(false);
}

// Brings the animator in line with the rifle state. An empty current pack starts the reload or
// offers the button, and ends the burst. Otherwise a finished or running shot has its flag cleared
// so that the next one can start; a reload already under way also falls through to that test.
void ShotInit::VerifyShotInfoAndRestoreIfNeedFroAuto(bool forceReload) {
  if (WeaponState::RifleState == RifleState::ForReload && !AnimatorBool(arms::kIsReload)) {
    if (forceReload || IsAutoReloadCartrideges) {
      SetAnimatorBool(arms::kIsReload, true);
      UpdateReloadButton(true);
    } else {
      UpdateReloadButton(false);
    }
    WeaponState::BeginShoting = false;
  } else if (WeaponState::RifleState == RifleState::Shot || AnimatorBool(arms::kIsShot)) {
    SetAnimatorBool(arms::kIsShot, false);
  }
}

void ShotInit::ShotStart() {
  if (!WeaponState::Ammunition) return;
  bool loaded = false;
  for (auto& [number, pack] : WeaponState::Ammunition->Ammo()) {
    if (!pack.empty()) {
      loaded = true;
      break;
    }
  }
  // The loop accepts rounds in any pack; it is the Ready state that stands for the current pack
  // having some.
  if (!loaded || WeaponState::RifleState != RifleState::Ready) return;
  SetAnimatorBool(arms::kIsShot, true);
  // The cooldown runs from the start of the shot, not from its end.
  _nextFire = Clock().Time + FireRate;
  if (IsAutomatic() && WeaponState::BeginShoting) _ammoFireNext = FireRate;
}

// Counts down between automatic shots. With FireRate 0.1 and frames of 0.04 s the countdown goes
// 0.06, 0.02, -0.02, so the third update fires. The overshoot is dropped because ShotStart sets a
// full FireRate again, which makes the real interval 0.12 s. If the shot clip is still running
// then, the due shot waits for it.
void ShotInit::AutoRepeat() {
  const bool automatic = IsAutomatic();
  if (_ammoFireNext > 0 && automatic) {
    _ammoFireNext -= Clock().DeltaTime;
    // For an automatic rifle _isShot means a shot is due; for a single-shot one it means the press
    // has been used.
    if (_ammoFireNext <= 0) _isShot = true;
  }
  if (_isShot && automatic && WeaponState::BeginShoting && WeaponState::RifleState == RifleState::Ready &&
      !AnimatorBool(arms::kIsShot)) {
    _isShot = false;
    ShotStart();
  }
}

void ShotInit::DetectRange() {
  const bool speedFinder = WeaponState::CurrentBinocularisType == BinocularisEnum::x8_SpeedDetector;
  std::string speed = speedFinder ? "0" : "";
  std::string range = "~";
  ostov::Camera* camera = BinocleCamera.Get();
  if (camera == nullptr) {
    ostov::Log::Warning("The binoculars have no camera to measure range with");
  } else {
    const ostov::Object& eye = camera->GetObject();
    const ostov::Vec3 forward = glm::normalize(eye.Forward());
    auto& physics = ostov::PhysicsScene::Of(GetWorld());
    if (auto hit = physics.Raycast(eye.Position(), forward, kRangeFinderReach, kBulletLayers)) {
      range = ostov::FormatFixed(hit->Ray.Distance, 1);
      // The ray may meet a part deep in the target, while speeds are looked up by the root
      // object's id, so climb to the top first.
      ostov::Object* root = hit->Transform.Get();
      while (root != nullptr && root->Parent() != nullptr) root = root->Parent();
      if (speedFinder && root != nullptr) {
        auto entry = Level::TargetsOtherInfo.find(root->InstanceId());
        if (entry != Level::TargetsOtherInfo.end()) speed = ostov::FormatFixed(entry->second.Speed, 1);
      }
    }
  }
  // Called on failure too: without a camera or a hit, range stays "~" and speed stays "0", or
  // empty without the speed detector.
  if (DetectRangeHandler) DetectRangeHandler(range, speed);
}

// Derives the state from the packs alone and overwrites whatever was there. If pack 1 is empty and
// pack 2 holds 3 rounds, the result is ForReload with pack 1 current and Ready with pack 2. No
// rounds, or no ammunition object, gives OutOfAmmo.
void ShotInit::UpdateRfileStates() {
  if (GameSettings::HandMode != HandMode::Rifle) return;
  RifleState state = RifleState::OutOfAmmo;
  if (const auto& ammunition = WeaponState::Ammunition) {
    AmmoPacks& packs = ammunition->Ammo();
    bool any = false;
    // Counts on packs being numbered from 1 without gaps; a number above size() would not be
    // looked at.
    for (int number = 1; number <= static_cast<int>(packs.size()); ++number) {
      auto pack = packs.find(number);
      if (pack != packs.end() && !pack->second.empty()) any = true;
    }
    auto current = packs.find(ammunition->CurrentPack());
    if (current != packs.end() && !current->second.empty())
      state = RifleState::Ready;
    else if (any)
      state = RifleState::ForReload;
  }
  WeaponState::RifleState = state;
}

void ShotInit::UpdateReloadButton(bool forceDisble) {
  if (GameSettings::HandMode != HandMode::Rifle) return;
  ostov::Button* button = ReloadButton.Get();
  if (button == nullptr) return;
  const RifleState state = WeaponState::RifleState;
  // The button appears only when the player has something to do by hand: a reload or a wedge, with
  // automatic reloading off.
  const bool hidden =
      forceDisble || IsAutoReloadCartrideges || (state != RifleState::ForReload && state != RifleState::Wedge);
  button->GetObject().SetActive(!hidden);
  if (!hidden) button->SetInteractable(true);
}

// Returns the cached animator while its handle resolves, otherwise searches the tagged objects
// again, on each call until one is found. The search also stores the GunShot found under any
// tagged root, whatever its name. There is no early exit, so the last match wins for both.
ostov::Animator* ShotInit::GetAnimator() {
  if (ostov::Animator* cached = _animator.Get()) return cached;
  _animator.Reset();
  for (ostov::Object* root : GetWorld().FindWithTag(arms::kAimControlTag)) {
    for (GunShot* flash : root->GetComponentsInChildren<GunShot>(true)) WeaponState::GunParticals = flash;
    if (root->Name == arms::kArmsName || root->Name == arms::kFpArmsName) {
      if (auto* animator = root->GetComponent<ostov::Animator>()) _animator = animator;
    }
  }
  return _animator.Get();
}

}  // namespace talvorek
