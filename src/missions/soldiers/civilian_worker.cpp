/*
 * Drives a worker through a navigation agent and an animator, which MoveStopNavigation starts and
 * stops together. Move and Run set the pace and go on to NextDestination; OnAnimatorMove then
 * reports his measured speed to the level and halts him on arrival, so the next leg needs a new
 * call. A hit goes to StopAnimator, which lets the ragdoll go, tells the listed SceneLogic drivers
 * and arms the countdown that FixedUpdate runs down. While _stopAnimation is set, StopAnimator
 * returns at once; ResurrectionMove clears it. Start has to run first, since it fetches the agent
 * and animator the other methods work through.
 */
#include "missions/soldiers/civilian_worker.h"

#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier_body.h"
#include "player/hits/hit_info.h"
#include "player/shot/send_collision.h"
#include "player/views/thermal_bodies.h"

namespace talvorek {

// StopAnimation is bound through its accessors because the flag is private. Writing it changes the
// flag alone: the body is not released and no driver is told, but a later StopAnimator returns
// early if it is true.
OSTOV_DESCRIBE(GolodranecScript) {
  type.Field("Navigation", &GolodranecScript::Navigation)
      .Field("IsRun", &GolodranecScript::IsRun)
      .Field("IsMove", &GolodranecScript::IsMove)
      .Field("IsRandomNextPoint", &GolodranecScript::IsRandomNextPoint)
      .Field("IsAutoDestroyAfterKill", &GolodranecScript::IsAutoDestroyAfterKill)
      .Field("IsCurrentPointIsFirstRunPoint", &GolodranecScript::IsCurrentPointIsFirstRunPoint)
      .Field("TargetTransform", &GolodranecScript::TargetTransform)
      .Field("RunPoints", &GolodranecScript::RunPoints)
      .Field("meshMoveSpeed", &GolodranecScript::meshMoveSpeed)
      .Field("IsMoveToTarget", &GolodranecScript::IsMoveToTarget)
      .Field("RemainingDistance", &GolodranecScript::RemainingDistance)
      .Field("StopAmimatorSusb", &GolodranecScript::StopAmimatorSusb)
      .Property("StopAnimation", &GolodranecScript::StopAnimation, &GolodranecScript::SetStopAnimation);
  type.Method("Move", &GolodranecScript::Move)
      .Method("Run", &GolodranecScript::Run)
      .Method("Idle", &GolodranecScript::Idle)
      .Method("DeadSignal", &GolodranecScript::DeadSignal)
      .Method("SetHammerKick", &GolodranecScript::SetHammerKick)
      .Method("SetPickaxeKick", &GolodranecScript::SetPickaxeKick)
      .Method("TimelineSignal", &GolodranecScript::TimelineSignal)
      .Method("UpdateDirection", &GolodranecScript::UpdateDirection)
      .Method("MoveStopNavigation", &GolodranecScript::MoveStopNavigation)
      .Method("StopAnimator", &GolodranecScript::StopAnimator)
      .Method("StopSoldier", &GolodranecScript::StopSoldier)
      .Method("SetInitPosition", &GolodranecScript::SetInitPosition)
      .Method("ResurrectionMove", &GolodranecScript::ResurrectionMove)
      .Method("SetAutoDestroy", &GolodranecScript::SetAutoDestroy)
      .Method("DestroySoldier", &GolodranecScript::DestroySoldier)
      .Method("DestroySoldierDelay", &GolodranecScript::DestroySoldierDelay);
}

// The parameter is looked up first, so an animator that lacks it, or no animator at all, makes
// this a no-op. The getters below answer 0 or false in the same cases.
void GolodranecScript::SetBool(const char* name, bool value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetBool(name, value);
}
void GolodranecScript::SetFloat(const char* name, float value) {
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter(name)) a->SetFloat(name, value);
}
float GolodranecScript::GetFloat(const char* name) const {
  ostov::Animator* a = _animator.Get();
  return a != nullptr && a->HasParameter(name) ? a->GetFloat(name) : 0.0F;
}
bool GolodranecScript::GetBool(const char* name) const {
  ostov::Animator* a = _animator.Get();
  return a != nullptr && a->HasParameter(name) && a->GetBool(name);
}

// A disabled agent, or one on an inactive object, counts as no agent here. Code that must reach a
// disabled agent, as SetInitPosition does, reads _nav directly.
ostov::NavMeshAgent* GolodranecScript::Agent() const {
  ostov::NavMeshAgent* agent = _nav.Get();
  return agent != nullptr && agent->ActiveAndEnabled() ? agent : nullptr;
}

void GolodranecScript::Start() {
  ostov::Object& self = GetObject();
  // Taken before the jump to a route point further down, so SetInitPosition brings him back to
  // where the scene placed him, not to that point.
  initPosition = self.Position();
  initRotation = self.Rotation();
  _speed.Reset(self.Position());
  _nav = ostov::Handle<ostov::NavMeshAgent>(self.GetComponent<ostov::NavMeshAgent>());
  if (ostov::NavMeshAgent* agent = Agent()) {
    agent->SetSpeed(meshMoveSpeed);
    agent->SetIsStopped(true);
  }
  soldiers::HoldRagdoll(self, true);
  // The camera replaces a target set beforehand; without a main camera the earlier target stays.
  if (ostov::Object* camera = soldiers::MainCameraObject(GetWorld()))
    TargetTransform = ostov::Handle<ostov::Object>(camera);
  if (ostov::Object* route = Navigation.Get()) {
    // The children are appended after points already in RunPoints. Their positions are copied
    // once, so moving the route object later does not change his way.
    for (int i = 0; i < route->ChildCount(); ++i) RunPoints.push_back(route->Child(i).Position());
    if (RunPoints.empty()) {
      ostov::Log::Warning("{}: the route {} has no points", self.Path(), route->Path());
    } else {
      const int count = static_cast<int>(RunPoints.size());
      const int draw = count > 1 ? soldiers::RandomInt(0, count - 1) : 0;
      _curretRunPoint = RunPoints[static_cast<size_t>(draw)];
      if (IsCurrentPointIsFirstRunPoint) self.SetPosition(_curretRunPoint + ostov::Vec3(0, 1, 0));
    }
  }
  _animator = ostov::Handle<ostov::Animator>(self.GetComponent<ostov::Animator>());
  // Without IsMove, _movespeed stays 0 until Move or Run sets it. With it, the default 1.4 m/s
  // stands for walking and becomes 2.8 for running.
  if (IsMove) {
    SetFloat("Speed", 1);
    _movespeed = meshMoveSpeed;
    if (IsRun) {
      SetBool("IsSprint", true);
      _movespeed *= 2;
    }
    if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
  } else {
    IsRun = false;
  }
  // Must come last: it sets the agent's speed back to 0 and the animator to standing, so even with
  // IsMove he waits for a call. _movespeed keeps the pace for that moment.
  MoveStopNavigation(true);
}

// Keeps agent and animation in agreement, so the legs do not walk on the spot or the body glide.
// IsSprint is touched only while IsRun is set, and nothing happens without an active agent, not
// even to the animator.
void GolodranecScript::MoveStopNavigation(bool isStop) {
  ostov::NavMeshAgent* agent = Agent();
  if (agent == nullptr) return;
  agent->SetIsStopped(isStop);
  if (!isStop) {
    SetFloat("Speed", 1);
    if (IsRun) SetBool("IsSprint", true);
    agent->SetSpeed(_movespeed);
  } else {
    agent->SetSpeed(0);
    SetFloat("Speed", 0);
    if (IsRun) SetBool("IsSprint", false);
  }
}

void GolodranecScript::Move() {
  // IsRun and _movespeed are set before NextDestination, because MoveStopNavigation reads both
  // when it releases the agent.
  IsRun = false;
  IsMove = true;
  _movespeed = meshMoveSpeed;
  NextDestination();
}

void GolodranecScript::Run() {
  IsRun = true;
  IsMove = true;
  _movespeed = 2 * meshMoveSpeed;
  NextDestination();
}

void GolodranecScript::NextDestination() {
  ostov::NavMeshAgent* agent = Agent();
  if (agent == nullptr) {
    ostov::Log::Warning("{} has no navigation agent to walk with", GetObject().Path());
    return;
  }
  // A call that comes while a path is being computed, or with RemainingDistance or more still to
  // go, picks no new destination. The point in progress is therefore not skipped by repeated
  // signals.
  if (agent->PathPending() || agent->RemainingDistance() >= RemainingDistance) return;
  const ostov::Object* target = TargetTransform.Get();
  if (IsMoveToTarget ? target == nullptr : RunPoints.empty()) return;
  MoveStopNavigation(false);
  if (IsMoveToTarget) {
    agent->SetDestination(target->Position());
    return;
  }
  const int count = static_cast<int>(RunPoints.size());
  // destPoint is a public field and may lie outside the route: with 3 points, 7 becomes 2. Taken
  // in order the index then wraps, (2 + 1) % 3 = 0, and he starts the route again.
  destPoint = std::clamp(destPoint, 0, count - 1);
  agent->SetDestination(RunPoints[static_cast<size_t>(destPoint)]);
  destPoint = IsRandomNextPoint ? soldiers::RandomInt(0, count) : (destPoint + 1) % count;
}

void GolodranecScript::Idle() {
  MoveStopNavigation(true);
  SetBool("IsPickaxeKick", false);
  SetBool("IsHammerKick", false);
}

void GolodranecScript::SetHammerKick() {
  // The agent is halted first, and the other tool's flag is cleared before this one is set, so the
  // two swings are not requested together.
  MoveStopNavigation(true);
  SetBool("IsPickaxeKick", false);
  SetBool("IsHammerKick", true);
}

void GolodranecScript::SetPickaxeKick() {
  MoveStopNavigation(true);
  SetBool("IsHammerKick", false);
  SetBool("IsPickaxeKick", true);
}

void GolodranecScript::TimelineSignal() {
  UpdateDirection();
  SetPickaxeKick();
}

void GolodranecScript::UpdateDirection() {
  const ostov::Object* target = TargetTransform.Get();
  if (target == nullptr) return;
  soldiers::FaceAlong(GetObject(), soldiers::Horizontal(GetObject().Position(), target->Position()));
}

void GolodranecScript::OnAnimatorMove() {
  ostov::NavMeshAgent* agent = Agent();
  ostov::Object& self = GetObject();
  if (!IsMove || agent == nullptr || agent->IsStopped()) {
    // Stopped to work or to stand, he reads as standing in the binoculars, not at his last pace.
    Level::SetSpeed(self, 0);
    _speed.Reset(self.Position());
    return;
  }
  // The agent may be released while the animation still stands or has not begun to sprint. That
  // counts as standing, and restarting the gauge keeps this stretch out of the next measurement.
  if (GetFloat("Speed") <= 0.1F || (IsRun && !GetBool("IsSprint"))) {
    Level::SetSpeed(self, 0);
    _speed.Reset(self.Position());
    return;
  }
  if (std::optional<float> kmh = _speed.Measure(self.Position(), Clock().DeltaTime)) Level::SetSpeed(self, *kmh);
  // Once there he stands, until a timeline sends him on.
  if (!agent->PathPending() && agent->RemainingDistance() < RemainingDistance) {
    MoveStopNavigation(true);
    Level::SetSpeed(self, 0);
  }
}

void GolodranecScript::StopAnimator(const HitInfo& /*hit*/) {
  // A body can be hit again; without this return a second hit would count as another kill in the
  // mission driver.
  if (_stopAnimation) return;
  ostov::Object& self = GetObject();
  MoveStopNavigation(true);
  if (auto* relay = self.GetComponentInChildren<SendCollision>(true)) relay->SetEnabled(false);
  soldiers::HoldRagdoll(self, false);
  _stopAnimation = true;
  Level::SetSpeed(self, 0);
  if (auto* glow = self.GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(true);
  _delayForDestroy = 10;
  // The drivers hear last, when the worker is already marked as fallen and his countdown is set.
  // Listed objects that are gone or carry no SceneLogic are passed over.
  for (const ostov::Handle<ostov::Object>& listener : StopAmimatorSusb)
    if (ostov::Object* o = listener.Get())
      if (auto* driver = o->GetComponent<SceneLogic>()) driver->EnemyDead();
}

void GolodranecScript::StopSoldier() {
  IsAutoDestroyAfterKill = true;
  if (ostov::Animator* a = _animator.Get()) a->SetEnabled(false);
  // Emptied before StopAnimator runs, so this removal is not counted as a kill. The list stays
  // empty afterwards, also if he is revived.
  StopAmimatorSusb.clear();
  StopAnimator(HitInfo{});
}

void GolodranecScript::FixedUpdate() {
  // Zero means that no countdown is running. Time is taken off only while IsAutoDestroyAfterKill
  // is set, so a body left lying keeps its full 10 s until the flag is switched on.
  if (!IsAutoDestroyAfterKill || _delayForDestroy <= 0) return;
  _delayForDestroy -= Clock().FixedDeltaTime;
  if (_delayForDestroy > 0) return;
  _stopAnimation = true;
  GetWorld().Destroy(GetObject());
}

void GolodranecScript::SetInitPosition() {
  ostov::Object& self = GetObject();
  // Revival and activation come before the halt, because Agent() finds nothing on an inactive
  // object and MoveStopNavigation would then do nothing.
  if (_stopAnimation) ResurrectionMove(false);
  if (!self.ActiveSelf()) self.SetActive(true);
  MoveStopNavigation(true);
  SetBool("IsPickaxeKick", false);
  SetBool("IsHammerKick", false);
  // The agent is switched off while the pose is written and on again after it. The halt above has
  // to precede this, as a disabled agent is skipped there.
  ostov::NavMeshAgent* agent = _nav.Get();
  if (agent != nullptr) agent->SetEnabled(false);
  self.SetPosition(initPosition);
  self.SetRotation(initRotation);
  if (agent != nullptr) agent->SetEnabled(true);
}

void GolodranecScript::ResurrectionMove(bool isMove) {
  ostov::Object& self = GetObject();
  if (auto* glow = self.GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(true);
  if (auto* relay = self.GetComponentInChildren<SendCollision>(true)) relay->SetEnabled(true);
  soldiers::ReviveBody(self);
  _stopAnimation = false;
  // The removal that his death started must not take him away alive.
  _delayForDestroy = 0;
  _animator = ostov::Handle<ostov::Animator>(self.GetComponent<ostov::Animator>());
  if (isMove) {
    IsMove = true;
    SetFloat("Speed", 1);
  }
}

void GolodranecScript::SetAutoDestroy(bool val) {
  // Restarts the countdown at 5 s whatever was left, so a body with 8 s to go is removed sooner.
  // FixedUpdate does not ask whether he has fallen: with true, a standing worker goes as well.
  _delayForDestroy = 5;
  IsAutoDestroyAfterKill = val;
}

void GolodranecScript::DestroySoldier() { soldiers::RemoveFigure(*this); }

void GolodranecScript::DestroySoldierDelay(float delay) { soldiers::RemoveFigureAfter(*this, delay); }

}  // namespace talvorek
