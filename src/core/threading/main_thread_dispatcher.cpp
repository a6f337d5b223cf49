#include "core/threading/main_thread_dispatcher.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/scene/handle.h"

namespace talvorek {

namespace {
using Dispatcher = DravikMainThreadDispatcher;

// The queue and its lock live for the whole run, shared by every dispatcher. The lock is
// re-entrant: an action running inside the drain may queue again.
struct Shared {
  std::recursive_mutex lock;
  std::deque<Dispatcher::ExecData> _executionQueue;
  ostov::Handle<Dispatcher> _instance;
};
Shared& State() {
  static Shared state;
  return state;
}

// One step: the action at once when started, then one frame before the routine ends.
ostov::Routine ActionWrapper(std::function<void(const ostov::Value&)> action, ostov::Value param) {
  if (action) action(param);
  co_await ostov::NextFrame();
}

void Append(Dispatcher::ExecData entry) {
  auto& state = State();
  std::lock_guard guard(state.lock);
  state._executionQueue.push_back(std::move(entry));
}
}  // namespace

void Dispatcher::Enqueue(std::function<void(const ostov::Value&)> action, ostov::Value param) {
  Enqueue(ActionWrapper(std::move(action), std::move(param)), TypeAction::None);
}

void Dispatcher::Enqueue(ostov::Routine routine, TypeAction type) {
  // std::function wants a copyable target; the routine is moved out once, when it starts.
  auto held = std::make_shared<ostov::Routine>(std::move(routine));
  Append({[owner = ostov::Handle<Dispatcher>(this), held](const ostov::Value&) {
            // Work queued by a dispatcher that has gone with its scene goes with it.
            if (owner) owner->StartRoutine(std::move(*held));
          },
          {},
          type});
}

void Dispatcher::Enqueue(const std::string& nameAction, ostov::Value param) {
  Append({[owner = ostov::Handle<Dispatcher>(this), nameAction](const ostov::Value& data) {
            if (owner) ostov::CallMethod(*owner, nameAction, std::span<const ostov::Value>(&data, 1));
          },
          std::move(param), TypeAction::None});
}

bool Dispatcher::Exists() { return static_cast<bool>(State()._instance); }

Dispatcher* Dispatcher::Instance() { return State()._instance.Get(); }

size_t Dispatcher::Pending() {
  auto& state = State();
  std::lock_guard guard(state.lock);
  return state._executionQueue.size();
}

void Dispatcher::Update() {
  auto& state = State();
  std::lock_guard guard(state.lock);
  while (!state._executionQueue.empty()) {
    ExecData entry = std::move(state._executionQueue.front());
    state._executionQueue.pop_front();
    if (entry.TypeAction != TypeAction::None &&
        std::any_of(state._executionQueue.begin(), state._executionQueue.end(),
                    [&](const ExecData& waiting) { return waiting.TypeAction == entry.TypeAction; }))
      continue;
    // An exception ends this drain; the entries behind stay for the next one.
    entry.Action(entry.Data);
  }
}

void Dispatcher::Awake() {
  if (!State()._instance) State()._instance = ostov::Handle<Dispatcher>(this);
}

void Dispatcher::OnDestroy() { State()._instance.Reset(); }

OSTOV_DESCRIBE(DravikMainThreadDispatcher) {}

}  // namespace talvorek
