#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace ostov {

Component::~Component() {
  if (world_ != nullptr) world_->Release(*this);
}

std::string Component::TypeName() const { return type_ != nullptr ? type_->Name : "component"; }

const FrameClock& Component::Clock() const { return world_->Clock(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (world_ != nullptr) world_->Refresh(*this);
}

bool Component::ActiveAndEnabled() const { return enabled_ && !destroying_ && object_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world_->Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& routine) {
  if (routine.State() != nullptr && routine.State()->OwnerComponent.Get() == this)
    world_->Routines().Stop(*routine.State());
}

void Component::StopAllRoutines() { world_->Routines().StopAll(*this); }

}  // namespace ostov
