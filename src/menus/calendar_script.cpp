/*
 * Holds one date and shows it in three labels, moving it by day, month or year. The step methods
 * hand a date one unit off to UpdateDay or UpdateCalendar, which carry over month and year ends,
 * store the result and redraw. UpdateDay relies on endDay, which UpdateCalendar recomputes for
 * each month it accepts, so the month must be set before a day is checked against it.
 */
#include "menus/calendar_script.h"

#include <array>
#include <string>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {

constexpr int kFirstYear = 2021;  // the picker goes no further back

constexpr std::array<const char*, 12> kMonths = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                                 "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};

// 2024 and 2000 are leap years, 2100 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int CalendarScript::GetTotalNumberOfDays(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // This fallback also keeps the table index below in range.
  if (month < 1 || month > 12) return 31;
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

void CalendarScript::Start() {
  const ostov::Date today = ostov::Calendar::Shared().Now();
  curDay = today.Day;
  UpdateCalendar(today.Year, today.Month);
  UpdateDay(curDay);
}

void CalendarScript::UpdateCalendar(int year, int month) {
  if (month > 12) {
    month = 1;
    ++year;
  } else if (month <= 0) {
    // From January 2021 a step back returns before anything is stored; January 2022 becomes
    // December 2021.
    if (year < kFirstYear + 1) return;
    month = 12;
    --year;
  }
  curMonth = month;
  curYear = year;
  endDay = GetTotalNumberOfDays(year, month);
  startDay = GetMonthStartDay(year, month);
  // 31 March stepped to April becomes 30, and stays 30 when moving on to May.
  if (curDay > endDay) curDay = endDay;
  ShowLabels();
}

void CalendarScript::UpdateDay(int day) {
  if (day > endDay) {
    // Set before the month changes: 31 January leads to 1 February, not to a day clamped to 28.
    curDay = 1;
    UpdateCalendar(curYear, curMonth + 1);
  } else if (day < 1) {
    curDay = 1;
    UpdateCalendar(curYear, curMonth - 1);
    // Only now does endDay belong to the earlier month: 1 March 2024 leads to 29. UpdateCalendar
    // has already drawn day 1, so the labels are written again below.
    curDay = endDay;
  } else {
    curDay = day;
  }
  ShowLabels();
}

void CalendarScript::DownYear() {
  if (curYear > kFirstYear) UpdateCalendar(curYear - 1, curMonth);
}

void CalendarScript::SetSelectedDay(int /*day*/) {
  const ostov::Date today = ostov::Calendar::Shared().Now();
  UpdateCalendar(today.Year, today.Month);
}

void CalendarScript::ShowLabels() {
  if (auto* label = Day.Get()) label->SetText(std::to_string(curDay));
  if (auto* label = Month.Get(); label != nullptr && curMonth >= 1 && curMonth <= 12)
    label->SetText(kMonths[static_cast<size_t>(curMonth - 1)]);
  if (auto* label = Year.Get()) label->SetText(std::to_string(curYear));
}

void DayScript::Start() {
  if (auto* object = dayText.Get())
    if (auto* label = object->GetComponent<ostov::Label>()) label->SetText(std::to_string(dayNumber));
}

void DayScript::Click() {
  if (auto* picker = cal.Get()) picker->SetSelectedDay(dayNumber);
}

OSTOV_DESCRIBE(CalendarScript) {
  type.Field("Day", &CalendarScript::Day).Field("Month", &CalendarScript::Month).Field("Year", &CalendarScript::Year);
  type.Method("UpMonth", &CalendarScript::UpMonth)
      .Method("DownMonth", &CalendarScript::DownMonth)
      .Method("UpDay", &CalendarScript::UpDay)
      .Method("DownDay", &CalendarScript::DownDay)
      .Method("UpYear", &CalendarScript::UpYear)
      .Method("DownYear", &CalendarScript::DownYear);
}

OSTOV_DESCRIBE(DayScript) {
  type.Field("dayNumber", &DayScript::dayNumber).Field("dayText", &DayScript::dayText).Field("cal", &DayScript::cal);
  type.Method("Click", &DayScript::Click);
}

}  // namespace talvorek
