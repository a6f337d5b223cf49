/*
 * Collects work from any thread under a mutex and runs it in batches on the thread that calls
 * Drain.
 */
#include "engine/platform/main_thread_queue.h"

#include <exception>

#include "engine/base/log.h"

namespace ostov {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(_mutex);
  _work.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    // Taking the batch out lets the work run without the lock, so it can call Post without a
    // deadlock.
    batch.swap(_work);
  }
  for (auto& work : batch) {
    try {
      // An exception ends only this piece of work; the rest still runs.
      work();
    } catch (const std::exception& error) {
      Log::Error("A completion on the main thread failed: {}", error.what());
    }
  }
  return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(_mutex);
  return _work.empty();
}

MainThreadQueue& MainThreadQueue::Shared() {
  static MainThreadQueue queue;
  return queue;
}

}  // namespace ostov
