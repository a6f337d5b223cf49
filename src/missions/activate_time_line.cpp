/*
 * Turns colliders entering and leaving a trigger into one entry and one exit per listed object,
 * and answers them with signals and timelines. Each collider is traced up its parents to a listed
 * owner and remembered in _inside with that owner. Entered runs for the owner's first collider,
 * Left after its last. Entering may send the signal and switch motors; leaving may rewind the
 * motor's timeline.
 */
#include "missions/activate_time_line.h"

#include <algorithm>

#include "engine/animation/director.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kTimelineSignal{"TimelineSignal"};
}  // namespace

// Adds the first object tagged "Player" to whatever the list already holds.
void ActivateTimeLine::Start() {
  if (!IsFindFPSController) return;
  const auto players = GetWorld().FindWithTag("Player");
  if (!players.empty()) TriggeredObj.emplace_back(players.front());
}

bool ActivateTimeLine::Listed(const ostov::Object& other) const {
  return std::any_of(TriggeredObj.begin(), TriggeredObj.end(), [&](const auto& o) { return o.Get() == &other; });
}

// The search starts at the part itself and climbs, so the nearest listed ancestor wins when
// several are listed.
ostov::Object* ActivateTimeLine::ListedOwner(ostov::Object& part) const {
  for (ostov::Object* o = &part; o != nullptr; o = o->Parent())
    if (Listed(*o)) return o;
  return nullptr;
}

bool ActivateTimeLine::Inside(const ostov::Object& owner) const {
  return std::any_of(_inside.begin(), _inside.end(),
                     [&](const Part& p) { return p.Collider.Get() != nullptr && p.Owner.Get() == &owner; });
}

// For a listed figure with body and arm colliders, the body coming in calls Entered and the arm
// does not; if the body then leaves, the arm still holds the figure inside, and only the arm's
// exit calls Left.
void ActivateTimeLine::OnTriggerEnter(ostov::Collider& other) {
  ostov::Object* owner = ListedOwner(other.GetObject());
  if (owner == nullptr) return;
  std::erase_if(_inside, [](const Part& p) { return p.Collider.Get() == nullptr || p.Owner.Get() == nullptr; });
  // Must be read before the new part is added, or the owner would always seem to be inside
  // already.
  const bool first = !Inside(*owner);
  _inside.push_back({ostov::Handle<ostov::Collider>(&other), ostov::Handle<ostov::Object>(owner)});
  if (first) Entered(*owner);
}

void ActivateTimeLine::OnTriggerExit(ostov::Collider& other) {
  const auto part =
      std::find_if(_inside.begin(), _inside.end(), [&](const Part& p) { return p.Collider.Get() == &other; });
  if (part == _inside.end()) {
    // Listed only after it came in: it leaves as it would have before.
    if (ostov::Object* owner = ListedOwner(other.GetObject()); owner != nullptr && !Inside(*owner)) Left(*owner);
    return;
  }
  // The handle is copied out because erasing the part invalidates the iterator.
  const ostov::Handle<ostov::Object> owner = part->Owner;
  _inside.erase(part);
  if (ostov::Object* o = owner.Get(); o != nullptr && !Inside(*o)) Left(*o);
}

// An entry while Enable is off is still remembered in _inside, so switching it on later has no
// effect until the object has fully left and come back.
void ActivateTimeLine::Entered(ostov::Object& other) {
  if (!Enable || !Listed(other)) return;
  if (IsSignal) {
    // A removed object fires once: it is no longer listed when it leaves, so Left ignores it too.
    if (IsRemoveObjectAfterSignal) std::erase_if(TriggeredObj, [&](const auto& o) { return o.Get() == &other; });
    ostov::SendMessage(other, kTimelineSignal);
    // A receiver may destroy what it was told of; hold the list by handles.
    const auto receivers = TimelineSignalObj;
    for (const auto& r : receivers)
      if (ostov::Object* receiver = r.Get()) ostov::SendMessage(*receiver, kTimelineSignal);
  }
  if (IsStartMotor) StartMotor();
}

// Enable is not consulted here; IsEnableExit alone permits the rewind.
void ActivateTimeLine::Left(ostov::Object& other) {
  if (!IsEnableExit || !Listed(other)) return;
  ostov::Object* motor = Motor.Get();
  ostov::Director* director = motor != nullptr ? motor->GetComponent<ostov::Director>() : nullptr;
  if (director == nullptr) return;
  director->Stop();
  director->SetTime(0);
  director->InitialTime = 0;
  // Evaluated last, once the time is back at 0, so the start of the timeline is applied and not
  // the point where it stopped.
  director->Evaluate();
}

// The new motor starts before the current one is stopped and hidden, so Motor and CurrentMotor
// must be different objects; the same one in both would end up inactive.
void ActivateTimeLine::StartMotor() {
  if (ostov::Object* motor = Motor.Get()) {
    motor->SetActive(true);
    if (auto* director = motor->GetComponent<ostov::Director>()) director->Play();
  }
  if (ostov::Object* current = CurrentMotor.Get()) {
    if (auto* director = current->GetComponent<ostov::Director>()) director->Stop();
    current->SetActive(false);
  }
  if (ostov::Object* doomed = MotorForDestroy.Get()) GetWorld().Destroy(*doomed);
}

OSTOV_DESCRIBE(ActivateTimeLine) {
  type.Field("Enable", &ActivateTimeLine::Enable)
      .Field("Motor", &ActivateTimeLine::Motor)
      .Field("MotorForDestroy", &ActivateTimeLine::MotorForDestroy)
      .Field("CurrentMotor", &ActivateTimeLine::CurrentMotor)
      .Field("TriggeredObj", &ActivateTimeLine::TriggeredObj)
      .Field("TimelineSignalObj", &ActivateTimeLine::TimelineSignalObj)
      .Field("IsEnableExit", &ActivateTimeLine::IsEnableExit)
      .Field("IsSignal", &ActivateTimeLine::IsSignal)
      .Field("IsStartMotor", &ActivateTimeLine::IsStartMotor)
      .Field("IsFindFPSController", &ActivateTimeLine::IsFindFPSController)
      .Field("IsRemoveObjectAfterSignal", &ActivateTimeLine::IsRemoveObjectAfterSignal);
  // Described by name, it can also be called directly, without the checks on Enable and the list.
  type.Method("StartMotor", &ActivateTimeLine::StartMotor);
}

}  // namespace talvorek
