#pragma once
// The engine's own input events. The window turns what the system reports into these, and
// scripted plays inject the same events, so both reach the game by one path.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace ostov {

enum class InputEventType {
  PointerDown,
  PointerUp,
  PointerMove,
  Scroll,
  KeyDown,
  KeyUp,
  Text,
  Back,  // the system's back action: Escape on a keyboard
  Quit,  // the window was closed
  Resize,
  FocusGained,
  FocusLost,
};

struct InputEvent {
  InputEventType Type = InputEventType::PointerMove;
  // Pointer events: the finger, 0 for the mouse, 1 and up for touches (lowest free first).
  int Pointer = 0;
  // Pointer events: position in drawable pixels from the top left. Scroll: steps right and up.
  // Resize: the new drawable size in pixels.
  float X = 0;
  float Y = 0;
  // PointerMove: whether the finger or the mouse button is down.
  bool Pressed = false;
  // KeyDown and KeyUp: the key's name ("Escape", "Return", "A", "Left"). Text: UTF-8 text.
  std::string Text;
  // KeyDown: the key is held and the system repeats it.
  bool Repeat = false;
};

// The queue of one frame's input. Main thread only.
class InputQueue {
 public:
  // Escape pressed also queues a Back event after its KeyDown.
  void Push(InputEvent event);
  // The oldest event, or nullopt when there is none.
  std::optional<InputEvent> Next();
  bool Empty() const { return _events.empty(); }
  size_t Size() const { return _events.size(); }
  void Clear() { _events.clear(); }

  void PushPointer(InputEventType type, int pointer, float x, float y, bool pressed = false);
  void PushKey(const std::string& name, bool down = true, bool repeat = false);
  void PushText(const std::string& text);

  // The queue the window fills and the game reads.
  static InputQueue& Shared();

 private:
  std::deque<InputEvent> _events;
};

}  // namespace ostov
