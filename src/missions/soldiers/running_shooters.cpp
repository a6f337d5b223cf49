/*
 * Moves a rifleman along a route or to a final place and fires in bursts once he is engaged. Start
 * picks the first goal, Update steps him along _movedir, and UpdateMoveDirection renews that
 * direction at intervals and advances the route. While _fire is set, Update hands over to Engaged,
 * which drives the burst cycle through StartShot, EndOfBurst and AfterHold. StopRun decides
 * between firing on the move and firing from a halt, and for the sniper _isStand and
 * _isTranslationCommit also decide whether he may move.
 */
#include "missions/soldiers/running_shooters.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"

namespace talvorek {

// The range is published as RunDetectFire but kept in the inherited _walkDetectFire, the same
// field the patrolling soldier publishes as WalkDetectFire.
OSTOV_DESCRIBE(RunningShooter) {
  type.Extends<LegacyFigure>()
      .Field("RunDetectFire", &RunningShooter::_walkDetectFire)
      .Field("RunPoints", &RunningShooter::RunPoints)
      .Field("ShotPoint", &RunningShooter::ShotPoint)
      .Field("meshMoveSpeed", &RunningShooter::meshMoveSpeed)
      .Field("RunMode", &RunningShooter::RunMode)
      .Field("IsForv", &RunningShooter::IsForv)
      .Property("Fire", &RunningShooter::Fire, &RunningShooter::SetFire)
      .Field("FinalRunPosition", &RunningShooter::FinalRunPosition)
      .Field("RunPause", &RunningShooter::RunPause)
      .Field("StopRun", &RunningShooter::StopRun)
      .Field("IsWalkNoRun", &RunningShooter::IsWalkNoRun)
      .Field("IsStandingShot", &RunningShooter::IsStandingShot)
      .Field("IsShotToPlayerPosition", &RunningShooter::IsShotToPlayerPosition)
      .Property("IsHide", &RunningShooter::IsHide, &RunningShooter::SetIsHide)
      .Field("MoveUpdateMagnitude", &RunningShooter::MoveUpdateMagnitude)
      .Field("IsDirectionToFictionTarget", &RunningShooter::IsDirectionToFictionTarget);
  type.Method("ToRun", &RunningShooter::ToRun)
      .Method("StartShot", &RunningShooter::StartShot)
      .Method("UpdateDirection", &RunningShooter::UpdateDirection)
      .Method("UpdateMoveDirection", &RunningShooter::UpdateMoveDirection);
}

OSTOV_DESCRIBE(RunAnimationScript) { type.Extends<RunningShooter>().Field("Road", &RunAnimationScript::Road); }

OSTOV_DESCRIBE(SniperRunScript) { type.Extends<RunningShooter>(); }

// Appends the positions of the road's children to RunPoints, in child order, and places the
// soldier on one of them. The positions are copied, so moving the road later does not move the
// route. Without a road nothing changes, and Start picks the first goal itself.
void RunAnimationScript::TakeRoute() {
  ostov::Object* road = Road.Get();
  if (road == nullptr) return;
  for (int i = 0; i < road->ChildCount(); ++i) RunPoints.push_back(road->Child(i).Position());
  if (RunPoints.empty()) {
    ostov::Log::Warning("{}: the road {} has no points", GetObject().Path(), road->Path());
    return;
  }
  // Anywhere but the last point, a metre up, and from there down onto the ground or whatever
  // stands under it: nothing else would bring him down, since his steps keep his height.
  _curretRunPoint = RunPoints[static_cast<size_t>(RandomInt(0, static_cast<int>(RunPoints.size()) - 1))];
  // The ray starts a metre above the point and is 3 m long, so it finds ground from 1 m above the
  // point to 2 m below it. If it hits nothing, he is left a metre up.
  ostov::Vec3 at = _curretRunPoint + ostov::Vec3(0, 1, 0);
  const ostov::LayerMask under = ostov::LayerBit(24) | ostov::LayerBit(29) | ostov::LayerBit(30);
  if (auto ground = ostov::PhysicsScene::Of(GetWorld()).Raycast(at, {0, -1, 0}, 3, under, ostov::QueryTriggers::Ignore))
    at.y = static_cast<float>(ground->Ray.Point.y);
  GetObject().SetPosition(at);
}

void RunningShooter::Start() {
  // Replaces the value from the content: a run begins toward the end of the route.
  IsForv = true;
  const size_t before = RunPoints.size();
  TakeRoute();
  // An unchanged size means TakeRoute brought nothing. Had it added points, it would already have
  // chosen _curretRunPoint, and the choice below would overwrite it.
  if (RunPoints.size() == before) {
    if (RunMode == RunType::RunAndFireToTarget)
      _curretRunPoint = FinalRunPosition;
    else if (!RunPoints.empty())
      _curretRunPoint = RunPoints.front();
    else
      _curretRunPoint = GetObject().Position();
  }
  if (_isSniper) _standLayDelay = static_cast<float>(RandomInt(10, 15));
  PrepareBody();
  // In this mode he is engaged from the first frame, without waiting for detection.
  if (RunMode == RunType::RunAndFireToTarget)
    SetFire(true);
  else
    PlayRun();
  _moveUpdateDelay = 0.4F;
}

void RunningShooter::PlayRun() {
  if (IsWalkNoRun)
    CrossFade("RelaxedWalk");
  else
    CrossFade(RandomInt(0, 2) == 0 ? "RunAim" : "Run");
}

void RunningShooter::SetFire(bool value) {
  // Stored before the tests, so Update turns to Engaged even where no burst is begun here.
  // Clearing it leaves StopRun as it is, so a man who halted to fire does not run on by himself.
  _fire = value;
  if (Stopped() || !value) return;
  if (RunMode == RunType::RunAndFireToTarget || (RunMode == RunType::HereAndThere && _isPlayerDetected)) {
    StartShot();
    UpdateDirection();
    _cycle.Rounds = 30;
  }
}

void RunningShooter::SetIsHide(bool value) {
  // Hiding holds him in place, since Update then skips both the steps and the direction updates;
  // the next StartShot ends it.
  _isHide = value;
  if (value) CrossFade("CrouchAim");
}

void RunningShooter::ToRun() {
  IsWalkNoRun = false;
  CrossFade("Run");
}

void RunningShooter::StartShot() {
  // Both flags would keep him from moving, so a new burst clears them and he can fire on the run.
  _isHide = false;
  _isReload = false;
  if (_isSniper && !_isStand)
    CrossFade("SniperAimFire2");
  else if (!StopRun)
    CrossFade("RunFire");
  else
    CrossFade(IsStandingShot ? "StandingFire" : "CrouchFire");
  // An upright sniper may move while he fires; a lying one stays where he is.
  if (_isSniper) _isTranslationCommit = _isStand;
  _cycle.Begin(RandomInt(6, 9), fireRate, Now());
  UpdateDirection();
}

void RunningShooter::UpdateDirection() {
  // While he runs, UpdateMoveDirection turns him along his path, and turning him to a target here
  // would work against it.
  if (!StopRun) return;
  ostov::Vec3 target = CameraPosition();
  if (IsDirectionToFictionTarget ||
      (_isPlayerDetected && InStanceRange(_walkDetectFire, _croachDetectFire) && !IsShotToPlayerPosition))
    target = FinalRunPosition;
  FaceTowards(target);
}

void RunningShooter::UpdateMoveDirection() {
  ostov::Object& self = GetObject();
  const float dt = Clock().DeltaTime;
  const int count = static_cast<int>(RunPoints.size());
  if (RunMode != RunType::RunAndFireToTarget && count > 0 &&
      glm::distance(self.Position(), _curretRunPoint) <= MoveUpdateMagnitude) {
    // The goal is a copy of a route entry, so exact comparison finds it, but it finds the first
    // match. The points must therefore differ: on a route A, B, A, C the second A would count as
    // index 0 and lead back to B.
    const auto found = std::find(RunPoints.begin(), RunPoints.end(), _curretRunPoint);
    int i = found == RunPoints.end() ? 0 : static_cast<int>(found - RunPoints.begin());
    if (RunMode == RunType::HereAndThere) {
      // With four points, reaching index 3 forward turns him round and gives index 2. A route of
      // one point is held at 0 by the clamp.
      if ((IsForv && i == count - 1) || (!IsForv && i == 0)) IsForv = !IsForv;
      i = std::clamp(IsForv ? i + 1 : i - 1, 0, count - 1);
      _curretRunPoint = RunPoints[static_cast<size_t>(i)];
    } else if (glm::distance(self.Position(), RunPoints.back()) <= 3) {
      // The first arrival begins the pause, and _isFinishRun keeps Update from stepping him until
      // it has run out.
      if (!_isFinishRun) {
        _currentRunPause = RunPause;
        CrossFade("CrouchAim");
        _isFinishRun = true;
        Level::SetSpeed(self, 0);
      } else if (RunsOut(_currentRunPause, dt)) {
        // Off again from the start of the route, as if another came along it.
        self.SetPosition(RunPoints.front());
        _curretRunPoint = RunPoints.front();
        _isFinishRun = false;
        PlayRun();
      }
    } else {
      _curretRunPoint = RunPoints[static_cast<size_t>(std::clamp(i + 1, 0, count - 1))];
    }
  }
  // Renewed at each update, so the sniper follows a FinalRunPosition changed on the way; the
  // others keep the goal set at the start in this mode.
  if (_isSniper && RunMode == RunType::RunAndFireToTarget) _curretRunPoint = FinalRunPosition;
  _movedir = soldiers::Horizontal(self.Position(), _curretRunPoint);
  soldiers::FaceAlong(self, _movedir);
}

void RunningShooter::RunStep(float dt) {
  ostov::Object& self = GetObject();
  // A reloading man and a lying sniper hold their place, and the zero speed is reported for them
  // here.
  if (_isReload || (_isSniper && !_isTranslationCommit)) {
    Level::SetSpeed(self, 0);
    return;
  }
  const ostov::Vec3 step = dt * meshMoveSpeed * _movedir;
  self.SetPosition(self.Position() + step);
  if (std::optional<float> kmh = soldiers::SpeedKmH(glm::length(step), dt)) Level::SetSpeed(self, *kmh);
}

void RunningShooter::Lie(bool lying) {
  _isStand = !lying;
  _isTranslationCommit = !lying;
  if (lying)
    CrossFade("SniperAim2");
  else
    PlayRun();
}

void RunningShooter::Update() {
  if (Stopped()) return;
  const float dt = Clock().DeltaTime;
  if (!StopRun && !_isFinishRun && !_isHide) {
    RunStep(dt);
    if (_isSniper && RunsOut(_standLayDelay, dt)) {
      // Passing the present stance reverses it: an upright sniper gets Lie(true) and lies down, a
      // lying one gets Lie(false) and runs again.
      Lie(_isStand);
      _standLayDelay = static_cast<float>(RandomInt(10, 15));
    }
  } else {
    Level::SetSpeed(GetObject(), 0);
  }
  if (!_fire) {
    if (!_isHide && RunsOut(_moveUpdateDelay, dt)) {
      _moveUpdateDelay = 0.4F;
      if (!StopRun) UpdateMoveDirection();
    }
    if (_isPlayerDetected && InStanceRange(_walkDetectFire, _croachDetectFire)) {
      // Must come before SetFire: StartShot picks the standing or kneeling clip by StopRun, and
      // UpdateDirection returns without turning him while it is false.
      StopRun = true;
      SetFire(true);
    }
    return;
  }
  Engaged(dt);
}

void RunningShooter::Engaged(float dt) {
  ostov::Object& self = GetObject();
  if (glm::distance(self.Position(), FinalRunPosition) < 3) StopRun = true;
  // Read before Step, which may change the cycle, so that the frame of the last round still
  // reaches EndOfBurst below.
  const bool inBurst = _cycle.InBurst();
  switch (_cycle.Step(dt, Now())) {
    case BurstCycle::Due::Reload:
      // Only a man on his feet and moving plays the reload and is held by _isReload; StartShot or
      // AfterHold releases him. A halted man or a lying sniper keeps his pose.
      if (!StopRun && (!_isSniper || _isStand)) {
        CrossFade("StandingReloadM4");
        _isReload = true;
      }
      _cycle.StartReload(1.5F, 30);
      return;
    case BurstCycle::Due::HoldOver:
      AfterHold();
      return;
    case BurstCycle::Due::Burst:
      StartShot();
      return;
    case BurstCycle::Due::Round:
      if (IsDirectionToFictionTarget)
        FireRound(ShotPoint, 0);
      else
        FireRound(CameraPosition());
      break;
    case BurstCycle::Due::Nothing:
      break;
  }
  // Between bursts the direction is not renewed, so a man still running keeps to his last one.
  if (!inBurst) return;
  // He fires on the move.
  if (!StopRun && RunsOut(_moveUpdateDelay, dt)) {
    _moveUpdateDelay = 0.4F;
    UpdateMoveDirection();
  }
  if (_cycle.Burst <= 0) EndOfBurst();
}

void RunningShooter::EndOfBurst() {
  if (_isSniper && !_isStand) {
    CrossFade("SniperAim2");
    _isTranslationCommit = false;
  } else {
    CrossFade(IsStandingShot ? "StandingAim" : StopRun ? "CrouchAim" : "RunAim");
    if (_isSniper) _isTranslationCommit = true;
  }
  // When this short hold is over, AfterHold chooses the pose for the pause.
  _cycle.Hold = 0.2F;
}

void RunningShooter::AfterHold() {
  if (_isSniper && !_isStand) {
    CrossFade("SniperAim2");
    _isTranslationCommit = false;
  } else if (StopRun) {
    CrossFade("CrouchAim");
    if (_isSniper) _isTranslationCommit = true;
  } else {
    // The reload, if there was one, is over, so he may step again and takes up his run for the 3
    // to 5 s until the next burst.
    _isReload = false;
    PlayRun();
    if (_isSniper) _isTranslationCommit = true;
  }
  _cycle.Pause = Random(3, 5);
}

}  // namespace talvorek
