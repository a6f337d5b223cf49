#pragma once
// The interface of one world: lays every canvas out at the screen's pixel size, routes the
// input queue's pointers, keys, text and back key to the widgets, and draws the canvases in
// order. Layout runs with no GL context, so scripted plays and tests see the same screen
// a player does.
//
// Each frame: input and layout at the frame's start, layout again before rendering, drawing
// in the render phase when a painter is set, and the end of the virtual input's frame.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/handle.h"
#include "engine/scene/kept_search.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace ostov {

class World;
class Object;
class Component;
class UiCanvas;
class Painter;

// What a widget that takes typed text implements (the input field).
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKeyDown(const std::string& key) = 0;
  virtual void OnFocusChanged(bool focused) = 0;
};

// One laid-out object in drawing order.
struct UiEntry {
  Handle<Object> Target;
  Rect Screen;      // px
  Rect Clip;        // px: where it may draw and be hit
  float Scale = 1;  // px per reference unit
  int CanvasIndex = 0;
  bool Backdrop = false;  // a modal window's backdrop, over the whole canvas
};

class UiSystem : public PointerScene {
 public:
  // Hooks itself into the world's frame; one per world.
  explicit UiSystem(World& world);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The system of a world, or null.
  static UiSystem* Of(const World& world);

  void SetScreenSize(Vec2 pixels);
  Vec2 ScreenSize() const { return _screen; }
  // Where drawing goes in the render phase; null: nothing is drawn.
  void SetPainter(Painter* painter) { _painter = painter; }
  // Reads input from this queue at each frame's start (the shared one by default; null: none).
  void SetInputQueue(InputQueue* queue) { _queue = queue; }
  InputQueue* GetInputQueue() const { return _queue; }

  void Layout();
  void Draw(Painter& painter);
  void HandleEvent(const InputEvent& event);
  // The back key: the topmost modal window's back calls, else the newest BackKey's.
  // False when nothing took it.
  bool Back();

  // The object last pressed that listens for selection; null when none.
  Object* Selected() const { return _selected.Get(); }
  void SetSelected(Object* object, const PointerEvent& event);

  // The widget that receives typed text.
  void SetFocus(Component* receiver);
  Component* Focus() const { return _focus.Get(); }
  bool WantsTextInput() const { return _focus.Get() != nullptr; }

  const std::vector<UiEntry>& Entries() const { return _entries; }
  // Where the mouse or a finger went down during this frame (screen px), whatever it landed on:
  // for things in the world that answer a tap.
  const std::vector<Vec2>& PressesThisFrame() const { return _presses; }
  PointerRouter& Router() { return _router; }
  World& GetWorld() const { return _world; }
  // The topmost object hit at a screen point, then its ancestors (empty: nothing).
  std::vector<Object*> HitChain(Vec2 screen);

  // PointerScene
  std::vector<TargetId> Pick(Vec2 position) override;
  uint32_t Accepts(TargetId target) override;
  void Deliver(TargetId target, uint32_t kind, const PointerEvent& event) override;

 private:
  void Visit(Object& object, const Rect& parent, const Rect& clip, float scale, int canvas, Vec2 shift, bool root);
  Object* Resolve(TargetId id) const;
  void DeliverTo(Object& object, uint32_t kind, const PointerEvent& event);
  void FramePhaseStart();
  // Reads the content's theme and its fonts, once per process.
  static void LoadTheme();

  World& _world;
  Vec2 _screen{1280, 720};
  Painter* _painter = nullptr;
  InputQueue* _queue;
  PointerRouter _router;
  std::vector<UiEntry> _entries;
  std::vector<Handle<UiCanvas>> _canvases;
  KeptSearch<UiCanvas> _canvasSearch;
  std::unordered_map<TargetId, Handle<Object>> _objects;
  Handle<Component> _focus;
  Handle<Object> _selected;
  Vec2 _lastMouse{0, 0};
  std::vector<Vec2> _presses;
  std::vector<int> _hooks;
};

}  // namespace ostov
