/*
 * Checks touch gestures on the shooting screen: swipes, taps and drags that move a sliding panel,
 * change device or change stance, and buttons that give way to the open panel. Tests build pointer
 * events with Pointer and call the handlers directly, then read PanelY or the calls noted by
 * RigCalls. PanelY is how far the panel is pushed up, so a large value means closed and a small
 * one open. GesturesTest starts with the long panel closed. ClearOfPanelTest adds a UI system and
 * a second canvas, because it depends on where things lie on the screen.
 */
#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include <string>
#include <vector>

#include "core/game_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "player/body/panel_script.h"

namespace talvorek {
namespace {

// Stands in for the player rig: notes the calls the gestures make by name.
class RigCalls : public ostov::Component {
 public:
  OSTOV_COMPONENT(RigCalls)
  std::vector<std::string> Calls;
  void ButtonSkopeClick() { Calls.push_back("aim"); }
  void BinocleDown() { Calls.push_back("binoculars"); }
  void MeteoDown() { Calls.push_back("weather station"); }
  void RifleDown(bool /*isFast*/) { Calls.push_back("rifle"); }
  // Up wins over down; with neither flag the call is noted as a cycle.
  void ButtonModeClick(bool isUp, bool isDown) { Calls.push_back(isUp ? "up" : isDown ? "down" : "cycle"); }
};

// The gestures reach the rig by these names, so each string must match the name they call.
OSTOV_DESCRIBE(RigCalls) {
  type.Method("ButtonSkopeClick", &RigCalls::ButtonSkopeClick)
      .Method("BinocleDown", &RigCalls::BinocleDown)
      .Method("MeteoDown", &RigCalls::MeteoDown)
      .Method("RifleDown", &RigCalls::RifleDown)
      .Method("ButtonModeClick", &RigCalls::ButtonModeClick);
}

// Only the height varies, x stays at 300. pressY is where the finger went down and y where it is
// now, growing down the screen.
ostov::PointerEvent Pointer(float pressY, float y, int clicks = 1) {
  ostov::PointerEvent e;
  e.pressPosition = ostov::Vec2(300, pressY);
  e.position = ostov::Vec2(300, y);
  e.clickCount = clicks;
  return e;
}

class GesturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    // The registry is shared by the whole process, so the type is added once and not again for
    // each test.
    static const bool registered = [] {
      ostov::TypeRegistry::Shared().Add<RigCalls>();
      return true;
    }();
    (void)registered;
    GameSettings::IsShortPanelEnabled = false;
    GameSettings::HandMode = HandMode::Rifle;
    _world.CreateScene("Gestures");
    ostov::Object& panel = _world.CreateObject("LongPanel");
    rect = &panel.AddComponent<ostov::UiRect>();
    script = &panel.AddComponent<PanelScript>();
    script->PanelTransform = rect;
    ostov::Object& swipe = _world.CreateObject("Swipe");
    opener = &swipe.AddComponent<PanelOpen>();
    // The opener gets its panel, and the gestures below their rig, before the first step.
    opener->PanelScript = script;
    ostov::Object& rig = _world.CreateObject("Sniper");
    rig_ = &rig.AddComponent<RigCalls>();
    ostov::Object& mode = _world.CreateObject("ModeControl");
    gestures = &mode.AddComponent<ModeChangeScript>();
    gestures->FirstPersonSniper = &rig;
    _world.Step(0.02F);
    // Closes the panel after its first step, so each test starts from a PanelY of 525.
    script->Click(false);
  }
  // A vertical swipe on the screen, in pixels (positive: down the screen).
  void SwipeDown(float pixels) {
    // Both events share the press point, so the swipe's length is the difference from 300:
    // SwipeDown(100) ends at 400, and a negative value goes up.
    opener->OnBeginDrag(Pointer(300, 300));
    opener->OnEndDrag(Pointer(300, 300 + pixels));
  }

  ostov::World _world;
  ostov::UiRect* rect = nullptr;
  PanelScript* script = nullptr;
  PanelOpen* opener = nullptr;
  ModeChangeScript* gestures = nullptr;
  RigCalls* rig_ = nullptr;
};

TEST_F(GesturesTest, SwipesOpenTheClosedPanelThenRaiseItThenCloseIt) {
  EXPECT_FLOAT_EQ(script->PanelY(), 525);
  // From closed, 100 px opens the panel to 36. The same swipe again brings it to 0, and one upward
  // swipe from there closes it fully.
  SwipeDown(100);
  EXPECT_FLOAT_EQ(script->PanelY(), 36);
  EXPECT_TRUE(script->isClick);
  SwipeDown(100);
  EXPECT_FLOAT_EQ(script->PanelY(), 0) << "opened again while open";
  SwipeDown(-100);
  EXPECT_FLOAT_EQ(script->PanelY(), 525);
  EXPECT_FALSE(script->isClick);
  SwipeDown(80);
  EXPECT_FLOAT_EQ(script->PanelY(), 525) << "a swipe of 80 px does nothing";
  // BnClick opens the closed panel to the same place as a swipe, and BnClick2 closes it.
  script->BnClick();
  EXPECT_FLOAT_EQ(script->PanelY(), 36);
  script->BnClick2();
  EXPECT_FLOAT_EQ(script->PanelY(), 525);
}

// A drawer with columns of buttons stands as tall as the longer column needs over its handle's
// room, grows and shrinks as buttons are shown or hidden, and closed keeps the same strip in view.
TEST_F(GesturesTest, ADrawerWithColumnsIsAsTallAsItsLongerColumn) {
  ostov::Object& drawer = _world.CreateObject("Drawer");
  auto& frame = drawer.AddComponent<ostov::UiRect>();
  frame.Size = ostov::Vec2(160, 600);
  std::vector<std::vector<ostov::Object*>> buttons(2);
  auto& panel = drawer.AddComponent<PanelScript>();
  panel.PanelTransform = &frame;
  // Room kept free under the columns; it is the last term in the heights expected below.
  panel.ColumnsBottom = 82;
  for (int c = 0; c < 2; ++c) {
    ostov::Object& column = _world.CreateObject(c == 0 ? "Devices" : "Switches");
    column.SetParent(&drawer);
    auto& place = column.AddComponent<ostov::UiRect>();
    place.Position = ostov::Vec2(0, 92);
    // This height is not what the drawer is measured by: the expected values count the active
    // buttons in the column.
    place.Size = ostov::Vec2(64, 420);
    column.AddComponent<ostov::LayoutGroup>();
    // Three devices and six switches, so which column is longer depends on how many switches are
    // shown.
    for (int i = 0; i < (c == 0 ? 3 : 6); ++i) {
      ostov::Object& button = _world.CreateObject("Button");
      button.SetParent(&column);
      button.AddComponent<ostov::UiRect>().Size = ostov::Vec2(64, 64);
      buttons[size_t(c)].push_back(&button);
    }
    panel.Columns.emplace_back(&place);
  }
  // Leaves two switches, 2 * 64 + 8 = 136 high, against 3 * 64 + 2 * 8 = 208 for the devices.
  for (size_t i = 2; i < 6; ++i) buttons[1][i]->SetActive(false);
  // The drawer's height is brought up to date in a step, so one is needed after buttons are shown
  // or hidden.
  _world.Step(0.02F);
  panel.Click(false);
  // 92 above the column, 208 of buttons with gaps of 8, and 82 below make 382. Closed, PanelY is
  // 382 - 75 = 307.
  EXPECT_FLOAT_EQ(frame.Size.y, 92 + 3 * 64 + 2 * 8 + 82) << "the three devices are the longer column";
  EXPECT_FLOAT_EQ(panel.PanelY(), frame.Size.y - 75) << "closed, the handle's strip shows as before";
  for (size_t i = 2; i < 6; ++i) buttons[1][i]->SetActive(true);
  _world.Step(0.02F);
  // Six switches take 384 + 40 = 424, so the drawer grows to 598 and its closed place moves to
  // 523.
  EXPECT_FLOAT_EQ(frame.Size.y, 92 + 6 * 64 + 5 * 8 + 82);
  EXPECT_FLOAT_EQ(panel.PanelY(), frame.Size.y - 75) << "it stays closed as it grows";
  panel.Click(true);
  EXPECT_FLOAT_EQ(panel.PanelY(), 36);
  // Five switches remain, which makes the drawer 92 + 352 + 82 = 526 high; closing it then gives
  // 451.
  buttons[1][5]->SetActive(false);
  _world.Step(0.02F);
  EXPECT_FLOAT_EQ(panel.PanelY(), 36) << "an open drawer stays open as it shrinks";
  panel.Click(false);
  EXPECT_FLOAT_EQ(panel.PanelY(), frame.Size.y - 75);
}

// The handle's chevron points the way the panel will go: down while it is closed, up once open,
// however it was opened.
TEST_F(GesturesTest, TheHandlePointsTheWayThePanelGoesNext) {
  ostov::Object& handle = _world.CreateObject("Handle");
  auto& icon = handle.AddComponent<ostov::UiImage>();
  // Only the open picture is handed to the drawer by name. The closed one that Click(false) has to
  // bring back is what the icon shows already, so it is set before the first step.
  icon.Picture = "Buttons/Hud/Panel";
  ostov::Object& other = _world.CreateObject("Drawer");
  auto& drawer = other.AddComponent<PanelScript>();
  drawer.PanelTransform = &other.AddComponent<ostov::UiRect>();
  drawer.HandleIcon = &icon;
  drawer.OpenIcon = "Buttons/Hud/PanelUp";
  _world.Step(0.02F);
  EXPECT_EQ(icon.Picture, "Buttons/Hud/Panel");
  drawer.BnClick();
  EXPECT_EQ(icon.Picture, "Buttons/Hud/PanelUp");
  // A second opening moves the panel but must not flip the icon, which follows the open state and
  // not the number of clicks.
  drawer.Click(true);
  EXPECT_EQ(icon.Picture, "Buttons/Hud/PanelUp") << "raised while open, still open";
  drawer.Click(false);
  EXPECT_EQ(icon.Picture, "Buttons/Hud/Panel");
}

TEST_F(GesturesTest, ShortPanelHasItsOwnPlaces) {
  GameSettings::IsShortPanelEnabled = true;
  ostov::Object& other = _world.CreateObject("ShortPanel");
  auto& shortPanel = other.AddComponent<PanelScript>();
  shortPanel.PanelTransform = &other.AddComponent<ostov::UiRect>();
  opener->PanelScript2 = &shortPanel;
  ostov::Object& swipe = _world.CreateObject("Swipe2");
  // Made with the flag already on, so its first step sees the short panel enabled; the fixture's
  // opener had its first step with the flag off.
  auto& shortOpener = swipe.AddComponent<PanelOpen>();
  shortOpener.PanelScript = script;
  // It holds both panels, so the flag alone decides which one the swipe moves.
  shortOpener.PanelScript2 = &shortPanel;
  _world.Step(0.02F);
  shortOpener.OnBeginDrag(Pointer(300, 300));
  shortOpener.OnEndDrag(Pointer(300, 400));
  EXPECT_FLOAT_EQ(shortPanel.PanelY(), 0);
  // With no argument, the short panel goes from 0 to 44, where the long one would use 36 or 525.
  shortPanel.Click();
  EXPECT_FLOAT_EQ(shortPanel.PanelY(), 44);
  EXPECT_FLOAT_EQ(script->PanelY(), 525) << "the long panel is left alone";
  // The flag is static, so it is turned off again for later tests.
  GameSettings::IsShortPanelEnabled = false;
}

TEST_F(GesturesTest, DoubleTapTakesTheNextDeviceOrAims) {
  struct Case {
    HandMode hand;
    bool scopeTap;
    int clicks;
    std::vector<std::string> calls;
  };
  // Two taps go round from rifle to binoculars to weather station and back to rifle. One tap or
  // three do nothing, and a tap on the scope aims instead of changing device.
  const Case cases[] = {
      {HandMode::Rifle, false, 2, {"binoculars"}}, {HandMode::Binocularis, false, 2, {"weather station"}},
      {HandMode::Meteo, false, 2, {"rifle"}},      {HandMode::Binocularis, false, 1, {}},
      {HandMode::Binocularis, false, 3, {}},       {HandMode::Rifle, true, 2, {"aim"}},
  };
  for (const Case& c : cases) {
    // The same rig serves all cases, so the calls noted for the previous one are dropped first.
    rig_->Calls.clear();
    GameSettings::HandMode = c.hand;
    gestures->IsScopeTap = c.scopeTap;
    gestures->OnPointerClick(Pointer(300, 300, c.clicks));
    EXPECT_EQ(rig_->Calls, c.calls) << static_cast<int>(c.hand) << " with " << c.clicks << " taps";
  }
  GameSettings::HandMode = HandMode::Rifle;
}

TEST_F(GesturesTest, OnlyTheFirstMovementOfADragChangesTheStance) {
  // Each value in ys is one movement of the same drag, all measured from a press at 300. The list
  // must not be empty, as its last value also ends the drag.
  auto drag = [&](std::vector<float> ys) {
    gestures->OnBeginDrag(Pointer(300, 300));
    for (float y : ys) gestures->OnDrag(Pointer(300, y));
    gestures->OnEndDrag(Pointer(300, ys.back()));
  };
  // The first movement, 20 px up, already counts as "up"; going on to 200 adds no second call.
  drag({280, 200});  // up the screen
  drag({320, 400});
  drag({295, 100});  // 5 px first: nothing, however far it goes after
  drag({310});       // exactly 10 px: nothing
  // Four drags leave two calls: the third and fourth start too small, and the 200 px reached later
  // in the third is not looked at.
  EXPECT_EQ(rig_->Calls, (std::vector<std::string>{"up", "down"}));
}

TEST_F(GesturesTest, PanelFollowsAFingerOnItAndSnapsToAnEnd) {
  script->Click(true);
  // A rect position of -30 reads as a PanelY of 30.
  rect->Position = ostov::Vec2(0, -30);
  script->OnBeginDrag(Pointer(400, 400));
  script->OnDrag(Pointer(400, 380));
  // One movement up adds just 0.1, although the finger went 20 px.
  EXPECT_FLOAT_EQ(script->PanelY(), 30.1F);
  script->OnEndDrag(Pointer(400, 380));
  // Letting go after moving up snaps to 60, and after moving down to 0. These ends are not the
  // places that Click uses.
  EXPECT_FLOAT_EQ(script->PanelY(), 60);
  script->OnBeginDrag(Pointer(400, 400));
  script->OnDrag(Pointer(400, 420));
  script->OnEndDrag(Pointer(400, 420));
  EXPECT_FLOAT_EQ(script->PanelY(), 0);
}

// A scene's canvas over the shooting screen: the drawer, once down, lies over its buttons, so
// each button it reaches steps aside until the drawer goes up again.
class ClearOfPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterGameTypes();
    GameSettings::IsShortPanelEnabled = false;
    _world.CreateScene("Clear");
    _ui.SetScreenSize(ostov::Vec2(1280, 720));
    ostov::Object& hud = _world.CreateObject("HUD");
    hud.AddComponent<ostov::UiCanvas>().SortOrder = 10;
    // At -525 with a height of 600, only the lowest 75 units are on the screen. Open at 36 the
    // drawer covers x from 0 to 160 and y down to 564.
    ostov::Object& drawer = Box("LongPanel", hud, ostov::Rect{0, -525, 160, 600});
    panel = &drawer.AddComponent<PanelScript>();
    panel->PanelTransform = drawer.GetComponent<ostov::UiRect>();
    // A child of the drawer, so it moves along: with the drawer open it covers x from 160 to 540
    // and y from 384 to 580.
    popup = &Box("LookSettings", drawer, ostov::Rect{160, 420, 380, 196});
    popup->SetActive(false);
    ostov::Object& range = _world.CreateObject("Spotting");
    // A canvas of its own, sorted above the drawer's, so the overlap has to be found across two
    // canvases.
    range.AddComponent<ostov::UiCanvas>().SortOrder = 12;
    range.AddComponent<ostov::UiRect>().SetAnchor("stretch");
    range.GetComponent<ostov::UiRect>()->Size = ostov::Vec2(0);
    range.AddComponent<ClearOfPanel>();
    // Starts at x = 24, inside the drawer's width of 160, while its neighbour Help starts at 182
    // and stays clear.
    under = &Box("Spot50", range, ostov::Rect{24, 180, 150, 44});
    beside = &Box("Help", range, ostov::Rect{182, 180, 44, 44});
    // Right of the drawer but within the popup's area, so it should give way only while the popup
    // is shown.
    low = &Box("Low", range, ostov::Rect{200, 500, 100, 44});
    // Lies in the drawer's path but is hidden from the start, to check that the drawer's closing
    // does not reveal it.
    note = &Box("Note", range, ostov::Rect{24, 400, 150, 44});
    note->SetActive(false);
    Frames();
  }
  ostov::Object& Box(const std::string& name, ostov::Object& parent, ostov::Rect r) {
    ostov::Object& o = _world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<ostov::UiRect>();
    rect.SetAnchor("top-left");
    rect.Position = r.Min();
    rect.Size = r.Size();
    o.AddComponent<ostov::UiImage>();
    return o;
  }
  void Frames() {
    // Two frames, so that a reaction arriving one frame after the drawer has moved is still seen.
    for (int i = 0; i < 2; ++i) _world.Step(1.0F / 60);
  }

  ostov::World _world;
  // Built from _world, so it must stay declared after it; members are created in this order and
  // destroyed in reverse.
  ostov::UiSystem _ui{_world};
  PanelScript* panel = nullptr;
  ostov::Object* popup = nullptr;
  ostov::Object* under = nullptr;
  ostov::Object* beside = nullptr;
  ostov::Object* low = nullptr;
  ostov::Object* note = nullptr;
};

TEST_F(ClearOfPanelTest, ButtonsUnderTheOpenDrawerStepAsideAndComeBack) {
  panel->Click(false);
  Frames();
  EXPECT_TRUE(under->ActiveSelf()) << "the closed drawer shows only its handle";
  panel->Click(true);
  Frames();
  EXPECT_FALSE(under->ActiveSelf());
  EXPECT_TRUE(beside->ActiveSelf());
  // The popup is still inactive, so the area it would cover does not count yet.
  EXPECT_TRUE(low->ActiveSelf());
  popup->SetActive(true);
  Frames();
  EXPECT_FALSE(low->ActiveSelf()) << "the drawer's look settings cover it too";
  // The drawer and popup stay open through the change of size, so the overlap has to hold on the
  // new screen.
  _ui.SetScreenSize(ostov::Vec2(2400, 1080));
  Frames();
  EXPECT_FALSE(under->ActiveSelf()) << "on a wide screen as well";
  EXPECT_TRUE(beside->ActiveSelf());
  // The popup was not switched off itself; closing the drawer carries it up and frees both
  // buttons.
  panel->Click(false);
  Frames();
  EXPECT_TRUE(under->ActiveSelf());
  EXPECT_TRUE(low->ActiveSelf());
  EXPECT_FALSE(note->ActiveSelf()) << "what the scene keeps hidden stays hidden";
}

}  // namespace
}  // namespace talvorek
