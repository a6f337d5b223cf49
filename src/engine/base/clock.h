#pragma once
// The calendar is injected: the game reads "now" through Calendar::Shared(), which
// playtest pins to a given day.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostov {

struct Date {
  int Year = 1970;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  int DayOfYear() const;    // 1..366
  int DayOfWeek() const;    // 0 Sunday .. 6 Saturday
  int IsoWeek() const;      // 1..53
  int IsoWeekYear() const;  // the year the ISO week belongs to
  int64_t DaysSinceEpoch() const;
  static Date FromDaysSinceEpoch(int64_t days);
  // "YYYY-MM-DD"; nullopt for anything else or an impossible day.
  static std::optional<Date> Parse(const std::string_view& text);
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  // Local time now.
  virtual Date Now() const;
  // The same moment in universal time; a pinned day is the same in both.
  virtual Date UtcNow() const;

  static Calendar& Shared();
  // Pins the shared calendar to a fixed moment (nullopt: the real clock again).
  static void Pin(std::optional<Date> date);
};

}  // namespace ostov
