#include "core/threading/sync_context.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace talvorek {

namespace {
struct Shared {
  // No thread until the first SyncContext object records the main one.
  std::atomic<std::thread::id> dravikThread{};
  std::mutex lock;
  std::deque<std::function<void()>> queue;
};
Shared& State() {
  static Shared state;
  return state;
}
}  // namespace

bool SyncContext::isOnDravikThread() { return State().dravikThread.load() == std::this_thread::get_id(); }

void SyncContext::RunOnDravikThread(std::function<void()> action) {
  if (isOnDravikThread()) {
    if (action) action();
    return;
  }
  auto& state = State();
  std::lock_guard guard(state.lock);
  state.queue.push_back(std::move(action));
}

void SyncContext::Awake() { State().dravikThread.store(std::this_thread::get_id()); }

void SyncContext::Update() {
  auto& state = State();
  while (true) {
    std::function<void()> action;
    {
      // The count is read under the lock too: another thread may be queueing right now.
      std::lock_guard guard(state.lock);
      if (state.queue.empty()) return;
      action = std::move(state.queue.front());
      state.queue.pop_front();
    }
    // Outside the lock, so that other threads can queue while it runs. An exception ends
    // this pass; what is still queued runs in the next one.
    if (action) action();
  }
}

OSTOV_DESCRIBE(SyncContext) {}

}  // namespace talvorek
