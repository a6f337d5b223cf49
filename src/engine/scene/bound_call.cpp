#include "engine/scene/bound_call.h"

#include "engine/scene/registry.h"

namespace ostov {

bool BoundCall::Invoke() const {
  Object* target = Target.Get();
  if (target == nullptr) return false;
  std::vector<Handle<ostov::Component>> receivers;
  for (int i = 0; i < target->ComponentCount(); ++i) {
    ostov::Component& c = target->ComponentAt(i);
    if (Component.empty() || (c.Type() != nullptr && c.Type()->Name == Component)) receivers.emplace_back(&c);
  }
  bool called = false;
  for (const auto& h : receivers)
    if (ostov::Component* c = h.Get()) called = CallMethod(*c, Method, Arguments) || called;
  return called;
}

void InvokeAll(const std::vector<BoundCall>& calls) {
  for (const BoundCall& call : calls) call.Invoke();
}

}  // namespace ostov
