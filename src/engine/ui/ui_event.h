#pragma once
// What a widget does when used: the calls that content binds (an object, a method by name,
// its arguments) and listeners that code adds. A bound call with no arguments of its own
// receives the event's value (a toggle's state, a slider's value).

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/bound_call.h"
#include "engine/scene/handle.h"
#include "engine/scene/value.h"
#include "engine/scene/value_traits.h"

namespace ostov {

// An event with bound calls and listeners. Args are the event's values (none for a click).
template <typename... Args>
class UiEvent {
 public:
  std::vector<BoundCall> Calls;

  // The listener lives as long as `owner` does: it is dropped once the owner is destroyed.
  void AddListener(const Trackable& owner, std::function<void(Args...)> listener) {
    _listeners.push_back({owner.Life(), std::move(listener)});
  }
  // A listener with no owner lives as long as the widget.
  void AddListener(std::function<void(Args...)> listener) { _listeners.push_back({nullptr, std::move(listener)}); }
  void RemoveAllListeners() { _listeners.clear(); }
  size_t ListenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    const std::vector<Value> values{ToValue(args)...};
    // A call or listener may change this event (a window closing itself): run over a copy.
    const auto calls = Calls;
    for (const BoundCall& call : calls) {
      if (call.Arguments.empty() && !values.empty()) {
        BoundCall withValue = call;
        withValue.Arguments = values;
        withValue.Invoke();
      } else {
        call.Invoke();
      }
    }
    const auto listeners = _listeners;
    for (const auto& l : listeners) {
      if (l.owner == nullptr || l.owner->Alive) l.call(args...);
    }
  }

 private:
  struct Listener {
    std::shared_ptr<const Lifetime> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> _listeners;
};

// Declares, beside an event member, the accessors through which content sets its calls:
// OSTOV_EVENT_CALLS(OnClick) gives OnClickCalls() and SetOnClickCalls().
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a member's name, not an expression.
#define OSTOV_EVENT_CALLS(Event)                                               \
  std::vector<::ostov::BoundCall> Event##Calls() const { return Event.Calls; } \
  void Set##Event##Calls(std::vector<::ostov::BoundCall> calls) { Event.Calls = std::move(calls); }
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace ostov
