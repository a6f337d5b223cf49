/*
 * Drives riflemen who stand or kneel in place, from waiting to engagement and through their
 * bursts. In a frame, FrameStep advances the firing cycle of an engaged man or looks for the
 * player, and LayAim then bends the body toward the target. Engagement goes through SetFire, which
 * begins a burst and fills the magazine; FiringCycle turns what BurstCycle reports into clips,
 * rounds and timers. The variants override steps such as StartShot, UpdateDirection, RoundTarget
 * and AfterHold, and their start methods prepare the body before they place or engage the man.
 */
#include "missions/soldiers/legacy_riflemen.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek {

namespace {

// A post drawn from the candidates becomes the figure's place under its parent.
template <typename Figure>
void TakeRandomPost(Figure& figure, const std::vector<ostov::Vec3>& posts, int draw) {
  // Callers draw before they know whether there are posts, so with an empty list the draw is
  // meaningless and he stays where the scene put him. Otherwise it must be a valid index.
  if (posts.empty()) return;
  figure.GetObject().LocalPosition = posts[static_cast<size_t>(draw)];
}

// Distance is taken in three dimensions, so height counts, and a camera exactly at the range is
// near. An empty list never engages anyone.
bool NearWatchedSpot(const ostov::Vec3& camera, const std::vector<ostov::Vec3>& spots, float range) {
  for (const ostov::Vec3& spot : spots)
    if (glm::distance(spot, camera) <= range) return true;
  return false;
}

}  // namespace

// --- The plain rifleman ----------------------------------------------------------------------

OSTOV_DESCRIBE(SoldierShotAnimation) {
  // Fire and Aim are bound to their setters, so writing them acts at once. The setters are
  // virtual: on a sniper, writing Fire runs the sniper's own SetFire.
  type.Extends<LegacyFigure>()
      .Field("WalkDetectFire", &SoldierShotAnimation::_walkDetectFire)
      .Field("IsAutoDestroyAfterKill", &SoldierShotAnimation::_isAutoDestroyAfterKill)
      .Field("IsHideReload", &SoldierShotAnimation::_isHideReload)
      .Property("IsDefenderShot", &SoldierShotAnimation::IsDefenderShot, &SoldierShotAnimation::SetIsDefenderShot)
      .Property("Fire", &SoldierShotAnimation::Fire, &SoldierShotAnimation::SetFire)
      .Property("Aim", &SoldierShotAnimation::Aim, &SoldierShotAnimation::SetAim);
  type.Method("SendFire", &SoldierShotAnimation::SendFire)
      .Method("UpdateDirection", &SoldierShotAnimation::UpdateDirection)
      .Method("StartShot", &SoldierShotAnimation::StartShot);
}

void SoldierShotAnimation::SceneStart() {
  PrepareBody();
  PlayClip("Idle");
}

void SoldierShotAnimation::SetFire(bool value) {
  // Stored even while he is stopped, so a man told to fire during a pause enters the firing cycle
  // when it ends. SendFire, by contrast, drops the order.
  _fire = value;
  if (Stopped()) return;
  if (value) {
    _isOneFire = true;
    StartShot();
    UpdateDirection();
    // StartShot sets the burst but not the magazine; with Rounds still at 0 the next Step would
    // ask for a reload instead of firing.
    _cycle.Rounds = 30;
    _aimDelay = 0;
  } else {
    PlayClip("Idle");
  }
}

void SoldierShotAnimation::SetAim(bool value) {
  _aim = value;
  if (!value || Stopped()) return;
  _isOneAim = true;
  CrossFade(IsDefenderShot() ? "CrouchAim" : "StandingAim");
  // Whole seconds from 10 to 14, as the upper bound is excluded. FrameStep counts them only while
  // he is neither firing nor watching for the player.
  _aimDelay = static_cast<float>(RandomInt(10, 15));
}

void SoldierShotAnimation::SendFire(bool isFire) {
  if (!Stopped()) SetFire(isFire);
}

void SoldierShotAnimation::UpdateDirection() { FaceTowards(CameraPosition()); }

void SoldierShotAnimation::StartShot() {
  // A defender fires 6 to 8 rounds, others 3 to 5.
  BeginBurst("StandingFire", IsDefenderShot() ? RandomInt(6, 9) : RandomInt(3, 6));
}

// The virtual UpdateDirection runs at the start of every burst, which is where a variant can pick
// a new target as well as turn. At a fireRate of 10 the first round follows 0.1 s later and a
// burst of 5 takes about half a second.
void SoldierShotAnimation::BeginBurst(const std::string& clip, int rounds) {
  _cycle.Begin(rounds, fireRate, Now());
  CrossFade(clip);
  UpdateDirection();
}

void SoldierShotAnimation::FrameStep() {
  if (Stopped()) return;
  const float dt = Clock().DeltaTime;
  // Once he is engaged the search for the player stops, so walking out of range does not end the
  // fire.
  if (_fire) {
    FiringCycle(dt);
  } else if (_isPlayerDetected) {
    DetectByDistance();
  } else if (RunsOut(_aimDelay, dt) && !_fire) {
    CrossFade(_isOneAim || _isOneFire ? "StandingAim" : "Idle");
  }
}

void SoldierShotAnimation::FiringCycle(float dt) {
  switch (_cycle.Step(dt, Now())) {
    case BurstCycle::Due::Reload:
      if (ReloadWithClip()) CrossFade("StandingReloadM4");
      // Needed even when no clip is played: until the magazine is refilled, Step reports the
      // reload on every frame.
      _cycle.StartReload(ReloadSeconds(), RoundsAfterReload());
      break;
    case BurstCycle::Due::HoldOver:
      AfterHold();
      break;
    case BurstCycle::Due::Burst:
      StartShot();
      break;
    case BurstCycle::Due::Round:
      FireRound(RoundTarget());
      // Step has already taken this round off, so 0 means it was the last. A magazine that empties
      // in mid-burst never gets here: with bursts of 4, seven use 28 rounds, the eighth fires 2,
      // and after the reload a new burst starts without hold or pause.
      if (_cycle.Burst == 0) EndOfBurst();
      break;
    case BurstCycle::Due::Nothing:
      break;
  }
}

void SoldierShotAnimation::EndOfBurst() {
  CrossFade("StandingAim");
  // Must be above zero, since AfterHold, which sets the pause, is called only when a hold runs
  // out.
  _cycle.Hold = 0.2F;
}

void SoldierShotAnimation::AfterHold() {
  // The draw is 1 or 2, so it picks between two poses.
  const bool first = RandomInt(1, 3) == 1;
  if (IsDefenderShot()) {
    CrossFade(first ? "Crouch" : "CrouchAim");
    _cycle.Pause = Random(3, 5);
  } else {
    CrossFade(first ? "Standing" : "StandingAim");
    _cycle.Pause = Random(1, 2);
  }
}

void SoldierShotAnimation::DetectByDistance() {
  if (InStanceRange(_walkDetectFire, _croachDetectFire)) SetFire(true);
}

// Has to be called before the test for Stopped, because a dead man is stopped and his countdown
// would never move. On true the calling step should end there.
bool SoldierShotAnimation::RemoveWhenDue(float dt) {
  if (!_isAutoDestroyAfterKill || !RunsOut(_delayForDestroy, dt)) return false;
  GetWorld().Destroy(GetObject());
  return true;
}

float SoldierShotAnimation::CrossFadeUp(float weight, float fadeTime) const {
  // A fade of no length jumps to its end, which also avoids dividing by zero. Otherwise frames of
  // 0.015 s with a fade of 0.3 s move the weight by 0.05, full in 20 frames.
  if (fadeTime <= 0) return 1;
  return std::clamp(weight + Clock().DeltaTime / fadeTime, 0.0F, 1.0F);
}

float SoldierShotAnimation::CrossFadeDown(float weight, float fadeTime) const {
  if (fadeTime <= 0) return 0;
  return std::clamp(weight - Clock().DeltaTime / fadeTime, 0.0F, 1.0F);
}

void SoldierShotAnimation::SetupAdditiveAiming(const std::string& clip) {
  ostov::ClipPlayer* clips = _clips.Get();
  ostov::ClipState* state = clips != nullptr ? clips->State(clip) : nullptr;
  if (state == nullptr) {
    ostov::Log::Warning("{} has no clip \"{}\" to aim with", GetObject().Path(), clip);
    return;
  }
  state->Additive = true;
  state->Layer = 4;
  clips->SetWeight(clip, 1);
  state->Time = 0;
  // With no speed of its own the clip stays at whatever time LayAim writes into it.
  state->Speed = 0;
}

namespace {

constexpr const char* kAimPitch = "AimPitch";
constexpr float kAimFade = 0.3F;    // s to bend to the aim or straighten up
constexpr float kShoulder = 1.3F;   // m above his feet that the bend turns about, near enough
constexpr float kMaxPitch = 40.0F;  // degrees up or down
// The aiming poses turn the chest 25 degrees off the rifle, so that the bend lifts the barrel
// about three quarters as far as it turns.
constexpr float kTwistGain = 1.35F;

// Decided by the clip's name: "SniperAimFire" and "CrouchAim" count, "Idle", "Crouch" and
// "StandingReloadM4" do not. A new clip whose name holds "Aim" or "Fire" gets the bend too, and a
// reload without its clip keeps it.
bool AimingPose(const std::string& pose) {
  return pose.find("Aim") != std::string::npos || pose.find("Fire") != std::string::npos;
}

}  // namespace

void SoldierShotAnimation::LayAim() {
  ostov::ClipPlayer* clips = _clips.Get();
  if (clips == nullptr || _aimLayer == AimLayer::Missing) return;
  if (_aimLayer == AimLayer::Unset) {
    // Looked up once, and a figure without the clip is marked Missing, so that SetupAdditiveAiming
    // does not log its warning for him on every frame.
    if (clips->State(kAimPitch) == nullptr) {
      _aimLayer = AimLayer::Missing;
      return;
    }
    SetupAdditiveAiming(kAimPitch);
    _aimLayer = AimLayer::Laid;
  }
  const bool aiming = !Stopped() && AimingPose(Pose());
  // Runs for stopped men as well, so the bend fades out after a death. The weight starts at 0 and
  // replaces the full weight set by SetupAdditiveAiming in the same frame.
  _aimWeight = aiming ? CrossFadeUp(_aimWeight, kAimFade) : CrossFadeDown(_aimWeight, kAimFade);
  clips->SetWeight(kAimPitch, _aimWeight);
  const ostov::Vec3 from = Self().Position() + ostov::Vec3(0, kShoulder, 0);
  // The 0.3 m matches the default drop of FireRound, so the rifle points where the tracer goes
  // before scatter; change both together.
  const ostov::Vec3 to = RoundTarget() - ostov::Vec3(0, 0.3F, 0);
  const float across = glm::length(ostov::Vec2(to.x - from.x, to.z - from.z));
  // A point 10 m away and 2 m above the shoulder lies 11.3 degrees up; times 1.35 that is 15.3,
  // which sets the clip to 1.67 s. The limit applies after the gain, so it is reached at about
  // 29.6 degrees of real elevation.
  const float pitch =
      std::clamp(glm::degrees(std::atan2(to.y - from.y, std::max(across, 0.01F))) * kTwistGain, -kMaxPitch, kMaxPitch);
  // The clip is level at 1.5 s and bends him back, raising the rifle, 90 degrees a second.
  if (ostov::ClipState* state = clips->State(kAimPitch)) state->Time = 1.5 + pitch / 90.0F;
}

// --- In a firefight ---------------------------------------------------------------------------

OSTOV_DESCRIBE(ShotingStandingScript) {
  type.Extends<SoldierShotAnimation>()
      .Field("CurrentShotTarget", &ShotingStandingScript::CurrentShotTarget)
      .Field("ReturnFireToBeginTargetDelay", &ShotingStandingScript::ReturnFireToBeginTargetDelay);
  type.Method("UpdateShotTargetAfterSniperBoom", &ShotingStandingScript::UpdateShotTargetAfterSniperBoom);
}

void ShotingStandingScript::SceneStart() {
  IsSingleShot = RandomInt(0, 2) == 1;
  IsReturnFireToBeginTarget = RandomInt(0, 2) == 1;
  // Kept before anything can move the target, as this is the point he later returns to.
  _biginingShotTarget = CurrentShotTarget;
  PrepareBody();
  PlayClip(_aimAnimationName);
  // Comes last because it begins a burst, which needs the body, the drawn firing mode and the
  // target. The call is virtual, and WaitingCroachSoldier uses that to refuse it during its own
  // start.
  SendFire(true);
}

// He turns when a burst begins, but RoundTarget is read for each round, so a target changed in
// mid-burst draws the remaining rounds at once and his body only with the next burst.
void ShotingStandingScript::UpdateDirection() { FaceTowards(CurrentShotTarget); }

void ShotingStandingScript::StartShot() {
  // Set anew for each burst, so a rate written from outside does not last. Step still allows one
  // round a frame: at 60 frames a second, 105 gives a round every frame and 40 one every second
  // frame.
  fireRate = IsSingleShot ? 105.0F : 40.0F;
  SoldierShotAnimation::StartShot();
}

void ShotingStandingScript::UpdateShotTargetAfterSniperBoom() {
  // A copy of where the camera is now; he does not follow it afterwards. Another call moves the
  // point and restarts the delay, and a delay of 0 never runs out, so he stays on the player's
  // last point.
  CurrentShotTarget = CameraPosition();
  _returnFireToBegin = ReturnFireToBeginTargetDelay;
}

void ShotingStandingScript::FrameStep() {
  const float dt = Clock().DeltaTime;
  if (RemoveWhenDue(dt) || Stopped()) return;
  FightStep(dt);
}

void ShotingStandingScript::FightStep(float dt) {
  if (_fire) FiringCycle(dt);
  // The countdown moves only for a man drawn to return, whether or not he is firing.
  if (IsReturnFireToBeginTarget && RunsOut(_returnFireToBegin, dt)) CurrentShotTarget = _biginingShotTarget;
}

void ShotingStandingScript::EndOfBurst() {
  CrossFade(_aimAnimationName);
  _cycle.Hold = 0.2F;
}

void ShotingStandingScript::AfterHold() {
  if (IsDefenderShot()) {
    CrossFade("CrouchAim");
    _cycle.Pause = Random(3, 5);
  } else {
    CrossFade(_aimAnimationName);
    _cycle.Pause = Random(1, 2);
  }
}

OSTOV_DESCRIBE(ShotingCroachSoldier) { type.Extends<ShotingStandingScript>(); }

void ShotingCroachSoldier::StartShot() {
  // Goes straight to BeginBurst, so the two rates of the standing soldier do not apply and
  // fireRate stays as it was set, 10 by default.
  BeginBurst("CrouchFire", IsDefenderShot() ? RandomInt(6, 9) : RandomInt(3, 6));
}

// --- Waiting at a post ------------------------------------------------------------------------

OSTOV_DESCRIBE(WaitingCroachSoldier) {
  type.Extends<ShotingCroachSoldier>()
      .Field("RandomCroachEnemyPositions", &WaitingCroachSoldier::RandomCroachEnemyPositions)
      .Field("DetectPositions", &WaitingCroachSoldier::DetectPositions)
      .Field("RangeDetect", &WaitingCroachSoldier::RangeDetect);
  type.Method("StartDirection", &WaitingCroachSoldier::StartDirection)
      .Method("SetRandomCroachSoldierPosition", &WaitingCroachSoldier::SetRandomCroachSoldierPosition);
}

void WaitingCroachSoldier::SceneStart() {
  // _isInit is still true here, so the order to fire inside the inherited start is dropped and he
  // waits. The post comes before the turn because the facing depends on where he kneels, and the
  // drawn return is overruled only after the inherited start has drawn it.
  ShotingCroachSoldier::SceneStart();
  SetRandomCroachSoldierPosition();
  StartDirection();
  IsReturnFireToBeginTarget = false;
  _isInit = false;
}

void WaitingCroachSoldier::UpdateDirection() {
  // Fixes the target for the whole burst, so a player who keeps moving leaves its rounds behind.
  CurrentShotTarget = CameraPosition();
  FaceTowards(CameraPosition());
}

void WaitingCroachSoldier::SendFire(bool isFire) {
  if (Stopped() || _isInit) return;
  SetFire(isFire);
}

void WaitingCroachSoldier::StartDirection() {
  if (!DetectPositions.empty()) FaceTowards(DetectPositions.front());
}

void WaitingCroachSoldier::SetRandomCroachSoldierPosition() {
  TakeRandomPost(*this, RandomCroachEnemyPositions, RandomInt(0, static_cast<int>(RandomCroachEnemyPositions.size())));
}

void WaitingCroachSoldier::FrameStep() {
  if (Stopped()) return;
  ShotingCroachSoldier::FrameStep();
  // The inherited step does not look for the player, so it is done here. The next line tests _fire
  // again because this one may just have engaged him, and a second SetFire would begin the burst
  // anew.
  if (!_fire && _isPlayerDetected) DetectByDistance();
  if (!_fire && HasCamera() && NearWatchedSpot(CameraPosition(), DetectPositions, RangeDetect)) SetFire(true);
}

OSTOV_DESCRIBE(WaitingStandingSoldier) {
  type.Extends<SoldierShotAnimation>()
      .Field("RandomEnemyPositions", &WaitingStandingSoldier::RandomEnemyPositions)
      .Field("DetectPositions", &WaitingStandingSoldier::DetectPositions)
      .Field("RangeDetect", &WaitingStandingSoldier::RangeDetect);
  type.Method("SetRandomPosition", &WaitingStandingSoldier::SetRandomPosition);
}

void WaitingStandingSoldier::SceneStart() {
  SoldierShotAnimation::SceneStart();
  SetRandomPosition();
}

void WaitingStandingSoldier::SetRandomPosition() {
  TakeRandomPost(*this, RandomEnemyPositions, RandomInt(0, static_cast<int>(RandomEnemyPositions.size())));
}

void WaitingStandingSoldier::FrameStep() {
  if (Stopped()) return;
  // The inherited step already checks the stance range, so only the watched spots remain to be
  // tested.
  SoldierShotAnimation::FrameStep();
  if (!_fire && HasCamera() && NearWatchedSpot(CameraPosition(), DetectPositions, RangeDetect)) SetFire(true);
}

// --- Snipers ----------------------------------------------------------------------------------

OSTOV_DESCRIBE(SniperAnimation) {
  type.Extends<SoldierShotAnimation>()
      .Field("WalkDetectFireIncrement", &SniperAnimation::WalkDetectFireIncrement)
      .Field("CroacDetectFireIncrement", &SniperAnimation::CroacDetectFireIncrement);
  type.Method("UpdateShotTargetAfterSniperBoom", &SniperAnimation::UpdateShotTargetAfterSniperBoom);
}

void SniperAnimation::SceneStart() {
  // With one round in a series this is just the 0.01 s before the shot. The slow pace comes from
  // the hold and the pause: 1.2 s plus 5 to 6 s, and 2.5 s more for each reload once the first 30
  // rounds are gone.
  fireRate = 100;
  PrepareBody();
  PlayClip("SniperAim");
}

void SniperAnimation::SetFire(bool value) {
  _fire = value;
  if (Stopped()) return;
  if (value) {
    StartShot();
    UpdateDirection();
    _cycle.Rounds = 30;
    _aimDelay = 0;
  } else {
    PlayClip("SniperAim");
  }
}

void SniperAnimation::StartShot() { BeginBurst("SniperAimFire", ShotRounds); }

void SniperAnimation::UpdateShotTargetAfterSniperBoom() {
  // Adds up with each call and has no upper limit: the default 600 m becomes 750, then 900. It
  // matters only to a sniper who watches by distance, and does not itself engage him.
  _walkDetectFire += WalkDetectFireIncrement;
  _croachDetectFire += CroacDetectFireIncrement;
}

void SniperAnimation::FrameStep() {
  const float dt = Clock().DeltaTime;
  if (RemoveWhenDue(dt) || Stopped()) return;
  if (_fire)
    FiringCycle(dt);
  else if (_isPlayerDetected)
    DetectByDistance();
}

// The pose is left as it is, so he stays in the firing clip through the hold until AfterHold
// lowers him to the aim.
void SniperAnimation::EndOfBurst() { _cycle.Hold = 1.2F; }

void SniperAnimation::AfterHold() {
  CrossFade("SniperAim");
  _cycle.Pause = Random(5, 6);
}

OSTOV_DESCRIBE(SniperRandomPosition) {
  type.Extends<SniperAnimation>()
      .Field("RandomEnemyPositions", &SniperRandomPosition::RandomEnemyPositions)
      .Field("DetectPositions", &SniperRandomPosition::DetectPositions)
      .Field("RangeDetect", &SniperRandomPosition::RangeDetect);
  type.Method("StartDirection", &SniperRandomPosition::StartDirection)
      .Method("SetRandomPosition", &SniperRandomPosition::SetRandomPosition);
}

void SniperRandomPosition::SceneStart() {
  SniperAnimation::SceneStart();
  SetRandomPosition();
  // Set after the inherited start, which writes its own fireRate. Three series of 10 empty the
  // first magazine; after that a series is cut short by its one-round magazine, and with no hold
  // or pause in between a round follows about every 2.6 s.
  ShotRounds = 10;
  fireRate = 10;
  StartDirection();
}

void SniperRandomPosition::StartDirection() {
  if (!DetectPositions.empty()) FaceTowards(DetectPositions.front());
}

void SniperRandomPosition::SetRandomPosition() {
  TakeRandomPost(*this, RandomEnemyPositions, RandomInt(0, static_cast<int>(RandomEnemyPositions.size())));
}

void SniperRandomPosition::FrameStep() {
  if (Stopped()) return;
  SniperAnimation::FrameStep();
  // Watched spots engage him even when IsPlayerDetected is off.
  if (!_fire && HasCamera() && NearWatchedSpot(CameraPosition(), DetectPositions, RangeDetect)) SetFire(true);
}

}  // namespace talvorek
