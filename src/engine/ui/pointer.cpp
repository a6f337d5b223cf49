/*
 * Turns mouse, finger and wheel input into events for the widgets under each pointer. Feed is the
 * entry: it keeps a record for each pointer id, picks a press target and a drag target on Down,
 * and sends the later press and drag events to those two wherever the pointer goes. Release ends a
 * press, normally or cancelled, and UpdateHover reports changes in what lies underneath. Target 0
 * means none, and pointer 0 is the mouse.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

namespace ostov {

namespace {
bool Contains(const std::vector<TargetId>& chain, TargetId t) {
  return std::find(chain.begin(), chain.end(), t) != chain.end();
}
}  // namespace

TargetId PointerRouter::FirstAccepting(const std::vector<TargetId>& chain, uint32_t kinds, PointerScene& scene) {
  for (TargetId t : chain) {
    if ((scene.Accepts(t) & kinds) != 0) return t;
  }
  return 0;
}

// Widgets in both chains hear nothing: going from icon, button, panel to panel alone exits icon,
// then button. The stored chain is replaced after the deliveries, so IsHovering still answers from
// the old one during them.
void PointerRouter::UpdateHover(Pointer& p, std::vector<TargetId> chain, const PointerEvent& e, PointerScene& scene) {
  // Exits run from the innermost widget outward, enters from the outermost inward.
  for (TargetId t : p.hovered) {
    if (!Contains(chain, t) && (scene.Accepts(t) & PointerKind::Exit) != 0) scene.Deliver(t, PointerKind::Exit, e);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!Contains(p.hovered, *it) && (scene.Accepts(*it) & PointerKind::Enter) != 0)
      scene.Deliver(*it, PointerKind::Enter, e);
  }
  p.hovered = std::move(chain);
}

// The order is Up, then either EndDrag or Click, so a press that became a drag gives no click. A
// cancelled release picks no chain, which makes even the mouse leave its hovered widgets.
void PointerRouter::Release(Pointer& p, PointerEvent& e, PointerScene& scene, bool cancelled) {
  const std::vector<TargetId> chain = cancelled ? std::vector<TargetId>{} : scene.Pick(e.position);
  e.dragging = p.dragging;
  if (p.pressTarget != 0 && (scene.Accepts(p.pressTarget) & PointerKind::Up) != 0)
    scene.Deliver(p.pressTarget, PointerKind::Up, e);
  if (p.dragging) {
    if (p.dragTarget != 0 && (scene.Accepts(p.dragTarget) & PointerKind::EndDrag) != 0)
      scene.Deliver(p.dragTarget, PointerKind::EndDrag, e);
  } else if (!cancelled && p.pressTarget != 0 && Contains(chain, p.pressTarget) &&
             (scene.Accepts(p.pressTarget) & PointerKind::Click) != 0) {
    // Time and distance are measured from the previous click, not the first, so a steady run
    // counts 1, 2, 3 and on. The count belongs to the router, so taps by different fingers can
    // continue it.
    const bool again = _lastClickTarget == p.pressTarget && e.time - _lastClickTime <= MultiClickTime &&
                       glm::distance(e.position, _lastClickPosition) <= MultiClickDistance;
    _clickCount = again ? _clickCount + 1 : 1;
    _lastClickTarget = p.pressTarget;
    _lastClickTime = e.time;
    _lastClickPosition = e.position;
    e.clickCount = _clickCount;
    scene.Deliver(p.pressTarget, PointerKind::Click, e);
  }
  // The press is cleared after its deliveries, so a handler that asks for PressTarget meanwhile
  // still gets it.
  p.pressed = false;
  p.dragging = false;
  p.pressTarget = 0;
  p.dragTarget = 0;
  // A finger leaves the glass; the mouse stays where it is.
  UpdateHover(p, e.pointerId == 0 ? chain : std::vector<TargetId>{}, e, scene);
}

void PointerRouter::Feed(const PointerInput& in, PointerScene& scene) {
  Pointer& p = _pointers[in.id];
  PointerEvent e;
  e.pointerId = in.id;
  e.position = in.position;
  e.delta = in.position - p.position;
  e.time = in.time;
  e.pressPosition = p.pressPosition;
  e.dragging = p.dragging;

  switch (in.phase) {
    case PointerPhase::Down: {
      if (p.pressed) Release(p, e, scene, true);  // a lost release: end the old press first
      e.delta = Vec2(0);
      std::vector<TargetId> chain = scene.Pick(in.position);
      UpdateHover(p, chain, e, scene);
      p.pressed = true;
      p.dragging = false;
      p.pressPosition = in.position;
      p.pressTime = in.time;
      e.pressPosition = in.position;
      e.dragging = false;
      // The two searches are separate, so a button inside a scroll view can take the press while
      // the view takes the drag.
      p.pressTarget = FirstAccepting(chain, PointerKind::Down | PointerKind::Up | PointerKind::Click, scene);
      p.dragTarget = FirstAccepting(chain, PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag, scene);
      if (p.pressTarget != 0 && (scene.Accepts(p.pressTarget) & PointerKind::Down) != 0)
        scene.Deliver(p.pressTarget, PointerKind::Down, e);
      break;
    }
    case PointerPhase::Move: {
      if (in.id == 0 || p.pressed) UpdateHover(p, scene.Pick(in.position), e, scene);
      if (!p.pressed) break;
      if (!p.dragging && p.dragTarget != 0) {
        const uint32_t accepts = scene.Accepts(p.dragTarget);
        const bool immediate = (accepts & PointerKind::ImmediateDrag) != 0;
        // Distance is taken from the press point, so small slow moves add up. The move that
        // crosses the threshold can send BeginDrag and then Drag.
        if (immediate || glm::distance(in.position, p.pressPosition) >= DragThreshold) {
          p.dragging = true;
          e.dragging = true;
          if ((accepts & PointerKind::BeginDrag) != 0) scene.Deliver(p.dragTarget, PointerKind::BeginDrag, e);
        }
      }
      if (p.dragging && p.dragTarget != 0 && (scene.Accepts(p.dragTarget) & PointerKind::Drag) != 0)
        scene.Deliver(p.dragTarget, PointerKind::Drag, e);
      break;
    }
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      if (p.pressed) Release(p, e, scene, in.phase == PointerPhase::Cancel);
      break;
    case PointerPhase::Wheel: {
      e.scroll = in.wheel;
      const TargetId t = FirstAccepting(scene.Pick(in.position), PointerKind::Scroll, scene);
      if (t != 0) scene.Deliver(t, PointerKind::Scroll, e);
      break;
    }
  }
  // Stored last, because the next event's delta is measured from it.
  p.position = in.position;
  // A finger's record goes once it is idle, after which p must not be used; the mouse's record
  // stays.
  if (!p.pressed && p.hovered.empty() && in.id != 0) _pointers.erase(in.id);
}

void PointerRouter::Reset(PointerScene& scene) {
  for (auto& [id, p] : _pointers) {
    PointerEvent e;
    e.pointerId = id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    // Pressed targets get Up and, if dragging, EndDrag, but no Click. Release already empties
    // their hover, so the call after it matters for pointers that were not pressed.
    if (p.pressed) Release(p, e, scene, true);
    UpdateHover(p, {}, e, scene);
  }
  _pointers.clear();
}

bool PointerRouter::IsPressed(int id) const {
  auto it = _pointers.find(id);
  return it != _pointers.end() && it->second.pressed;
}

size_t PointerRouter::PressedCount() const {
  return static_cast<size_t>(
      std::count_if(_pointers.begin(), _pointers.end(), [](const auto& kv) { return kv.second.pressed; }));
}

TargetId PointerRouter::PressTarget(int id) const {
  auto it = _pointers.find(id);
  return it == _pointers.end() ? 0 : it->second.pressTarget;
}

bool PointerRouter::IsHovering(int id, TargetId target) const {
  auto it = _pointers.find(id);
  return it != _pointers.end() && Contains(it->second.hovered, target);
}

}  // namespace ostov
