/*
 * Resolves a bound call to live components and calls the named method on each one that matches,
 * reporting whether any call succeeded.
 */
#include "engine/scene/bound_call.h"

#include "engine/scene/registry.h"

namespace ostov {

bool BoundCall::Invoke(std::span<const Value> eventArguments) const {
  Object* target = Target.Get();
  if (target == nullptr) return false;
  const TypeInfo* only = Component.empty() ? nullptr : TypeRegistry::Shared().Find(Component);
  // An unknown type name calls nothing, rather than falling back to every component.
  if (!Component.empty() && only == nullptr) return false;
  // Collected first: a call may add or remove components.
  std::vector<Handle<ostov::Component>> receivers;
  for (int i = 0; i < target->ComponentCount(); ++i) {
    ostov::Component& c = target->ComponentAt(i);
    if (only == nullptr || only->Matches(c)) receivers.emplace_back(&c);
  }
  const std::span<const Value> args = Arguments.empty() ? eventArguments : std::span<const Value>(Arguments);
  bool called = false;
  // Handles are looked up again, since an earlier call may have destroyed a later receiver.
  // CallMethod stands left of the || so that one success does not skip the rest.
  for (const auto& h : receivers)
    if (ostov::Component* c = h.Get()) called = CallMethod(*c, Method, args) || called;
  return called;
}

void InvokeAll(const std::vector<BoundCall>& calls, std::span<const Value> eventArguments) {
  for (const BoundCall& call : calls) call.Invoke(eventArguments);
}

}  // namespace ostov
