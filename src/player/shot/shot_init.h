#pragma once
// The fire button of every shooting scene, and the flight of the bullets it fires.
//
// Its input side turns presses and releases into the arms' shot and reload animations: the
// rifle's fire rate is a cooldown, a single-shot rifle fires on release, an automatic one on
// press and then as long as the button is held; with the binoculars in hand a release measures
// range (and speed). The shot itself is fired by the shot clip's event (AnimationScript).
//
// Its flight side takes every trajectory the rifle queued, flies a pooled bullet along it on
// game time, casts a ray along each stretch the bullet covered in the frame, and sends the hit
// record to what the ray meets; with slow motion on it hands the bullet to the bullet camera.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ballistics/rifles/rifle_kinds.h"
#include "ballistics/solver/trajectory_point.h"
#include "engine/base/math.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Animator;
class Button;
class Camera;
class Object;
class UiImage;
}  // namespace ostov

namespace talvorek {

class IBullet;

class ShotInit : public ostov::Component {
 public:
  OSTOV_COMPONENT(ShotInit)

  // One bullet in flight.
  struct ShotHistory {
    Trajectory ShotPath;                          // the bullet's whole path, its own copy
    double ShotTimeBegin = 0;                     // s of game time when the bullet was made
    ostov::Vec3 CurrentBulletPoistion{0, 0, 0};   // where it is drawn now
    ostov::Vec3 CurrentBulletDirection{0, 0, 0};  // unit direction of its last move
    BulletSegementPath CurrentBulletSegement;     // the point it was last moved to
    ostov::Handle<ostov::Object> PhysicObject;    // the pooled bullet object
    bool IsBulletDraw = false;                    // still in flight
    bool IsSlowMove = false;                      // the bullet camera follows it
    bool IsSlowMoveDestroy = false;               // slow motion decided against, or over
    ostov::Handle<ostov::Object> TargetSlowMove;  // the target root chosen for slow motion
    std::optional<size_t> SlowMoveBeginSegment;   // index in ShotPath where slow motion may begin
    std::array<uint8_t, 16> ConnectionID{};
    std::string GlobalID;
    int ShotID = 0;
    bool IsFromSurpriseAttack = false;
    RiflesEnum RifleType = RiflesEnum::None;
    // Colliders this bullet has already reported: a bullet that flies on reports each once.
    std::set<uint32_t> HitColliders;
  };

  // A hit waiting for the bullet camera to finish.
  struct SendTargetMessage {
    ostov::PhysicsHit Hit;
    ostov::Vec3 Direction{0, 0, 0};
    float Energy = 0;  // J
    float Delay = 0;   // s of real time
    std::array<uint8_t, 16> ConnectionID{};
    std::string GlobalID;
    int ShotID = 0;
    bool IsFromSurpriseAttack = false;
    ostov::Vec3 BeginBulletPosition{0, 0, 0};
    RiflesEnum RifleType = RiflesEnum::None;
  };

  // The binocular readouts: range and speed texts.
  using RangeHandler = std::function<void(const std::string& range, const std::string& speed)>;

  // Set in the scene.
  ostov::Handle<ostov::UiImage> ImageComponent;        // the fire button
  ostov::Handle<ostov::UiImage> ImageComponentDouble;  // a second fire button, optional
  ostov::Handle<ostov::Button> ReloadButton;
  ostov::Handle<ostov::Object> CurrentBulletCamera;  // the object with the BulletCamera
  // Reload by itself instead of showing the reload button; the rig copies the option in.
  bool IsAutoReloadCartrideges = false;
  RangeHandler DetectRangeHandler;
  float FireRate = 1;  // s between shots, set at each accepted press

  // The cameras of the scope view and the binocular view; the rig sets them.
  static inline ostov::Handle<ostov::Camera> BinocleCamera;
  static inline ostov::Handle<ostov::Camera> RifleCamera;

  // Pictures of the fire button, released and pressed.
  static constexpr const char* kFireOffPicture = "Buttons/FireOff";
  static constexpr const char* kFireOnPicture = "Buttons/FireOn";

  // Bound to the scene's widgets.
  void ClickDown();
  void ClickUp();
  void ClickReloadButton();

  // Called by the rig.
  void Reinit();
  void Reload();
  void UpdateReloadButton(bool forceDisble);

  // The arms animator, searched again once the arms it belonged to are gone.
  ostov::Animator* GetAnimator();
  // The next spent case of the ring of cases (null when there are none), moved to the back.
  ostov::Object* TakeCartridge();
  // The next bullet object of the tracer or the plain ring, moved to the back (null when empty).
  ostov::Object* TakeBullet(bool tracing);

  // What the flight holds, for the bullet camera and for tests.
  const std::vector<ShotHistory>& Shoting() const { return _shoting; }
  const std::vector<SendTargetMessage>& SendTargetCollection() const { return _sendTargetCollection; }
  bool HasTracerPool() const { return !_bulletsTracing.empty(); }
  size_t PoolSize(bool tracing) const { return tracing ? _bulletsTracing.size() : _bullets.size(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Input side.
  void VerifyShotInfoAndRestoreIfNeedFroAuto(bool forceReload);
  void ShotStart();
  void AutoRepeat();
  void DetectRange();
  void UpdateRfileStates();
  void SetFirePicture(bool pressed);
  bool IsAutomatic() const;
  bool AnimatorBool(std::string_view name);
  void SetAnimatorBool(std::string_view name, bool value);

  // Flight side.
  void BuildPools();
  void TakeNewShots();
  void SendDelayedHits();
  void FlyAll();
  void Fly(ShotHistory& shot);
  // True when the bullet was stopped by the hit.
  bool OnHit(ShotHistory& shot, const BulletSegementPath& point, const ostov::Vec3& segment,
             const ostov::Vec3& direction, const ostov::PhysicsHit& hit);
  void DecideSlowMotion(ShotHistory& shot, const BulletSegementPath& point, const ostov::Vec3& segment,
                        const ostov::Vec3& direction);
  void EndBullet(ShotHistory& shot);
  void Move(ShotHistory& shot, const BulletSegementPath& last);
  std::optional<ostov::PhysicsHit> CastSegment(ShotHistory& shot, const ostov::Vec3& from, const ostov::Vec3& direction,
                                               float length) const;

  ostov::Handle<ostov::Animator> _animator;
  std::string _textFireOff;
  std::string _textFireOn;
  bool _isInit = false;
  std::mutex _lockBn;
  bool _isShot = false;
  double _nextFire = 0;     // s of game time
  float _ammoFireNext = 0;  // s; 0 or less: idle
  bool _isShotTouch = false;
  bool _warnedNoArms = false;

  std::deque<ostov::Handle<ostov::Object>> _bullets;
  std::deque<ostov::Handle<ostov::Object>> _bulletsTracing;
  std::deque<ostov::Handle<ostov::Object>> _cartridges;
  std::vector<SendTargetMessage> _sendTargetCollection;
  std::vector<ShotHistory> _shoting;
  ostov::Handle<ostov::Object> _brncrestObj;
  ostov::Handle<ostov::Camera> _mainCamera;
};

// Hands out pooled bullets.
class RifleComonentsFactory {
 public:
  // The next bullet object for `bullet`: from the tracer ring for a tracer, or for any bullet seen
  // through a thermal sight, else from the plain ring; activated, its fly-by sound switched on
  // when `isSetAudio`. Null when the ring is empty.
  static ostov::Object* GetSteelBullet(ShotInit& shotInit, bool isSetAudio, const IBullet* bullet);
};

}  // namespace talvorek
