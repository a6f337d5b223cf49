// The rifleman in a fight: each physics step's decision to fire, the watch for the player by
// sight, the bursts and the turn towards the target.

#include <cmath>

#include "ballistics/rifles/rifle.h"
#include "engine/base/random.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

namespace {

// What the sight lines meet: bodies and what hides the player, and the player's trigger on
// whatever layer his rig keeps it.
constexpr ostov::LayerMask kSightLayers = ostov::LayerBit(25) | ostov::LayerBit(29) | ostov::LayerBit(30);

// The trigger's layer is read at each cast, so the mask still fits if the trigger has been moved
// to another layer.
ostov::LayerMask WithTrigger(ostov::LayerMask mask, const ostov::Object& trigger) {
  return mask | ostov::LayerBit(trigger.Layer);
}

// A countdown that ran out in this step: it was above 0 and is 0 or less now.
bool RunsOut(float& timer, float dt) {
  // A timer at 0 or below counts as idle, so each arming reports true just once. With 0.03 s left
  // and steps of 0.02 s, the first call leaves 0.01 and returns false, the second leaves -0.01 and
  // returns true, and later calls return false until a positive time is assigned.
  if (timer <= 0) return false;
  timer -= dt;
  return timer <= 0;
}

}  // namespace

// --- The physics step ---------------------------------------------------------------------------

void Soldier2AnimationScript::FixedUpdate() {
  const float dt = Clock().FixedDeltaTime;
  ++_frameCount;
  // This stands before the _stopAnimation return so that the removal countdown goes on while the
  // rest of the step is halted.
  if (IsAutoDestroyAfterKill && RunsOut(_delayForDestroy, dt)) {
    _stopAnimation = true;
    GetWorld().Destroy(GetObject());
    return;
  }
  if (_stopAnimation) return;

  // The step functions only propose a change here, and an empty value keeps the present state.
  // SetFire then runs after the step's timers and navigation are done, and only when the state
  // really changes.
  std::optional<bool> decision;
  if (_fire)
    FiringStep(dt, decision);
  else
    QuietStep(dt, decision);
  if (decision.has_value() && *decision != _fire) SetFire(*decision);

  if (IsVerifyYPosition && verifyYPositionDelay > 0) {
    verifyYPositionDelay -= dt;
    if (verifyYPositionDelay < 0) {
      verifyYPositionDelay = 3;
      ostov::Object& self = GetObject();
      ostov::Vec3 p = self.Position();
      if (std::abs(p.y - fixedYPosition) >= VerifyYPositionDelta) {
        p.y = fixedYPosition;
        self.SetPosition(p);
      }
    }
  }
}

// One branch runs per step, and their order is the priority: refill, reload, short pause, stand
// pause, new burst, shot. A defender's burst thus ends in 0.2 s of short pause by default, then 3
// to 5 s in cover, then StartShot.
void Soldier2AnimationScript::FiringStep(float dt, std::optional<bool>& decision) {
  if (!(_isStopNavigation.has_value() && *_isStopNavigation)) MoveStopNavigation(true);
  // The magazine is filled as the reload begins, and _reloadTime holds back the shots for 1.5 s.
  // Clearing _shootShotRounds makes a new burst be drawn afterwards. A short pause set together
  // with the last round is kept and runs after the reload.
  if (_currentRounds <= 0) {
    AnimatorOn();
    SetBool("IsReload", true);
    if (IsRun) SetBool("IsSprint", false);
    _reloadTime = 1.5F;
    _shotTimeStanding = 0;
    _currentRounds = MagazineRounds;
    _shootShotRounds = 0;
  } else if (_reloadTime > 0) {
    if (RunsOut(_reloadTime, dt)) {
      SetBool("IsReload", false);
      UpdateDirection();
    }
  } else if (_shotTimeStandingMiidle > 0) {
    if (RunsOut(_shotTimeStandingMiidle, dt)) EndOfBurstPause();
  } else if (_shotTimeStanding > 0) {
    AnimatorOn();
    if (RunsOut(_shotTimeStanding, dt)) StartShot(false);
  } else if (_shootShotRounds < 1) {
    AnimatorOn();
    StartShot(false);
  } else {
    if (Now() > lastShootTime) ShootOnce();
    // ShootOnce may have ended the firing itself when the trigger is gone, and then no pause is
    // due.
    if (_shootShotRounds <= 0 && _fire) {
      AnimatorOn();
      SetBool("IsShot", false);
      _shotTimeStandingMiidle = ShotTimeStandingMiidle;
      UpdateDirection();
    }
  }
  if (_bulletTraceMoveStrategy && RunsOut(_delayForBulletTraceMove, dt)) {
    // After a prone stop the tracer starts from the muzzle again, wherever the body lies.
    if (ostov::Object* tracer = _bulletTrace.Get()) tracer->LocalPosition = _bulletTraceLocal;
  }
  // Sight is not tested during a reload or an opening pause, so losing the player then doesn't cut
  // it short. _fire is read again because a branch above may already have cleared it.
  if (_fire && IsDetectByVisual && _reloadTime <= 0 && !DetectPlayerByVisual()) decision = false;
}

// Picks the stance and length of the long pause once the short one is over. Running takes
// precedence over defending.
void Soldier2AnimationScript::EndOfBurstPause() {
  float pause = 0;
  if (IsRun) {
    if (_isProne) SetIsProne(false);
    AnimatorOn();
    SetBool("IsSprint", true);
    pause = Random(5, 10);
  } else if (IsDefenderShot) {
    AnimatorOn();
    SetBool("IsCroach", true);
    if (IsProneAfterRun) SetIsProne(true);
    UpdateDirection();
    pause = Random(3, 5);
  } else {
    if (_isProne) SetIsProne(false);
    AnimatorOn();
    SetBool("IsAware", true);
    UpdateDirection();
    pause = _isMove ? Random(5, 10) : Random(3, 5);
  }
  _shotTimeStanding = pause;
  if (IsChangePositionWhenFire) {
    AnimatorOn();
    SetFire(false);
    // With this flag down, QuietStep skips the detection rule for a soldier who fights the player,
    // so he doesn't open fire again until the flag is raised.
    _isNextPointFixed = false;
  }
}

void Soldier2AnimationScript::QuietStep(float dt, std::optional<bool>& decision) {
  if (IsPlayerDetected && RunsOut(_delayPlayerDetect, dt)) {
    AnimatorOn();
    if (IsNPCEnemy) {
      if (ostov::Object* target = TargetTransform.Get()) {
        const float d = glm::distance(GetObject().Position(), target->Position());
        DetectionRule(d < WalkDetectFire, decision);
      } else if (RunMode == RunType::Navigation && AnotherVectorToRun.has_value()) {
        _navigationFinished = false;
        // A friend with no target gets a route of this single point, replacing whatever route he
        // had.
        RunPoints = {*AnotherVectorToRun};
        SetNavPausedDealy();
      }
    } else if (!IsChangePositionWhenFire || _isNextPointFixed) {
      DetectionRule(InStanceRange(), decision);
    } else {
      decision = false;
    }
    // RunsOut ignores a timer that is not above 0, so a delay of 0 here would end the watch after
    // one check.
    _delayPlayerDetect = delayPlayerDetectTime;
    if (!_navigationFinished) VerifyForStopNavigation();
  }
  UpdateNavigationWhenNotFire(dt);
}

// Can only propose firing, never stop it. With sight required, a target beyond the stance range
// still counts if See finds it: at 150 m with a range of 100 m, the first test fails but the view
// cone can succeed.
void Soldier2AnimationScript::DetectionRule(bool inRange, std::optional<bool>& decision) {
  if ((inRange && (!IsDetectByVisual || DetectPlayerByVisual())) || (IsDetectByVisual && See())) decision = true;
}

float Soldier2AnimationScript::ShotBonus() const {
  // At 2 m per shot, five shots add 10 m, so a range of 200 m becomes 210 m.
  return DecreaseDetectedRangeWithShot * static_cast<float>(Level::CurrentShotCount);
}

bool Soldier2AnimationScript::InStanceRange() const {
  const ostov::Object* target = TargetTransform.Get();
  // A missing target is taken as 2000 m away, well beyond the default ranges.
  const float d = target != nullptr ? glm::distance(GetObject().Position(), target->Position()) : 2000.0F;
  const float bonus = ShotBonus();
  return soldiers::InStanceRange(d, bonus + WalkDetectFire, bonus + CroachDetectFire, bonus + LayDetectFire);
}

// --- Sight ------------------------------------------------------------------------------------

bool Soldier2AnimationScript::DetectPlayerByVisual() {
  ostov::Object* trigger = TargetTrigger.Get();
  if (trigger == nullptr) return false;
  const ostov::Object* head = HeadTranform.Get();
  const ostov::Vec3 eye = head != nullptr ? head->Position() : GetObject().Position();
  const float bonus = IsNPCEnemy ? 0.0F : ShotBonus();
  if (glm::distance(eye, trigger->Position()) > bonus + MaxVisualDistanse) return false;
  ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  auto hits = [&](const ostov::Vec3& to) {
    std::optional<ostov::PhysicsHit> hit = physics.Linecast(eye, to, WithTrigger(kSightLayers, *trigger));
    return hit.has_value() && hit->Transform.Get() == trigger;
  };
  if (hits(trigger->Position())) return true;
  const ostov::Object* target = TargetTransform.Get();
  // The second line runs towards the aim point but must still meet the trigger; it can succeed
  // where cover blocks the first.
  return target != nullptr && hits(target->Position());
}

bool Soldier2AnimationScript::See() {
  ostov::Object* trigger = TargetTrigger.Get();
  const ostov::Object* target = TargetTransform.Get();
  const ostov::Object* head = HeadTranform.Get();
  if (trigger == nullptr || target == nullptr) return false;
  const ostov::Object& eyeObject = head != nullptr ? *head : GetObject();
  const ostov::Vec3 eye = eyeObject.Position();
  const ostov::Vec3 toTarget = target->Position() - eye;
  if (glm::length(toTarget) < 0.00001F) return false;
  const ostov::Vec3 v = glm::normalize(toTarget);
  const float facing = glm::dot(v, eyeObject.Forward());
  // 0.7071 is the cosine of 45 degrees. A target 30 degrees off the head's forward gives 0.87 and
  // passes; one at 60 degrees gives 0.5 and fails.
  if (!(facing > 0 && facing > _eyesAngleRad)) return false;
  const float reach = ShotBonus() + MaxVisualDistanse;
  ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  // Cover hides him from the eyes as it does from the line of sight.
  const ostov::LayerMask mask = WithTrigger(kSightLayers, *trigger);
  // Either cast is enough: the thin ray can pass an edge that stops the 0.1 m sphere.
  if (auto hit = physics.SphereCast(eye, 0.1F, v, reach, mask); hit && hit->Transform.Get() == trigger) return true;
  auto hit = physics.Raycast(eye, v, reach, mask);
  return hit.has_value() && hit->Transform.Get() == trigger;
}

// --- Bursts -----------------------------------------------------------------------------------

void Soldier2AnimationScript::StartShot(bool isBeginPause) {
  // A rate of 10 gives 0.1 s, and the first shot of a burst waits that long too.
  shootDelay = 1.0F / fireRate;
  lastShootTime = Now() + shootDelay;
  // The opening pause borrows the reload timer, so FiringStep waits it out in its reload branch.
  if (isBeginPause) _reloadTime = 2;
  if (_animator.Get() == nullptr) return;
  if (IsGoToTargetAfterShot) _goToTarget = true;
  SetBool("IsShot", true);
  SetBool("IsReload", false);
  if (_isMove) {
    SetFloat("Speed", 0);
    MoveStopNavigation(true);
  }
  if (IsRun) {
    SetBool("IsSprint", false);
    MoveStopNavigation(true);
  }
  if (IsProneWalk) {
    PauseProneWalk();
    MoveStopNavigation(true);
  }
  // The upper bound is excluded: 6 and 9 give 6, 7 or 8 rounds. Without an animator this is not
  // reached, and no burst is drawn.
  _shootShotRounds = RandomInt(MinCountShot, MaxCountShot);
  UpdateDirection();
}

void Soldier2AnimationScript::StopShot() { _isRotateToTarget = false; }
// Only raises the flag; Update does the turning over the following frames.
void Soldier2AnimationScript::UpdateDirection() { _isRotateToTarget = true; }

void Soldier2AnimationScript::ShootOnce() {
  ostov::Object* trigger = TargetTrigger.Get();
  if (trigger == nullptr) {
    AnimatorOn();
    SetFire(false);
    lastShootTime = Now() + shootDelay;
    return;
  }
  if (ostov::Animator* a = _animator.Get()) a->SetEnabled(!IsAnimatorDisabledWhenShot);
  --_currentRounds;
  --_shootShotRounds;
  lastShootTime = Now() + shootDelay;
  soldiers::PlayShot(_carrentAudio.Get(), ShotClip);

  const ostov::Object* head = HeadTranform.Get();
  const ostov::Vec3 from = head != nullptr ? head->Position() : GetObject().Position();
  ostov::Vec3 a = trigger->Position() - from;
  a = glm::length(a) > 0.00001F ? glm::normalize(a) : ostov::Vec3(0, 0, 1);
  // p becomes a unit vector square to the line of fire, turned at random about it, so the miss
  // goes sideways. For a along +z, p starts as -x, and a quarter turn makes it -y.
  ostov::Vec3 p = glm::cross(a, ostov::Vec3(0, 1, 0));
  if (glm::length(p) > 0.00001F) {
    const float turn = glm::radians(static_cast<float>(RandomInt(-180, 180)));
    p = glm::normalize(glm::angleAxis(turn, a) * p);
  } else {
    // Firing straight up or down leaves no cross product to normalise; a zero p sends the shot at
    // the target point itself.
    p = ostov::Vec3(0.0F);
  }
  const ostov::Object* target = TargetTransform.Get();
  const ostov::Vec3 targetPoint = target != nullptr ? target->Position() : trigger->Position();
  float miss = Random(SoldierDifficultMin, SoldierDifficult);
  if (SoldierDifficultMin > 0) {
    const ostov::Object* tracer = _bulletTrace.Get();
    const float d = glm::distance(targetPoint, tracer != nullptr ? tracer->Position() : from);
    if (d < 10) {
      miss = 0;
    } else if (d < 100) {
      // Both bounds shrink for good, from the next shot on, since this miss is already drawn.
      // Bounds of 0.3 and 1 are about 0.05 and 0.75 after five such shots.
      SoldierDifficult -= 0.05F;
      SoldierDifficultMin -= 0.05F;
    }
  }
  soldiers::FireTracer(soldiers::Muzzle{_gunShot, _bulletTrace}, targetPoint + p * miss);
}

// --- Turning ----------------------------------------------------------------------------------

void Soldier2AnimationScript::Update() {
  // A fallen man turns no more: his root would swing the ragdoll round with it.
  if (!_isRotateToTarget || _stopAnimation) return;
  const ostov::Object* target = TargetTransform.Get();
  if (target == nullptr) return;
  ostov::Object& self = GetObject();
  const ostov::Vec3 along = soldiers::Horizontal(self.Position(), target->Position());
  // This close, the direction is too short to steer by, so he keeps his facing.
  if (glm::length(along) < 0.5F) return;
  const ostov::Quat want = ostov::LookRotation(along);
  // A 0.02 s frame at factor 3 covers 0.06 of the remaining angle. The clamp keeps a long frame
  // from turning him past the target.
  const float t = std::clamp(Clock().DeltaTime * smoothingFactor, 0.0F, 1.0F);
  self.SetRotation(glm::slerp(self.Rotation(), want, t));
}

}  // namespace talvorek
