// The rifleman: its description, its animator and state switches, its start, its death and its
// return.

#include "missions/soldiers/soldier2_animation_script.h"

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/soldiers/soldier_body.h"
#include "player/hits/hit_info.h"
#include "player/shooting_provider.h"
#include "player/views/thermal_bodies.h"

namespace talvorek {

// Fire, IsAimNavigationWalk, IsProne, IsNotCombat and IsMove are bound to setters, which also
// drive the animator. The others are bare fields: writing IsAware, for one, does not reach the
// animator, while SetAware does.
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
  // A missing animator or parameter is passed over in silence, so one set of calls serves figures
  // with different animators. It also means that a misspelt name shows no error. Setters may run
  // before Start has fetched the animator; the values stay in their fields, and Start sends them
  // on.
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetBool(name, value);
}
void Soldier2AnimationScript::SetFloat(const char* name, float value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetFloat(name, value);
}
bool Soldier2AnimationScript::GetBool(const char* name) const {
  ostov::Animator* a = _animator.Get();
  // Reads as false when the animator or the parameter is missing, so a caller cannot tell that
  // from a parameter that is off.
  return a != nullptr && a->HasParameter(name) && a->GetBool(name);
}
float Soldier2AnimationScript::GetFloat(const char* name) const {
  ostov::Animator* a = _animator.Get();
  // Zero stands for a missing animator or parameter as well as for a true zero.
  return a != nullptr && a->HasParameter(name) ? a->GetFloat(name) : 0.0F;
}
void Soldier2AnimationScript::AnimatorOn() {
  // Enabled only when it is off, so callers may ask for it as often as they like.
  if (ostov::Animator* a = _animator.Get(); a != nullptr && !a->Enabled()) a->SetEnabled(true);
}
float Soldier2AnimationScript::Random(float low, float high) { return soldiers::Random(low, high); }
// The upper bound is exclusive, as the parameter name says: RandomInt(0, 2) gives 0 or 1.
int Soldier2AnimationScript::RandomInt(int low, int highExclusive) { return soldiers::RandomInt(low, highExclusive); }
float Soldier2AnimationScript::Now() const { return static_cast<float>(Clock().Time); }

// --- Properties -------------------------------------------------------------------------------

void Soldier2AnimationScript::SetFire(bool value) {
  // The flag is stored even for a dead soldier, but nothing else happens then, so a late order
  // does not set a body shooting.
  _fire = value;
  if (_stopAnimation) return;
  if (value) {
    // He goes over to the aiming stance before the first shot and keeps it when the fire ends,
    // since the other branch does not clear it.
    if (!_isAimNavigationWalk) SetIsAimNavigationWalk(true);
    StartShot(true);
    // Each engagement begins with a full magazine, whatever was left from the one before.
    _currentRounds = MagazineRounds;
    // A soldier on the move or crawling halts to shoot; the other branch sends him on with
    // GoToNextPoint when the fire ends. One who was standing is left where he is in both cases.
    if (_isMove || IsProneWalk) MoveStopNavigation(true);
  } else {
    SetBool("IsShot", false);
    StopShot();
    if (_isMove || IsProneWalk) GoToNextPoint();
  }
}

void Soldier2AnimationScript::SendFire(bool isFire) {
  // Unlike SetFire, this leaves _fire untouched on a dead soldier.
  if (!_stopAnimation) SetFire(isFire);
}

void Soldier2AnimationScript::SetIsAimNavigationWalk(bool value) {
  _isAimNavigationWalk = value;
  SetBool("IsAim", value);
}

void Soldier2AnimationScript::SetIsProne(bool value) {
  _isProne = value;
  // Before Start there is no animator. The flag is already stored, and Start passes a true value
  // on.
  if (_animator.Get() == nullptr) return;
  SetBool("IsProne", value);
  // A soldier who rises must not go on crawling.
  if (!value) PauseProneWalk();
}

void Soldier2AnimationScript::SetIsNotCombat(bool value) {
  _isNotCombat = value;
  SetBool("IsNotCombat", value);
}

void Soldier2AnimationScript::SetIsMove(bool value) {
  _isMove = value;
  // The parameter serves as a switch between moving and standing, not as a speed in metres a
  // second. The pace comes from meshMoveSpeed, which Start gives to the navigation agent, and this
  // setter does not touch the agent.
  SetFloat("Speed", value ? 1.0F : 0.0F);
}

void Soldier2AnimationScript::SetAware(bool aware) {
  // This may be called before Start has fetched the animator, so it is looked up here on demand
  // and the state is not lost.
  if (_animator.Get() == nullptr)
    _animator = ostov::Handle<ostov::Animator>(GetObject().GetComponent<ostov::Animator>());
  IsAware = aware;
  SetBool("IsAware", aware);
}

// Sets both the object he detects and the one he aims at. Start fills in only those that are
// empty, so a target given before it is kept in place of the camera and the player's trigger.
void Soldier2AnimationScript::SetTargetTrigger(ostov::Object* target) {
  TargetTrigger = ostov::Handle<ostov::Object>(target);
  TargetTransform = ostov::Handle<ostov::Object>(target);
}

// --- Start ------------------------------------------------------------------------------------

void Soldier2AnimationScript::Start() {
  ostov::Object& self = GetObject();
  // The height, place and rotation are taken before anything can move him; SetInitPosition brings
  // him back to them.
  fixedYPosition = self.Position().y;
  // Derived from the crouching range, so a value given to LayDetectFire in the content is
  // replaced: a range of 200 gives 100.
  LayDetectFire = CroachDetectFire * 0.5F;
  initPosition = self.Position();
  initRotation = self.Rotation();
  _navLastPosition = self.Position();

  _nav = ostov::Handle<ostov::NavMeshAgent>(self.GetComponent<ostov::NavMeshAgent>());
  // The agent is halted until the route is set up. The stop is asked only of an agent that stands
  // on the navigation mesh, since one off it has no path to stop.
  if (ostov::NavMeshAgent* agent = _nav.Get(); _isMove && agent != nullptr && agent->ActiveAndEnabled()) {
    agent->SetSpeed(meshMoveSpeed);
    if (agent->IsOnNavMesh()) agent->SetIsStopped(true);
  }
  // The body is held while he lives, so that the animation moves it; SetDeadBody lets it go.
  soldiers::HoldRagdoll(self, true);

  const soldiers::Muzzle muzzle = soldiers::FindMuzzle(self);
  _gunShot = muzzle.Flash;
  _bulletTrace = muzzle.Tracer;
  if (ostov::Object* tracer = _bulletTrace.Get()) _bulletTraceLocal = tracer->LocalPosition;
  // The lack of a muzzle is only logged: the rest of the start goes on and he can still walk his
  // route.
  if (_bulletTrace.Get() == nullptr) ostov::Log::Warning("{} has no muzzle with a tracer and cannot fire", self.Path());

  if (TargetTransform.Get() == nullptr)
    TargetTransform = ostov::Handle<ostov::Object>(soldiers::MainCameraObject(GetWorld()));
  if (TargetTrigger.Get() == nullptr) {
    // With several objects under this tag the first is taken; with none, TargetTrigger stays
    // empty.
    std::vector<ostov::Object*> triggers = GetWorld().FindWithTag("PlayerTrigger");
    if (!triggers.empty()) TargetTrigger = ostov::Handle<ostov::Object>(triggers.front());
  }
  _carrentAudio = ostov::Handle<ostov::AudioSource>(self.GetComponent<ostov::AudioSource>());
  // Must come before the settings below, since SetBool and SetFloat do nothing while this handle
  // is empty.
  _animator = ostov::Handle<ostov::Animator>(self.GetComponent<ostov::Animator>());

  if (IsDefenderShot) SetBool("IsCroach", true);
  SetupRoute();

  if (_isMove) {
    SetFloat("Speed", 1);
    // Set before the doubling for IsRun further down, which works on this value.
    _movespeed = meshMoveSpeed;
    if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
  } else {
    // A soldier who does not move cannot run. Clearing the flag also means that the doubling below
    // is reached only with _movespeed freshly set.
    IsRun = false;
  }
  if (IsRun) {
    SetBool("IsSprint", true);
    // Running is twice the walking pace: a meshMoveSpeed of 1.5 gives 3. The agent took the
    // walking value above, so it has to be told again.
    _movespeed *= 2;
    if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
  }
  // From here the states that may have been set before there was an animator are passed on to it.
  if (IsAware) SetAware(true);
  SetBool("IsAim", _isAimNavigationWalk);
  if (_isProne) SetBool("IsProne", true);
  if (_isNotCombat) SetBool("IsNotCombat", true);

  // Everyone starts halted, those with IsMove set included, and the pause is set after that.
  MoveStopNavigation(true);
  SetNavPausedDealy();
  if (IsGlushitel) {
    if (ostov::AudioSource* audio = _carrentAudio.Get()) audio->Volume = 0.3F;
  }
}

// --- Death and return -------------------------------------------------------------------------

void Soldier2AnimationScript::StopAnimator(const HitInfo& hit) {
  // Further hits on a dead soldier end here, so one death is not announced or reported twice.
  if (_stopAnimation) return;
  // Comes before anyone is told, because it sets _stopAnimation: a listener that calls back into
  // StopAnimator returns at once.
  SetDeadBody();
  // The hit may name no struck object; the level then gets an empty name.
  const ostov::Object* struck = hit.RaycastHit.Transform.Get();
  Level::SetDead(GetObject(), struck != nullptr ? struck->Name : std::string(), TargetTransform.Get());
  // Listeners may be gone by the time he dies, so each handle is resolved and the empty ones are
  // skipped.
  for (const ostov::Handle<IEnemyDead>& listener : StopAmimatorSusb)
    if (IEnemyDead* l = listener.Get()) l->EnemyDead();
  const ostov::Object* target = TargetTransform.Get();
  // Without a target there is no range to report. The level and the listeners have been told by
  // then, so only the kill report is left out.
  if (target == nullptr) return;
  // The report is an extra on top of the death: a failure in it is logged and does not reach the
  // code that delivered the hit.
  try {
    // Filled in on a copy, as the hit belongs to the caller. The range loses its fraction, so
    // 152.9 m is reported as 152, and the rifle is the one current at the time of the report.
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
  // Guarded on its own because it can also be called directly; he then falls without the level,
  // the listeners or the kill report hearing of it.
  if (_stopAnimation) return;
  soldiers::HoldRagdoll(GetObject(), false, IsDropWeaponWhenDead);
  _stopAnimation = true;
  // The hit switches his animator off, so no later motion step would say that he stands.
  Level::SetSpeed(GetObject(), 0);
  MoveStopNavigation(true);
  // A dead body no longer shows through this receiver; ResurrectionMove switches it on again.
  if (auto* glow = GetObject().GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(false);
  // Starts the wait for his removal, which ResurrectionMove cancels by setting it back to 0.
  _delayForDestroy = 10;
}

void Soldier2AnimationScript::SetInitPosition() {
  ostov::Object& self = GetObject();
  // He may have been switched off in the meantime, so he is made active before anything else is
  // done to him.
  if (!self.ActiveSelf()) self.SetActive(true);
  // A dead soldier is revived first, without being set moving, so that a living figure is put back
  // in place. One who is alive skips this and is only moved.
  if (_stopAnimation) ResurrectionMove(false);
  MoveStopNavigation(true);
  ostov::NavMeshAgent* agent = Agent();
  // The agent is off while he is placed by hand, so that it does not work against the jump, and
  // comes on again at the new place.
  if (agent != nullptr) agent->SetEnabled(false);
  self.SetPosition(initPosition);
  self.SetRotation(initRotation);
  // Kept equal to his position, as in Start, so that the jump back does not look like ground
  // covered.
  _navLastPosition = initPosition;
  if (agent != nullptr) agent->SetEnabled(true);
}

// Undoes SetDeadBody step by step: the glow, the body, the flag and the pending removal. With
// isMove false he stays halted, which is how SetInitPosition uses it.
void Soldier2AnimationScript::ResurrectionMove(bool isMove) {
  ostov::Object& self = GetObject();
  if (auto* glow = self.GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(true);
  soldiers::ReviveBody(self);
  _stopAnimation = false;
  // The removal that death started must not take a living soldier away.
  _delayForDestroy = 0;
  // Renewed after the body is restored and before the setters below need it.
  _animator = ostov::Handle<ostov::Animator>(self.GetComponent<ostov::Animator>());
  if (isMove) {
    // He comes back on his feet, so a crawl that was under way is paused before he is set moving.
    if (IsProneWalk) PauseProneWalk();
    SetIsMove(true);
    SetFloat("Speed", 1);
  }
}

void Soldier2AnimationScript::SetAutoDestroy(bool val) {
  // The later call wins: after a death this shortens the wait from 10 to 5, but a death that
  // follows sets it to 10 again.
  _delayForDestroy = 5;
  IsAutoDestroyAfterKill = val;
}

void Soldier2AnimationScript::DestroySoldier() { soldiers::RemoveFigure(*this); }

void Soldier2AnimationScript::DestroySoldierDelay(float delay) { soldiers::RemoveFigureAfter(*this, delay); }

}  // namespace talvorek
