/*
 * Times bursts of fire and gives a soldier his body: clips, facing, tracers, death and revival.
 * BurstCycle::Step is asked once a frame what is due and moves the timers on; its owner answers
 * with Begin or StartReload, which write the same counters back. PrepareBody fills the handles
 * that posing, aiming and firing read, so it has to run before them. Death and pause share one
 * flag, _stopAnimation.
 */
#include "missions/soldiers/legacy_figure.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "player/hits/hit_info.h"

namespace talvorek {

// The order of the tests ranks the states: empty magazine, reload, hold, pause, burst. A due
// reload or burst is reported again on the next call until StartReload or Begin answers it.
BurstCycle::Due BurstCycle::Step(float dt, float now) {
  if (Rounds <= 0) return Due::Reload;
  if (Reload > 0) {
    Reload -= dt;
    return Due::Nothing;
  }
  if (Hold > 0) {
    Hold -= dt;
    return Hold <= 0 ? Due::HoldOver : Due::Nothing;
  }
  if (Burst <= 0) {
    if (Pause <= 0) return Due::Burst;
    Pause -= dt;
    return Due::Nothing;
  }
  if (!(now > NextShot)) return Due::Nothing;
  --Rounds;
  --Burst;
  // Counted from now, not from the time the round was due, so a call yields at most one round and
  // a late frame is not made up. With a Delay of 0.025 s and frames of 0.0167 s, a round goes
  // every second frame.
  NextShot = now + Delay;
  return Due::Round;
}

void BurstCycle::Begin(int rounds, float rate, float now) {
  Delay = 1.0F / rate;
  NextShot = now + Delay;
  Burst = rounds;
}

// Rounds is filled at once, while Reload still counts, because Step tests for an empty magazine
// before it looks at the timers. Hold is left alone: one set by the magazine's last round runs
// after the reload.
void BurstCycle::StartReload(float seconds, int rounds) {
  Reload = seconds;
  Pause = 0;
  Rounds = rounds;
  Burst = 0;
}

OSTOV_DESCRIBE(LegacyFigure) {
  type.Resource("ShotClip", &LegacyFigure::_shotClip, "sound")
      .Field("GunTransform", &LegacyFigure::_gunTransform)
      .Field("SoldierDifficult", &LegacyFigure::_soldieDifficult)
      .Field("IsPlayerDetected", &LegacyFigure::_isPlayerDetected)
      .Field("CroachDetectFire", &LegacyFigure::_croachDetectFire)
      .Property("StopAnimation", &LegacyFigure::StopAnimation, &LegacyFigure::SetStopAnimation);
  type.Method("Pause", &LegacyFigure::Pause)
      .Method("StopAnimator", &LegacyFigure::StopAnimator)
      .Method("Resurrection", &LegacyFigure::Resurrection);
}

ostov::Object& LegacyFigure::Self() const {
  ostov::Object* self = _currentTransform.Get();
  return self != nullptr ? *self : GetObject();
}

void LegacyFigure::PrepareBody() {
  ostov::Object& self = GetObject();
  _currentTransform = ostov::Handle<ostov::Object>(&self);
  soldiers::HoldRagdoll(self, true);
  _muzzle = soldiers::FindMuzzle(self);
  if (_muzzle.Tracer.Get() == nullptr)
    ostov::Log::Warning("{} has no muzzle with a tracer and cannot fire", self.Path());
  _targetTransform = ostov::Handle<ostov::Object>(soldiers::MainCameraObject(GetWorld()));
  _carrentAudio = ostov::Handle<ostov::AudioSource>(self.GetComponent<ostov::AudioSource>());
  _clips = ostov::Handle<ostov::ClipPlayer>(self.GetComponent<ostov::ClipPlayer>());
}

void LegacyFigure::PlayClip(const std::string& clip) {
  // Recorded even when there is no clip player, since Pose() tells what was asked for, not what is
  // playing.
  _pose = clip;
  if (ostov::ClipPlayer* clips = _clips.Get()) clips->Play(clip);
}

void LegacyFigure::CrossFade(const std::string& clip, float seconds) {
  _pose = clip;
  if (ostov::ClipPlayer* clips = _clips.Get()) clips->CrossFade(clip, seconds);
}

bool LegacyFigure::Playing(const std::string& clip) const {
  const ostov::ClipPlayer* clips = _clips.Get();
  return clips != nullptr && clips->IsPlaying(clip);
}

void LegacyFigure::FaceTowards(const ostov::Vec3& point) {
  ostov::Object& self = Self();
  soldiers::FaceAlong(self, soldiers::Horizontal(self.Position(), point));
}

ostov::Vec3 LegacyFigure::CameraPosition() const {
  const ostov::Object* camera = _targetTransform.Get();
  // Without a camera his own position stands in, at distance zero from himself; range checks
  // therefore ask HasCamera first.
  return camera != nullptr ? camera->Position() : Self().Position();
}

bool LegacyFigure::InStanceRange(float walk, float crouch) const {
  if (!HasCamera()) return false;
  return soldiers::InStanceRange(glm::distance(Self().Position(), CameraPosition()), walk, crouch, std::nullopt);
}

void LegacyFigure::FireRound(const ostov::Vec3& point, float drop) {
  soldiers::PlayShot(_carrentAudio.Get(), _shotClip);
  // A draw of 0.5 with a drop of 0.3 moves the point (10, 2, 5) to (10.5, 2.2, 5.5).
  const float r = Random(-_soldieDifficult, _soldieDifficult);
  soldiers::FireTracer(_muzzle, point - ostov::Vec3(0, drop, 0) + ostov::Vec3(r));
}

void LegacyFigure::StopAnimator(const HitInfo& hit) {
  // A second bullet must neither register the kill twice nor start the countdown to removal
  // afresh.
  if (_stopAnimation) return;
  Die(hit);
  _delayForDestroy = 10;
}

void LegacyFigure::Die(const HitInfo& hit) {
  soldiers::HoldRagdoll(GetObject(), false);
  _stopAnimation = true;
  // A walker or runner hit on the move stands still from now on, whatever he last reported.
  Level::SetSpeed(Self(), 0);
  const ostov::Object* struck = hit.RaycastHit.Transform.Get();
  Level::SetDead(Self(), struck != nullptr ? struck->Name : std::string(), _targetTransform.Get());
}

// The firing state is not reset here, so a rifleman who was engaged when he fell takes up his
// cycle where it stopped.
void LegacyFigure::Resurrection() {
  soldiers::ReviveBody(GetObject());
  _stopAnimation = false;
  // The removal that his death started must not take him away alive.
  _delayForDestroy = 0;
}

float LegacyFigure::Random(float low, float high) { return soldiers::Random(low, high); }

int LegacyFigure::RandomInt(int low, int highExclusive) { return soldiers::RandomInt(low, highExclusive); }

float LegacyFigure::Now() const { return static_cast<float>(Clock().Time); }

bool LegacyFigure::RunsOut(float& timer, float dt) {
  // Zero or less means not running, so the end is reported once: 0.02 s at steps of 0.016 s gives
  // false, true, then false until the timer is set again.
  if (timer <= 0) return false;
  timer -= dt;
  return timer <= 0;
}

}  // namespace talvorek
