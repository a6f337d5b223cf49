#pragma once
// How often a limited match or tournament may be entered: once a day, a week or a month. The
// store keeps, under two keys of each, the period and year of the last entry; the menus read
// them before a launch and the match modes write them when the player takes part.

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "sport/messages/tournament_type.h"

namespace talvorek {

enum class LimitPeriod { Day, Week, Month };

struct PeriodStamp {
  int Period = 0;  // day of the year 1..366, ISO week 1..53, or month 1..12
  int Year = 0;    // the calendar year; for weeks the year the ISO week belongs to
};

// A week is paired with its own ISO year, not the calendar year of the day: 29 December 2025
// lies in week 1 of 2026, and pairing it with 2025 would lock a weekly tournament for the
// whole of the next year.
PeriodStamp PeriodOf(LimitPeriod period, const ostov::Date& date);

struct ParticipationLimit {
  LimitPeriod Period = LimitPeriod::Day;
  std::string PeriodKey;
  std::string YearKey;

  // Whether an entry on `today` is admitted: the stored entry lies in an earlier period. A
  // stored year later than today's refuses; so does a store that cannot be read.
  bool IsAdmitted(const ostov::Date& today) const;
  // Records an entry on `today`.
  void Store(const ostov::Date& today) const;
  // Records an entry in the period of a match's task.
  void Store(const PeriodStamp& stamp) const;
};

// The limit of a match kind; none for the kinds that may be entered at will.
std::optional<ParticipationLimit> ParticipationLimitOf(TournamentType kind);

}  // namespace talvorek
