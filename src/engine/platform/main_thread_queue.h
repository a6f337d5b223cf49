#pragma once
// Work handed to the main thread: the completions of HTTP requests, games-service calls and
// the like. Any thread may post; the frame loop drains the queue once a frame.

#include <functional>
#include <mutex>
#include <vector>

namespace ostov {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before the call, oldest first. Work posted while it runs waits for
  // the next drain, so a completion that posts again cannot hold the frame. Returns the count run.
  int Drain();
  bool Empty() const;

  static MainThreadQueue& Shared();

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _work;
};

}  // namespace ostov
