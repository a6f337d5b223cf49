/*
 * Loads the game's theme from the content root and checks that the styles, boxes and fonts the
 * tests name are in it, then feeds small broken themes to Load. Each broken theme must be refused
 * with an error that tells where or what the mistake is, and must leave the colours already in the
 * theme alone.
 */
#include "engine/ui/theme.h"

#include <gtest/gtest.h>

#include "engine/content/data.h"
#include "engine/content/engine.h"
#include "engine/ui/font.h"

namespace ostov {
namespace {

TEST(Theme, TheGameThemeLoadsWithItsFonts) {
  Theme theme;
  ASSERT_TRUE(theme.LoadFile((Engine::ContentRoot() / "ui/theme.yaml").string()));
  for (const char* style : {"Button", "Primary", "Tile", "Tab", "Toggle", "Field", "DropdownRow", "Hud"})
    EXPECT_NE(theme.Widget(style), nullptr) << style;
  for (const char* box : {"Panel", "Window", "Track", "TrackFill", "Knob", "Check", "DropdownList"})
    EXPECT_NE(theme.Box(box), nullptr) << box;
  // A named colour reads as its value.
  EXPECT_EQ(theme.Widget("Primary")->Normal.Fill, theme.Colors.at("Accent"));
  // Pressed, disabled and selected looks differ from the normal one.
  const WidgetLook& button = *theme.Widget("Button");
  EXPECT_NE(button.Pressed.Fill, button.Normal.Fill);
  EXPECT_NE(button.Disabled.Border, button.Highlighted.Border);
  EXPECT_NE(button.TextDisabled, button.TextNormal);
  FontLibrary fonts;
  EXPECT_TRUE(theme.LoadFonts(fonts));
  EXPECT_TRUE(fonts.Find("Bold")->HasGlyph(U'Ж'));
}

TEST(Theme, MistakesNameTheFileAndLine) {
  struct Case {
    const char* text;
    // Part of the message that must appear: a position such as theme.yaml:3 for the unknown Colour
    // key on the third line, or the cause in words.
    const char* error;
  } cases[] = {
      {"Fonts: {Regular: DejaVuSans.ttf}\nTexts:\n  Body: {Size: 20, Colour: Text}\n", "theme.yaml:3"},
      {"Fonts: {Regular: DejaVuSans.ttf}\nTexts:\n  Body: {Color: Nowhere}\n", "no colour named Nowhere"},
      {"Fonts: {Regular: DejaVuSans.ttf}\nTexts:\n  Body: {Color: \"#12345\"}\n", "#RRGGBB"},
      {"Fonts: {Regular: DejaVuSans.ttf}\nTexts:\n  Body: {}\nWidgets:\n  B: {Text: Body}\n", "Normal"},
      {"Fonts: {Regular: DejaVuSans.ttf}\nMinTextPixels: -3\nTexts:\n  Body: {}\n", "theme.yaml:2"},
  };
  for (const auto& c : cases) {
    Theme theme;
    // None of the broken texts defines colours, so this entry would vanish if Load cleared the
    // theme before it had checked the whole text.
    theme.Colors["Keep"] = Color::White();
    try {
      theme.Load(ParseData(c.text, "ui/theme.yaml"));
      // Reached only when Load accepts a broken text, so a missing error fails the test too.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(theme.Colors.count("Keep"), 1U);  // a failed load leaves the theme as it was
  }
}

}  // namespace
}  // namespace ostov
