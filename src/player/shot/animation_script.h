#pragma once
// The events of the arms' clips: the weapon sounds, the shot itself at the shot frame, the end
// of the shot and of the reload (the rifle's action state and the next magazine), the spent case,
// and the devices shown and put away. The fire button only starts clips; these close the cycle.

#include <memory>
#include <string>

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "player/shot/weapon_sounds.h"

namespace ostov {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Object;
}  // namespace ostov

namespace talvorek {

class FirstPersonSniper;
class OnAim;
class ShotInit;

class AnimationScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(AnimationScript)

  // Set by the rig when it builds the arms.
  ostov::Handle<::talvorek::FirstPersonSniper> FirstPersonSniper;
  ostov::Handle<ostov::Object> Rifle;    // the held rifle model
  ostov::Handle<ostov::Object> Binocle;  // the held binoculars
  ostov::Handle<ostov::Object> Meteo;    // the held weather station
  RiflesEnum ConcreterRifle = RiflesEnum::None;
  // The shot sound for a family whose rifle has none of its own (set in the arms' template).
  std::string ShotClip;

  // The scope view of the rig.
  const ostov::Handle<OnAim>& Aim() const { return _aim; }
  void SetAim(ostov::Handle<OnAim> aim) { _aim = std::move(aim); }
  // The rifle family; also the arms animator's "RifleSystem". Set it before the arms start.
  ::talvorek::RifleSystem RifleSystem() const { return _rifleSystem; }
  void SetRifleSystem(::talvorek::RifleSystem system);

  // Clip events.
  void Shot();
  void ShotEnd();
  void Reload();
  void ReloadEnd();
  void BulletEject();
  void Eject() { BulletEject(); }
  void MagazineIn();
  void MagazineOut();
  void Zatvor();
  void ZatvorClick1();
  void ZatvorClick2();
  void ZatvorClick3();
  void ZatvorClick4();
  void ShowClose();
  void ShowCloseBinocle();
  void ShowCloseMeteo();
  void Show();
  void AimEnd();
  void ScopeOn();
  void StartText(const std::string& txt);

  // Tells every mission listener that the cartridges are gone.
  void OutOfAmmoSend();

  // The clips loaded for the family (for tests and the sound check).
  const WeaponClips& Clips() const { return _clipPaths; }

 protected:
  void Start() override;

 private:
  void Play(const std::shared_ptr<ostov::AudioClip>& clip);
  ostov::Animator* Animator();
  ShotInit* FindShotInit();
  void ShowOrHide(std::string_view parameter, const ostov::Handle<ostov::Object>& device);
  void SwitchScopeView();

  std::shared_ptr<ostov::AudioClip> _reloadClip;
  std::shared_ptr<ostov::AudioClip> _magazineInClip;
  std::shared_ptr<ostov::AudioClip> _magazineOutClip;
  std::shared_ptr<ostov::AudioClip> _shotClip;
  std::shared_ptr<ostov::AudioClip> _bulletEjectClip;
  ostov::Handle<ostov::Animator> _animator;
  std::shared_ptr<ostov::AudioClip> _click1Clip;
  std::shared_ptr<ostov::AudioClip> _click2Clip;
  std::shared_ptr<ostov::AudioClip> _click3Clip;
  std::shared_ptr<ostov::AudioClip> _click4Clip;
  ostov::Handle<ostov::Camera> _mainCamera;
  std::shared_ptr<ostov::AudioClip> _clickShow;
  ostov::Handle<OnAim> _aim;
  ostov::Handle<ostov::AudioSource> _auduioSource;
  bool _lastReticleState = false;
  ostov::Handle<ostov::Object> _zatvor;
  ostov::Handle<ShotInit> _shotInit;
  ::talvorek::RifleSystem _rifleSystem = ::talvorek::RifleSystem::SVD;
  ostov::Handle<ostov::Object> _bulletEject;
  WeaponClips _clipPaths;
  bool _warnedNoEject = false;
  bool _warnedSilent = false;
};

}  // namespace talvorek
