/*
 * Converts between calendar dates and day numbers counted from 1970-01-01, and supplies the
 * current date. Weekday, day of year and ISO week are all derived from the day number, so they
 * rest on the two conversions being exact inverses. Now and UtcNow look first at one pinned date,
 * held for the process, and only then at the system clock.
 */
#include "engine/base/clock.h"

#include <charconv>
#include <ctime>

namespace ostov {

namespace {
// Howard Hinnant's civil-calendar arithmetic, proleptic Gregorian.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
  // The year is taken to start in March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2 ? 1 : 0;
  // Division truncates towards zero, so negative years are shifted to round down. An era is 400
  // years, or 146097 days.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The fraction yields the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::optional<Date>& PinnedDate() {
  static std::optional<Date> pinned;
  return pinned;
}
}  // namespace

int64_t Date::DaysSinceEpoch() const {
  return DaysFromCivil(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day));
}

Date Date::FromDaysSinceEpoch(int64_t z) {
  // Undoes DaysFromCivil step by step, beginning with the same shift to 1 March of year 0. The
  // time of day is left at midnight.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  Date out;
  out.Year = static_cast<int>(y + (m <= 2 ? 1 : 0));
  out.Month = static_cast<int>(m);
  out.Day = static_cast<int>(d);
  return out;
}

int Date::DayOfYear() const { return static_cast<int>(DaysSinceEpoch() - DaysFromCivil(Year, 1, 1)) + 1; }

int Date::DayOfWeek() const {
  const int64_t z = DaysSinceEpoch();
  // Day 0 was a Thursday, so 0 gives 4. The second form keeps the remainder from going negative:
  // -5 gives 6, a Saturday.
  return static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

int Date::IsoWeekYear() const {
  const int wd = (DayOfWeek() + 6) % 7;  // Monday 0
  // An ISO week belongs to the year that holds its Thursday. Friday 2021-01-01 leads to
  // 2020-12-31, so its year is 2020 and its week 53.
  const Date thursday = FromDaysSinceEpoch(DaysSinceEpoch() - wd + 3);
  return thursday.Year;
}

int Date::IsoWeek() const {
  const int wd = (DayOfWeek() + 6) % 7;
  const Date thursday = FromDaysSinceEpoch(DaysSinceEpoch() - wd + 3);
  return (thursday.DayOfYear() - 1) / 7 + 1;
}

std::optional<Date> Date::Parse(const std::string_view& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  Date d;
  auto num = [&](size_t at, size_t len, int& out) {
    auto r = std::from_chars(text.data() + at, text.data() + at + len, out);
    // The number must fill its whole field, so "2024-1x-05" fails.
    return r.ec == std::errc() && r.ptr == text.data() + at + len;
  };
  if (!num(0, 4, d.Year) || !num(5, 2, d.Month) || !num(8, 2, d.Day)) return std::nullopt;
  // The month is checked first because DaysInMonth uses it as an index.
  if (d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > DaysInMonth(d.Year, d.Month)) return std::nullopt;
  // A parsed day stands at noon, not midnight.
  d.Hour = 12;
  return d;
}

namespace {
Date FromTm(const std::tm& tm) {
  Date d;
  d.Year = tm.tm_year + 1900;
  d.Month = tm.tm_mon + 1;
  d.Day = tm.tm_mday;
  d.Hour = tm.tm_hour;
  d.Minute = tm.tm_min;
  d.Second = tm.tm_sec;
  return d;
}
}  // namespace

Date Calendar::Now() const {
  if (PinnedDate()) return *PinnedDate();
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm);
}

Date Calendar::UtcNow() const {
  if (PinnedDate()) return *PinnedDate();
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm);
}

Calendar& Calendar::Shared() {
  static Calendar instance;
  return instance;
}

// A pinned moment stands still: Now and UtcNow return the same value until it is replaced or
// cleared.
void Calendar::Pin(std::optional<Date> date) { PinnedDate() = date; }

}  // namespace ostov
