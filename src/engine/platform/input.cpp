/*
 * Keeps input in one first-in, first-out queue; the pointer, key and text helpers all go through
 * Push, so its rule for Back events holds for injected keys too.
 */
#include "engine/platform/input.h"

namespace ostov {

void InputQueue::Push(InputEvent event) {
  // Worked out before the move below, which may empty the event's text. A held Escape repeats its
  // KeyDown but gives only one Back.
  bool back = event.Type == InputEventType::KeyDown && !event.Repeat && event.Text == "Escape";
  _events.push_back(std::move(event));
  if (back) _events.push_back(InputEvent{.Type = InputEventType::Back});
}

std::optional<InputEvent> InputQueue::Next() {
  if (_events.empty()) return std::nullopt;
  InputEvent event = std::move(_events.front());
  _events.pop_front();
  return event;
}

void InputQueue::PushPointer(InputEventType type, int pointer, float x, float y, bool pressed) {
  Push({.Type = type, .Pointer = pointer, .X = x, .Y = y, .Pressed = pressed});
}

void InputQueue::PushKey(const std::string& name, bool down, bool repeat) {
  Push({.Type = down ? InputEventType::KeyDown : InputEventType::KeyUp, .Text = name, .Repeat = repeat});
}

void InputQueue::PushText(const std::string& text) { Push({.Type = InputEventType::Text, .Text = text}); }

InputQueue& InputQueue::Shared() {
  static InputQueue queue;
  return queue;
}

}  // namespace ostov
