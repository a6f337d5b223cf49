/*
 * Raises, moves and drops the figures of the shooting range and passes hits on to whoever keeps
 * the score. A TargetActivator is a zone: when a listed object enters, it raises those of its
 * TargetManager figures that are enabled and not yet hit, and may drop them again on leaving.
 * AllowedTargets has to choose the figures for an exercise first, as it also clears earlier hits.
 * From then on each figure runs by its own timers in FixedUpdate until its detector reports a hit.
 * TargetShot handles the scoring parts separately and reports to a tournament or to the range.
 */
#include "sport/range_targets.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"
#include "sport/sport_shoting.h"
#include "sport/target_reciever.h"
#include "sport/task_random.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kTimelineSignal{"TimelineSignal"};
}  // namespace

// --- Figures ---

namespace {
const ostov::Vec3 kDown{0, -1, 0}, kUp{0, 1, 0};
}  // namespace

// The heading is kept as a vector that serves as a flag: down means toward EndPosition, up toward
// BeginPosition. The comparison allows for rounding, as the squared difference has to be below
// 1e-10, about 1e-5 in length.
bool TargetManager::TowardEnd() const {
  const ostov::Vec3 d = CurrentDirectionVector - kDown;
  return glm::dot(d, d) < 1e-10F;
}

void TargetManager::TurnTowardEnd(bool towardEnd) { CurrentDirectionVector = towardEnd ? kDown : kUp; }

void TargetManager::Awake() {
  if (GetObject().ChildCount() > 0) _targTransform = &GetObject().Child(0);
  ostov::Object* body = Body();
  if (body == nullptr) return;
  // The upright pose must be saved before the body is laid down at the end of this method, since
  // Reseraction restores this position and swings back to this rotation.
  _targLocPos = body->LocalPosition;
  _targLocQuat = body->LocalRotation;
  _targColDet = body->GetComponentInChildren<CollisionDetectorScript>(true);
  // The body's physics sits beside its hit handler, which switches it over itself when struck.
  const ostov::Object& holder = _targColDet ? _targColDet->GetObject() : *body;
  _targRigid = holder.GetComponent<ostov::Rigidbody>();
  _targConstantForce = holder.GetComponent<ostov::ConstantForce>();
  _targMeshCollider = holder.GetComponent<ostov::MeshCollider>();
  if (CollisionDetectorScript* detector = _targColDet.Get()) {
    detector->IsChangeWoodTargetToWood = true;
    // The detector keeps this callback, so it holds a handle and not a bare pointer; a hit
    // reported after the figure is gone does nothing.
    const ostov::Handle<TargetManager> self(this);
    detector->SetHit([self](const std::string& name) {
      if (self) self->Hit(name);
    });
  }
  // A figure lies on its back, away from the line, until its zone raises it.
  body->LocalRotation = _targLocQuat * glm::angleAxis(glm::radians(90.0F), ostov::Vec3{0, 0, 1});
}

// The hit state has no flag of its own: WoodTarget on the detector means still to be hit, Wood
// means already hit. A figure without a detector therefore counts as not hit.
bool TargetManager::IsTargetHit() const {
  const CollisionDetectorScript* detector = _targColDet.Get();
  return detector != nullptr && detector->CollisionType() == CollisionObjectType::Wood;
}

void TargetManager::SetHittable(bool hittable) {
  if (CollisionDetectorScript* detector = _targColDet.Get()) {
    detector->SetCollisionType(hittable ? CollisionObjectType::WoodTarget : CollisionObjectType::Wood);
    detector->SetEnabled(true);
  }
}

// Order matters in both directions. The shape becomes convex before the body is released to
// forces, and becomes an open mesh again only after the body is kinematic.
void TargetManager::SetPhysical(bool physical) {
  // A hull first: a body moved by forces cannot be an open mesh.
  if (ostov::MeshCollider* shape = _targMeshCollider.Get(); shape != nullptr && physical) shape->SetConvex(true);
  if (ostov::Rigidbody* rigid = _targRigid.Get()) {
    rigid->SetIsKinematic(!physical);
    rigid->SetUseGravity(physical);
  }
  if (ostov::ConstantForce* push = _targConstantForce.Get()) push->SetEnabled(physical);
  // Standing, it is struck on its own outline.
  if (ostov::MeshCollider* shape = _targMeshCollider.Get(); shape != nullptr && !physical) shape->SetConvex(false);
}

// The type is written with its namespace because the member SportShoting hides the class name in
// here.
void TargetManager::AllowedTargets(int allowed, ::talvorek::SportShoting* sportShoting) {
  SportShoting = sportShoting;
  // Every bit of the figure's type must be allowed. With allowed 0110, type 0010 takes part, while
  // type 1000 leaves a bit over and is switched off. None has no bits and would pass the mask,
  // hence its own test.
  if ((FigureTargetType & ~allowed) != 0 || FigureTargetType == None) {
    Drop(true);
    _deltaResaraction = _deltaForDrop = -1;
    rotationProgress = -1;
    SetEnabled(false);
    return;
  }
  // This also clears a hit from the previous exercise, so it has to happen before the zone next
  // raises its figures, because Raise skips those already hit.
  SetHittable(true);
  Drop(true);
  SetEnabled(true);
}

// Releases the body to physics, whose constant force can then act on it, and stops every movement
// and timer. With isOnlyDrop false, a hiding figure not yet hit sets the timer for its next rise;
// with true it stays down until raised from outside.
void TargetManager::Drop(bool isOnlyDrop) {
  _isMove = _isRun = false;
  _up = false;
  SetPhysical(true);
  _deltaResaraction = _deltaForDrop = 0;
  rotationProgress = -1;
  if (!isOnlyDrop && FigureTargetType == HideGrowthFigure && !IsTargetHit()) _deltaResaraction = HideUpTime;
}

// Takes the body back from physics and starts the swing from its present rotation to the upright
// one; FixedUpdate carries it out. With isOnlyReseraction false a hiding figure also sets the
// timer for its next drop, while with true it stays up.
void TargetManager::Reseraction(bool isOnlyReseraction) {
  SetHittable(true);
  SetPhysical(false);
  if (ostov::Object* body = Body()) {
    body->LocalPosition = _targLocPos;
    _riseFrom = body->LocalRotation;
    // Put back at its foot at once, not swept there through whatever lies between.
    if (ostov::MeshCollider* shape = _targMeshCollider.Get()) shape->SnapToObject();
  }
  rotationProgress = 0;
  _deltaResaraction = _deltaForDrop = 0;
  _up = true;
  if (FigureTargetType == HideGrowthFigure && !isOnlyReseraction) {
    _deltaForDrop = HideUpTime;
    return;
  }
  if (FigureTargetType == RunFigure) {
    // The turning points may have been moved since the figure woke.
    const ostov::Vec3 run = EndPosition - BeginPosition;
    // Normalizing a zero vector would give NaN positions, so a runner whose turning points
    // coincide gets no direction and stays in place.
    RunDirectionVectorForv = glm::length(run) > 1e-5F ? glm::normalize(run) : ostov::Vec3{0, 0, 0};
    RunDirectionVectorBack = -RunDirectionVectorForv;
    RunDirectionVector = TowardEnd() ? RunDirectionVectorForv : RunDirectionVectorBack;
    _isRun = true;
  }
  if (FigureTargetType == MoveFigure) _isMove = true;
}

// Starts the cycle of a hiding figure. When this delay runs out FixedUpdate calls
// Reseraction(false), which times the drop, and then Drop(false), which times the next rise, and
// so on until a hit.
void TargetManager::SetRandomResration() {
  if (FigureTargetType == HideGrowthFigure && !IsTargetHit())
    _deltaResaraction = static_cast<float>(TaskRandom().Range(1, 4));
}

// Has to agree with the steps taken in FixedUpdate, including the doubled speed of a runner: at
// speed 1.5 it covers 3 units a second.
ostov::Vec3 TargetManager::Velocity() const {
  if (!IsStanding()) return {0, 0, 0};
  if (_isRun) return RunDirectionVector * speed * 2.0F;
  if (_isMove) {
    const ostov::Vec3 d = (TowardEnd() ? EndPosition : BeginPosition) - GetObject().Position();
    return glm::length(d) > 1e-4F ? glm::normalize(d) * speed : ostov::Vec3{0, 0, 0};
  }
  return {0, 0, 0};
}

void TargetManager::Hit(const std::string& /*name*/) {
  _isMove = _isRun = false;
  // The swing up stops where it is: from here on the body is the physics' to move.
  _up = false;
  // Any value outside 0 to 1 keeps FixedUpdate from turning the body; -1 stands for no swing.
  rotationProgress = -1;
  _deltaForDrop = 0;
  SetPhysical(true);
  if (::talvorek::SportShoting* range = SportShoting.Get()) {
    range->TargetHit += 1;
    // The hit is counted first so that Verify already sees it.
    range->Verify();
    if (Point > 0) range->Points += Point;
  }
}

void TargetManager::FixedUpdate() {
  const float dt = Clock().FixedDeltaTime;
  ostov::Object* body = Body();
  ostov::Object& root = GetObject();
  // A figure swings up before it travels: the branches exclude each other, so a mover or runner
  // leaves its place only once the progress has reached 1.
  if (body != nullptr && rotationProgress >= 0 && rotationProgress < 1) {
    rotationProgress = std::min(1.0F, rotationProgress + dt / RiseTime);
    body->LocalRotation = glm::slerp(_riseFrom, _targLocQuat, rotationProgress);
  } else if (_isMove) {
    const ostov::Vec3 to = TowardEnd() ? EndPosition : BeginPosition;
    const ostov::Vec3 d = to - root.Position();
    if (glm::length(d) > 1e-4F) root.SetPosition(root.Position() + glm::normalize(d) * speed * dt);
  } else if (_isRun) {
    root.SetPosition(root.Position() + RunDirectionVector * speed * 2.0F * dt);
  }

  // At most one timer counts down per step. A running rise timer also keeps the automatic rise
  // below from being set again, so its delay is not restarted each step. When it runs out,
  // Reseraction makes the figure hittable, which ends the condition for another automatic rise.
  if (_deltaResaraction > 0) {
    _deltaResaraction -= dt;
    if (_deltaResaraction <= 0) Reseraction(false);
  } else if (_deltaForDrop > 0) {
    _deltaForDrop -= dt;
    if (_deltaForDrop <= 0) Drop(false);
  } else if (IsAutoResaractionAfterHit && IsTargetHit() && !_up) {
    _deltaResaraction = AutoRiseDelay;
  }

  if (_isMove || _isRun) {
    const ostov::Vec3 p = root.Position();
    // Only the point being approached is tested, so a figure that has just turned near one end is
    // not turned back in the next step. A runner holds a fixed direction, so its step of speed * 2
    // * dt must stay shorter than twice TurnDistance or it could pass the point unnoticed.
    if (TowardEnd() && glm::distance(p, EndPosition) <= TurnDistance) {
      TurnTowardEnd(false);
      if (_isRun) RunDirectionVector = RunDirectionVectorBack;
    } else if (!TowardEnd() && glm::distance(p, BeginPosition) <= TurnDistance) {
      TurnTowardEnd(true);
      if (_isRun) RunDirectionVector = RunDirectionVectorForv;
    }
  }
}

// --- Zones ---

void TargetActivator::Start() {
  if (IsFindFPSController) {
    const auto players = GetWorld().FindWithTag("Player");
    if (!players.empty()) TriggeredObj.emplace_back(players.front());
  }
  // Done after the player is listed; it lays the figures down with no timer set, so they wait for
  // Raise.
  DropTargets();
}

bool TargetActivator::Listed(const ostov::Object& other) const {
  return std::any_of(TriggeredObj.begin(), TriggeredObj.end(), [&](const auto& o) { return o.Get() == &other; });
}

void TargetActivator::DropTargets() {
  for (const auto& t : Targets)
    if (TargetManager* figure = t.Get()) figure->Drop(true);
}

void TargetActivator::AllowedTargets(int allowed, SportShoting* sportShoting) {
  for (const auto& t : Targets)
    if (TargetManager* figure = t.Get()) figure->AllowedTargets(allowed, sportShoting);
  // Scoring parts are not figures and have no type to compare, so the Points bit alone switches
  // them all, together with the parent object of the shown target.
  const bool points = (allowed & TargetManager::Points) != 0;
  if (TargetShot* shown = PointsTarget.Get())
    if (ostov::Object* parent = shown->GetObject().Parent()) parent->SetActive(points);
  for (const auto& p : PointsTargets)
    if (TargetShot* part = p.Get()) part->SetLive(points);
  // Whoever already stands in the zone has entered it for the new set of figures.
  if (Enable && Occupied()) Raise();
}

void TargetActivator::Raise() {
  for (const auto& t : Targets) {
    TargetManager* figure = t.Get();
    // Struck figures are skipped, so walking out and back in does not bring them up again.
    if (figure == nullptr || !figure->Enabled() || figure->IsTargetHit()) continue;
    // A hiding figure begins with a random delay and then repeats; the others rise at once and
    // stay up until hit or dropped.
    if (figure->FigureTargetType == TargetManager::HideGrowthFigure)
      figure->SetRandomResration();
    else
      figure->Reseraction(true);
  }
}

void TargetActivator::OnTriggerEnter(ostov::Collider& other) { Entered(other.GetObject()); }
void TargetActivator::OnTriggerExit(ostov::Collider& other) { Left(other.GetObject()); }

void TargetActivator::Entered(ostov::Object& other) {
  // Only a listed object takes the zone: a stray collider inside must not hold it against the player.
  if (_isTriggered || !Listed(other)) return;
  _isTriggered = true;
  // One object holds the zone at a time, remembered by id. A second listed object is ignored both
  // when it enters and when it leaves. The holder is noted even while the zone is disabled.
  _triggeredBy = other.InstanceId();
  if (!Enable) return;
  Raise();
  if (IsSignal) {
    // Taking the object off the list makes the signal a single one for it, as a later entry fails
    // the Listed test. Its leaving is still recognized, because Left compares the id and not the
    // list.
    if (IsRemoveObjectAfterSignal) std::erase_if(TriggeredObj, [&](const auto& o) { return o.Get() == &other; });
    ostov::SendMessage(other, kTimelineSignal);
    // Iterates over a copy, so a receiver that changes the list while handling the message cannot
    // invalidate the loop.
    const auto receivers = TimelineSignalObj;
    for (const auto& r : receivers)
      if (ostov::Object* receiver = r.Get()) ostov::SendMessage(*receiver, kTimelineSignal);
  }
}

void TargetActivator::Left(ostov::Object& other) {
  if (!_isTriggered || other.InstanceId() != _triggeredBy) return;
  _isTriggered = false;
  // The zone is already free again at this point. Without IsEnableExit the figures merely stay as
  // they are, and the next entry raises them anew.
  if (!IsEnableExit) return;
  for (const auto& t : Targets)
    if (TargetManager* figure = t.Get(); figure != nullptr && figure->Enabled() && !figure->IsTargetHit())
      figure->Drop(true);
}

// --- Scoring parts ---

void TargetShot::SetLive(bool live) {
  // The detector is told whether to send hits, and the flag is kept as well because Hit can also
  // be called by name.
  if (auto* detector = GetObject().GetComponent<CollisionDetectorScript>()) detector->SetIsSendHitEnable(live);
  _live = live;
}

void TargetShot::Hit(const std::string& name) {
  ITargetReciever* receiver = nullptr;
  // The tournament is held as a plain component, so the cast finds out whether it can receive
  // hits. If there is none or it cannot, the range takes its place, looked up in the world on
  // first need and then kept.
  if (ostov::Component* match = Tournament.Get()) receiver = dynamic_cast<ITargetReciever*>(match);
  if (receiver == nullptr) {
    if (!SportShoting) SportShoting = GetWorld().FindFirst<::talvorek::SportShoting>();
    receiver = SportShoting.Get();
  }
  if (receiver == nullptr || !_live) return;
  receiver->Hit(name);
  // A silhouette reports which one was struck by its Number, and its Point value is then not used.
  // Other parts add points only when Point is above 0; the hit itself has been reported either
  // way.
  if (IsSilluet)
    receiver->AddSilluetPoint(Number);
  else if (Point > 0)
    receiver->AddPoint(Point);
}

// The strings are separate from the C++ identifiers, so renaming a member leaves its described
// name unchanged, and whatever looks it up by that name depends on the string.
OSTOV_DESCRIBE(TargetManager) {
  type.Field("FigureTargetType", &TargetManager::FigureTargetType)
      .Field("BeginPosition", &TargetManager::BeginPosition)
      .Field("EndPosition", &TargetManager::EndPosition)
      .Field("IsAutoResaractionAfterHit", &TargetManager::IsAutoResaractionAfterHit)
      .Field("speed", &TargetManager::speed)
      .Field("SportShoting", &TargetManager::SportShoting)
      .Field("Point", &TargetManager::Point);
  type.Method("Drop", &TargetManager::Drop).Method("Reseraction", &TargetManager::Reseraction);
}

OSTOV_DESCRIBE(TargetActivator) {
  type.Field("Enable", &TargetActivator::Enable)
      .Field("TriggeredObj", &TargetActivator::TriggeredObj)
      .Field("Targets", &TargetActivator::Targets)
      .Field("TimelineSignalObj", &TargetActivator::TimelineSignalObj)
      .Field("IsEnableExit", &TargetActivator::IsEnableExit)
      .Field("IsSignal", &TargetActivator::IsSignal)
      .Field("IsFindFPSController", &TargetActivator::IsFindFPSController)
      .Field("PointsTargets", &TargetActivator::PointsTargets)
      .Field("PointsTarget", &TargetActivator::PointsTarget)
      .Field("IsRemoveObjectAfterSignal", &TargetActivator::IsRemoveObjectAfterSignal);
  type.Method("DropTargets", &TargetActivator::DropTargets);
}

OSTOV_DESCRIBE(TargetShot) {
  type.Field("SportShoting", &TargetShot::SportShoting)
      .Field("Tournament", &TargetShot::Tournament)
      .Field("Point", &TargetShot::Point)
      .Field("IsSilluet", &TargetShot::IsSilluet)
      .Field("Number", &TargetShot::Number);
  type.Method("Hit", &TargetShot::Hit);
}

}  // namespace talvorek
