/*
 * Carries out a component's requests by passing them to its world, which holds the clock and the
 * routines. Enabling and destruction tolerate a component with no world; the clock and routine
 * calls need one.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace ostov {

Component::~Component() {
  if (_world != nullptr) _world->Release(*this);
}

std::string Component::TypeName() const { return _type != nullptr ? _type->Name : "component"; }

const FrameClock& Component::Clock() const { return _world->Clock(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is already changed here, so the world sees the new state.
  if (_world != nullptr) _world->Refresh(*this);
}

bool Component::ActiveAndEnabled() const { return _enabled && !_destroying && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return _world->Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& routine) {
  // An empty handle, or a routine owned by another component, is ignored.
  if (routine.State() != nullptr && routine.State()->OwnerComponent.Get() == this)
    _world->Routines().Stop(*routine.State());
}

void Component::StopAllRoutines() { _world->Routines().StopAll(*this); }

}  // namespace ostov
