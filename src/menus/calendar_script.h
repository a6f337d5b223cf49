#pragma once
// The date picker of the leaderboard screen: day, month and year with arrows, from 2021 on.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
}  // namespace ostov

namespace talvorek {

class CalendarScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(CalendarScript)

  ostov::Handle<ostov::Label> Day, Month, Year;
  int curDay = 1;
  int curMonth = 1;
  int curYear = 1;
  int startDay = 1;
  int endDay = 31;

  int CurDay() const { return curDay; }
  int CurMonth() const { return curMonth; }
  int CurYear() const { return curYear; }

  void UpMonth() { UpdateCalendar(curYear, curMonth + 1); }
  void DownMonth() { UpdateCalendar(curYear, curMonth - 1); }
  void UpDay() { UpdateDay(curDay + 1); }
  void DownDay() { UpdateDay(curDay - 1); }
  void UpYear() { UpdateCalendar(curYear + 1, curMonth); }
  void DownYear();
  // Back to the month of today; the day stays.
  void SetSelectedDay(int day);
  void UpdateCalendar(int year, int month);
  void UpdateDay(int day);
  static int GetTotalNumberOfDays(int year, int month);
  static int GetMonthStartDay(int /*year*/, int /*month*/) { return 1; }

 protected:
  void Start() override;

 private:
  void ShowLabels();
};

// A day cell of the picker: shows its number; a click picks it.
class DayScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(DayScript)

  int dayNumber = 1;
  ostov::Handle<ostov::Object> dayText;
  ostov::Handle<CalendarScript> cal;

  void Click();

 protected:
  void Start() override;
};

}  // namespace talvorek
