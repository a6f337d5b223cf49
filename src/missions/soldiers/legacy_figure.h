#pragma once
// What the older riflemen of the campaign scenes share, whatever they do between shots: they play
// named clips, face the player's camera, fire tracer rounds at a point near it, engage a player
// who comes within the range of his stance, fall as ragdolls and register the kill, pause when the
// battle stops and come back when a scene revives them. Scenes set them up; no script does.

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "missions/mission_interfaces.h"
#include "missions/soldiers/soldier_body.h"

namespace ostov {
class AudioSource;
class ClipPlayer;
class Object;
}  // namespace ostov

namespace talvorek {

struct HitInfo;

// The firing cycle that every older rifleman runs once engaged: a magazine, a reload, bursts of
// rounds a fixed time apart by the scene clock, a hold after each burst and a pause before the
// next. Each figure says what its poses are at each turn of it.
struct BurstCycle {
  enum class Due { Nothing, Reload, HoldOver, Burst, Round };

  int Rounds = 0;      // in the magazine
  int Burst = 0;       // left in the burst
  float Reload = 0;    // s left of the reload
  float Hold = 0;      // s left of the hold after a burst
  float Pause = 0;     // s left of the pause before the next burst
  float Delay = 0;     // s between rounds
  float NextShot = 0;  // scene-clock time after which the next round may go

  // What this frame brings, its countdowns moved on: a reload to start (the magazine is empty),
  // the end of the hold, a burst to start, or a round to fire (counted already).
  Due Step(float dt, float now);
  // A burst of `rounds` at `rate` rounds a second, the first 1 / rate from now.
  void Begin(int rounds, float rate, float now);
  void StartReload(float seconds, int rounds);
  bool InBurst() const { return Rounds > 0 && Reload <= 0 && Hold <= 0 && Burst > 0; }
};

class LegacyFigure : public ostov::Component, public IEnemySoldier {
 public:
  OSTOV_COMPONENT(LegacyFigure)

  // What a scene sets; the fields below hold them.
  const std::string& ShotClip() const { return _shotClip; }
  void SetShotClip(std::string clip) { _shotClip = std::move(clip); }
  ostov::Object* GunTransform() const { return _gunTransform.Get(); }
  void SetGunTransform(ostov::Object* gun) { _gunTransform = ostov::Handle<ostov::Object>(gun); }
  float SoldierDifficult() const { return _soldieDifficult; }
  void SetSoldierDifficult(float metres) { _soldieDifficult = metres; }
  bool IsPlayerDetected() const { return _isPlayerDetected; }
  void SetIsPlayerDetected(bool value) { _isPlayerDetected = value; }
  float WalkDetectFire() const { return _walkDetectFire; }
  void SetWalkDetectFire(float metres) { _walkDetectFire = metres; }
  float CroachDetectFire() const { return _croachDetectFire; }
  void SetCroachDetectFire(float metres) { _croachDetectFire = metres; }

  bool StopAnimation() const override { return _stopAnimation; }
  void SetStopAnimation(bool value) { _stopAnimation = value; }
  // "Pause": the battle stops (true) or goes on (false).
  void Pause(bool pause) { _stopAnimation = pause; }
  // "StopAnimator": a bullet hit him.
  virtual void StopAnimator(const HitInfo& hit);
  void Resurrection();

 protected:
  LegacyFigure() = default;
  // The body held by the animation, the muzzle, the camera as target, the audio and the clips.
  void PrepareBody();
  bool Stopped() const { return _stopAnimation; }
  void PlayClip(const std::string& clip);
  void CrossFade(const std::string& clip, float seconds = 0.3F);
  bool Playing(const std::string& clip) const;
  // The clip last played or faded to.
  const std::string& Pose() const { return _pose; }
  // Turns about the vertical axis to face a point.
  void FaceTowards(const ostov::Vec3& point);
  ostov::Vec3 CameraPosition() const;
  bool HasCamera() const { return _targetTransform.Get() != nullptr; }
  // Within the range of the player's stance (standing or walking, crouching; never lying).
  bool InStanceRange(float walk, float crouch) const;
  // A round toward `point` lowered by `drop` metres, scattered by up to SoldierDifficult metres
  // (one draw, the same on each coordinate): the sound, the tracer and the flash.
  void FireRound(const ostov::Vec3& point, float drop = 0.3F);
  // The hit's ragdoll, stop and kill registration, without any countdown.
  void Die(const HitInfo& hit);
  float Random(float low, float high);
  int RandomInt(int low, int highExclusive);
  float Now() const;
  // Counts a timer down by dt; true in the step it runs out.
  static bool RunsOut(float& timer, float dt);

  // His own object, taken at start (the component's object until then).
  ostov::Object& Self() const;

  std::string _shotClip;                       // sound of one round
  ostov::Handle<ostov::Object> _gunTransform;  // the rifle, for the scene's own use
  float _soldieDifficult = 0;                  // m of scatter on each coordinate of the aim point
  bool _isPlayerDetected = false;              // engages a player within the range of his stance
  float _walkDetectFire = 600;                 // m while the player stands or walks
  float _croachDetectFire = 500;               // m while he crouches; a lying player is never found

  ostov::Handle<ostov::Object> _targetTransform;
  ostov::Handle<ostov::Object> _currentTransform;
  soldiers::Muzzle _muzzle;
  ostov::Handle<ostov::AudioSource> _carrentAudio;
  ostov::Handle<ostov::ClipPlayer> _clips;
  float _delayForDestroy = 0;  // s to removal, where a figure removes its dead

 private:
  bool _stopAnimation = false;
  std::string _pose;
};

}  // namespace talvorek
