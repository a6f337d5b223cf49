#include "engine/animation/dispatch.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace ostov {

bool CallOnObject(Object& object, std::string_view method, std::span<const Value> arguments) {
  // A handle per receiver: a call may destroy the others or add new ones.
  std::vector<Handle<Component>> receivers;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.ComponentAt(i);
    if (c.Type() != nullptr && c.Type()->FindMethod(method) != nullptr) receivers.emplace_back(&c);
  }
  for (const Handle<Component>& h : receivers)
    if (Component* c = h.Get()) CallMethod(*c, method, arguments);
  return !receivers.empty();
}

}  // namespace ostov
