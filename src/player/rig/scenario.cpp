// What missions and match modes do to the player: freeze and release, a new rifle, the hour,
// the wind and the weather, cartridges, the control switches, revival and leaving.

#include <cmath>
#include <memory>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/localization/localization.h"
#include "core/scenes/find_interfaces.h"
#include "core/scenes/scene_helper.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectable.h"
#include "engine/world/sky.h"
#include "engine/world/wind.h"
#include "menus/voite_counter.h"
#include "missions/level.h"
#include "player/body/correctors_hide.h"
#include "player/body/mini_map.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/devices/scene_wind.h"
#include "player/hits/player_death_collider.h"
#include "player/mission_services.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/rig_objects.h"
#include "player/shooting_provider.h"
#include "player/shot/animation_script.h"
#include "player/shot/gun_shot.h"
#include "player/shot/shot_init.h"

namespace talvorek {

namespace {

// Shortest length that still counts as having a direction.
constexpr float kDirectionEpsilon = 1e-5F;

// Yields the zero vector instead of dividing by a length near zero: (3, 0, 4) becomes (0.6, 0,
// 0.8), while (0, 0, 0) stays as it is. Callers must therefore accept a zero result.
ostov::Vec3 NormalisedOrZero(const ostov::Vec3& v) {
  const float length = glm::length(v);
  return length > kDirectionEpsilon ? v / length : ostov::Vec3{0, 0, 0};
}

// The gate for ChangeRifle: a rifle in the middle of a shot or a reload fails it, so the arms are
// not replaced while their clip still has events to fire.
bool IsChangeableState(::talvorek::RifleState state) {
  return state == ::talvorek::RifleState::Ready || state == ::talvorek::RifleState::ForReload ||
         state == ::talvorek::RifleState::OutOfAmmo;
}

}  // namespace

// Fills childsAmmo and childsAmmoActive side by side. Each early return leaves both empty, so the
// next Freeze tries again.
void FirstPersonSniper::RecordDevices() {
  ostov::Object* arms = nullptr;
  if (_mainCamera) {
    if (ostov::Object* holder = _mainCamera->GetObject().Parent()) {
      // Arms already being destroyed are passed over, so the record points at the live ones.
      for (int i = 0; i < holder->ChildCount() && arms == nullptr; ++i)
        if (holder->Child(i).Name == "Rifle" && !holder->Child(i).Destroying()) arms = &holder->Child(i);
    }
  }
  if (arms == nullptr) arms = _arms.Get();
  if (arms == nullptr || arms->ChildCount() == 0) return;
  ostov::Object* reference = rig::FindByName(arms->Child(0), "reference");
  if (reference == nullptr) return;
  // Freeze depends on this order: index 0 is the rifle, 1 the binoculars, 2 the weather station. A
  // device that is not found still gets an entry, an empty handle marked inactive, which keeps the
  // size at three and the indices fixed.
  for (const char* name : {"Rifle", "Binocle", "Meteo"}) {
    ostov::Object* device = reference->Find(name);
    childsAmmo.emplace_back(device);
    childsAmmoActive.push_back(device != nullptr && device->ActiveInHierarchy());
  }
  if (childsAmmo[0])
    if (auto* flash = childsAmmo[0]->GetComponentInChildren<GunShot>(true)) _gunShot = flash;
  _arms = arms;
}

// With reinitAmmo false, a freeze hides the kit and remembers what was out, and a release brings
// that back. With reinitAmmo true the arms are destroyed in either direction, but only a release
// builds new ones; a freeze leaves the player without arms until then.
void FirstPersonSniper::Freeze(bool enable, bool reinitAmmo) {
  GameSettings::FirstPersonSniperIsNotFreezeState = enable;
  // The scope view is left first, while the rig and the arms are still enabled and present.
  SetFromAiming();

  ostov::Object& root = GetObject();
  // Recorded on the first call only, and only the children active at that moment, so a release
  // does not switch on something that was off from the start.
  if (childs.empty()) {
    for (int i = 0; i < root.ChildCount(); ++i)
      if (root.Child(i).ActiveInHierarchy()) childs.emplace_back(&root.Child(i));
  }

  if (childsAmmo.empty()) {
    RecordDevices();
  } else if (!enable && !reinitAmmo && childsAmmoActive.size() == 3) {
    if (_arms && _arms->ChildCount() > 0) {
      if (auto* animator = _arms->Child(0).GetComponent<ostov::Animator>()) {
        // The arms animator's flags decide what is in hand, and at most one device is kept: the
        // rifle goes before the binoculars, and those before the weather station. With both IsShow
        // and IsShowBinocle set, the record becomes true, false, false.
        childsAmmoActive[0] = animator->GetBool("IsShow");
        childsAmmoActive[1] = !childsAmmoActive[0] && animator->GetBool("IsShowBinocle");
        childsAmmoActive[2] = !childsAmmoActive[0] && !childsAmmoActive[1] && animator->GetBool("IsShowMeteo");
      }
    }
  }

  for (const auto& child : childs) {
    if (!child) continue;
    // This child stays active and only its movement and look components are switched; whatever
    // else it carries goes on running.
    if (child->Name == "FPSController") {
      if (auto* controller = child->GetComponent<ostov::CharacterController>()) controller->SetEnabled(enable);
      if (auto* body = child->GetComponent<SniperFirstPersonCharacter>()) body->SetEnabled(enable);
      if (auto* rotator = child->GetComponent<SniperSimpleMoseRotator>()) rotator->SetEnabled(enable);
    } else {
      child->SetActive(enable);
    }
  }

  if (enable && CorrectorsHide) CorrectorsHide->Enable();

  if (reinitAmmo) {
    // Destroyed at once rather than queued, so the old arms are gone before StartAwake runs
    // further down.
    if (_arms) GetWorld().DestroyNow(*_arms);
    _arms.Reset();
  } else {
    // A freeze hides all three devices, but a release shows only the one recorded as in hand.
    for (size_t i = 0; i < childsAmmo.size(); ++i) {
      if (!childsAmmo[i]) continue;
      if (!enable)
        childsAmmo[i]->SetActive(false);
      else if (i < childsAmmoActive.size() && childsAmmoActive[i])
        childsAmmo[i]->SetActive(true);
    }
    if (_arms) _arms->SetActive(enable);
  }

  // A freeze ends here. The rig disables itself last, after everything it controls has been put
  // away.
  if (!enable) {
    EnableDisableGunShot(false);
    SetEnabled(false);
    return;
  }

  // The rifle family is written to the arms animator again before the show flags, so the flags are
  // set on an animator that already knows its family.
  if (!reinitAmmo && childsAmmoActive.size() == 3) {
    if (_arms && _arms->ChildCount() > 0)
      if (auto* script = _arms->Child(0).GetComponent<AnimationScript>()) script->SetRifleSystem(_rifleSystem);
    SetArmsBool("IsShow", childsAmmoActive[0]);
    SetArmsBool("IsShowBinocle", childsAmmoActive[1]);
    SetArmsBool("IsShowMeteo", childsAmmoActive[2]);
  }
  SetEnabled(enable);

  // Emptying both device lists makes the next Freeze record the new arms; the old handles belong
  // to objects that were destroyed above.
  if (reinitAmmo) {
    if (WeaponState::Ammunition) WeaponState::Ammunition->Ammo().clear();
    childsAmmo.clear();
    childsAmmoActive.clear();
    StartAwake(true, true, true);
    RifleDown(true);
    RefreshAfterChangeRifle();
    SetDeviceToggleStates(::talvorek::HandMode::Rifle);
    SetFromAiming();
  }
}

// Does nothing, and reports nothing, when the rifle is busy. The type is changed between the two
// calls, so the old rifle is put away under its own type and the rebuild runs with the new one
// already set.
void FirstPersonSniper::ChangeRifle(int rifle) {
  if (!IsChangeableState(WeaponState::RifleState)) return;
  Freeze(false, false);
  WeaponState::CurrentRifleType = static_cast<RiflesEnum>(rifle);
  Freeze(true, true);
}

// Takes the arms away and leaves the player frozen; a later Freeze(true, true) builds the new
// ones.
void FirstPersonSniper::PrepareReinit() {
  if (WeaponState::RifleState == ::talvorek::RifleState::Ready) Freeze(false, true);
}

// Stricter than ChangeRifle: a rifle waiting for a reload is refused here too.
void FirstPersonSniper::ChangeRifelToORSIS338() {
  const auto state = WeaponState::RifleState;
  if (state != ::talvorek::RifleState::Ready && state != ::talvorek::RifleState::OutOfAmmo) return;
  ChangeRifle(static_cast<int>(RiflesEnum::ORSIS338));
}

// Switches the children of the flash and leaves the flash object itself alone, so its component
// can still be reached.
void FirstPersonSniper::EnableDisableGunShot(bool enable) {
  GunShot* flash = _gunShot.Get();
  if (flash == nullptr) return;
  ostov::Object& effects = flash->GetObject();
  for (int i = 0; i < effects.ChildCount(); ++i) effects.Child(i).SetActive(enable);
}

void FirstPersonSniper::ChangeTimeHour(int hour) {
  if (auto* sky = GetWorld().FindFirst<ostov::SkySystem>()) sky->SetHour(static_cast<float>(hour));
  _isChangeTimeHour = true;
}

// If the sky is not in the world yet, the preset is tried once more after two seconds and dropped
// if there is still none.
void FirstPersonSniper::ChangeWeather(int weather) {
  if (auto* sky = GetWorld().FindFirst<ostov::SkySystem>()) {
    sky->SetWeather(weather);
    return;
  }
  StartRoutine(ApplyWeatherLater(weather));
}

ostov::Routine FirstPersonSniper::ApplyWeatherLater(int weather) {
  co_await ostov::Seconds(2);
  if (auto* sky = GetWorld().FindFirst<ostov::SkySystem>()) sky->SetWeather(weather);
}

// The zero vector has no direction, so the environment gets a zero wind vector whatever the speed,
// while the scene wind still receives the speed as a number.
void FirstPersonSniper::ChangeSpeedWind(int speed) { ChangeSpeedWind(speed, ostov::Vec3{0, 0, 0}); }

// Only the direction of the vector counts: speed 5 with (0, 0, 2) gives the wind vector (0, 0, 5).
// The environment is updated even without a scene wind, but _isChangeSpeedWind is raised only when
// there is one.
void FirstPersonSniper::ChangeSpeedWind(int speed, const ostov::Vec3& vector) {
  const ostov::Vec3 direction = NormalisedOrZero(vector);
  if (WeaponState::Environment) WeaponState::Environment->SetSpeedWindVector(direction * static_cast<float>(speed));
  ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld());
  WindInit* wind = sky != nullptr ? sky->GetObject().GetComponentInChildren<WindInit>(true) : nullptr;
  if (wind == nullptr) return;
  _isChangeSpeedWind = true;
  wind->SetWind(speed);
  // Read back from the environment, so that the scene wind and the environment hold the same
  // vector.
  wind->WindVector = WeaponState::Environment ? WeaponState::Environment->SpeedWindVector() : ostov::Vec3(0);
  // Turned from world forward onto the new wind; without a direction it blows along world forward.
  const bool along = glm::length(wind->WindVector) > 1e-5F;
  wind->GetObject().SetRotation(along ? ostov::FromToRotation(ostov::Vec3(0, 0, 1), glm::normalize(wind->WindVector))
                                      : ostov::Quat(1, 0, 0, 0));
  // Comes last, once speed, vector and rotation are all in place.
  wind->UpdateWind();
}

void FirstPersonSniper::DisableMarkerSet() {
  if (TargetDirection) GetWorld().Destroy(TargetDirection->GetObject());
}

// The steps do not depend on each other: without a hit box or a provider the player is still put
// back on his feet.
void FirstPersonSniper::Reseration() {
  if (ostov::Object* trigger = rig::FindByTag(GetWorld(), "PlayerTrigger", true)) {
    if (auto* hitBox = trigger->GetComponent<PlayerDeathCollider>()) {
      hitBox->SetColliderForDead(true);
      hitBox->SetIsDead(false);
    }
  }
  if (WeaponState::Rifle && WeaponState::Rifle->NetorkShootinProvider)
    WeaponState::Rifle->NetorkShootinProvider->Live();
  SetWalkModeClick(SniperState::Walk);
}

// Both flags are set before the load is requested. With no last scene on record the target is
// "Main".
void FirstPersonSniper::GameExit() {
  Level::IsExitFromBattle = true;
  VoiteCounter::IsVerifyVoiteAfterGame = true;
  const std::string target = SceneHelper::LastSceneName.empty() ? std::string("Main") : SceneHelper::LastSceneName;
  SceneHelper::LoadLevel(target, false);
}

void FirstPersonSniper::LoadLevel(const std::string& level) { SceneHelper::LoadLevel(level, false); }

void FirstPersonSniper::DistributeCartreidgies(int cartridgies) {
  Distribute(cartridgies);
  StartText(ostov::FormatPattern(cartridgies, "0") + " " +
            LocalizationManager::Instance().LocalizationCollection().String98());
}

// An object in the scene that implements the interface comes first and is remembered once found;
// the SceneFreeDistribution function is the fallback. The reload button is refreshed in every
// case, even after the warning.
void FirstPersonSniper::Distribute(int count) {
  if (!_distribCartr) {
    const std::vector<IDistributeCartridges*> found = FindInterfaces::Find<IDistributeCartridges>(GetWorld());
    if (!found.empty()) _distribCartr = found.front();
  }
  if (_distribCartr)
    _distribCartr->DistributeCartridgies(count, false);
  else if (SceneFreeDistribution::Distribute != nullptr)
    SceneFreeDistribution::Distribute(count, false);
  else
    ostov::Log::Warning("{}: nothing in the scene hands out cartridges", GetObject().Path());
  if (_fireInit) _fireInit->UpdateReloadButton(false);
}

// Only the first listener found shows the text; with none it is dropped.
void FirstPersonSniper::StartText(const std::string& text) {
  const std::vector<IShowText*> shown = FindInterfaces::Find<IShowText>(GetWorld());
  if (!shown.empty()) shown.front()->ShowText(text);
}

// The direction runs from the rig's first child, or from the rig itself if it has no children.
// From (10, 0, 0) to the point (10, 0, 50) it is (0, 0, 1); a point at the body's own position
// gives the zero vector.
void FirstPersonSniper::RotateToVectorDirection(const ostov::Vec3& point) {
  if (!_sniperMouseRotator) return;
  const ostov::Object& body = GetObject().ChildCount() > 0 ? GetObject().Child(0) : GetObject();
  _sniperMouseRotator->Look(NormalisedOrZero(point - body.Position()));
}

// The same button click serves to enter and to leave the scope, so the aiming state is tested
// first.
void FirstPersonSniper::SetFromAiming() {
  if (WeaponState::IsAiming()) ButtonSkopeClick();
}

void FirstPersonSniper::SetToAiming() {
  if (!WeaponState::IsAiming()) ButtonSkopeClick();
}

void FirstPersonSniper::SwitchMove(bool enable) {
  _enableMove = enable;
  if (SniperCharacter) SniperCharacter->SwitchMove(enable);
}

void FirstPersonSniper::SwitchSkope(bool enable) {
  _enableSkope = enable;
  if (ostov::Object* o = rig::FindByTag(GetWorld(), "SkopeButton", true))
    if (auto* button = o->GetComponent<ostov::Button>()) button->SetInteractable(enable);
}

// The images stay visible and merely stop receiving touches; all objects with the tag are covered,
// inactive ones included.
void FirstPersonSniper::SwitchFire(bool enable) {
  _enableFire = enable;
  for (ostov::Object* o : GetWorld().FindWithTag("FireButton", true))
    for (ostov::UiImage* image : o->GetComponents<ostov::UiImage>()) image->RaycastTarget = enable;
}

void FirstPersonSniper::SwitchPlayerMode(bool enable) {
  _enablePlayerMode = enable;
  if (ostov::Object* o = rig::FindByTag(GetWorld(), "PlayerMode", true)) o->SetActive(enable);
}

void FirstPersonSniper::SwitchToogleGroupRifle(bool enable) {
  _enableToogleRifle = _enableToogleMeteo = _enableToogleBinocle = enable;
  // Both panels carry the device toggles: the one not in use must not bring them back.
  for (ostov::Object* o : GetWorld().FindWithTag("ToogleGroupRifle", true))
    if (!rig::IsGoing(*o)) o->SetActive(enable);
}

}  // namespace talvorek
