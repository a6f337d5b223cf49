/*
 * Turns a date into a period stamp, compares it with the stamp last stored for a match kind, and
 * overwrites that stamp when an entry is recorded. ParticipationLimitOf supplies the period and
 * the keys; IsAdmitted reads under those keys what Store wrote under them. Nothing is cached in
 * between, so each question goes to the preferences again.
 */
#include "sport/participation_limit.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace talvorek {

PeriodStamp PeriodOf(LimitPeriod period, const ostov::Date& date) {
  switch (period) {
    case LimitPeriod::Day:
      return {date.DayOfYear(), date.Year};
    case LimitPeriod::Week:
      return {date.IsoWeek(), date.IsoWeekYear()};
    case LimitPeriod::Month:
      return {date.Month, date.Year};
  }
  // Reached only with a value outside the enumeration. The 0/0 stamp is not later than an empty
  // store's 0/0, so IsAdmitted then refuses.
  return {};
}

bool ParticipationLimit::IsAdmitted(const ostov::Date& today) const {
  try {
    const auto& store = ostov::Preferences::Shared();
    const int p = store.GetInt(PeriodKey, 0);
    const int y = store.GetInt(YearKey, 0);
    const PeriodStamp now = PeriodOf(Period, today);
    // The year decides first, and periods are compared only within the same year. After an entry
    // in week 52 of 2025, week 1 of 2026 is admitted although 1 < 52; a second entry in week 52 is
    // refused because 52 < 52 is false. With nothing stored both values are 0, so a first entry is
    // admitted.
    return y < now.Year || (y == now.Year && p < now.Period);
  } catch (const std::exception& e) {
    ostov::Log::Warning("The entry limit {} could not be read: {}", PeriodKey, e.what());
    return false;
  }
}

void ParticipationLimit::Store(const ostov::Date& today) const { Store(PeriodOf(Period, today)); }

// The stored numbers carry no unit, so the stamp must be counted in this limit's own Period.
// Unlike in IsAdmitted, an exception from the store is passed on to the caller.
void ParticipationLimit::Store(const PeriodStamp& stamp) const {
  auto& store = ostov::Preferences::Shared();
  store.SetInt(PeriodKey, stamp.Period);
  store.SetInt(YearKey, stamp.Year);
}

// Each kind listed has its own pair of keys, so an entry in one does not use up another. The keys
// are not spelled like the enumerators, and changing one loses the entries already recorded under
// it.
std::optional<ParticipationLimit> ParticipationLimitOf(TournamentType kind) {
  using TT = TournamentType;
  using P = LimitPeriod;
  switch (kind) {
    case TT::Tir:
      return ParticipationLimit{P::Day, "Tir_Day", "Tir_Year"};
    case TT::SilhouetteLong:
      return ParticipationLimit{P::Day, "SilhouetteLong_Day", "SilhouetteLong_Year"};
    case TT::SilhouetteShort:
      return ParticipationLimit{P::Day, "SilhouetteShort_Day", "SilhouetteShort_Year"};
    case TT::SilhouetteLongMonth:
      return ParticipationLimit{P::Month, "SilhouetteLong_Month", "SilhouetteLong_YearMonth"};
    case TT::SilhouetteShortMonth:
      return ParticipationLimit{P::Month, "SilhouetteShort_Month", "SilhouetteShort_YearMonth"};
    case TT::FCalssOpen:
      return ParticipationLimit{P::Week, "FClassOpen_Week", "FClassOpen_YearWeek"};
    case TT::FCalssOpenMatch700:
      return ParticipationLimit{P::Day, "FClassOpen_Match700", "FClassOpen_YearMatch700"};
    case TT::FCalssOpenMatch800:
      return ParticipationLimit{P::Day, "FClassOpen_Match800", "FClassOpen_YearMatch800"};
    case TT::FCalssOpenMatch900:
      return ParticipationLimit{P::Day, "FClassOpen_Match900", "FClassOpen_YearMatch900"};
    case TT::FCalssOpenExtreme:
      return ParticipationLimit{P::Month, "FClassOpen1200_Month", "FClassOpen1200_YearMonth"};
    case TT::Benchrest500:
      return ParticipationLimit{P::Week, "Benchrest500_Week", "Benchrest500_YearWeek"};
    case TT::Benchrest700:
      return ParticipationLimit{P::Week, "Benchrest700_Week", "Benchrest700_YearWeek"};
    case TT::Benchrest1000:
      return ParticipationLimit{P::Week, "Benchrest1000_Week", "Benchrest1000_YearWeek"};
    case TT::Benchrest1600:
      return ParticipationLimit{P::Month, "Benchrest1600_Month", "Benchrest1600_YearMonth"};
    case TT::BenchrestMatch500:
      return ParticipationLimit{P::Day, "BenchrestMatch500", "BenchrestYearMatch500"};
    case TT::BenchrestMatch700:
      return ParticipationLimit{P::Day, "BenchrestMatch700", "BenchrestYearMatch700"};
    default:
      return std::nullopt;
  }
}

}  // namespace talvorek
