/*
 * Checks dates against known calendar days, and that the shared calendar can be pinned to one.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace ostov {

// An ISO week belongs to the year that holds its Thursday. 2027-01-01 is a Friday, its Thursday is
// 2026-12-31, so it falls in week 53 of 2026.
TEST(Clock, IsoWeekBelongsToItsOwnYear) {
  struct Case {
    const char* day;
    int week;
    int weekYear;
  } cases[] = {
      {"2027-01-01", 53, 2026}, {"2026-12-29", 53, 2026}, {"2025-12-29", 1, 2026},
      {"2024-12-30", 1, 2025},  {"2026-06-15", 25, 2026}, {"2021-01-03", 53, 2020},
  };
  for (const auto& c : cases) {
    auto d = Date::Parse(c.day);
    ASSERT_TRUE(d) << c.day;
    EXPECT_EQ(d->IsoWeek(), c.week) << c.day;
    EXPECT_EQ(d->IsoWeekYear(), c.weekYear) << c.day;
  }
}

TEST(Clock, ParsesOnlyRealDays) {
  EXPECT_FALSE(Date::Parse("2026-02-29"));
  EXPECT_TRUE(Date::Parse("2028-02-29"));
  EXPECT_FALSE(Date::Parse("2026-13-01"));
  EXPECT_FALSE(Date::Parse("26-1-1"));
  auto d = Date::Parse("2026-12-29");
  EXPECT_EQ(d->DayOfWeek(), 2);
  EXPECT_EQ(d->DayOfYear(), 363);
}

TEST(Clock, PinnedCalendar) {
  Calendar::Pin(Date::Parse("2027-03-04"));
  EXPECT_EQ(Calendar::Shared().Now().Month, 3);
  // The pin is shared by the whole program, so it is released here and later tests see the real
  // date.
  Calendar::Pin(std::nullopt);
  EXPECT_GE(Calendar::Shared().Now().Year, 2024);
}

}  // namespace ostov
