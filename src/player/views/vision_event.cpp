#include "player/views/vision_event.h"

#include <vector>

namespace talvorek {

int VisionEvent::Subscribe(Listener listener) {
  const int key = _nextKey++;
  _listeners.emplace(key, std::move(listener));
  return key;
}

void VisionEvent::Unsubscribe(int key) { _listeners.erase(key); }

void VisionEvent::Raise(bool shown) {
  // A listener may subscribe or leave while it hears the event.
  std::vector<Listener> listeners;
  listeners.reserve(_listeners.size());
  for (const auto& [key, listener] : _listeners) listeners.push_back(listener);
  for (const Listener& listener : listeners) listener(shown);
}

}  // namespace talvorek
