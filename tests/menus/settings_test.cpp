/*
 * Checks the static helpers of the settings window that turn widths, rows and speeds into each
 * other or into text, with no window opened.
 */
#include "menus/settings.h"

#include <gtest/gtest.h>

namespace talvorek {

TEST(SettingsTest, ResolutionListKnowsItsWidthsAndFallsBackToTheSmallest) {
  EXPECT_EQ(Settings::ResolutionIndex(1280), 3);
  EXPECT_EQ(Settings::ResolutionIndex(1100), 0) << "a width the list lacks shows the first row";
  // Row 0 really is 800 wide; -1, 7 and 40 lie outside the list, whose last row is 6, and fall
  // back to it.
  for (int index : {0, -1, 7, 40}) EXPECT_EQ(Settings::ResolutionWidthOf(index), 800) << index;
  EXPECT_EQ(Settings::ResolutionWidthOf(6), 1920);
}

TEST(SettingsTest, JoystickSpeedReadsAsAFactor) {
  // Zero is written without a decimal, other factors with one, and the minus goes before the x.
  EXPECT_EQ(Settings::SpeedJoyText(0), "x1");
  EXPECT_EQ(Settings::SpeedJoyText(-1.5F), "-x1.5");
  EXPECT_EQ(Settings::SpeedJoyText(2), "x2.0");
}

TEST(SettingsTest, TheResolutionLineGivesTheRenderSizeTheDisplayAndItsSafeArea) {
  EXPECT_EQ(Settings::ResolutionText({1280, 720}, {1920, 1080}), "1280 x 720 1920 1080 (0, 0, 1920, 1080) ");
}

}  // namespace talvorek
