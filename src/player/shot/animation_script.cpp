// The arms' clip events: sounds, the shot, the action's state after the shot and the reload, the
// next magazine, the spent case and the devices.
#include "player/shot/animation_script.h"

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "core/scenes/find_interfaces.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/layers.h"
#include "player/mission_services.h"
#include "player/rig/first_person_sniper.h"
#include "player/shot/arms_contract.h"
#include "player/shot/gun_shot.h"
#include "player/shot/shot_init.h"
#include "player/shot/shot_layers.h"
#include "player/views/on_aim.h"

namespace talvorek {

namespace {

constexpr float kEjectForce = 10;                         // N along the camera's right
constexpr float kEjectSpinMin = 25, kEjectSpinMax = 360;  // rad/s² about each axis

// An empty path means the weapon has no such sound. The result is null, which Play skips.
std::shared_ptr<ostov::AudioClip> LoadClip(const std::string& path) {
  return path.empty() ? nullptr : ostov::LoadSound(path);
}

}  // namespace

// The names are plain strings, so renaming a C++ member does not rename what is registered here.
// Eject and BulletEject are two names for the same action.
OSTOV_DESCRIBE(AnimationScript) {
  type.Field("Rifle", &AnimationScript::Rifle)
      .Field("Binocle", &AnimationScript::Binocle)
      .Field("Meteo", &AnimationScript::Meteo)
      .Field("ConcreterRifle", &AnimationScript::ConcreterRifle)
      .Resource("_shotClip", &AnimationScript::ShotClip, ostov::kSoundKind)
      .Property("RifleSystem", &AnimationScript::RifleSystem, &AnimationScript::SetRifleSystem);
  type.Method("Shot", &AnimationScript::Shot)
      .Method("ShotEnd", &AnimationScript::ShotEnd)
      .Method("Reload", &AnimationScript::Reload)
      .Method("ReloadEnd", &AnimationScript::ReloadEnd)
      .Method("BulletEject", &AnimationScript::BulletEject)
      .Method("Eject", &AnimationScript::Eject)
      .Method("MagazineIn", &AnimationScript::MagazineIn)
      .Method("MagazineOut", &AnimationScript::MagazineOut)
      .Method("Zatvor", &AnimationScript::Zatvor)
      .Method("ZatvorClick1", &AnimationScript::ZatvorClick1)
      .Method("ZatvorClick2", &AnimationScript::ZatvorClick2)
      .Method("ZatvorClick3", &AnimationScript::ZatvorClick3)
      .Method("ZatvorClick4", &AnimationScript::ZatvorClick4)
      .Method("ShowClose", &AnimationScript::ShowClose)
      .Method("ShowCloseBinocle", &AnimationScript::ShowCloseBinocle)
      .Method("ShowCloseMeteo", &AnimationScript::ShowCloseMeteo)
      .Method("Show", &AnimationScript::Show)
      .Method("AimEnd", &AnimationScript::AimEnd)
      .Method("ScopeOn", &AnimationScript::ScopeOn)
      .Method("StartText", &AnimationScript::StartText);
}

// Also reaches the animator, but not the sounds: Start picks those once from the family, so a call
// after Start changes the animations and leaves the loaded clips as they were.
void AnimationScript::SetRifleSystem(::talvorek::RifleSystem system) {
  _rifleSystem = system;
  if (auto* animator = GetObject().GetComponent<ostov::Animator>())
    animator->SetInteger(std::string(arms::kRifleSystem), static_cast<int>(system));
}

void AnimationScript::Start() {
  _mainCamera = ostov::Camera::Main(GetWorld());
  _clickShow = LoadClip(kShowSound);
  _clipPaths = ClipsFor(_rifleSystem, ConcreterRifle, WeaponState::CurrentRifleType, WeaponState::IsGlushitel);
  _reloadClip = LoadClip(_clipPaths.Reload);
  _magazineInClip = LoadClip(_clipPaths.MagazineIn);
  _magazineOutClip = LoadClip(_clipPaths.MagazineOut);
  // The rifle's own shot sound wins over the template's ShotClip; if both are empty the shot is
  // silent.
  _shotClip = LoadClip(_clipPaths.Shot.empty() ? ShotClip : _clipPaths.Shot);
  _bulletEjectClip = LoadClip(_clipPaths.BulletEject);
  _click1Clip = LoadClip(_clipPaths.Click1);
  _click2Clip = LoadClip(_clipPaths.Click2);
  _click3Clip = LoadClip(_clipPaths.Click3);
  _click4Clip = LoadClip(_clipPaths.Click4);
  // The first object with each tag is taken. Without an ejection port, BulletEject throws the case
  // from the bolt instead.
  auto bolts = GetWorld().FindWithTag(arms::kBoltTag);
  _zatvor = bolts.empty() ? nullptr : bolts.front();
  auto ports = GetWorld().FindWithTag(arms::kEjectPortTag);
  _bulletEject = ports.empty() ? nullptr : ports.front();
}

// A null clip returns before the source is looked up, so a weapon lacking one sound does not cause
// the warning. A missing source is warned about once, though the lookup is repeated on each call.
void AnimationScript::Play(const std::shared_ptr<ostov::AudioClip>& clip) {
  if (!clip) return;
  if (!_auduioSource) _auduioSource = GetObject().GetComponent<ostov::AudioSource>();
  ostov::AudioSource* source = _auduioSource.Get();
  if (source == nullptr) {
    if (!_warnedSilent) ostov::Log::Warning("The arms have no sound source: the weapon is silent");
    _warnedSilent = true;
    return;
  }
  source->Volume = 1;
  source->PlayOneShot(clip);
}

ostov::Animator* AnimationScript::Animator() {
  if (!_animator) _animator = GetObject().GetComponent<ostov::Animator>();
  return _animator.Get();
}

// The sound plays even with no rifle set. Otherwise the rifle fires and returns the state that
// follows, and the muzzle flash is shown only outside the scope view.
void AnimationScript::Shot() {
  Play(_shotClip);
  IConcreteRifle* rifle = WeaponState::Rifle.get();
  if (rifle == nullptr) return;
  const RifleState next = rifle->Shot();
  if (!WeaponState::IsAiming()) {
    if (GunShot* flash = WeaponState::GunParticals.Get()) flash->ChangeState(true);
  }
  // Stored before the listeners are told, so that they already read OutOfAmmo.
  WeaponState::RifleState = next;
  if (next == RifleState::OutOfAmmo) OutOfAmmoSend();
}

void AnimationScript::ShotEnd() {
  if (auto* animator = Animator()) animator->SetBool(std::string(arms::kIsShot), false);
  // Shot() has already chosen the state, and only Shot itself turns back into Ready here.
  // ForReload and OutOfAmmo stay, so the end of the clip cannot make an empty rifle ready again.
  if (WeaponState::RifleState == RifleState::ForReload)
    WeaponState::BeginShoting = false;
  else if (WeaponState::RifleState == RifleState::Shot)
    WeaponState::RifleState = RifleState::Ready;
}

// Opens what ReloadEnd closes: the scope button is locked and the scope is left for the length of
// the clip. The reticle state is saved before it is cleared, because ReloadEnd uses it to decide
// whether to go back into the scope.
void AnimationScript::Reload() {
  if (OnAim* aim = _aim.Get()) aim->SetIsEnableSkopeButton(false);
  WeaponState::RifleState = RifleState::Reload;
  _lastReticleState = WeaponState::IsScopeReticleOn;
  if (auto* rig = FirstPersonSniper.Get()) rig->ScopeStubCanvas(false);
  if (_lastReticleState) {
    WeaponState::IsScopeReticleOn = false;
    SwitchScopeView();
  }
}

void AnimationScript::ReloadEnd() {
  if (auto* animator = Animator()) animator->SetBool(std::string(arms::kIsReload), false);
  if (IAmmunition* ammunition = WeaponState::Ammunition.get()) {
    AmmoPacks& packs = ammunition->Ammo();
    // Packs are numbered from 1. The search goes upwards from the one after the current, then
    // starts again at 1. With four packs, 3 current and both 4 and 1 empty, it settles on 2.
    const int current = ammunition->CurrentPack();
    const int count = static_cast<int>(packs.size());
    auto loaded = [&](int number) {
      auto pack = packs.find(number);
      return pack != packs.end() && !pack->second.empty();
    };
    // Zero stands for no loaded pack, which works because the numbering starts at 1.
    int next = 0;
    // A current number above the pack count skips the search, so the rifle ends up out of
    // ammunition.
    if (count >= current) {
      for (int number = current + 1; number <= count && next == 0; ++number)
        if (loaded(number)) next = number;
      // This second pass includes the current pack, so cartridges left in it are still used when
      // no pack before it in the search is loaded.
      for (int number = 1; number <= count && next == 0; ++number)
        if (loaded(number)) next = number;
    }
    if (next != 0) {
      ammunition->SetCurrentPack(next);
      WeaponState::RifleState = RifleState::Ready;
    } else {
      WeaponState::RifleState = RifleState::OutOfAmmo;
      OutOfAmmoSend();
    }
  } else {
    WeaponState::RifleState = RifleState::OutOfAmmo;
    OutOfAmmoSend();
  }
  // Undoes Reload in the opposite order, and only if the scope was in use when the reload began.
  if (_lastReticleState) {
    WeaponState::IsScopeReticleOn = true;
    SwitchScopeView();
    if (auto* rig = FirstPersonSniper.Get()) rig->ScopeStubCanvas(true);
  }
  // Reached on each path above, so the button is unlocked even when no cartridges are left.
  if (OnAim* aim = _aim.Get()) aim->SetIsEnableSkopeButton(true);
}

// Prefers a fire button on the UI layer; if there is none, the last one visited is used. The
// result is kept for as long as its handle stays valid.
ShotInit* AnimationScript::FindShotInit() {
  if (ShotInit* cached = _shotInit.Get()) return cached;
  ShotInit* found = nullptr;
  for (ShotInit* candidate : GetWorld().FindAll<ShotInit>(true)) {
    found = candidate;
    if (candidate->GetObject().Layer == Layers::UI) break;
  }
  _shotInit = found;
  return found;
}

// Needs a place to throw from and a case from the fire button's stock. A missing bolt, port or
// fire button is warned about once; having no case to take is passed over quietly. The sound plays
// in all these cases.
void AnimationScript::BulletEject() {
  ShotInit* shotInit = FindShotInit();
  ostov::Object* port = _bulletEject ? _bulletEject.Get() : _zatvor.Get();
  ostov::Object* box = shotInit != nullptr ? shotInit->TakeCartridge() : nullptr;
  if ((port == nullptr || shotInit == nullptr) && !_warnedNoEject) {
    _warnedNoEject = true;
    ostov::Log::Warning("No case is thrown: the held rifle has {}",
                        port == nullptr ? "no bolt or ejection port" : "no fire button");
  }
  if (port != nullptr && box != nullptr) {
    box->SetActive(true);
    box->SetPosition(port->Position());
    if (ostov::Camera* camera = ShotInit::RifleCamera.Get()) box->SetRotation(camera->GetObject().Rotation());
    if (auto* body = box->GetComponent<ostov::Rigidbody>()) {
      // Any motion the body still has is cleared first, so the throw depends only on the force and
      // spin given below.
      body->SetVelocity(ostov::Vec3(0, 0, 0));
      body->SetAngularVelocity(ostov::Vec3(0, 0, 0));
      if (!_mainCamera) _mainCamera = ostov::Camera::Main(GetWorld());
      const ostov::Camera* main = _mainCamera.Get();
      // Without a main camera the case flies along the world x axis.
      const ostov::Vec3 right = main != nullptr ? glm::normalize(main->GetObject().Right()) : ostov::Vec3(1, 0, 0);
      body->AddForceAtPosition(right * kEjectForce, port->Position());
      // One random value serves all three axes, so cases tumble about the same local diagonal and
      // differ only in how fast. A value of 100 gives (100, 100, 100).
      const float spin = ostov::Random::Shared().Range(kEjectSpinMin, kEjectSpinMax);
      body->AddRelativeTorque(ostov::Vec3(spin, spin, spin), ostov::ForceMode::Acceleration);
    }
  }
  Play(_bulletEjectClip);
}

void AnimationScript::MagazineIn() { Play(_magazineInClip); }
void AnimationScript::MagazineOut() { Play(_magazineOutClip); }
void AnimationScript::Zatvor() { Play(_reloadClip); }
void AnimationScript::ZatvorClick1() { Play(_click1Clip); }
// Event numbers and clip numbers differ from here on: event 2 plays click 3, event 3 plays click 4
// and event 4 plays click 2.
void AnimationScript::ZatvorClick2() { Play(_click3Clip); }
void AnimationScript::ZatvorClick3() { Play(_click4Clip); }
void AnimationScript::ZatvorClick4() { Play(_click2Clip); }
void AnimationScript::Show() { Play(_clickShow); }
void AnimationScript::ScopeOn() { WeaponState::IsScopeReticleOn = true; }
// The rig finishes the move into the scope; without a rig the event has no effect.
void AnimationScript::AimEnd() {
  if (auto* rig = FirstPersonSniper.Get()) rig->ActionAfterAimEnd();
}

// Leaves or enters the scope view at once, without the aim clip.
void AnimationScript::SwitchScopeView() {
  if (OnAim* aim = _aim.Get()) aim->OnOf(false, true, true, false);
}

// The animator's flag, not the clip, decides whether the device is visible. The sound is played
// here only when the device is put away; the Show event plays the same one separately.
void AnimationScript::ShowOrHide(std::string_view parameter, const ostov::Handle<ostov::Object>& device) {
  ostov::Animator* animator = Animator();
  if (animator == nullptr) return;
  const bool takenOut = animator->GetBool(std::string(parameter));
  if (!takenOut) Play(_clickShow);
  if (ostov::Object* object = device.Get()) object->SetActive(takenOut);
}

void AnimationScript::ShowClose() { ShowOrHide(arms::kIsShow, Rifle); }
void AnimationScript::ShowCloseBinocle() { ShowOrHide(arms::kIsShowBinocle, Binocle); }
void AnimationScript::ShowCloseMeteo() { ShowOrHide(arms::kIsShowMeteo, Meteo); }

void AnimationScript::StartText(const std::string& txt) {
  auto shows = FindInterfaces::Find<IShowText>(GetWorld());
  if (!shows.empty()) shows.front()->ShowText(txt);
}

// Reaches every listener, unlike StartText, which stops at the first. Both an emptying shot and a
// reload that finds no loaded pack lead here.
void AnimationScript::OutOfAmmoSend() {
  for (ILevelInfo* listener : FindInterfaces::Find<ILevelInfo>(GetWorld())) listener->OutOfAmmo();
}

}  // namespace talvorek
