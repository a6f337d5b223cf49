/*
 * Lays out, draws and feeds input to the canvases of one world, driven by hooks on its frame
 * phases. Layout walks the object tree and writes _entries, a flat list from back to front with
 * pixel rectangles and clips. Draw reads that list forwards and Pick reads it backwards, so what
 * is drawn last is hit first. Input events go through HandleEvent to the pointer router, which
 * works with target ids, or to the focused text receiver and VirtualInput. Entries hold handles
 * and are checked again on use, because objects may disappear between two layouts.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/content/engine.h"
#include "engine/content/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/modal.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/theme.h"
#include "engine/ui/virtual_input.h"
#include "engine/ui/widget.h"

namespace ostov {

namespace {

// Backdrops are hit targets of their own that nothing listens to.
constexpr TargetId kBackdropBit = TargetId{1} << 62;

// Maps each world to its system for Of(). The constructor adds the entry and the destructor
// removes it, so the pointers stay valid.
std::map<const World*, UiSystem*>& Systems() {
  static std::map<const World*, UiSystem*> systems;
  return systems;
}

bool HasRaycastGraphic(const Object& o) {
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->ActiveAndEnabled() && g->RaycastTarget) return true;
  return false;
}

}  // namespace

// Layout runs twice a frame: at the start, after input, and again before rendering, so that what
// moved or appeared in between is drawn in its new place. The hooks capture this, which is why the
// destructor must remove them.
UiSystem::UiSystem(World& world) : _world(world), _queue(&InputQueue::Shared()) {
  Systems()[&world] = this;
  LoadTheme();
  _hooks.push_back(world.AddHook(FramePhase::FrameStart, [this](float) { FramePhaseStart(); }));
  _hooks.push_back(world.AddHook(FramePhase::BeforeRender, [this](float) { Layout(); }));
  _hooks.push_back(world.AddHook(FramePhase::Render, [this](float) {
    if (_painter != nullptr) Draw(*_painter);
  }));
  _hooks.push_back(world.AddHook(FramePhase::FrameEnd, [](float) { VirtualInput::Shared().EndFrame(); }));
}

namespace {
// A file of the content in use, else of the content beside the program.
std::optional<std::filesystem::path> ContentFile(const std::string& path) {
  if (auto file = Resources::Shared().ResolveFile(path)) return file;
  const auto root = Engine::ContentRoot();
  if (!root.empty() && std::filesystem::exists(root / path)) return root / path;
  return std::nullopt;
}
}  // namespace

void UiSystem::LoadTheme() {
  Theme& theme = Theme::Shared();
  static bool keysLoaded = false;
  if (!keysLoaded) {
    // Set before the attempt, so the key table is tried once per process, even if the file is
    // missing or wrong. The theme, by contrast, is tried again by the next system as long as it
    // has not loaded.
    keysLoaded = true;
    if (auto file = ContentFile("ui/input.yaml")) {
      try {
        VirtualInput::Shared().LoadKeyTable(LoadData(*file, "ui/input.yaml"));
      } catch (const ContentError& e) {
        Log::Error("{}", e.what());
      }
    }
  }
  if (!theme.Loaded()) {
    if (auto file = ContentFile("ui/theme.yaml")) {
      theme.LoadFile(file->string());
    } else {
      Log::Warning("no interface theme found; screens use the plain defaults");
    }
  }
  // The font library is shared, so a second system finds Regular there and does not load the fonts
  // again.
  if (FontLibrary::Shared().Find("Regular") == nullptr) theme.LoadFonts(FontLibrary::Shared());
}

UiSystem::~UiSystem() {
  for (int id : _hooks) _world.RemoveHook(id);
  Systems().erase(&_world);
}

UiSystem* UiSystem::Of(const World& world) {
  auto it = Systems().find(&world);
  return it == Systems().end() ? nullptr : it->second;
}

void UiSystem::SetScreenSize(Vec2 pixels) {
  // A size with a zero or negative side is ignored and the last usable one stays, because Layout
  // derives the canvas scale from it.
  if (pixels.x > 0 && pixels.y > 0) _screen = pixels;
}

// Events are handled against the entries of the previous layout, which match what the player saw
// when pressing. The layout afterwards picks up what the handlers changed.
void UiSystem::FramePhaseStart() {
  _presses.clear();
  if (_queue != nullptr) {
    while (auto e = _queue->Next()) HandleEvent(*e);
  }
  Layout();
}

void UiSystem::Layout() {
  FontLibrary::Shared().Compact();
  _entries.clear();
  _objects.clear();
  // Root canvases only; a canvas inside another is part of it.
  std::vector<UiCanvas*> roots;
  for (UiCanvas* c : _canvasSearch.All(_world)) {
    if (!c->ActiveAndEnabled()) continue;
    const Object* parent = c->GetObject().Parent();
    // A nested canvas is reached by Visit through its parent; listing it here as well would enter
    // its widgets twice.
    if (parent != nullptr && parent->GetComponentInParent<UiCanvas>() != nullptr) continue;
    roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const UiCanvas* a, const UiCanvas* b) {
    if (a->SortOrder != b->SortOrder) return a->SortOrder < b->SortOrder;
    return a->InstanceId() < b->InstanceId();  // the newer draws on top
  });
  _canvases.assign(roots.begin(), roots.end());
  const Rect screen{0, 0, _screen.x, _screen.y};
  for (size_t i = 0; i < roots.size(); ++i) {
    UiCanvas& c = *roots[i];
    c._scale = CanvasScale(_screen, c.ReferenceSize);
    // Bounds are in canvas units: a 1920x1080 screen at scale 2 gives 960x540. Visit works in
    // these units and multiplies by the scale for pixels.
    c._bounds = {0, 0, _screen.x / c._scale, _screen.y / c._scale};
    Visit(c.GetObject(), c._bounds, screen, c._scale, static_cast<int>(i), Vec2(0), true);
  }
}

// Adds an object and then its children to the entries, so children lie over their parent and later
// siblings over earlier ones. parent is in canvas units, clip in pixels. shift is the scroll
// offset for this object alone; descendants get it through the moved rect. A root takes the whole
// parent rect and ignores its own anchoring.
void UiSystem::Visit(Object& o, const Rect& parent, const Rect& clip, float scale, int canvas, Vec2 shift, bool root) {
  if (!o.ActiveSelf()) return;
  UiRect* ui = o.GetComponent<UiRect>();
  // Arranging comes before the children are visited, so that their anchoring is read below after
  // the group has run. The size is resolved early here because rect is not known yet.
  if (auto* group = o.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
    group->Arrange(!root && ui != nullptr ? ui->GetAnchoring().Resolve(parent).Size() : parent.Size(), scale);
  Rect rect = parent;
  if (!root && ui != nullptr) rect = ui->GetAnchoring().Resolve(parent);
  rect.x += shift.x;
  rect.y += shift.y;
  ScrollView* scroll = o.GetComponent<ScrollView>();
  if (scroll != nullptr && !scroll->Enabled()) scroll = nullptr;
  // Shrinks the view to its content but never enlarges it: in a view 400 high, content needing 250
  // gives 250, and content needing 900 leaves 400.
  if (!root && scroll != nullptr && scroll->FitContent && scroll->Vertical) {
    if (UiRect* content = scroll->Content.Get()) {
      auto* group = content->GetObject().GetComponent<LayoutGroup>();
      const Rect laid = content->GetAnchoring().Resolve(rect);
      const float needed = group != nullptr && group->Enabled() ? group->Arrange(laid.Size(), scale) : laid.h;
      rect.h = std::min(rect.h, needed);
    }
  }
  const Rect onScreen = rect.Scaled(scale);
  if (ui != nullptr) {
    ui->_canvasRect = rect;
    ui->_screenRect = onScreen;
    ui->_clipRect = clip;
  }
  // An object without a UiRect gets no entry, but its children are still laid out, inside the rect
  // it passes on.
  if (ui != nullptr || root) {
    if (auto* modal = o.GetComponent<ModalWindow>(); modal != nullptr && modal->Enabled()) {
      // The backdrop goes in just before its window. Searching backwards, Pick meets the window
      // and its children first, then the backdrop, which stops everything behind it. It uses the
      // whole canvas as its clip too, so a clip from a scroll view above does not cut it.
      const Rect whole = _canvases[static_cast<size_t>(canvas)]->Bounds().Scaled(scale);
      _entries.push_back({Handle<Object>(&o), whole, whole, scale, canvas, true});
    }
    _entries.push_back({Handle<Object>(&o), onScreen, clip, scale, canvas, false});
    _objects[static_cast<TargetId>(o.InstanceId())] = Handle<Object>(&o);
    for (Label* label : o.GetComponents<Label>())
      if (label->Enabled()) label->LayoutFor(onScreen.Size(), scale);
  }
  Rect childClip = clip;
  // Only the children are cut to the view. Intersecting with the inherited clip keeps a nested
  // scroll view inside the outer one.
  if (scroll != nullptr) childClip = clip.Intersect(onScreen);
  for (int i = 0; i < o.ChildCount(); ++i) {
    Object& child = o.Child(i);
    Vec2 childShift(0);
    if (scroll != nullptr && scroll->Content && &scroll->Content->GetObject() == &child) {
      const Rect content = scroll->Content->GetAnchoring().Resolve(rect);
      // The overhang is how far the content exceeds the view: 900 in a view of 250 gives 650, and
      // smaller content gives 0. It is updated before Clamp and the offset is read after, so a
      // change in content size takes effect in this same pass. An offset of 100 then shifts the
      // content by -100.
      scroll->_overhang = glm::max(Vec2(0), content.Size() - rect.Size());
      scroll->Clamp();
      childShift = -scroll->_offset;
    }
    Visit(child, rect, childClip, scale, canvas, childShift, false);
  }
}

void UiSystem::Draw(Painter& painter) {
  auto drawSelf = [&](Object& o, ImmediateDrawer& d) {
    // ImmediateDrawer is not itself a Component, so the cast finds the component side, if there is
    // one, to check that it is enabled.
    auto* comp = dynamic_cast<Component*>(&d);
    if (comp != nullptr && !comp->ActiveAndEnabled()) return;
    World::Guarded(&o, "interface drawing", [&] { d.OnDrawGui(painter); });
  };
  // Drawers on objects that have no place in the order (no rect of their own) come after
  // the rest of their canvas.
  auto drawLoose = [&](int canvas) {
    // The index is -1 before the first canvas, so the first change of canvas draws nothing here.
    if (canvas < 0 || static_cast<size_t>(canvas) >= _canvases.size()) return;
    UiCanvas* c = _canvases[static_cast<size_t>(canvas)].Get();
    if (c == nullptr) return;
    for (ImmediateDrawer* d : c->GetObject().GetComponentsInChildren<ImmediateDrawer>()) {
      auto* comp = dynamic_cast<Component*>(d);
      if (comp == nullptr) continue;
      Object& o = comp->GetObject();
      // The canvas object and objects with a UiRect have entries of their own, and the main loop
      // draws them.
      if (&o == &c->GetObject() || o.GetComponent<UiRect>() != nullptr) continue;
      drawSelf(o, *d);
    }
  };
  int canvas = -1;
  bool clipped = false;
  Rect currentClip{};
  for (const UiEntry& e : _entries) {
    Object* o = e.Target.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    if (e.CanvasIndex != canvas) {
      // The clip is popped first, so the last widget's clip does not cut the loose drawers of the
      // canvas being left.
      if (clipped) painter.PopClip(), clipped = false;
      drawLoose(canvas);
      canvas = e.CanvasIndex;
    }
    // At most one clip is pushed at a time. Layout has already intersected the nested ones, so
    // neighbours with an equal clip share it and a different one replaces it.
    if (!clipped || !(currentClip == e.Clip)) {
      if (clipped) painter.PopClip();
      painter.PushClip(e.Clip);
      currentClip = e.Clip;
      clipped = true;
    }
    if (e.Backdrop) {
      const ModalWindow* modal = o->GetComponent<ModalWindow>();
      if (modal != nullptr && modal->Dim) painter.FillRect(e.Screen, Theme::Shared().Backdrop);
      continue;
    }
    // A turn about the screen's normal (z) turns the widget's own drawing about its centre,
    // counter-clockwise for a positive angle.
    const float turn = o->LocalRotation == Quat(1, 0, 0, 0) ? 0.0F : o->LocalEulerAngles().z;
    if (turn != 0) painter.PushRotation(-turn, e.Screen.Center());
    for (Graphic* g : o->GetComponents<Graphic>()) {
      if (!g->Enabled()) continue;
      World::Guarded(o, "interface drawing", [&] { g->Paint(painter, e.Screen, e.Scale); });
    }
    // Popped before the custom drawers run, so they draw unturned. Children are unaffected too,
    // having entries of their own.
    if (turn != 0) painter.PopTransform();
    // Custom drawing goes in the widget's own place: over its pictures, under whatever comes later.
    for (ImmediateDrawer* d : o->GetComponents<ImmediateDrawer>()) drawSelf(*o, *d);
  }
  if (clipped) painter.PopClip();
  // The loop draws loose drawers only when the canvas changes, so the last canvas still needs its
  // turn.
  drawLoose(canvas);
}

// Gives the ids under a point: the topmost widget with an active raycast graphic, then its
// ancestors up to the root. Widgets without such a graphic let the point through. The point must
// lie in the clip as well, so a row scrolled out of view cannot be hit.
std::vector<TargetId> UiSystem::Pick(Vec2 p) {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
    Object* o = it->Target.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    if (!it->Clip.Contains(p) || !it->Screen.Contains(p)) continue;
    // Bit 62 keeps this id apart from the window's own: for instance 7 it is 2^62 + 7. Resolve
    // gives null for it, so the press ends here and reaches no widget.
    if (it->Backdrop) return {kBackdropBit | static_cast<TargetId>(o->InstanceId())};
    if (!HasRaycastGraphic(*o)) continue;
    std::vector<TargetId> chain;
    for (Object* a = o; a != nullptr; a = a->Parent()) {
      const auto id = static_cast<TargetId>(a->InstanceId());
      // Ancestors without a UiRect are not registered by Layout, so they are added here for
      // Resolve to find.
      _objects.try_emplace(id, Handle<Object>(a));
      chain.push_back(id);
    }
    return chain;
  }
  return {};
}

std::vector<Object*> UiSystem::HitChain(Vec2 screen) {
  std::vector<Object*> out;
  for (TargetId id : Pick(screen))
    if (Object* o = Resolve(id)) out.push_back(o);
  return out;
}

Object* UiSystem::Resolve(TargetId id) const {
  if ((id & kBackdropBit) != 0) return nullptr;
  auto it = _objects.find(id);
  return it == _objects.end() ? nullptr : it->second.Get();
}

// Combines the masks of all active handlers on the object. A target that is gone or inactive
// accepts nothing.
uint32_t UiSystem::Accepts(TargetId target) {
  Object* o = Resolve(target);
  if (o == nullptr || !o->ActiveInHierarchy()) return 0;
  uint32_t mask = 0;
  for (int i = 0; i < o->ComponentCount(); ++i) {
    Component& c = o->ComponentAt(i);
    auto* h = dynamic_cast<PointerHandler*>(&c);
    if (h != nullptr && c.ActiveAndEnabled()) mask |= h->PointerMask();
  }
  return mask;
}

void UiSystem::Deliver(TargetId target, uint32_t kind, const PointerEvent& event) {
  if (Object* o = Resolve(target)) DeliverTo(*o, kind, event);
}

void UiSystem::DeliverTo(Object& object, uint32_t kind, const PointerEvent& event) {
  Object* o = &object;
  // Receivers are collected as handles first, because a handler may add, remove or destroy
  // components while the event is being delivered.
  std::vector<Handle<Component>> receivers;
  for (int i = 0; i < o->ComponentCount(); ++i) {
    Component& c = o->ComponentAt(i);
    auto* h = dynamic_cast<PointerHandler*>(&c);
    if (h != nullptr && c.ActiveAndEnabled() && (h->PointerMask() & kind) != 0) receivers.emplace_back(&c);
  }
  for (const auto& r : receivers) {
    Component* c = r.Get();
    if (c == nullptr) continue;
    World::Guarded(o, "pointer event", [&] { dynamic_cast<PointerHandler*>(c)->Dispatch(kind, event); });
  }
}

void UiSystem::SetSelected(Object* object, const PointerEvent& event) {
  Object* old = _selected.Get();
  if (old == object) return;
  // Stored before the events go out, so a handler that asks for the selection sees the new one.
  // Selecting the same object again sends nothing.
  _selected = Handle<Object>(object);
  if (old != nullptr) DeliverTo(*old, PointerKind::Deselect, event);
  if (object != nullptr) DeliverTo(*object, PointerKind::Select, event);
}

void UiSystem::SetFocus(Component* receiver) {
  Component* old = _focus.Get();
  if (old == receiver) return;
  _focus = Handle<Component>(receiver);
  // Casting a null pointer gives null, so having no old or no new receiver needs no check of its
  // own.
  if (auto* r = dynamic_cast<TextReceiver*>(old)) r->OnFocusChanged(false);
  if (auto* r = dynamic_cast<TextReceiver*>(receiver)) r->OnFocusChanged(true);
}

void UiSystem::HandleEvent(const InputEvent& e) {
  // Unscaled time, so slowing the game clock does not stretch the times the router gets.
  const double now = _world.Clock().UnscaledTime;
  auto pointer = [&](PointerPhase phase) {
    PointerInput in;
    in.id = e.Pointer;
    in.phase = phase;
    in.position = Vec2(e.X, e.Y);
    in.time = now;
    _router.Feed(in, *this);
  };
  switch (e.Type) {
    case InputEventType::PointerDown: {
      _presses.emplace_back(e.X, e.Y);
      // Fed before the focus check below, which asks the router what this press hit.
      pointer(PointerPhase::Down);
      // The first widget up the tree that cares becomes the selected one; a press on nothing
      // that does clears the selection.
      {
        PointerEvent pe;
        pe.pointerId = e.Pointer;
        pe.position = pe.pressPosition = Vec2(e.X, e.Y);
        pe.time = now;
        Object* chosen = nullptr;
        // Pick lists the innermost widget first, so a button's label passes the selection up to
        // the button if it does not accept Select itself.
        for (TargetId id : Pick(pe.position)) {
          if ((Accepts(id) & PointerKind::Select) != 0) {
            chosen = Resolve(id);
            break;
          }
        }
        SetSelected(chosen, pe);
      }
      // A press anywhere but on the focused field takes the focus away.
      Component* f = _focus.Get();
      if (f != nullptr) {
        Object* pressed = Resolve(_router.PressTarget(e.Pointer));
        if (pressed != &f->GetObject()) SetFocus(nullptr);
      }
      break;
    }
    case InputEventType::PointerMove:
      pointer(PointerPhase::Move);
      break;
    case InputEventType::PointerUp:
      pointer(PointerPhase::Up);
      break;
    case InputEventType::Scroll: {
      PointerInput in;
      in.id = 0;
      in.phase = PointerPhase::Wheel;
      // A scroll event carries the wheel movement in X and Y, so the position comes from the last
      // move or press of pointer 0.
      in.position = _lastMouse;
      in.wheel = Vec2(e.X, e.Y);
      in.time = now;
      _router.Feed(in, *this);
      break;
    }
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const bool down = e.Type == InputEventType::KeyDown;
      // Fetched before OnKeyDown, so a key that makes the field give up its focus still counts as
      // typing. Key releases pass through even while typing; otherwise a key held when the field
      // took focus would stay down in VirtualInput. Escape reaches both sides.
      auto* receiver = dynamic_cast<TextReceiver*>(_focus.Get());
      if (receiver != nullptr && down) receiver->OnKeyDown(e.Text);
      // While a field takes typing, letters don't steer the game.
      if (receiver == nullptr || !down || e.Text == "Escape") VirtualInput::Shared().KeyEvent(e.Text, down);
      break;
    }
    case InputEventType::Text:
      if (auto* receiver = dynamic_cast<TextReceiver*>(_focus.Get())) receiver->OnTextInput(e.Text);
      break;
    case InputEventType::Back:
      // The first Back only leaves the text field; the next one reaches the window or screen.
      if (_focus.Get() != nullptr) {
        SetFocus(nullptr);
      } else {
        Back();
      }
      break;
    case InputEventType::Resize:
      SetScreenSize(Vec2(e.X, e.Y));
      break;
    case InputEventType::FocusLost:
      // Releases may not arrive while another window has the focus, so held keys and presses are
      // dropped here.
      VirtualInput::Shared().ReleaseAll();
      _router.Reset(*this);
      break;
    case InputEventType::Quit:
    case InputEventType::FocusGained:
      break;
  }
  if (e.Type == InputEventType::PointerMove || e.Type == InputEventType::PointerDown) {
    if (e.Pointer == 0) _lastMouse = Vec2(e.X, e.Y);
  }
}

// Offers Back to the topmost enabled modal window, then to the newest active BackKey, the one with
// the highest instance id. Just one of them gets it, and a modal wins even over a newer BackKey.
// Returns false when neither exists; a modal with nothing bound to OnBack still uses up the press.
bool UiSystem::Back() {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
    if (!it->Backdrop) continue;
    Object* o = it->Target.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    if (auto* modal = o->GetComponent<ModalWindow>(); modal != nullptr && modal->Enabled()) {
      modal->OnBack.Invoke();
      return true;
    }
  }
  BackKey* newest = nullptr;
  for (BackKey* b : _world.FindAll<BackKey>()) {
    if (b->ActiveAndEnabled() && (newest == nullptr || b->InstanceId() > newest->InstanceId())) newest = b;
  }
  if (newest == nullptr) return false;
  newest->OnBack.Invoke();
  return true;
}

}  // namespace ostov
