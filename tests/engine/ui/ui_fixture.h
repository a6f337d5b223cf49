#pragma once
// A world with one interface canvas and helpers that tap and drag the way a player does,
// through the input queue and whole frames.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspector.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace ostov {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    static const bool registered = [] {
      RegisterUi(TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    world.CreateScene("Test");
    ui.SetInputQueue(&queue);
    ui.SetScreenSize(Vec2(1280, 720));
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<UiCanvas>();
  }

  // A rectangle placed from its top-left corner, in reference units.
  Object& Box(const std::string& name, Object* parent, Rect r) {
    Object& o = world.CreateObject(name, parent != nullptr ? parent : canvas);
    auto& rect = o.AddComponent<UiRect>();
    rect.SetAnchor("top-left");
    rect.Position = r.Min();
    rect.Size = r.Size();
    return o;
  }
  Object& Widget(const std::string& name, Object* parent, Rect r) {
    Object& o = Box(name, parent, r);
    o.AddComponent<UiImage>();
    return o;
  }
  Label& AddLabel(Object& parent, const std::string& text) {
    Object& o = world.CreateObject("Label", &parent);
    o.AddComponent<UiRect>().SetAnchor("stretch");
    o.GetComponent<UiRect>()->Size = Vec2(0);
    auto& l = o.AddComponent<Label>();
    l.SetText(text);
    return l;
  }

  void Frame(float seconds = 1.0F / 60) { world.Step(seconds); }
  void Push(InputEventType type, int pointer, Vec2 at) {
    queue.PushPointer(type, pointer, at.x, at.y, type != InputEventType::PointerUp);
  }
  void Tap(Vec2 at, int pointer = 1) {
    Push(InputEventType::PointerDown, pointer, at);
    Frame();
    Push(InputEventType::PointerUp, pointer, at);
    Frame();
  }
  // Taps a widget found by name or label, as a scripted play does; fails when it can't.
  void TapWidget(const std::string& key) {
    Frame();
    UiInspector inspector(ui);
    auto w = inspector.Find(key);
    ASSERT_TRUE(w.has_value()) << key << "\n" << inspector.Dump();
    ASSERT_FALSE(w->Hidden) << key;
    ASSERT_FALSE(w->Covered) << key;
    Tap(w->TapPoint());
  }
  void Drag(Vec2 from, Vec2 to, int steps = 6, int pointer = 1) {
    Push(InputEventType::PointerDown, pointer, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Push(InputEventType::PointerMove, pointer, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    Push(InputEventType::PointerUp, pointer, to);
    Frame();
  }

  World world;
  InputQueue queue;
  UiSystem ui{world};
  Object* canvas = nullptr;
};

// Records the calls that buttons and events make by name.
class Recorder : public Component {
 public:
  OSTOV_COMPONENT(Recorder)
  void Note(const std::string& what) { log.push_back(what); }
  void NoteNumber(int n) { log.push_back(std::to_string(n)); }
  void NoteFlag(bool on) { log.push_back(on ? "on" : "off"); }
  void Ping() { log.push_back("ping"); }
  std::vector<std::string> log;
};

}  // namespace ostov
