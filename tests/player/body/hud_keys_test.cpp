/*
 * Builds a small HUD in a bare engine and drives it with key events, so that HudKeys has to turn
 * each key into a tap, a hold or a drag on a control. Keys go into the InputQueue, frames are
 * stepped, and the tests then read what the controls felt: click counts, held flags and virtual
 * axes. The virtual axes live in one shared VirtualInput, which the fixture clears before and
 * after each test. The last two tests need no HUD: they read key tables and check the parsed rows,
 * the help text and the shipped table.
 */
#include "player/body/hud_keys.h"

#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include <string>

#include "engine/content/data.h"
#include "engine/content/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/register.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/virtual_input.h"
#include "engine/ui/widget.h"
#include "player/body/sniper_touch_pad.h"

namespace talvorek {
namespace {

// Holds while a finger (or a key standing in for one) is on it, as the fire button does.
struct HeldControl : public ostov::Component, public ostov::PointerHandler {
  bool held = false;
  uint32_t PointerMask() const override { return ostov::PointerKind::Down | ostov::PointerKind::Up; }
  void OnPointerDown(const ostov::PointerEvent&) override { held = true; }
  void OnPointerUp(const ostov::PointerEvent&) override { held = false; }
};

// Counts the drags it is given and whether a finger is still on it, as a turret drum hears them.
struct DraggedControl : public ostov::Component, public ostov::PointerHandler {
  int drags = 0;
  bool pressed = false;
  uint32_t PointerMask() const override {
    return ostov::PointerKind::Down | ostov::PointerKind::Up | ostov::PointerKind::BeginDrag;
  }
  void OnPointerDown(const ostov::PointerEvent&) override { pressed = true; }
  void OnPointerUp(const ostov::PointerEvent&) override { pressed = false; }
  void OnBeginDrag(const ostov::PointerEvent&) override { ++drags; }
};

class HudKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    ostov::VirtualInput::Shared().ReleaseAll();
    ui.SetInputQueue(&queue);
    ui.SetScreenSize(ostov::Vec2(1280, 720));
    ostov::World& world = engine.GetWorld();
    world.CreateScene("Hud");
    ostov::Object& hud = world.CreateObject("Hud");
    hud.AddComponent<ostov::UiCanvas>();
    hud.AddComponent<ostov::UiRect>().SetAnchor("stretch");

    ostov::Object& pad = world.CreateObject("LookPad", &hud);
    pad.AddComponent<ostov::UiRect>().SetAnchor("stretch");
    // Alpha 0 makes the pad invisible, yet a touch must still land on it: the drag test below
    // relies on that.
    pad.AddComponent<ostov::UiImage>().Color = ostov::Color(1, 1, 1, 0);
    look = &pad.AddComponent<SniperTouchPad>();
    look->horizontalAxisName = "Mouse X";
    look->verticalAxisName = "Mouse Y";
    look->SetControlType(ControlStyle::Relative);
    // The pad was awake before its axis names were set. Switching it off and on registers it again
    // under "Mouse X" and "Mouse Y".
    look->SetEnabled(false);
    look->SetEnabled(true);

    ostov::Object& scope = world.CreateObject("SkopeButton", &hud);
    auto& rect = scope.AddComponent<ostov::UiRect>();
    rect.SetAnchor("bottom-right");
    rect.Size = ostov::Vec2(120, 120);
    scope.AddComponent<ostov::UiImage>();
    scope.AddComponent<ostov::Button>().OnClick.AddListener([this] { ++aims; });
    scopeButton = &scope;

    ostov::Object& fire = world.CreateObject("FireComponent", &hud);
    auto& fireRect = fire.AddComponent<ostov::UiRect>();
    fireRect.SetAnchor("right");
    fireRect.Size = ostov::Vec2(140, 140);
    fire.AddComponent<ostov::UiImage>();
    fireControl = &fire.AddComponent<HeldControl>();

    keys = &hud.AddComponent<HudKeys>();
    // No object here is called FireComponentDouble, so the Space row has to pass over its first
    // name and settle on FireComponent.
    keys->Table = HudKeyTable::Read(Table(R"(
Keys:
  - {key: E, touch: tap, control: SkopeButton, text: "Прицел"}
  - {key: Space, touch: hold, control: [FireComponentDouble, FireComponent], text: "Огонь"}
  - {key: Right, touch: drag, control: LookPad, velocity: [600, 0], text: "Осмотреться"}
)"));
    Frame();
  }
  void TearDown() override { ostov::VirtualInput::Shared().ReleaseAll(); }

  static ostov::DataNode Table(const std::string& text) { return ostov::ParseData(text, "keys.yaml"); }
  void Frame() { engine.Step(1.0F / 60); }
  // Gives each change two frames, so a touch that lands one frame after its key is still seen by
  // the assertion that follows.
  void Key(const std::string& name, bool down) {
    queue.PushKey(name, down);
    Frame();
    Frame();
  }

  ostov::Engine engine;
  ostov::InputQueue queue;
  // Built from the engine's world and handed a pointer to the queue, so it stands after both:
  // members are destroyed in reverse order, and the UI goes first.
  ostov::UiSystem ui{engine.GetWorld()};
  // These pointers are borrowed: the objects and components belong to the engine's world and live
  // as long as it does.
  HudKeys* keys = nullptr;
  SniperTouchPad* look = nullptr;
  ostov::Object* scopeButton = nullptr;
  HeldControl* fireControl = nullptr;
  int aims = 0;
};

// Press and release together make one click; a key that tapped on both edges would count 2.
TEST_F(HudKeysTest, KeyTapsTheControlAFingerWouldTap) {
  Key("E", true);
  Key("E", false);
  EXPECT_EQ(aims, 1);
}

// The button still exists but is inactive, so finding it by name is not enough for a tap.
TEST_F(HudKeysTest, HiddenControlIsNotReached) {
  scopeButton->SetActive(false);
  Key("E", true);
  Key("E", false);
  scopeButton->SetActive(true);
  EXPECT_EQ(aims, 0);
}

// A switch in the closed drawer: the key opens the drawer by its handle, as a finger would, and
// taps the switch once it shows; without a handle to open it, the key reaches nothing.
TEST_F(HudKeysTest, AKeyOpensTheDrawerToReachASwitchInIt) {
  ostov::World& world = engine.GetWorld();
  ostov::Object& drawer = world.CreateObject("Drawer", &keys->GetObject());
  auto& place = drawer.AddComponent<ostov::UiRect>();
  place.SetAnchor("top-left");
  place.Size = ostov::Vec2(160, 400);
  place.Position = ostov::Vec2(0, -600);  // up out of view
  ostov::Object& night = world.CreateObject("NightToggle", &drawer);
  night.AddComponent<ostov::UiRect>().Size = ostov::Vec2(64, 64);
  night.AddComponent<ostov::UiImage>();
  int switched = 0;
  night.AddComponent<ostov::Button>().OnClick.AddListener([&] { ++switched; });
  // The handle hangs from the HUD and not from the drawer, so it stays on the screen while the
  // drawer is out of view.
  ostov::Object& handle = world.CreateObject("Handle", &keys->GetObject());
  auto& handleRect = handle.AddComponent<ostov::UiRect>();
  handleRect.SetAnchor("top-left");
  handleRect.Size = ostov::Vec2(64, 56);
  handle.AddComponent<ostov::UiImage>();
  handle.AddComponent<ostov::Button>().OnClick.AddListener([&] { place.Position = ostov::Vec2(0, 60); });
  // Replaces the rows from SetUp. Both new rows aim at the same switch and differ only in naming a
  // handle to reveal it.
  keys->Table = HudKeyTable::Read(Table(R"(
Keys:
  - {key: N, touch: tap, control: NightToggle, reveal: Handle, text: "Ночной прицел"}
  - {key: M, touch: tap, control: NightToggle, text: "Ночной прицел"}
)"));
  Frame();
  // M has to be tried first: once N has brought the drawer down, M would reach the switch as well.
  Key("M", true);
  Key("M", false);
  EXPECT_EQ(switched, 0) << "off the screen, nothing to touch";
  Key("N", true);
  // Two frames have already run inside Key. Four more, with N still down, leave time for the
  // handle's tap, the drawer's move and then the switch's tap, all from one press.
  for (int i = 0; i < 4; ++i) Frame();
  Key("N", false);
  EXPECT_EQ(place.Position.y, 60) << "the drawer came down";
  EXPECT_EQ(switched, 1);
  // The handle's listener only lowers the drawer, so it is still down for this second press.
  Key("N", true);
  Key("N", false);
  EXPECT_EQ(switched, 2) << "with the drawer down the key taps the switch at once";
}

TEST_F(HudKeysTest, HeldKeyHoldsTheFirstControlShown) {
  Key("Space", true);
  EXPECT_TRUE(fireControl->held);
  // No key event arrives in this frame, so the hold has to last by itself until the key is let go.
  Frame();
  EXPECT_TRUE(fireControl->held);
  Key("Space", false);
  EXPECT_FALSE(fireControl->held);
}

TEST_F(HudKeysTest, HeldKeyDragsTheLookPadLikeAFinger) {
  Key("Right", true);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(ostov::VirtualInput::Shared().Axis("Mouse X"), 0.3F);
  EXPECT_TRUE(look->IsTouch());
  // Letting go must both end the touch and bring the axis back to exactly 0, or the view would go
  // on turning.
  Key("Right", false);
  EXPECT_FALSE(look->IsTouch());
  EXPECT_EQ(ostov::VirtualInput::Shared().Axis("Mouse X"), 0);
}

// A drum's key let go before its finger has moved far enough to drag still gives the drum its
// drag, so a quick tap turns it once; the finger is lifted just after.
TEST_F(HudKeysTest, AShortPressStillDragsADrumOnce) {
  ostov::Object& wheel = engine.GetWorld().CreateObject("Drum", &keys->GetObject());
  auto& rect = wheel.AddComponent<ostov::UiRect>();
  rect.SetAnchor("bottom-left");
  rect.Size = ostov::Vec2(200, 80);
  wheel.AddComponent<ostov::UiImage>();
  auto& drum = wheel.AddComponent<DraggedControl>();
  keys->Table = HudKeyTable::Read(Table(R"(
Keys:
  - {key: I, touch: drag, control: Drum, velocity: [-120, 0], text: "Поправка"}
)"));
  Frame();
  // With 0 the press and the release are both queued before any frame runs, which is the shortest
  // tap there can be.
  for (const int heldFrames : {0, 1, 3}) {
    SCOPED_TRACE(heldFrames);
    // The drum serves all three passes and its count runs on, so each pass compares with its own
    // start.
    const int before = drum.drags;
    // Pushed straight into the queue, because Key would add two frames to every change and spoil
    // the short press.
    queue.PushKey("I", true);
    for (int i = 0; i < heldFrames; ++i) Frame();
    queue.PushKey("I", false);
    // The drag and the lift may come after the key is already up; twenty frames give them a third
    // of a second.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(drum.drags, before + 1);
    EXPECT_FALSE(drum.pressed) << "the finger is lifted";
  }
}

TEST(HudKeyTable, ReadsRowsAndGroupsThemForTheHelp) {
  const auto table = HudKeyTable::Read(ostov::ParseData(R"(
Keys:
  - {key: W, touch: axis, axis: Vertical, value: 1, text: "Идти"}
  - {key: S, touch: axis, axis: Vertical, value: -1, text: "Идти"}
  - {key: Left Shift, touch: button, button: Run, text: "Бежать"}
)",
                                                        "keys.yaml"));
  ASSERT_EQ(table.size(), 3U);
  EXPECT_EQ(table[1].Direction, -1);
  EXPECT_EQ(table[2].Input, "Run");
  // W and S share one text, so three rows fold into two and their keys are joined by a space.
  // "Left Shift" is shortened to "Shift".
  const auto help = HudKeyTable::HelpRows(table);
  ASSERT_EQ(help.size(), 2U);
  EXPECT_EQ(help[0].Keys, "W S");
  EXPECT_EQ(help[1].Keys, "Shift");
  EXPECT_EQ(HudKeyList::Text(table), "W S  —  Идти\nShift  —  Бежать");
  // A row that cannot be made into a binding fails the whole read and is not quietly dropped.
  EXPECT_THROW(HudKeyTable::Read(ostov::ParseData("Keys:\n  - {key: Q, touch: poke, text: x}\n", "keys.yaml")),
               ostov::ContentError);
}

TEST(HudKeyTable, TheGameShipsATableThatTouchesOnlyControls) {
  const auto& table = HudKeyTable::Shared();
  ASSERT_FALSE(table.empty());
  for (const HudKeyBinding& row : table) {
    EXPECT_FALSE(row.Text.empty()) << row.Key;
    // Axis rows name an axis and no control, so they are held to the two walking axes; a row on
    // "Mouse X" would fail here.
    if (row.How == HudKeyBinding::Touch::Axis) {
      EXPECT_TRUE(row.Input == "Horizontal" || row.Input == "Vertical");
    }
  }
}

}  // namespace
}  // namespace talvorek
