#include "engine/ui/virtual_input.h"

#include <gtest/gtest.h>

#include "engine/content/data.h"
#include "engine/content/engine.h"

namespace ostov {
namespace {

// The game's own key table.
VirtualInput WithGameKeys() {
  VirtualInput input;
  input.LoadKeyTable(LoadData(Engine::ContentRoot() / "ui/input.yaml"));
  return input;
}

TEST(VirtualInput, KeysAndControlsFeedOneButton) {
  VirtualInput input = WithGameKeys();
  input.KeyEvent("Escape", true);
  EXPECT_TRUE(input.Button("Cancel"));
  EXPECT_TRUE(input.ButtonDown("Cancel"));
  EXPECT_TRUE(input.Button("Escape"));  // every key is a button of its own name
  input.KeyEvent("Escape", true);       // a key repeat is no new press
  input.EndFrame();
  EXPECT_FALSE(input.ButtonDown("Cancel"));
  input.SetButton("Cancel", true);  // an on-screen back button too
  input.KeyEvent("Escape", false);
  EXPECT_TRUE(input.Button("Cancel"));
  EXPECT_FALSE(input.ButtonUp("Cancel"));
  input.SetButton("Cancel", false);
  EXPECT_TRUE(input.ButtonUp("Cancel"));
  EXPECT_FALSE(input.Button("Cancel"));
}

TEST(VirtualInput, AxesAddPadAndKeys) {
  VirtualInput input = WithGameKeys();
  input.BindAxisKey("D", "Horizontal", 1);
  input.BindAxisKey("A", "Horizontal", -1);
  EXPECT_FALSE(input.HasAxis("Horizontal"));
  input.SetAxis("Horizontal", 0.5F);  // not registered: ignored
  EXPECT_EQ(input.Axis("Horizontal"), 0.0F);
  input.RegisterAxis("Horizontal");
  input.SetAxis("Horizontal", 0.25F);
  input.KeyEvent("D", true);
  input.KeyEvent("A", true);  // opposite keys cancel out
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.25F);
  input.KeyEvent("A", false);
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.25F);
  input.ReleaseAll();
  EXPECT_EQ(input.Axis("Horizontal"), 0.0F);
  input.UnregisterAxis("Horizontal");
  EXPECT_FALSE(input.HasAxis("Horizontal"));
}

}  // namespace
}  // namespace ostov

namespace ostov {
namespace {

TEST(VirtualInput, AKeyTableMistakeNamesItsLine) {
  VirtualInput input;
  input.BindKey("Q", "Quit");
  try {
    input.LoadKeyTable(ParseData("Buttons: {Escape: Cancel}\nAxes:\n  W: Vertical\n", "ui/input.yaml"));
    ADD_FAILURE();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("input.yaml:3"), std::string::npos) << e.what();
  }
  input.KeyEvent("Q", true);
  EXPECT_TRUE(input.Button("Quit"));  // a table that failed changes nothing
}

}  // namespace
}  // namespace ostov
