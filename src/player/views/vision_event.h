#pragma once
// A process-wide event that tells its listeners whether a kind of vision is now shown. Any
// number of listeners; raising it with none does nothing.

#include <functional>
#include <map>

namespace talvorek {

class VisionEvent {
 public:
  using Listener = std::function<void(bool)>;
  // A key for Unsubscribe; never 0.
  int Subscribe(Listener listener);
  void Unsubscribe(int key);
  void Raise(bool shown);
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

 private:
  std::map<int, Listener> _listeners;
  int _nextKey = 1;
};

}  // namespace talvorek
