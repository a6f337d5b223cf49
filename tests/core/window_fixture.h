#pragma once
// The headless engine over the game's own content, with the interface and the core types, and
// taps that go through the input queue like a player's.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/register.h"
#include "engine/content/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/inspector.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"

namespace talvorek::testing {

class WindowTest : public ::testing::Test {
 protected:
  // Over the game's content, or over the content folder at `root`.
  explicit WindowTest(const std::filesystem::path& root = {}) : engine(root) {
    static const bool registered = [] {
      ostov::RegisterUi(ostov::TypeRegistry::Shared());
      core::Register(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    ui.SetInputQueue(&queue);
    ui.SetScreenSize(ostov::Vec2(1280, 720));
  }

  void Frame(float seconds = 1.0F / 60) { engine.Step(seconds); }
  // Taps a widget found by its name or label; fails when it is hidden or covered.
  void Tap(const std::string& key) {
    Frame();
    ostov::UiInspector inspector(ui);
    auto widget = inspector.Find(key);
    ASSERT_TRUE(widget.has_value()) << key << "\n" << inspector.Dump();
    ASSERT_FALSE(widget->Hidden) << key;
    ASSERT_FALSE(widget->Covered) << key;
    const ostov::Vec2 at = widget->TapPoint();
    queue.PushPointer(ostov::InputEventType::PointerDown, 1, at.x, at.y, true);
    Frame();
    queue.PushPointer(ostov::InputEventType::PointerUp, 1, at.x, at.y, false);
    Frame();
  }
  bool Visible(const std::string& text) {
    Frame();
    return ostov::UiInspector(ui).Dump().find(text) != std::string::npos;
  }

  ostov::Engine engine;  // over the game's content unless the test names its own
  ostov::Scene& scene = engine.GetWorld().CreateScene("Main");
  ostov::InputQueue queue;
  ostov::UiSystem ui{engine.GetWorld()};
};

}  // namespace talvorek::testing
