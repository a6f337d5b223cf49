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
  return {};
}

bool ParticipationLimit::IsAdmitted(const ostov::Date& today) const {
  try {
    const auto& store = ostov::Preferences::Shared();
    const int p = store.GetInt(PeriodKey, 0);
    const int y = store.GetInt(YearKey, 0);
    const PeriodStamp now = PeriodOf(Period, today);
    return y < now.Year || (y == now.Year && p < now.Period);
  } catch (const std::exception& e) {
    ostov::Log::Warning("The entry limit {} could not be read: {}", PeriodKey, e.what());
    return false;
  }
}

void ParticipationLimit::Store(const ostov::Date& today) const {
  const PeriodStamp now = PeriodOf(Period, today);
  auto& store = ostov::Preferences::Shared();
  store.SetInt(PeriodKey, now.Period);
  store.SetInt(YearKey, now.Year);
}

}  // namespace talvorek
