// The rifleman's start, its watch for the player, its bursts, its death and its return.

#include <cmath>

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/soldiers/soldier_body.h"
#include "player/hits/hit_info.h"
#include "player/shooting_provider.h"
#include "player/views/thermal_bodies.h"

namespace talvorek {

namespace {

// What the sight lines meet: bodies and what hides the player, and the player's trigger on
// whatever layer his rig keeps it.
constexpr ostov::LayerMask kSightLayers = ostov::LayerBit(25) | ostov::LayerBit(29) | ostov::LayerBit(30);

ostov::LayerMask WithTrigger(ostov::LayerMask mask, const ostov::Object& trigger) {
  return mask | ostov::LayerBit(trigger.Layer);
}
constexpr int kMagazine = 30;

// A countdown that ran out in this step: it was above 0 and is 0 or less now.
bool RunsOut(float& timer, float dt) {
  if (timer <= 0) return false;
  timer -= dt;
  return timer <= 0;
}

}  // namespace

OSTOV_DESCRIBE(Soldier2AnimationScript) {
  type.Field("IsInitSettings", &Soldier2AnimationScript::IsInitSettings)
      .Field("Navigation", &Soldier2AnimationScript::Navigation)
      .Field("IsRandomNextPoint", &Soldier2AnimationScript::IsRandomNextPoint)
      .Property("Fire", &Soldier2AnimationScript::Fire, &Soldier2AnimationScript::SetFire)
      .Field("Road", &Soldier2AnimationScript::Road)
      .Property("IsAimNavigationWalk", &Soldier2AnimationScript::IsAimNavigationWalk,
                &Soldier2AnimationScript::SetIsAimNavigationWalk)
      .Field("IsVerifyYPosition", &Soldier2AnimationScript::IsVerifyYPosition)
      .Field("VerifyYPositionDelta", &Soldier2AnimationScript::VerifyYPositionDelta)
      .Field("NavigationPauseDelayMin", &Soldier2AnimationScript::NavigationPauseDelayMin)
      .Field("NavigationPauseDelayMax", &Soldier2AnimationScript::NavigationPauseDelayMax)
      .Field("IsGlushitel", &Soldier2AnimationScript::IsGlushitel)
      .Resource("ShotClip", &Soldier2AnimationScript::ShotClip, "sound")
      .Field("SoldierDifficult", &Soldier2AnimationScript::SoldierDifficult)
      .Field("SoldierDifficultMin", &Soldier2AnimationScript::SoldierDifficultMin)
      .Field("IsDefenderShot", &Soldier2AnimationScript::IsDefenderShot)
      .Field("delayPlayerDetectTime", &Soldier2AnimationScript::delayPlayerDetectTime)
      .Field("IsPlayerDetected", &Soldier2AnimationScript::IsPlayerDetected)
      .Property("IsProne", &Soldier2AnimationScript::IsProne, &Soldier2AnimationScript::SetIsProne)
      .Field("RunToVector", &Soldier2AnimationScript::RunToVector)
      .Field("IsRunToVector", &Soldier2AnimationScript::IsRunToVector)
      .Field("IsSitAfterRun", &Soldier2AnimationScript::IsSitAfterRun)
      .Field("IsProneAfterRun", &Soldier2AnimationScript::IsProneAfterRun)
      .Field("IsRotataToTargetAfterRun", &Soldier2AnimationScript::IsRotataToTargetAfterRun)
      .Field("WalkDetectFire", &Soldier2AnimationScript::WalkDetectFire)
      .Field("CroachDetectFire", &Soldier2AnimationScript::CroachDetectFire)
      .Field("LayDetectFire", &Soldier2AnimationScript::LayDetectFire)
      .Property("IsNotCombat", &Soldier2AnimationScript::IsNotCombat, &Soldier2AnimationScript::SetIsNotCombat)
      .Field("NavigationStopBeforeTargetDistance", &Soldier2AnimationScript::NavigationStopBeforeTargetDistance)
      .Field("NavigationStopBeforeTarget", &Soldier2AnimationScript::NavigationStopBeforeTarget)
      .Field("TargetTransform", &Soldier2AnimationScript::TargetTransform)
      .Property("IsMove", &Soldier2AnimationScript::IsMove, &Soldier2AnimationScript::SetIsMove)
      .Field("RunPoints", &Soldier2AnimationScript::RunPoints)
      .Field("ProneRunPoints", &Soldier2AnimationScript::ProneRunPoints)
      .Field("IsProneWalk", &Soldier2AnimationScript::IsProneWalk)
      .Field("IsAware", &Soldier2AnimationScript::IsAware)
      .Field("IsGoToTargetAfterShot", &Soldier2AnimationScript::IsGoToTargetAfterShot)
      .Field("MinCountShot", &Soldier2AnimationScript::MinCountShot)
      .Field("MaxCountShot", &Soldier2AnimationScript::MaxCountShot)
      .Field("smoothingFactor", &Soldier2AnimationScript::smoothingFactor)
      .Field("IsDropWeaponWhenDead", &Soldier2AnimationScript::IsDropWeaponWhenDead)
      .Field("StopAmimatorSusb", &Soldier2AnimationScript::StopAmimatorSusb)
      .Field("SoldierDifficultAfterMovingStop", &Soldier2AnimationScript::SoldierDifficultAfterMovingStop)
      .Field("meshMoveSpeed", &Soldier2AnimationScript::meshMoveSpeed)
      .Field("IsRun", &Soldier2AnimationScript::IsRun)
      .Field("RunMode", &Soldier2AnimationScript::RunMode)
      .Field("MoveUpdateMagnitude", &Soldier2AnimationScript::MoveUpdateMagnitude)
      .Field("IsForv", &Soldier2AnimationScript::IsForv)
      .Field("IsEnablePlayerDetectedAfterNavigationFinished",
             &Soldier2AnimationScript::IsEnablePlayerDetectedAfterNavigationFinished)
      .Field("StopRange", &Soldier2AnimationScript::StopRange)
      .Field("IsAutoDestroyAfterKill", &Soldier2AnimationScript::IsAutoDestroyAfterKill)
      .Field("IsChangePositionWhenFire", &Soldier2AnimationScript::IsChangePositionWhenFire)
      .Field("IsRevervse", &Soldier2AnimationScript::IsRevervse)
      .Field("IsStrartFromEnd", &Soldier2AnimationScript::IsStrartFromEnd)
      .Field("DecreaseDetectedRangeWithShot", &Soldier2AnimationScript::DecreaseDetectedRangeWithShot)
      .Field("IsNPCEnemy", &Soldier2AnimationScript::IsNPCEnemy)
      .Field("IsAnimatorDisabledWhenShot", &Soldier2AnimationScript::IsAnimatorDisabledWhenShot)
      .Field("ShotTimeStandingMiidle", &Soldier2AnimationScript::ShotTimeStandingMiidle)
      .Field("MaxVisualDistanse", &Soldier2AnimationScript::MaxVisualDistanse)
      .Field("IsDetectByVisual", &Soldier2AnimationScript::IsDetectByVisual)
      .Field("TargetTrigger", &Soldier2AnimationScript::TargetTrigger)
      .Field("HeadTranform", &Soldier2AnimationScript::HeadTranform);
  type.Method("SendFire", &Soldier2AnimationScript::SendFire)
      .Method("StartShot", &Soldier2AnimationScript::StartShot)
      .Method("StopShot", &Soldier2AnimationScript::StopShot)
      .Method("UpdateDirection", &Soldier2AnimationScript::UpdateDirection)
      .Method("SetAware", &Soldier2AnimationScript::SetAware)
      .Method("StopAnimator", &Soldier2AnimationScript::StopAnimator)
      .Method("SetDeadBody", &Soldier2AnimationScript::SetDeadBody)
      .Method("SetInitPosition", &Soldier2AnimationScript::SetInitPosition)
      .Method("ResurrectionMove", &Soldier2AnimationScript::ResurrectionMove)
      .Method("SetAutoDestroy", &Soldier2AnimationScript::SetAutoDestroy)
      .Method("DestroySoldier", &Soldier2AnimationScript::DestroySoldier)
      .Method("DestroySoldierDelay", &Soldier2AnimationScript::DestroySoldierDelay)
      .Method("SetFixedPosition", &Soldier2AnimationScript::SetFixedPosition)
      .Method("MoveStopNavigation", &Soldier2AnimationScript::MoveStopNavigation)
      .Method("StopNavigation", &Soldier2AnimationScript::StopNavigation)
      .Method("MoveNavigation", &Soldier2AnimationScript::MoveNavigation)
      .Method("GoToNextPoint", &Soldier2AnimationScript::GoToNextPoint)
      .Method("SetNavPausedDealy", &Soldier2AnimationScript::SetNavPausedDealy)
      .Method("RevreseDestPoint", &Soldier2AnimationScript::RevreseDestPoint)
      .Method("ClearNavigationFinished", &Soldier2AnimationScript::ClearNavigationFinished)
      .Method("SetProneWalk", &Soldier2AnimationScript::SetProneWalk)
      .Method("StartProneWalk", &Soldier2AnimationScript::StartProneWalk)
      .Method("PauseProneWalk", &Soldier2AnimationScript::PauseProneWalk)
      .Method("RefreshSpeed", &Soldier2AnimationScript::RefreshSpeed)
      .Method("SetSpeed", &Soldier2AnimationScript::SetSpeed)
      .Method("RunToVectorStart", &Soldier2AnimationScript::RunToVectorStart)
      .Method("DEnableNavigation", &Soldier2AnimationScript::DEnableNavigation)
      .Method("DisableNavigation", &Soldier2AnimationScript::DisableNavigation)
      .Method("DeleteNavMesh", &Soldier2AnimationScript::DeleteNavMesh);
}

// --- Animator helpers -------------------------------------------------------------------------

void Soldier2AnimationScript::SetBool(const char* name, bool value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetBool(name, value);
}
void Soldier2AnimationScript::SetFloat(const char* name, float value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetFloat(name, value);
}
bool Soldier2AnimationScript::GetBool(const char* name) const {
  ostov::Animator* a = _animator.Get();
  return a != nullptr && a->HasParameter(name) && a->GetBool(name);
}
float Soldier2AnimationScript::GetFloat(const char* name) const {
  ostov::Animator* a = _animator.Get();
  return a != nullptr && a->HasParameter(name) ? a->GetFloat(name) : 0.0F;
}
void Soldier2AnimationScript::AnimatorOn() {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && !a->Enabled()) a->SetEnabled(true);
}
float Soldier2AnimationScript::Random(float low, float high) { return soldiers::Random(low, high); }
int Soldier2AnimationScript::RandomInt(int low, int highExclusive) { return soldiers::RandomInt(low, highExclusive); }
float Soldier2AnimationScript::Now() const { return static_cast<float>(Clock().Time); }

// --- Properties -------------------------------------------------------------------------------

void Soldier2AnimationScript::SetFire(bool value) {
  _fire = value;
  if (_stopAnimation) return;
  if (value) {
    if (!_isAimNavigationWalk) SetIsAimNavigationWalk(true);
    StartShot(true);
    _currentRounds = kMagazine;
    if (_isMove || IsProneWalk) MoveStopNavigation(true);
  } else {
    SetBool("IsShot", false);
    StopShot();
    if (_isMove || IsProneWalk) GoToNextPoint();
  }
}

void Soldier2AnimationScript::SendFire(bool isFire) {
  if (!_stopAnimation) SetFire(isFire);
}

void Soldier2AnimationScript::SetIsAimNavigationWalk(bool value) {
  _isAimNavigationWalk = value;
  SetBool("IsAim", value);
}

void Soldier2AnimationScript::SetIsProne(bool value) {
  _isProne = value;
  if (_animator.Get() == nullptr) return;
  SetBool("IsProne", value);
  if (!value) PauseProneWalk();
}

void Soldier2AnimationScript::SetIsNotCombat(bool value) {
  _isNotCombat = value;
  SetBool("IsNotCombat", value);
}

void Soldier2AnimationScript::SetIsMove(bool value) {
  _isMove = value;
  SetFloat("Speed", value ? 1.0F : 0.0F);
}

void Soldier2AnimationScript::SetAware(bool aware) {
  if (_animator.Get() == nullptr)
    _animator = ostov::Handle<ostov::Animator>(GetObject().GetComponent<ostov::Animator>());
  IsAware = aware;
  SetBool("IsAware", aware);
}

void Soldier2AnimationScript::SetTargetTrigger(ostov::Object* target) {
  TargetTrigger = ostov::Handle<ostov::Object>(target);
  TargetTransform = ostov::Handle<ostov::Object>(target);
}

// --- Start ------------------------------------------------------------------------------------

void Soldier2AnimationScript::Start() {
  ostov::Object& self = GetObject();
  fixedYPosition = self.Position().y;
  LayDetectFire = CroachDetectFire * 0.5F;
  initPosition = self.Position();
  initRotation = self.Rotation();
  _navLastPosition = self.Position();

  _nav = ostov::Handle<ostov::NavMeshAgent>(self.GetComponent<ostov::NavMeshAgent>());
  if (ostov::NavMeshAgent* agent = _nav.Get(); _isMove && agent != nullptr && agent->ActiveAndEnabled()) {
    agent->SetSpeed(meshMoveSpeed);
    if (agent->IsOnNavMesh()) agent->SetIsStopped(true);
  }
  soldiers::HoldRagdoll(self, true);

  const soldiers::Muzzle muzzle = soldiers::FindMuzzle(self);
  _gunShot = muzzle.Flash;
  _bulletTrace = muzzle.Tracer;
  if (ostov::Object* tracer = _bulletTrace.Get()) _bulletTraceLocal = tracer->LocalPosition;
  if (_bulletTrace.Get() == nullptr) ostov::Log::Warning("{} has no muzzle with a tracer and cannot fire", self.Path());

  if (TargetTransform.Get() == nullptr)
    TargetTransform = ostov::Handle<ostov::Object>(soldiers::MainCameraObject(GetWorld()));
  if (TargetTrigger.Get() == nullptr) {
    std::vector<ostov::Object*> triggers = GetWorld().FindWithTag("PlayerTrigger");
    if (!triggers.empty()) TargetTrigger = ostov::Handle<ostov::Object>(triggers.front());
  }
  _carrentAudio = ostov::Handle<ostov::AudioSource>(self.GetComponent<ostov::AudioSource>());
  _animator = ostov::Handle<ostov::Animator>(self.GetComponent<ostov::Animator>());

  if (IsDefenderShot) SetBool("IsCroach", true);
  SetupRoute();

  if (_isMove) {
    SetFloat("Speed", 1);
    _movespeed = meshMoveSpeed;
    if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
  } else {
    IsRun = false;
  }
  if (IsRun) {
    SetBool("IsSprint", true);
    _movespeed *= 2;
    if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
  }
  if (IsAware) SetAware(true);
  SetBool("IsAim", _isAimNavigationWalk);
  if (_isProne) SetBool("IsProne", true);
  if (_isNotCombat) SetBool("IsNotCombat", true);

  MoveStopNavigation(true);
  SetNavPausedDealy();
  if (IsGlushitel) {
    if (ostov::AudioSource* audio = _carrentAudio.Get()) audio->Volume = 0.3F;
  }
}

// --- The physics step ---------------------------------------------------------------------------

void Soldier2AnimationScript::FixedUpdate() {
  const float dt = Clock().FixedDeltaTime;
  ++_frameCount;
  if (IsAutoDestroyAfterKill && RunsOut(_delayForDestroy, dt)) {
    _stopAnimation = true;
    GetWorld().Destroy(GetObject());
    return;
  }
  if (_stopAnimation) return;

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

void Soldier2AnimationScript::FiringStep(float dt, std::optional<bool>& decision) {
  if (!(_isStopNavigation.has_value() && *_isStopNavigation)) MoveStopNavigation(true);
  if (_currentRounds <= 0) {
    AnimatorOn();
    SetBool("IsReload", true);
    if (IsRun) SetBool("IsSprint", false);
    _reloadTime = 1.5F;
    _shotTimeStanding = 0;
    _currentRounds = kMagazine;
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
  if (_fire && IsDetectByVisual && _reloadTime <= 0 && !DetectPlayerByVisual()) decision = false;
}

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
        RunPoints = {*AnotherVectorToRun};
        SetNavPausedDealy();
      }
    } else if (!IsChangePositionWhenFire || _isNextPointFixed) {
      DetectionRule(InStanceRange(), decision);
    } else {
      decision = false;
    }
    _delayPlayerDetect = delayPlayerDetectTime;
    if (!_navigationFinished) VerifyForStopNavigation();
  }
  UpdateNavigationWhenNotFire(dt);
}

void Soldier2AnimationScript::DetectionRule(bool inRange, std::optional<bool>& decision) {
  if ((inRange && (!IsDetectByVisual || DetectPlayerByVisual())) || (IsDetectByVisual && See())) decision = true;
}

float Soldier2AnimationScript::ShotBonus() const {
  return DecreaseDetectedRangeWithShot * static_cast<float>(Level::CurrentShotCount);
}

bool Soldier2AnimationScript::InStanceRange() const {
  const ostov::Object* target = TargetTransform.Get();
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
  if (!(facing > 0 && facing > _eyesAngleRad)) return false;
  const float reach = ShotBonus() + MaxVisualDistanse;
  ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  // Cover hides him from the eyes as it does from the line of sight.
  const ostov::LayerMask mask = WithTrigger(kSightLayers, *trigger);
  if (auto hit = physics.SphereCast(eye, 0.1F, v, reach, mask); hit && hit->Transform.Get() == trigger) return true;
  auto hit = physics.Raycast(eye, v, reach, mask);
  return hit.has_value() && hit->Transform.Get() == trigger;
}

// --- Bursts -----------------------------------------------------------------------------------

void Soldier2AnimationScript::StartShot(bool isBeginPause) {
  shootDelay = 1.0F / fireRate;
  lastShootTime = Now() + shootDelay;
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
  _shootShotRounds = RandomInt(MinCountShot, MaxCountShot);
  UpdateDirection();
}

void Soldier2AnimationScript::StopShot() { _isRotateToTarget = false; }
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
  ostov::Vec3 p = glm::cross(a, ostov::Vec3(0, 1, 0));
  if (glm::length(p) > 0.00001F) {
    const float turn = glm::radians(static_cast<float>(RandomInt(-180, 180)));
    p = glm::normalize(glm::angleAxis(turn, a) * p);
  } else {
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
      SoldierDifficult -= 0.05F;
      SoldierDifficultMin -= 0.05F;
    }
  }
  soldiers::FireTracer(soldiers::Muzzle{_gunShot, _bulletTrace}, targetPoint + p * miss);
}

// --- Turning ----------------------------------------------------------------------------------

void Soldier2AnimationScript::Update() {
  if (!_isRotateToTarget) return;
  const ostov::Object* target = TargetTransform.Get();
  if (target == nullptr) return;
  ostov::Object& self = GetObject();
  const ostov::Vec3 along = soldiers::Horizontal(self.Position(), target->Position());
  if (glm::length(along) < 0.5F) return;
  const ostov::Quat want = ostov::LookRotation(along);
  const float t = std::clamp(Clock().DeltaTime * smoothingFactor, 0.0F, 1.0F);
  self.SetRotation(glm::slerp(self.Rotation(), want, t));
}

// --- Death and return -------------------------------------------------------------------------

void Soldier2AnimationScript::StopAnimator(const HitInfo& hit) {
  if (_stopAnimation) return;
  SetDeadBody();
  const ostov::Object* struck = hit.RaycastHit.Transform.Get();
  Level::SetDead(GetObject(), struck != nullptr ? struck->Name : std::string(), TargetTransform.Get());
  for (const ostov::Handle<IEnemyDead>& listener : StopAmimatorSusb)
    if (IEnemyDead* l = listener.Get()) l->EnemyDead();
  const ostov::Object* target = TargetTransform.Get();
  if (target == nullptr) return;
  try {
    HitInfo report = hit;
    report.Range = static_cast<int>(glm::distance(GetObject().Position(), target->Position()));
    report.RifleType = WeaponState::CurrentRifleType;
    if (WeaponState::Rifle != nullptr && WeaponState::Rifle->NetorkShootinProvider != nullptr)
      WeaponState::Rifle->NetorkShootinProvider->BotKill(report);
  } catch (const std::exception& e) {
    ostov::Log::Warning("The kill report of {} failed: {}", GetObject().Path(), e.what());
  }
}

void Soldier2AnimationScript::SetDeadBody() {
  if (_stopAnimation) return;
  soldiers::HoldRagdoll(GetObject(), false, IsDropWeaponWhenDead);
  _stopAnimation = true;
  MoveStopNavigation(true);
  if (auto* glow = GetObject().GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(false);
  _delayForDestroy = 10;
}

void Soldier2AnimationScript::SetInitPosition() {
  ostov::Object& self = GetObject();
  if (!self.ActiveSelf()) self.SetActive(true);
  if (_stopAnimation) ResurrectionMove(false);
  MoveStopNavigation(true);
  ostov::NavMeshAgent* agent = Agent();
  if (agent != nullptr) agent->SetEnabled(false);
  self.SetPosition(initPosition);
  self.SetRotation(initRotation);
  _navLastPosition = initPosition;
  if (agent != nullptr) agent->SetEnabled(true);
}

void Soldier2AnimationScript::ResurrectionMove(bool isMove) {
  ostov::Object& self = GetObject();
  if (auto* glow = self.GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(true);
  soldiers::ReviveBody(self);
  _stopAnimation = false;
  // The removal that death started must not take a living soldier away.
  _delayForDestroy = 0;
  _animator = ostov::Handle<ostov::Animator>(self.GetComponent<ostov::Animator>());
  if (isMove) {
    if (IsProneWalk) PauseProneWalk();
    SetIsMove(true);
    SetFloat("Speed", 1);
  }
}

void Soldier2AnimationScript::SetAutoDestroy(bool val) {
  _delayForDestroy = 5;
  IsAutoDestroyAfterKill = val;
}

void Soldier2AnimationScript::DestroySoldier() { soldiers::RemoveFigure(*this); }

void Soldier2AnimationScript::DestroySoldierDelay(float delay) { soldiers::RemoveFigureAfter(*this, delay); }

}  // namespace talvorek
