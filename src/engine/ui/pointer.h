#pragma once
// Pointer routing: raw presses, moves and releases of the mouse and of every finger become
// enter, exit, down, up, click (with a click count), drag and scroll events for the widgets
// under them. Only the topmost widget under a pointer is hit, so a modal window's backdrop
// blocks everything below it; an event goes to the first widget up the tree that takes it.
// A press that moves beyond the drag threshold becomes a drag and clicks nothing.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

enum class PointerPhase { Down, Move, Up, Cancel, Wheel };

struct PointerInput {
  int id = 0;  // the mouse is 0, fingers 1 and up
  PointerPhase phase = PointerPhase::Move;
  Vec2 position{0, 0};  // screen px
  double time = 0;      // s, unscaled
  Vec2 wheel{0, 0};     // wheel steps, for PointerPhase::Wheel
};

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0, 0};       // screen px
  Vec2 pressPosition{0, 0};  // screen px, where the press began
  Vec2 delta{0, 0};          // screen px since the last event of this pointer
  Vec2 scroll{0, 0};         // wheel steps
  int clickCount = 0;        // 1 single, 2 double...
  bool dragging = false;
  double time = 0;  // s, unscaled
};

// What a widget listens to, as a bit set.
namespace PointerKind {
enum : uint32_t {
  Enter = 1 << 0,
  Exit = 1 << 1,
  Down = 1 << 2,
  Up = 1 << 3,
  Click = 1 << 4,
  BeginDrag = 1 << 5,
  Drag = 1 << 6,
  EndDrag = 1 << 7,
  Scroll = 1 << 8,
  // A drag that starts with the first move (a joystick pad), not after the threshold.
  ImmediateDrag = 1 << 9,
  // The widget became, or stopped being, the selected one (the last one pressed).
  Select = 1 << 10,
  Deselect = 1 << 11,
};
}

using TargetId = uint64_t;  // 0: none

// What the router needs of the widget tree.
class PointerScene {
 public:
  virtual ~PointerScene() = default;
  // The topmost widget hit at `position` (screen px) followed by its ancestors; empty when
  // nothing that takes pointers is there.
  virtual std::vector<TargetId> Pick(Vec2 position) = 0;
  // The PointerKind bits the target listens to now; 0 when it is gone or disabled.
  virtual uint32_t Accepts(TargetId target) = 0;
  virtual void Deliver(TargetId target, uint32_t kind, const PointerEvent& event) = 0;
};

class PointerRouter {
 public:
  void Feed(const PointerInput& input, PointerScene& scene);
  // Ends every press and hover, as if each pointer had been lifted off the screen.
  void Reset(PointerScene& scene);
  bool IsPressed(int pointerId) const;
  size_t PressedCount() const;
  // The widget a pointer is pressing, or 0.
  TargetId PressTarget(int pointerId) const;
  // Whether the pointer hovers over the target or one of its children.
  bool IsHovering(int pointerId, TargetId target) const;

  float DragThreshold = 10;       // screen px of travel before a press becomes a drag
  double MultiClickTime = 0.4;    // s between clicks that count as one double click
  float MultiClickDistance = 20;  // screen px

 private:
  struct Pointer {
    bool pressed = false;
    bool dragging = false;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    double pressTime = 0;
    TargetId pressTarget = 0;
    TargetId dragTarget = 0;
    std::vector<TargetId> hovered;  // the chain under the pointer
  };
  void UpdateHover(Pointer& p, std::vector<TargetId> chain, const PointerEvent& e, PointerScene& scene);
  void Release(Pointer& p, PointerEvent& e, PointerScene& scene, bool cancelled);
  static TargetId FirstAccepting(const std::vector<TargetId>& chain, uint32_t kinds, PointerScene& scene);

  std::map<int, Pointer> _pointers;
  // Clicks are counted across pointers: each tap of a double tap is a new finger.
  TargetId _lastClickTarget = 0;
  double _lastClickTime = -1e9;
  Vec2 _lastClickPosition{0, 0};
  int _clickCount = 0;
};

}  // namespace ostov
