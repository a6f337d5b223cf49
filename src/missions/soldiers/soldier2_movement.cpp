// The rifleman's routes: by navigation mesh with pauses at each point, back and forth between
// points, or a straight run; stopping to fire and going on, and mending a stuck agent.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

namespace {

// Copies the positions once, in child order; children moved later do not change a route already
// read.
std::vector<ostov::Vec3> ChildPositions(ostov::Object& parent) {
  std::vector<ostov::Vec3> points;
  for (int i = 0; i < parent.ChildCount(); ++i) points.push_back(parent.Child(i).Position());
  return points;
}

}  // namespace

// Gives null for an agent whose object is being destroyed as well as for an empty handle, so
// callers test the result each time instead of keeping it.
ostov::NavMeshAgent* Soldier2AnimationScript::Agent() const {
  ostov::NavMeshAgent* agent = _nav.Get();
  return agent != nullptr && !agent->GetObject().Destroying() ? agent : nullptr;
}

// A true result also means that Agent() is not null; MoveStopNavigation and the motion code below
// dereference the agent on the strength of it.
bool Soldier2AnimationScript::NavigationAllowed() const {
  ostov::NavMeshAgent* agent = Agent();
  return agent != nullptr && agent->ActiveAndEnabled() && agent->IsOnNavMesh();
}

// Looks for mesh within 20 of the point. When there is none the raw point comes back, and the
// caller can tell the two apart by nothing but the warning in the log.
ostov::Vec3 Soldier2AnimationScript::GetCharacterPositionOnNavMesh(ostov::World& world, const ostov::Vec3& point) {
  if (std::optional<ostov::Vec3> on = ostov::NavMeshAgent::SamplePosition(world, point, 20)) return *on;
  ostov::Log::Warning("No valid position found !");
  return point;
}

void Soldier2AnimationScript::SetupRoute() {
  ostov::Object& self = GetObject();
  // Needs a route with at least one point, which is why both callers leave on an empty one first.
  // He is set 1 above the point, while _curretRunPoint keeps the point itself, so that the back
  // and forth run can find it again by exact comparison.
  auto placeAtRandomPoint = [&](std::vector<ostov::Vec3>& route) {
    const int index = RandomInt(0, static_cast<int>(route.size()) - 1);
    _curretRunPoint = route[static_cast<size_t>(index)];
    self.SetPosition(_curretRunPoint + ostov::Vec3(0, 1, 0));
    return index;
  };
  switch (RunMode) {
    case RunType::RunToVectorAlgoritm:
      // Arrival is judged against the point of the step before; at the first step that is where
      // he is heading, not the world's origin, near which he would count as arrived at once.
      _curretRunPoint = StraightRunDestination();
      return;
    case RunType::Navigation: {
      ostov::Object* route = Navigation.Get();
      if (route == nullptr) return;
      RunPoints = ChildPositions(*route);
      if (RunPoints.empty()) {
        ostov::Log::Warning("{}: the navigation route {} has no points", self.Path(), route->Path());
        return;
      }
      // A random start moves him to the chosen point. The other two starts choose an index and
      // leave him where he stands, to walk to that point.
      if (IsRandomNextPoint)
        destPoint = placeAtRandomPoint(RunPoints);
      else if (IsStrartFromEnd)
        RevreseDestPoint();
      else
        destPoint = 0;
      return;
    }
    case RunType::HereAndThere:
    case RunType::RunAndFireToTarget: {
      ostov::Object* road = Road.Get();
      if (road == nullptr) return;
      RunPoints = ChildPositions(*road);
      if (RunPoints.empty()) {
        ostov::Log::Warning("{}: the road {} has no points", self.Path(), road->Path());
        return;
      }
      // The index is not kept: HereAndThere works it out again from _curretRunPoint when a point
      // is reached.
      placeAtRandomPoint(RunPoints);
      return;
    }
  }
}

// Leaves the animator untouched outside Navigation, where a halted agent is the normal state and
// must not stop the run animation.
void Soldier2AnimationScript::HaltAnimation() {
  if (RunMode != RunType::Navigation) return;
  PauseProneWalk();
  AnimatorOn();
  SetFloat("Speed", 0);
  if (IsRun) SetBool("IsSprint", false);
}

// Carries an order to stop or go to the agent and then to the animator. Firing turns an order to
// go into a stop, so a caller may ask for a start at any moment without making him walk while he
// shoots.
void Soldier2AnimationScript::MoveStopNavigation(bool isStop) {
  bool stop = isStop || _fire;
  const bool allowed = NavigationAllowed();
  if (allowed) {
    ostov::NavMeshAgent* agent = Agent();
    // An invalid path halts an agent that is under way. One already halted passes this test, so an
    // order to go can still release it.
    if (agent->PathStatus() == ostov::NavPathStatus::Invalid && !agent->IsStopped()) stop = true;
    // In the other modes his own code sets his position, so the agent is kept stopped and does not
    // pull against it.
    agent->SetIsStopped(RunMode != RunType::Navigation || stop);
  }
  if (_animator.Get() != nullptr) {
    if (allowed) {
      AnimatorOn();
      // The animation follows the agent's own state, not the argument: the mode, the fire or a bad
      // path may have stopped him although the order was to go.
      if (Agent()->IsStopped()) {
        HaltAnimation();
      } else if (RunMode == RunType::Navigation) {
        // Crawling is driven by InputMagnitude and Horizontal, walking by Speed and IsSprint;
        // HaltAnimation clears both sets because either may be in use.
        if (IsProneWalk) {
          StartProneWalk();
        } else {
          SetFloat("Speed", 1);
          if (IsRun) SetBool("IsSprint", true);
          if (_isProne) SetIsProne(false);
        }
      }
    } else {
      HaltAnimation();
    }
  }
  _isStopNavigation = stop;
  // An order to go that finds the agent off the mesh is remembered here and given again by
  // UpdateNavigationWhenNotFire. A later stop cancels it.
  _goWhenOnMesh = !stop && !allowed;
}

// Gives the agent the point at destPoint, then moves destPoint on, so between calls it names the
// point after the one he is heading for. He is left halted with a fresh pause; the end of that
// pause sets him walking.
void Soldier2AnimationScript::GoToNextPoint() {
  std::vector<ostov::Vec3>& route = ActiveRoute();
  if (route.empty() || _navigationFinished) return;
  ostov::NavMeshAgent* agent = Agent();
  const ostov::Object* target = TargetTransform.Get();
  std::optional<ostov::Vec3> destination;
  // On the way to the target the route index is left alone, so the route can be taken up again
  // where it was.
  if (_goToTarget) {
    if (target != nullptr) destination = GetCharacterPositionOnNavMesh(GetWorld(), target->Position());
  } else {
    if (agent != nullptr && agent->ActiveAndEnabled() && agent->PathStatus() == ostov::NavPathStatus::Invalid) {
      agent->SetEnabled(false);
      agent->SetEnabled(true);
    }
    const int count = static_cast<int>(route.size());
    // destPoint outlives the call while the route is fetched anew, so the index is brought into
    // range before it is used.
    destPoint = std::clamp(destPoint, 0, count - 1);
    destination = ostov::NavMeshAgent::SamplePosition(GetWorld(), route[static_cast<size_t>(destPoint)], 10);
    // With no mesh within 10 of the route point he goes for the target instead. With no target
    // either, the agent keeps its old destination, though the index still moves on.
    if (!destination.has_value() && target != nullptr)
      destination = GetCharacterPositionOnNavMesh(GetWorld(), target->Position());
    if (IsRandomNextPoint) {
      destPoint = RandomInt(0, count);
    } else if (IsRevervse) {
      // With four points and a start at 0 he visits 0, 1, 2, 3, 2, 1, 0: the direction flips as
      // the index reaches an end, so an end is not visited twice in a row. A single point keeps
      // the index at 0.
      destPoint = _isBack ? destPoint - 1 : (destPoint + 1) % count;
      if (destPoint >= count - 1) {
        _isBack = true;
        destPoint = count - 1;
      } else if (destPoint <= 0) {
        _isBack = false;
        destPoint = 0;
      }
    } else {
      // Wraps round: four points begun at index 3 are visited as 3, 0, 1, 2.
      destPoint = (destPoint + 1) % count;
    }
  }
  if (agent != nullptr && destination.has_value() && agent->ActiveAndEnabled()) agent->SetDestination(*destination);
  _curretRunPoint = destination.value_or(_curretRunPoint);
  // Halted although the destination is new: this is the stop at a point, and the pause drawn next
  // decides when he leaves.
  MoveStopNavigation(true);
  SetNavPausedDealy();
}

void Soldier2AnimationScript::SetNavPausedDealy() {
  // UpdateNavigationWhenNotFire releases him as this value falls from above zero to zero or below,
  // so it has to be positive for that release to come.
  navPausedDealy = Random(NavigationPauseDelayMin, NavigationPauseDelayMax);
}

// Starts at the last point; an empty route gives 0 instead of -1. The backward flag matters to
// GoToNextPoint only when IsRevervse is set, otherwise the route wraps to its first point.
void Soldier2AnimationScript::RevreseDestPoint() {
  destPoint = std::max(0, static_cast<int>(ActiveRoute().size()) - 1);
  _isBack = true;
}

// Changes the flag and the animator values but not the speed; StartProneWalk brings the crawling
// speed in.
void Soldier2AnimationScript::SetProneWalk(bool enable) {
  IsProneWalk = enable;
  SetFloat("InputMagnitude", enable ? 1.0F : 0.0F);
  SetFloat("Horizontal", enable ? _proneWalkSpeed : 0.0F);
}

void Soldier2AnimationScript::StartProneWalk() {
  if (!IsProneWalk || _animator.Get() == nullptr) return;
  // Set before RefreshSpeed, which reads it. It overwrites the walking speed, and PauseProneWalk
  // does not put the old one back.
  meshMoveSpeed = 0.2F;
  RefreshSpeed();
  SetFloat("InputMagnitude", 1);
  SetFloat("Horizontal", _proneWalkSpeed);
}

// IsProneWalk stays set, so the next order to go takes up the crawl again.
void Soldier2AnimationScript::PauseProneWalk() {
  SetFloat("InputMagnitude", 0);
  SetFloat("Horizontal", 0);
}

// Works out _movespeed from meshMoveSpeed and hands it to the agent: with 1.5 he walks at 1.5 and
// runs at 3. A crawl takes meshMoveSpeed as it is and leaves the sprint flag alone.
void Soldier2AnimationScript::RefreshSpeed() {
  if (IsProneWalk) {
    _movespeed = meshMoveSpeed;
  } else {
    if (_isMove) {
      _movespeed = meshMoveSpeed;
      if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
    } else {
      // A man who is not moving cannot run. Clearing the flag also means that the doubling below
      // is reached only after _movespeed was set afresh, so repeated calls do not double it again.
      IsRun = false;
    }
    if (!IsRun) {
      SetBool("IsSprint", false);
      return;
    }
    SetBool("IsSprint", true);
    _movespeed *= 2;
  }
  if (ostov::NavMeshAgent* agent = Agent()) agent->SetSpeed(_movespeed);
}

void Soldier2AnimationScript::RunToVectorStart() {
  SetAware(true);
  SetIsMove(true);
  SetFloat("Speed", 1);
  IsRun = true;
  _movespeed = 2 * meshMoveSpeed;
  SetBool("IsSprint", true);
}

// Switches the agent on, as the counterpart of DisableNavigation. It gives no order to walk; that
// is left to MoveStopNavigation.
void Soldier2AnimationScript::DEnableNavigation() {
  if (ostov::NavMeshAgent* agent = Agent()) agent->SetEnabled(true);
}

void Soldier2AnimationScript::DisableNavigation() {
  // Fetches the agent when the handle is still empty, so the call also works before _nav has been
  // filled.
  if (_nav.Get() == nullptr) _nav = ostov::Handle<ostov::NavMeshAgent>(GetObject().GetComponent<ostov::NavMeshAgent>());
  if (ostov::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

// Removes his agent component, not the mesh. It searches the object instead of trusting _nav, and
// empties the handle so that NavigationAllowed answers false from then on.
void Soldier2AnimationScript::DeleteNavMesh() {
  if (ostov::NavMeshAgent* agent = GetObject().GetComponent<ostov::NavMeshAgent>()) GetWorld().DestroyNow(*agent);
  _nav = {};
}

// Runs the reload and then the pause. Neither counts down while he fires, and the pause waits for
// the reload: 2 seconds of reload and 3 of pause hold him for about 5.
void Soldier2AnimationScript::UpdateNavigationWhenNotFire(float dt) {
  if (_navigationFinished || _fire) return;
  if (_reloadTime > 0) {
    _reloadTime -= dt;
    if (_reloadTime <= 0) {
      SetBool("IsReload", false);
      UpdateDirection();
    }
    return;
  }
  // An agent joins the mesh a step or so after its man is brought in; a start ordered before
  // that would otherwise leave him standing at his start for good.
  if (_goWhenOnMesh && NavigationAllowed()) MoveStopNavigation(false);
  // Releases him once, at the step where the count crosses zero: 0.5 with steps of 0.2 goes 0.3,
  // 0.1, -0.1. The value left below zero tells VerifyForStopNavigation that the pause is over.
  if (navPausedDealy > 0) {
    navPausedDealy -= dt;
    if (navPausedDealy > 0) return;
    if (_isMove) {
      // He gets up before he walks; a crawling man takes the other branch and stays down.
      if (_isProne) SetIsProne(false);
      MoveStopNavigation(false);
    } else if (IsProneWalk) {
      MoveStopNavigation(false);
    }
  }
}

void Soldier2AnimationScript::Reactivate() {
  ostov::Object& self = GetObject();
  self.SetActive(false);
  self.SetActive(true);
}

// First ends the walk near the chosen object, then looks for an agent that is stuck and tries to
// free it. The stuck timer falls by delayPlayerDetectTime per call, so it measures time only if
// the calls come at that interval.
void Soldier2AnimationScript::VerifyForStopNavigation() {
  if (!(_isMove || IsRun || IsProneWalk)) return;
  ostov::Object* stopAt = NavigationStopBeforeTarget.Get();
  if (stopAt == nullptr) return;
  ostov::Object& self = GetObject();
  if (glm::distance(self.Position(), stopAt->Position()) < NavigationStopBeforeTargetDistance) {
    // From here the walker becomes a shooter: movement ends, he is alert, and the player counts as
    // detected without having been seen.
    PauseProneWalk();
    SetIsMove(false);
    IsRun = false;
    SetAware(true);
    IsPlayerDetected = true;
    SetIsAimNavigationWalk(true);
    IsDetectByVisual = true;
    SoldierDifficult = SoldierDifficultAfterMovingStop;
    if (IsDefenderShot) {
      SetBool("IsCroach", true);
      if (IsProneAfterRun) SetIsProne(true);
    }
    MoveStopNavigation(true);
    if (IsProneAfterRun && _bulletTraceMoveStrategy) _delayForBulletTraceMove = 10;
    return;
  }
  ostov::NavMeshAgent* agent = Agent();
  if (RunMode != RunType::Navigation || agent == nullptr || !agent->ActiveAndEnabled()) return;
  // The agent moves him after this step and the motion step records where he got to, so he is
  // compared with where he stood at the check before: one on his way has moved since.
  const bool standsStill = self.Position() == _lastCheckPosition;
  _lastCheckPosition = self.Position();
  const bool even = _frameCount % 2 == 0;
  const ostov::Object* target = TargetTransform.Get();
  // An invalid path is replaced by one to the target, not to the route point. The return keeps the
  // standstill test from judging him while he has no usable path.
  if (agent->IsOnNavMesh() && !agent->PathPending() && agent->PathStatus() == ostov::NavPathStatus::Invalid) {
    if (even && target != nullptr) {
      ostov::NavPath path;
      if (agent->CalculatePath(GetCharacterPositionOnNavMesh(GetWorld(), target->Position()), path))
        agent->SetPath(path);
    }
    return;
  }
  // He is off the mesh with his pause run out and no walking animation. A new pause of 1 second
  // leads to another order to go when it ends; the first time the object is also restarted.
  if (!agent->IsOnNavMesh() && navPausedDealy < 0 && GetFloat("Speed") == 0 && even) {
    navPausedDealy = 1;
    if (_isFirstNavAgentError) {
      _isFirstNavAgentError = false;
      Reactivate();
      return;
    }
  }
  // A standstill has to last: the first sighting starts the count at 20, and he is restarted if he
  // stands still again at the check where it runs out. With delayPlayerDetectTime at 0.5 that
  // takes 40 checks.
  if (_lastVerifyStopPosition > 0) {
    _lastVerifyStopPosition -= delayPlayerDetectTime;
    // Standing still counts as stuck only while the animation walks or crawls; a pause sets both
    // values to 0 and is left alone.
    if (_lastVerifyStopPosition <= 0 && standsStill && (GetFloat("Speed") > 0 || GetFloat("InputMagnitude") > 0))
      Reactivate();
  } else if (even && (GetFloat("Speed") > 0 || GetFloat("InputMagnitude") > 0) && standsStill) {
    _lastVerifyStopPosition = 20;
  }
}

// --- Motion -----------------------------------------------------------------------------------

void Soldier2AnimationScript::OnAnimatorMove() {
  ostov::Object& self = GetObject();
  const float dt = Clock().DeltaTime;
  // The animator has the last word: he moves only while it shows him aware, unhurt and walking,
  // and for a run also sprinting.
  const bool walks = _isMove && GetFloat("Speed") > 0.1F && GetBool("IsAware") && !GetBool("IsShot") &&
                     (!IsRun || GetBool("IsSprint"));
  const bool crawls = IsProneWalk && !GetBool("IsShot") && GetFloat("InputMagnitude") >= 0.2F;
  if (_stopAnimation || !(walks || crawls)) {
    Level::SetSpeed(self.InstanceId(), 0);
    _navLastPosition = self.Position();
    // Restarts the gauge where he stands, so that time spent standing does not lower the first
    // speed measured after he sets off.
    _speed.Reset(self.Position());
    return;
  }
  if (RunMode == RunType::RunToVectorAlgoritm) {
    const float d = glm::distance(self.Position(), _curretRunPoint);
    // A fixed point is reached within 1, a target within StopRange. The rest of this step still
    // runs; he stands from the next call, when the walking test fails.
    if (IsRunToVector ? d < 1 : d < StopRange) ArriveAfterRun();
  }
  // Comes before the agent is looked at, because it may stop the agent or finish the route in this
  // same step.
  UpdateMoveDirection();
  if (RunMode == RunType::Navigation) {
    ostov::NavMeshAgent* agent = Agent();
    if (_navigationFinished || !NavigationAllowed() || agent->IsStopped()) {
      Level::SetSpeed(self.InstanceId(), 0);
      _navLastPosition = self.Position();
      _speed.Reset(self.Position());
      return;
    }
    // The agent does the moving in this mode, so his speed is measured from his positions and no
    // step is added.
    if (std::optional<float> kmh = _speed.Measure(self.Position(), dt)) Level::SetSpeed(self.InstanceId(), *kmh);
    _navLastPosition = self.Position();
    return;
  }
  if (RunMode == RunType::RunAndFireToTarget) {
    Level::SetSpeed(self.InstanceId(), 0);
    return;
  }
  // _movedir is a horizontal unit vector or zero, so his height stays as it is. At speed 3 a frame
  // of 0.02 seconds moves him 0.06, reported as 10.8 km/h.
  const ostov::Vec3 step = dt * _movespeed * _movedir;
  self.SetPosition(self.Position() + step);
  if (std::optional<float> kmh = soldiers::SpeedKmH(glm::length(step), dt)) Level::SetSpeed(self.InstanceId(), *kmh);
  _navLastPosition = self.Position();
}

// Asked anew at each step of the run, so a moving target is followed, while RunToVector stays a
// fixed goal and serves when there is no target.
ostov::Vec3 Soldier2AnimationScript::StraightRunDestination() const {
  const ostov::Object* target = TargetTransform.Get();
  return IsRunToVector || target == nullptr ? RunToVector : target->Position();
}

void Soldier2AnimationScript::ArriveAfterRun() {
  SoldierDifficult = SoldierDifficultAfterMovingStop;
  SetIsMove(false);
  IsRun = false;
  SetFloat("Speed", 0);
  SetBool("IsSprint", false);
  // Sitting wins when both flags are set. Lying down also sets the crouch, and with neither flag
  // he keeps his stance.
  if (IsSitAfterRun) {
    SetIsProne(false);
    SetBool("IsCroach", true);
  } else if (IsProneAfterRun) {
    SetBool("IsCroach", true);
    SetIsProne(true);
  }
}

void Soldier2AnimationScript::FinishOneRoutePoint() {
  // Without this flag the pause that GoToNextPoint has just drawn would run out and send him off
  // again.
  _navigationFinished = true;
  MoveStopNavigation(true);
  if (IsSitAfterRun) {
    SetIsProne(false);
    SetBool("IsCroach", true);
  } else if (IsProneAfterRun) {
    SetBool("IsCroach", true);
    SetIsProne(true);
  }
  if (IsRotataToTargetAfterRun) UpdateDirection();
  if (IsEnablePlayerDetectedAfterNavigationFinished) IsPlayerDetected = true;
}

// For the two runs moved by code this sets _movedir and his facing. In Navigation it instead
// watches for arrival and orders the next point.
void Soldier2AnimationScript::UpdateMoveDirection() {
  ostov::Object& self = GetObject();
  switch (RunMode) {
    case RunType::RunAndFireToTarget:
      return;
    case RunType::RunToVectorAlgoritm: {
      _curretRunPoint = StraightRunDestination();
      _movedir = soldiers::Horizontal(self.Position(), _curretRunPoint);
      soldiers::FaceAlong(self, _movedir);
      return;
    }
    case RunType::Navigation: {
      if (_navigationFinished || !NavigationAllowed()) {
        MoveStopNavigation(true);
        return;
      }
      ostov::NavMeshAgent* agent = Agent();
      // Arrival means less than 0.3 left on a finished path. A halted or pausing man is passed
      // over, otherwise a new point would be drawn at each step of the pause.
      if (agent->IsStopped() || navPausedDealy > 0 || agent->PathPending() || agent->RemainingDistance() >= 0.3F)
        return;
      _isNextPointFixed = true;
      GoToNextPoint();
      // The first pass merely sends him on his way, so a route of one point is not declared
      // finished before he has gone there.
      if (_isFirstNavGetPoint) {
        _isFirstNavGetPoint = false;
        return;
      }
      if (!IsGoToTargetAfterShot && ActiveRoute().size() == 1) FinishOneRoutePoint();
      return;
    }
    case RunType::HereAndThere: {
      if (RunPoints.empty()) return;
      // The distance includes height while his steps are horizontal, so MoveUpdateMagnitude must
      // exceed his height above the point or he does not arrive.
      if (glm::distance(self.Position(), _curretRunPoint) <= MoveUpdateMagnitude) {
        // Exact comparison works because _curretRunPoint is a copy of a route point. A position
        // from elsewhere gives -1, and the clamp below then sends him to point 0.
        const auto found = std::find(RunPoints.begin(), RunPoints.end(), _curretRunPoint);
        int i = found == RunPoints.end() ? -1 : static_cast<int>(found - RunPoints.begin());
        const int count = static_cast<int>(RunPoints.size());
        // Turns round at the ends: with three points, forward at index 2 becomes backward and the
        // next is 1. A single point stays the goal.
        if (IsForv && i == count - 1)
          IsForv = false;
        else if (!IsForv && i == 0)
          IsForv = true;
        if (i < count) {
          i = std::clamp(IsForv ? i + 1 : i - 1, 0, count - 1);
          _curretRunPoint = RunPoints[static_cast<size_t>(i)];
        }
      }
      _movedir = soldiers::Horizontal(self.Position(), _curretRunPoint);
      soldiers::FaceAlong(self, _movedir);
      return;
    }
  }
}

}  // namespace talvorek
