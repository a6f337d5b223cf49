/*
 * Walks a soldier back and forth along a chain of points until he is engaged, then has him panic,
 * run to a firing point or fire where he stands. Start builds the chain from his own children, and
 * Update picks the behaviour by testing _isPanic, _isRunToShotPoint and _fire in that order.
 * SetFire sets those flags, whether it is called from outside or by Update on detection. The
 * direction updates write _movedir at intervals, and the steps in between follow it.
 * _moveUpdateDelay is one timer shared by the walk and the run to the firing point.
 */
#include "missions/soldiers/patrol_walker.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"

namespace talvorek {

namespace {

constexpr float kRunSpeed = 5;      // m/s, to the firing point or away in panic
constexpr float kReached = 2;       // m at which a point counts as reached
constexpr float kFallenOff = -200;  // m: below this height the soldier is lost

}  // namespace

// Fire and Aim are bound to their setters, so a write through the description also changes the
// state and the clip. WalkDetectFire is stored in an inherited field that the constructor presets
// to 300.
OSTOV_DESCRIBE(WalkSoldierAnimation) {
  type.Extends<LegacyFigure>()
      .Field("WalkDetectFire", &WalkSoldierAnimation::_walkDetectFire)
      .Field("meshMoveSpeed", &WalkSoldierAnimation::meshMoveSpeed)
      .Field("PanicPoint", &WalkSoldierAnimation::PanicPoint)
      .Field("IsAllowPanic", &WalkSoldierAnimation::IsAllowPanic)
      .Field("IsForv", &WalkSoldierAnimation::IsForv)
      .Property("Fire", &WalkSoldierAnimation::Fire, &WalkSoldierAnimation::SetFire)
      .Field("WalkPoints", &WalkSoldierAnimation::WalkPoints)
      .Field("IsRunToShot", &WalkSoldierAnimation::IsRunToShot)
      .Field("ShotPoint", &WalkSoldierAnimation::ShotPoint)
      .Property("Aim", &WalkSoldierAnimation::Aim, &WalkSoldierAnimation::SetAim);
  type.Method("SendFire", &WalkSoldierAnimation::SendFire)
      .Method("StartShot", &WalkSoldierAnimation::StartShot)
      .Method("UpdateDirection", &WalkSoldierAnimation::UpdateDirection);
}

void WalkSoldierAnimation::Start() {
  ostov::Object& self = GetObject();
  // The marks are collected before any is moved, because SetParent changes the child list. With
  // marks at 0 and 1, moving the first inside the loop would put the second at 0 while i went on
  // to 1, and it would be missed.
  std::vector<ostov::Object*> marks;
  for (int i = 0; i < self.ChildCount(); ++i)
    if (self.Child(i).Name == "WalkPoint") marks.push_back(&self.Child(i));
  for (ostov::Object* mark : marks) {
    ostov::Log::Info("WalkPoint");
    // Marks written under the soldier stay where they were put as he walks.
    mark->SetParent(self.Parent(), true);
    WalkPoints.emplace_back(mark);
  }
  // Points listed in the content may lead to no object. They go before the front or back is taken
  // as the first goal.
  std::erase_if(WalkPoints, [](const ostov::Handle<ostov::Object>& p) { return p.Get() == nullptr; });
  if (WalkPoints.empty())
    ostov::Log::Warning("{} has no walk points and stands", self.Path());
  else
    _curretWalkPoint = IsForv ? WalkPoints.front() : WalkPoints.back();
  PrepareBody();
  PlayWalk();
  // _movedir is still zero here, so he marks time until this runs out and UpdateMoveDirection
  // gives him a direction. With no points it stays zero and he stays put.
  _moveUpdateDelay = 0.4F;
}

// The upper bound is exclusive: RandomInt(0, 2) gives 0 or 1, an even chance for each clip.
void WalkSoldierAnimation::PlayWalk() { PlayClip(RandomInt(0, 2) == 0 ? "RelaxedWalk" : "Walk"); }

void WalkSoldierAnimation::SetFire(bool value) {
  _fire = value;
  if (Stopped()) return;
  if (value) {
    // Panic wins over the run to ShotPoint when both are allowed, and both win over firing on the
    // spot.
    if (IsAllowPanic) {
      _isPanic = true;
      FaceTowards(PanicPoint);
      CrossFade("Run");
    } else if (IsRunToShot) {
      _isRunToShotPoint = true;
      _moveUpdateDelay = 0.2F;
      FaceTowards(ShotPoint);
      CrossFade("Run");
    } else {
      StartShot();
      UpdateDirection();
      // The magazine is filled here and not in StartShot, because FireInPlace also calls StartShot
      // for later bursts, which must go on with the rounds that are left.
      _cycle.Rounds = 30;
    }
    return;
  }
  _isRunToShotPoint = false;
  if (_isOneAim)
    PlayClip("WalkAim");
  else
    PlayWalk();
  _moveUpdateDelay = 0.4F;
}

void WalkSoldierAnimation::SetAim(bool value) {
  _aim = value;
  if (!value || Stopped()) return;
  // Stays set when Aim is cleared, so once he has aimed, the end of an engagement returns him to
  // WalkAim and not to a relaxed walk.
  _isOneAim = true;
  PlayClip("WalkAim");
}

void WalkSoldierAnimation::SendFire(bool isFire) {
  if (!Stopped()) SetFire(isFire);
}

void WalkSoldierAnimation::StartShot() {
  // A burst is 6, 7 or 8 rounds; at 10 rounds a second the longest lasts about 0.8 s.
  _cycle.Begin(RandomInt(6, 9), fireRate, Now());
  CrossFade("CrouchFire");
  UpdateDirection();
}

void WalkSoldierAnimation::UpdateDirection() { FaceTowards(CameraPosition()); }

// Turns him toward the current point and, once that is reached, moves on to the next, reversing at
// the ends. With four points, reaching index 3 forward clears IsForv and gives index 2.
void WalkSoldierAnimation::UpdateMoveDirection() {
  ostov::Object* point = _curretWalkPoint.Get();
  if (point == nullptr) return;
  ostov::Object& self = GetObject();
  if (glm::distance(self.Position(), point->Position()) <= kReached) {
    const auto found = std::find_if(WalkPoints.begin(), WalkPoints.end(),
                                    [&](const ostov::Handle<ostov::Object>& p) { return p.Get() == point; });
    const int count = static_cast<int>(WalkPoints.size());
    int i = found == WalkPoints.end() ? 0 : static_cast<int>(found - WalkPoints.begin());
    if (IsForv) {
      if (i >= count - 1) {
        IsForv = false;
        --i;
      } else {
        ++i;
      }
    } else if (i <= 0) {
      IsForv = true;
      ++i;
    } else {
      --i;
    }
    // The clamp serves the chain of one point: there i becomes -1 or 1 by turns and is brought
    // back to 0, so he keeps the same goal.
    _curretWalkPoint = WalkPoints[static_cast<size_t>(std::clamp(i, 0, count - 1))];
    point = _curretWalkPoint.Get();
  }
  if (point == nullptr) return;
  _movedir = soldiers::Horizontal(self.Position(), point->Position());
  soldiers::FaceAlong(self, _movedir);
}

void WalkSoldierAnimation::UpdateRunToShotDirection() {
  ostov::Object& self = GetObject();
  if (glm::distance(self.Position(), ShotPoint) <= kReached) {
    // Clearing the flag lets Update pass on to FireInPlace in the next frame; _fire has been true
    // since SetFire sent him running.
    _isRunToShotPoint = false;
    _moveUpdateDelay = 0;
    StartShot();
    UpdateDirection();
    _cycle.Rounds = 30;
    return;
  }
  _movedir = soldiers::Horizontal(self.Position(), ShotPoint);
  soldiers::FaceAlong(self, _movedir);
}

void WalkSoldierAnimation::Walk(float dt) {
  ostov::Object& self = GetObject();
  const ostov::Vec3 step = dt * meshMoveSpeed * _movedir;
  self.SetPosition(self.Position() + step);
  if (std::optional<float> kmh = soldiers::SpeedKmH(glm::length(step), dt)) Level::SetSpeed(self, *kmh);
}

void WalkSoldierAnimation::Run(const ostov::Vec3& direction, float dt) {
  ostov::Object& self = GetObject();
  const ostov::Vec3 step = dt * kRunSpeed * direction;
  self.SetPosition(self.Position() + step);
  if (std::optional<float> kmh = soldiers::SpeedKmH(glm::length(step), dt)) Level::SetSpeed(self, *kmh);
}

void WalkSoldierAnimation::Gone() {
  SetStopAnimation(true);
  // Sent here because Update stops stepping him and no later step would replace his last running
  // speed.
  Level::SetSpeed(GetObject(), 0);
  GetObject().SetActive(false);
}

void WalkSoldierAnimation::Update() {
  if (Stopped()) return;
  const float dt = Clock().DeltaTime;
  ostov::Object& self = GetObject();
  if (_isPanic) {
    FaceTowards(PanicPoint);
    Run(soldiers::Horizontal(self.Position(), PanicPoint), dt);
    if (glm::distance(self.Position(), PanicPoint) <= kReached || self.Position().y < kFallenOff) Gone();
    return;
  }
  if (_isRunToShotPoint) {
    Run(_movedir, dt);
    if (RunsOut(_moveUpdateDelay, dt)) {
      // At 5 m/s he covers about a metre between corrections, less than the 2 m that counts as
      // reached, so he does not run past the point unnoticed.
      _moveUpdateDelay = 0.2F;
      if (self.Position().y < kFallenOff)
        Gone();
      else
        UpdateRunToShotDirection();
    }
    return;
  }
  if (!_fire) {
    if (_isPlayerDetected && InStanceRange(_walkDetectFire, _croachDetectFire)) SetFire(true);
    // Tested again because SetFire may just have set it; the walking step is then skipped in this
    // frame.
    if (!_fire) {
      Walk(dt);
      if (RunsOut(_moveUpdateDelay, dt)) {
        _moveUpdateDelay = 0.4F;
        UpdateMoveDirection();
      }
      return;
    }
  }
  FireInPlace(dt);
}

void WalkSoldierAnimation::FireInPlace(float dt) {
  // He kneels to fire: the binoculars read him as standing.
  Level::SetSpeed(GetObject(), 0);
  switch (_cycle.Step(dt, Now())) {
    case BurstCycle::Due::Reload:
      CrossFade("StandingReloadM4");
      _cycle.StartReload(1.5F, 30);
      break;
    case BurstCycle::Due::HoldOver:
      CrossFade(RandomInt(1, 3) == 1 ? "Crouch" : "CrouchAim");
      _cycle.Pause = Random(3, 5);
      break;
    case BurstCycle::Due::Burst:
      StartShot();
      break;
    case BurstCycle::Due::Round:
      FireRound(CameraPosition());
      // The last round of a burst sets a short hold; HoldOver then sets the pause of 3 to 5 s, and
      // Burst starts the next one.
      if (_cycle.Burst == 0) {
        CrossFade("CrouchAim");
        _cycle.Hold = 0.2F;
      }
      break;
    case BurstCycle::Due::Nothing:
      break;
  }
}

}  // namespace talvorek
