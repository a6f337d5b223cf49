/*
 * Drives a PointerRouter with hand-made pointer input and checks which events reach which widgets,
 * and in what order. Send feeds one input to the router, which asks FakeScene what lies under the
 * point and what each target accepts, then delivers events that the scene writes to a log as text.
 * Each test lays out rectangles, sends presses and moves, and compares the whole log. A separate
 * test checks that anchored rectangles keep their place at several screen sizes.
 */
#include "engine/ui/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace ostov {
namespace {

// A flat widget tree: later nodes are drawn on top. Every node is a hit target.
class FakeScene : public PointerScene {
 public:
  struct Node {
    TargetId id;
    TargetId parent;
    Rect rect;
    uint32_t accepts;
  };
  // The order is the drawing order, so a widget meant to lie on top must be added later.
  std::vector<Node> nodes;
  std::vector<std::string> log;

  void Add(TargetId id, TargetId parent, Rect rect, uint32_t accepts) { nodes.push_back({id, parent, rect, accepts}); }
  // Returns null for an unknown id. The pointer leads into the vector, so it is good only until
  // the next Add.
  const Node* Get(TargetId id) const {
    for (const auto& n : nodes)
      if (n.id == id) return &n;
    return nullptr;
  }
  // Walks the nodes backwards so that the topmost hit wins, and returns that node followed by its
  // ancestors. What the node accepts plays no part, which lets a widget that takes nothing still
  // block those behind it. An empty result means that nothing was hit.
  std::vector<TargetId> Pick(Vec2 p) override {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (!it->rect.Contains(p)) continue;
      std::vector<TargetId> chain;
      // A parent of 0 ends the chain because no node has that id; a node added with id 0 would
      // break this.
      for (const Node* n = &*it; n != nullptr; n = Get(n->parent)) chain.push_back(n->id);
      return chain;
    }
    return {};
  }
  uint32_t Accepts(TargetId t) override {
    const Node* n = Get(t);
    return n == nullptr ? 0 : n->accepts;
  }
  void Deliver(TargetId t, uint32_t kind, const PointerEvent& e) override {
    static const std::pair<uint32_t, const char*> kNames[] = {
        {PointerKind::Enter, "enter"}, {PointerKind::Exit, "exit"},   {PointerKind::Down, "down"},
        {PointerKind::Up, "up"},       {PointerKind::Click, "click"}, {PointerKind::BeginDrag, "begin"},
        {PointerKind::Drag, "drag"},   {PointerKind::EndDrag, "end"}, {PointerKind::Scroll, "scroll"}};
    for (auto [bit, name] : kNames) {
      // Compares the whole value, so an event must arrive with a single kind bit; a combined mask
      // would log nothing.
      if (bit != kind) continue;
      std::string line = std::string(name) + " " + std::to_string(t);
      // Only clicks carry a count in the log, as in "click 1 x2".
      if (kind == PointerKind::Click) line += " x" + std::to_string(e.clickCount);
      log.push_back(line);
    }
  }
};

// The masks split the roles: a button takes no drags and a scroller takes no presses, so a nested
// pair shows which of the two gets each event.
constexpr uint32_t kButton =
    PointerKind::Down | PointerKind::Up | PointerKind::Click | PointerKind::Enter | PointerKind::Exit;
constexpr uint32_t kScroller = PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag | PointerKind::Scroll;

class PointerRouterTest : public ::testing::Test {
 protected:
  void Send(int id, PointerPhase phase, float x, float y, double t = 0) {
    PointerInput in;
    in.id = id;
    in.phase = phase;
    in.position = Vec2(x, y);
    in.time = t;
    _router.Feed(in, _scene);
  }
  // Down and up at the same spot with no move between, so it can never turn into a drag.
  void Tap(int id, float x, float y, double t) {
    Send(id, PointerPhase::Down, x, y, t);
    Send(id, PointerPhase::Up, x, y, t + 0.05);
  }
  FakeScene _scene;
  PointerRouter _router;
};

TEST_F(PointerRouterTest, TapClicksAndCountsRepeats) {
  _scene.Add(1, 0, {0, 0, 100, 100}, kButton);
  Tap(1, 10, 10, 0.0);
  // Repeats are counted across pointer ids: this press comes 0.15 after the last release and 2
  // units away, and gives x2.
  Tap(2, 12, 10, 0.2);  // a second finger, soon after, close by: a double tap
  Tap(3, 12, 10, 2.0);  // much later: a single tap again
  // A touch has no hover, so each tap enters on the press and exits on the release.
  const std::vector<std::string> expected = {"enter 1", "down 1", "up 1", "click 1 x1", "exit 1",
                                             "enter 1", "down 1", "up 1", "click 1 x2", "exit 1",
                                             "enter 1", "down 1", "up 1", "click 1 x1", "exit 1"};
  EXPECT_EQ(_scene.log, expected);
}

TEST_F(PointerRouterTest, DragInsideAScrollerIsNoClick) {
  _scene.Add(10, 0, {0, 0, 300, 300}, kScroller);
  _scene.Add(11, 10, {0, 0, 300, 50}, kButton);
  // Set here so that the distances below do not depend on the default: the first move covers 5,
  // the second is 40 from the press.
  _router.DragThreshold = 10;
  Send(1, PointerPhase::Down, 20, 20);
  Send(1, PointerPhase::Move, 20, 25);  // under the threshold: still a press
  // Leaves the button, which ends at 50, and passes the threshold. The button accepts no drag, so
  // its parent, the scroller, gets both the begin and the first drag.
  Send(1, PointerPhase::Move, 20, 60);
  Send(1, PointerPhase::Move, 20, 90);
  Send(1, PointerPhase::Up, 20, 30);  // back over the button, but it was a drag
  // The pressed button still gets its "up" after the drag took over, so it can drop its pressed
  // look. Node 10 logs no enter or exit because its mask lacks them.
  const std::vector<std::string> expected = {"enter 11", "down 11", "exit 11", "begin 10",
                                             "drag 10",  "drag 10", "up 11",   "end 10"};
  EXPECT_EQ(_scene.log, expected);
}

TEST_F(PointerRouterTest, ReleaseOutsideThePressedWidgetClicksNothing) {
  _scene.Add(1, 0, {0, 0, 50, 50}, kButton);
  Send(1, PointerPhase::Down, 10, 10);
  // No move comes before this, so the release itself must notice that the pointer has left. "up"
  // still goes to the pressed widget, without a click.
  Send(1, PointerPhase::Up, 200, 200);
  EXPECT_EQ(_scene.log, (std::vector<std::string>{"enter 1", "down 1", "up 1", "exit 1"}));
}

TEST_F(PointerRouterTest, ModalBackdropBlocksWhatIsBelow) {
  _scene.Add(1, 0, {0, 0, 400, 400}, kButton);  // a menu button behind the window
  _scene.Add(2, 0, {0, 0, 400, 400}, 0);        // the window's backdrop takes nothing but blocks
  _scene.Add(3, 2, {150, 150, 100, 50}, kButton);
  // Hits only the backdrop. The menu button is not among its ancestors, so it hears nothing.
  Tap(1, 10, 10, 0);
  // The window's button was added after the backdrop and lies on top of it there.
  Tap(1, 160, 160, 1);
  EXPECT_EQ(_scene.log, (std::vector<std::string>{"enter 3", "down 3", "up 3", "click 3 x1", "exit 3"}));
}

TEST_F(PointerRouterTest, FingersAreIndependent) {
  _scene.Add(1, 0, {0, 0, 100, 100}, kButton | PointerKind::ImmediateDrag | kScroller);  // a move pad
  _scene.Add(2, 0, {200, 0, 100, 100}, kButton);                                         // a fire button
  Send(1, PointerPhase::Down, 50, 50);
  // A move of 2 is enough here, because the target accepts ImmediateDrag.
  Send(1, PointerPhase::Move, 52, 50);  // a joystick drags from the first move
  Send(2, PointerPhase::Down, 250, 50);
  EXPECT_EQ(_router.PressedCount(), 2U);
  Send(2, PointerPhase::Up, 250, 50);
  Send(1, PointerPhase::Move, 60, 50);
  Send(1, PointerPhase::Up, 60, 50);
  // The second finger's full tap falls between two drags of the first without disturbing it. The
  // pad gets no click, though it was released inside its own rectangle, because it was dragged.
  const std::vector<std::string> expected = {"enter 1",    "down 1", "begin 1", "drag 1", "enter 2", "down 2", "up 2",
                                             "click 2 x1", "exit 2", "drag 1",  "up 1",   "end 1",   "exit 1"};
  EXPECT_EQ(_scene.log, expected);
  EXPECT_EQ(_router.PressedCount(), 0U);
}

TEST_F(PointerRouterTest, MouseHoverEntersAndExitsAlongTheTree) {
  _scene.Add(1, 0, {0, 0, 200, 200}, PointerKind::Enter | PointerKind::Exit);
  _scene.Add(2, 1, {0, 0, 50, 50}, kButton);
  // Pointer 0 hovers without a press, so moves alone cause the enter and exit events.
  Send(0, PointerPhase::Move, 10, 10);
  Send(0, PointerPhase::Move, 100, 100);
  Send(0, PointerPhase::Move, 300, 300);
  // Parents are entered before children and left after them. Moving from the child to bare parent
  // exits only the child.
  EXPECT_EQ(_scene.log, (std::vector<std::string>{"enter 1", "enter 2", "exit 2", "exit 1"}));
}

TEST_F(PointerRouterTest, ResetLiftsEveryPointer) {
  _scene.Add(1, 0, {0, 0, 100, 100}, kButton);
  Send(3, PointerPhase::Down, 10, 10);
  // Ends the press as a release would, with "up" and "exit" but no click, so no widget stays stuck
  // as pressed.
  _router.Reset(_scene);
  EXPECT_EQ(_scene.log, (std::vector<std::string>{"enter 1", "down 1", "up 1", "exit 1"}));
  EXPECT_FALSE(_router.IsPressed(3));
}

TEST(Anchoring, StaysRightFromSquareToWideScreens) {
  const Vec2 reference(1280, 720);
  struct Case {
    Vec2 screen;
  } screens[] = {{{1024, 768}}, {{1280, 720}}, {{2400, 1080}}, {{800, 600}}};
  Anchoring bottomRight;
  // With anchors and pivot all in one corner, Position is the offset of the rectangle's own corner
  // from the canvas corner.
  bottomRight.AnchorMin = bottomRight.AnchorMax = bottomRight.Pivot = Vec2(1, 1);
  bottomRight.Position = Vec2(-20, -20);
  bottomRight.Size = Vec2(200, 80);
  Anchoring stretch;
  stretch.AnchorMin = Vec2(0, 0);
  stretch.AnchorMax = Vec2(1, 1);
  // With the anchors spread over the canvas, Size is added to the span between them: -40 leaves a
  // margin of 20 on either side.
  stretch.Size = Vec2(-40, -40);
  Anchoring centre;
  centre.Size = Vec2(1280, 720);
  for (const auto& c : screens) {
    const float scale = CanvasScale(c.screen, reference);
    // The canvas is the screen measured in scaled units, so multiplying by the scale again gives
    // pixels.
    const Rect canvas{0, 0, c.screen.x / scale, c.screen.y / scale};
    // The reference rectangle always fits, so a full-size centred panel stays on screen.
    const Rect full = centre.Resolve(canvas).Scaled(scale);
    // Limits the scale by the tighter side: at 800 by 600 it may not exceed 800 / 1280 = 0.625, at
    // 2400 by 1080 not 1080 / 720 = 1.5. The small allowance covers rounding.
    EXPECT_GE(full.x, -0.01F);
    EXPECT_GE(full.y, -0.01F);
    EXPECT_LE(full.x + full.w, c.screen.x + 0.01F);
    EXPECT_LE(full.y + full.h, c.screen.y + 0.01F);
    const Rect corner = bottomRight.Resolve(canvas).Scaled(scale);
    // The margin is 20 canvas units, so in pixels it grows and shrinks with the scale.
    EXPECT_NEAR(corner.x + corner.w, c.screen.x - 20 * scale, 0.01);
    EXPECT_NEAR(corner.y + corner.h, c.screen.y - 20 * scale, 0.01);
    // Left unscaled, so the margin is compared in canvas units and is 20 on every screen.
    const Rect inset = stretch.Resolve(canvas);
    EXPECT_NEAR(inset.x, 20, 1e-3);
    EXPECT_NEAR(inset.w, canvas.w - 40, 1e-3);
  }
}

}  // namespace
}  // namespace ostov
