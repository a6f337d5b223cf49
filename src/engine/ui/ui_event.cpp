/*
 * Runs a call bound in content by finding, at the moment of the call, the components of the target
 * object that have the named method. ValueTraits converts such a call from and to the list form
 * [object, method, arguments...]. Targets and receivers are held as handles, so a destroyed one is
 * skipped.
 */
#include "engine/ui/ui_event.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace ostov {

void WidgetCall::Invoke(std::span<const Value> eventArguments) const {
  Object* target = Target.Get();
  if (target == nullptr || Method.empty()) return;
  std::string typeName;
  std::string method = Method;
  // The last dot splits type from method: "Door.Open" calls Open on components matching Door only,
  // while plain "Open" goes to every component that has it.
  if (auto dot = Method.rfind('.'); dot != std::string::npos) {
    typeName = Method.substr(0, dot);
    method = Method.substr(dot + 1);
  }
  const TypeInfo* type = typeName.empty() ? nullptr : TypeRegistry::Shared().Find(typeName);
  if (!typeName.empty() && type == nullptr) {
    Log::Error("{}: no component type {} for the call {}", target->Path(), typeName, Method);
    return;
  }
  // The call's own arguments win; the event's values are used only when it has none.
  const std::span<const Value> args = Arguments.empty() ? eventArguments : std::span<const Value>(Arguments);
  // Collect first: the call may add or remove components.
  std::vector<Handle<Component>> receivers;
  for (int i = 0; i < target->ComponentCount(); ++i) {
    Component& c = target->ComponentAt(i);
    if (type != nullptr && !type->Matches(c)) continue;
    if (c.Type() != nullptr && c.Type()->FindMethod(method) != nullptr) receivers.emplace_back(&c);
  }
  if (receivers.empty()) {
    Log::Error("{}: nothing there has the method {}", target->Path(), Method);
    return;
  }
  for (const auto& r : receivers) {
    // Looked up again for each call, since an earlier receiver may have destroyed this one.
    if (Component* c = r.Get()) CallMethod(*c, method, args);
  }
}

WidgetCall ValueTraits<WidgetCall>::From(const Value& v) {
  if (v.Is<std::any>()) return std::any_cast<WidgetCall>(v.As<std::any>());
  if (!v.Is<Value::List>() || v.As<Value::List>().size() < 2)
    ThrowWrongValue(v, "call [object, \"Method\", arguments...]");
  const auto& list = v.As<Value::List>();
  WidgetCall call;
  // A component stands for its object. If it is already gone, Target stays empty and Invoke does
  // nothing.
  if (list[0].Is<Handle<Component>>()) {
    if (Component* c = list[0].As<Handle<Component>>().Get()) call.Target = Handle<Object>(&c->GetObject());
  } else {
    call.Target = ValueTraits<Handle<Object>>::From(list[0]);
  }
  call.Method = ValueTraits<std::string>::From(list[1]);
  call.Arguments.assign(list.begin() + 2, list.end());
  return call;
}

// The reverse of From: target and method come first, so the arguments start at index 2.
Value ValueTraits<WidgetCall>::To(const WidgetCall& call) {
  Value::List list{Value(call.Target), Value(call.Method)};
  for (const Value& a : call.Arguments) list.push_back(a);
  return Value(std::move(list));
}

}  // namespace ostov
