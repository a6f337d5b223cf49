#pragma once
// A soldier's body that someone else drives: the avatar of another player, posed, turned and
// animated from his movement and firing his shots, or a hidden sniper the device drives itself,
// who watches the player from one place, fires at him every two seconds while he is in sight and
// shows himself after his fourth shot or when the player comes within 50 m. Every shot of either
// is flown by the ballistic solver with the shooter's rifle and cartridge, through the player's
// own bullet flight, so it hits and kills like the player's own.

#include <memory>
#include <optional>
#include <string>

#include "ballistics/bullets/bullet.h"
#include "core/weapon_state.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "player/hits/hit_info.h"

namespace ostov {
class Animator;
class AudioSource;
}  // namespace ostov

namespace talvorek {

class GunShot;
class IBullet;
class RifleBase;

class NetowkEnemy : public ostov::Component {
 public:
  OSTOV_COMPONENT(NetowkEnemy)

  static constexpr float DetectRange = 50;     // m at which the hidden sniper shows himself
  static constexpr float SEE_PERIOD = 0.5F;    // s to the first look once the mode is on
  static constexpr float SEE_PERIOD_SHOT = 2;  // s between later looks
  static constexpr float SightCone = 22.5F;    // degrees either side of HeadForward

  ostov::Handle<ostov::AudioSource> _carrentAudio;
  ostov::Handle<GunShot> _gunShot;
  ostov::Handle<ostov::Animator> _animator;
  float _dealyRoundMove = 0;    // s of the turn on the spot
  float _dealyForStopMove = 0;  // s after which a walker with no news stops
  float _dealyForStopShot = 0;  // s of the firing pose
  float _dealySniperSee = -1;   // s to the hidden sniper's next look; -1 off
  ostov::Handle<ostov::Object> _mainCamera;
  float _delayForDestroy = 0;  // s to removal
  std::optional<SniperState> WalkMode;
  std::shared_ptr<IBullet> bulletAnotherPlayer;
  std::shared_ptr<RifleBase> weaponAnotherPlayer;
  std::string rifleShotClip;  // sound of the shooter's rifle
  bool IsRun = false;
  std::string GlobalID;                      // the hidden sniper's identity, told with hits
  ostov::Vec3 SurpriseAttackPosition{0.0F};  // where he stands
  bool StopAnimation = false;                // dead
  ConnectionGuid ConnectionID;               // the remote player's connection; empty for the sniper
  bool IsAutoDestroyAfterKill = false;       // removed 10 s after death
  bool IsMove = false;
  bool IsFire = false;
  ostov::Handle<ostov::Object> _targetTrigger;  // the player's hit box; the "PlayerTrigger" by default
  ostov::Vec3 HeadPosition{0.0F};               // the hidden sniper's eye, world metres
  ostov::Vec3 HeadForward{0, 0, 1};             // where he looks
  float MaxVisualDistanse = 0;                  // m he sees; set from the rifle
  int _shotCountSurptiseAttack = 0;
  bool _isVisibleSurptiseAttack = false;
  int _shotIdSurpriseAttack = 0;
  HitInfo KilledHit;
  CartridgesOrderType CartridgesType = CartridgesOrderType::Sniper;
  std::string FriendlyName;
  int HorizontalClick = 0;  // the hidden sniper's windage clicks
  int VerticalClick = 0;    // and elevation clicks
  ostov::Quat _lastRotate{1, 0, 0, 0};
  ostov::Vec3 _lastDirection{0, 0, 1};
  ostov::Handle<ostov::Object> _targetTransform;

  bool IsSurpriseAttack() const { return _isSurpriseAttack; }
  void SetIsSurpriseAttack(bool value);
  RiflesEnum Rifle() const { return _rifle; }
  void SetRifle(RiflesEnum rifle);
  bool IsVisibleSurptiseAttack() const { return _isVisibleSurptiseAttack; }
  void SetIsVisibleSurptiseAttack(bool value) { _isVisibleSurptiseAttack = value; }

  void SetMove(const ostov::Vec3& positon, const ostov::Vec3& direction, float walkAngle, const ostov::Quat& rotate,
               float charactedHeight, float velocity);
  void SetStay(const ostov::Vec3& positon, const ostov::Vec3& direction, const ostov::Quat& rotate,
               float charactedHeight);
  // From a movement record of the wire (its Rotation and Direction).
  template <typename Info>
  void SetInit(const Info& info) {
    SetInit(ostov::Quat{info.Rotation.w, info.Rotation.x, info.Rotation.y, info.Rotation.z},
            ostov::Vec3{info.Direction.x, info.Direction.y, info.Direction.z});
  }
  void SetInit(const ostov::Quat& rotation, const ostov::Vec3& direction);
  void SetRun(bool isRun);
  void SetMode(SniperState walkMode);
  void Move(bool value, float velocity);
  void SetFire(bool value, const std::string& shotClip, CartridgesOrderType cartridgesOrderType);
  // One shot of the shooter's: flown by the solver and handed to the player's bullet flight.
  void AddShot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection, RiflesEnum rifle,
               CartridgesOrderType cartridgesOrderType, int shotId);
  void WalkAngle(float val) { SetFloat("WalkAngle", val); }
  void AimHorizontal(float val) { SetFloat("HorAimAngle", val); }
  void AimVertical(float val) { SetFloat("VerAimAngle", val); }
  void Round(float val);
  void Run(bool value) { SetBool("IsSprint", value); }
  void Walk(bool value) { SetBool("IsStand", value); }
  void Croach(bool value) { SetBool("IsCroach", value); }
  void Proon(bool value) { SetBool("IsProon", value); }
  void DisableCollider(bool enabled);
  void DisableDetectors(bool enabled);
  void DisableRender(bool enabled);
  void StopAnimator(const HitInfo& hit);
  void KillConfirmated();
  void Stop();
  // The hidden sniper's look: the unit direction to where he sees the player's hit box, or none.
  std::optional<ostov::Vec3> See();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool _isSurpriseAttack = false;
  RiflesEnum _rifle = RiflesEnum::None;

  void Position(const ostov::Vec3& positon, float charactedHeight);
  void Direction(const ostov::Quat& enemyRotate, const ostov::Vec3& enemyDirection, bool isStay);
  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void Reveal();
};

}  // namespace talvorek
