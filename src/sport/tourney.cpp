// The task generator: a match's rifle, ranges, shots, target kind and weather, drawn on the
// device for the kind and today's date.

#include <iterator>

#include "sport/participation_limit.h"
#include "sport/sniper_game_base_client.h"
#include "sport/task_random.h"

namespace talvorek {

namespace {

using TT = TournamentType;

// A whole number from a to b, both included.
int Draw(int a, int b) { return TaskRandom().Range(a, b + 1); }

// Kinds not named here count by the day. Both lookups below, for the year and for the number
// within it, go through this one choice, so a kind moved to another group changes the two
// together.
LimitPeriod PeriodOfKind(TT kind) {
  switch (kind) {
    case TT::FCalssOpen:
    case TT::Benchrest500:
    case TT::Benchrest500_2:
    case TT::Benchrest700:
    case TT::Benchrest700_2:
    case TT::Benchrest1000:
    case TT::Benchrest1000_2:
      return LimitPeriod::Week;
    case TT::SilhouetteLongMonth:
    case TT::SilhouetteShortMonth:
    case TT::Benchrest1600:
    case TT::Benchrest1600_2:
    case TT::FCalssOpenExtreme:
      return LimitPeriod::Month;
    default:
      return LimitPeriod::Day;
  }
}

// RiflesOfTask lists these and generatTourney draws one by an index from 0 to 3, so the length of
// four is written a second time there. A fifth rifle would be listed but never drawn, and with
// only three the draw could read past the end.
constexpr int kLongSilhouetteRifles[] = {1, 5, 6, 12};  // SVD, SVU, SV98, ORSIS308

// Draws the target kind and the rifle first, since together they set the band the ranges come
// from. Kind 2, the board, gets one range with 3 or 5 shots; the other two get 3 to 10 ranges,
// with shots counted from how many there are and how far the farthest is.
void FillTir(SniperGameBaseClient::Tourney& t) {
  const int kind = Draw(0, 2);
  const int rifle = Draw(1, 6);
  const bool board = kind == 2;
  int min = 0, max = 0;
  switch (rifle) {
    case 2:  // VSS
    case 3:  // VSK94
      min = board ? 50 : 100, max = board ? 150 : 399;
      break;
    case 4:  // VSSK
      min = board ? 100 : 200, max = board ? 300 : 599;
      break;
    default:  // SVD, SVU, SV98
      min = board ? 100 : 300, max = board ? 300 : 1000;
      break;
  }
  // Both are stored as the plain numbers drawn; the kind does not pass through the TargetType enum
  // until getTournamentInfoMessage casts it.
  t.RiflesType = rifle;
  t.TargetType = kind;
  std::vector<int> ranges;
  if (board) {
    ranges.push_back(Draw(min, max));
    t.MaxShot = Draw(0, 1) == 0 ? 3 : 5;
  } else {
    const int n = Draw(3, 10);
    int farthest = 0;
    for (int i = 0; i < n; ++i) {
      ranges.push_back(Draw(min, max));
      farthest = std::max(farthest, ranges.back());
    }
    // One shot for each range, with spare ones for distance: 4 ranges reaching 820 give 9 shots,
    // reaching 640 give 6, and reaching 450 give 4. Rifles 2 and 3 stop at 399 and so get no
    // spares; rifle 4 stops at 599 and gets two at most.
    t.MaxShot = farthest >= 800 ? n + 5 : farthest >= 500 ? n + 2 : n;
  }
  t.Ranges = std::move(ranges);
}

}  // namespace

int SniperGameBaseClient::GetDayOrMonthOrWeekNumberByTournamentType(TT tournamentType, const ostov::Date& d) {
  return PeriodOf(PeriodOfKind(tournamentType), d).Period;
}

int SniperGameBaseClient::GetYearByTournamentType(TT tournamentType, const ostov::Date& d) {
  return PeriodOf(PeriodOfKind(tournamentType), d).Year;
}

// True makes GenerateWeather draw the wind whatever its first roll says. It does not promise a
// wind that blows: several kinds can still draw a speed of 0.
bool SniperGameBaseClient::isAllwaysWind(TT tournamentType) {
  return tournamentType != TT::Tir && tournamentType != TT::MatchShot;
}

// Has to agree with what generatTourney and FillTir put in RiflesType. An empty list goes with the
// kinds whose task is written with rifle 0.
std::vector<int> SniperGameBaseClient::RiflesOfTask(TT kind) {
  switch (kind) {
    case TT::Tir:
      return {1, 2, 3, 4, 5, 6};  // as FillTir draws them
    case TT::MatchShot:
    case TT::SilhouetteShort:
    case TT::SilhouetteShortMonth:
      return {2};
    case TT::SilhouetteLong:
    case TT::SilhouetteLongMonth:
      return {std::begin(kLongSilhouetteRifles), std::end(kLongSilhouetteRifles)};
    default:
      return {};
  }
}

SniperGameBaseClient::Tourney SniperGameBaseClient::generatTourney(TT kind) {
  // The date is read once, in UTC, so the year and the period number belong to the same day even
  // when midnight passes between the two calls.
  const ostov::Date today = ostov::Calendar::Shared().UtcNow();
  Tourney t(GetYearByTournamentType(kind, today), GetDayOrMonthOrWeekNumberByTournamentType(kind, today), kind);
  // Leaves Ranges alone: of all the kinds only Tir and MatchShot fill them, and the others keep
  // what the Tourney was constructed with.
  auto set = [&t](int rifle, int shots, TargetType target) {
    t.RiflesType = rifle;
    t.MaxShot = shots;
    t.TargetType = static_cast<int>(target);
  };
  switch (kind) {
    case TT::Tir:
      FillTir(t);
      break;
    case TT::MatchShot: {
      // The count serves twice, as the number of ranges and as MaxShot, so there is one shot for
      // each range.
      const int n = Draw(5, 10);
      std::vector<int> ranges;
      for (int i = 0; i < n; ++i) ranges.push_back(Draw(100, 400));
      t.Ranges = std::move(ranges);
      set(2, n, TargetType::Gong);
      break;
    }
    case TT::LongRange1000:
      set(0, 0, TargetType::Gong);
      break;
    case TT::LongRange1200:
      set(0, 0, TargetType::Romb);
      break;
    case TT::FCalssTR:
      set(0, 0, TargetType::BoardFClass);
      break;
    case TT::FCalssOpen:
    case TT::FCalssOpenExtreme:
      set(0, 51, TargetType::BoardFClass);
      break;
    case TT::SilhouetteLong:
    case TT::SilhouetteLongMonth:
      set(kLongSilhouetteRifles[Draw(0, 3)], 40, TargetType::Silhouette);
      break;
    case TT::SilhouetteShort:
    case TT::SilhouetteShortMonth:
      set(2, 40, TargetType::Silhouette);
      break;
    case TT::FCalssOpenMatch700:
    case TT::FCalssOpenMatch800:
    case TT::FCalssOpenMatch900:
      set(0, 17, TargetType::BoardFClass);
      break;
    case TT::Benchrest500:
    case TT::Benchrest700:
    case TT::Benchrest1000:
    case TT::Benchrest1600:
      set(0, 30, TargetType::BoardFClass);
      break;
    case TT::BenchrestMatch500:
    case TT::BenchrestMatch700:
      set(0, 10, TargetType::BoardFClass);
      break;
    default:
      set(0, 0, TargetType::AttackFigure);
      break;
  }
  GenerateWeather(t, isAllwaysWind(kind), kind);
  return t;
}

void SniperGameBaseClient::GenerateWeather(Tourney& req, bool isAllwasWind, TT kind) {
  const int w = Draw(0, 10);
  // Without a forced wind, 8 of the 11 rolls (3 to 10) bring one. On 0, 1 or 2 the block is
  // skipped and the request keeps the wind speed, flags and X and Z directions it came with.
  if (w > 2 || isAllwasWind) {
    int speed = 0;
    bool gusty = false, pause = false;
    switch (kind) {
      case TT::FCalssOpen:
        speed = Draw(3, 12), gusty = true, pause = Draw(0, 2) == 1;
        break;
      case TT::FCalssOpenMatch700:
      case TT::FCalssOpenMatch800:
      case TT::FCalssOpenMatch900: {
        speed = Draw(1, 10);
        const int g = Draw(0, 3);
        gusty = g == 2 || g == 3;
        // A pause comes only with gusts here, and the second draw is made only when there are
        // some.
        pause = gusty && Draw(0, 3) == 1;
        break;
      }
      case TT::Benchrest500:
      case TT::Benchrest700:
      case TT::Benchrest1000: {
        const int a = Draw(0, 10);
        // Of the 11 rolls, 0 is calm, 10 opens the whole span from 1 to 10, and the nine between
        // give a light 1 to 4.
        speed = a == 0 ? 0 : a == 10 ? Draw(1, 10) : Draw(1, 4);
        if (speed > 0) gusty = true, pause = Draw(0, 2) == 1;
        break;
      }
      case TT::Benchrest1600:
      case TT::FCalssOpenExtreme:
        speed = Draw(0, 5) < 3 ? 0 : Draw(1, 5);
        // Both assignments hang on the if, joined by the comma, so a calm has neither. The two are
        // drawn apart, so a pause without gusts is possible, unlike in the match kinds.
        if (speed > 0) gusty = Draw(0, 3) == 3, pause = Draw(0, 2) == 1;
        break;
      case TT::BenchrestMatch500:
      case TT::BenchrestMatch700: {
        speed = Draw(0, 10);
        if (speed > 0) {
          const int g = Draw(0, 3);
          gusty = g == 2 || g == 3;
          pause = gusty && Draw(0, 3) == 1;
        }
        break;
      }
      default:
        speed = Draw(0, 10);
        break;
    }
    req.SpeedWind = speed;
    req.IsGustyWind = gusty;
    req.IsPauseWind = pause;
    req.SpeedWindDirectionX = Draw(-90, 90);
    req.SpeedWindDirectionZ = Draw(-90, 90);
  }
  // From here on everything is set for calm tasks too. The wind has no vertical part.
  req.SpeedWindDirectionY = 0;
  req.CurrentZone = 0;
  req.Alt = Draw(680, 764);
  req.Temp = Draw(0, 34);
  req.Psi = Draw(5, 89);
  req.Hours = Draw(9, 15);
  // Above 15 degrees the season is 1 without a draw; at 15 or below, one roll in three makes it 2.
  req.CurrentSeason = req.Temp > 15 ? 1 : Draw(0, 2) == 2 ? 2 : 1;
  // Temp plays no part in the weather; Psi and Alt choose the group, and the order of the tests
  // matters. With Alt at 742, a Psi of 80 gives 6 or 7, while a Psi of 60 falls through to 0 or 1.
  // Once Alt reaches 745 the last group applies whatever Psi is.
  if (req.Psi >= 75 && req.Alt < 745) {
    req.CurrentWeather = req.Alt < 700 ? 10 : Draw(0, 2) == 2 ? 6 : 7;
  } else if (req.Alt < 740) {
    const int g = Draw(0, 3);
    req.CurrentWeather = g <= 1 ? 2 : g == 2 ? 3 : 4;
  } else {
    req.CurrentWeather = Draw(0, 2) == 2 ? 0 : 1;
  }
}

// Copies field by field, so a weather field added to Tourney reaches the message only if it is
// added here as well.
WeatherData SniperGameBaseClient::getWeatherData(const Tourney& res) {
  WeatherData w;
  w.SpeedWindDirection = {static_cast<float>(res.SpeedWindDirectionX), static_cast<float>(res.SpeedWindDirectionY),
                          static_cast<float>(res.SpeedWindDirectionZ)};
  w.Temp = res.Temp;
  w.Alt = res.Alt;
  w.Psi = res.Psi;
  w.Hours = res.Hours;
  w.CurrentWeather = res.CurrentWeather;
  w.CurrentSeason = res.CurrentSeason;
  w.CurrentZone = res.CurrentZone;
  w.SpeedWind = res.SpeedWind;
  w.IsGustyWind = res.IsGustyWind;
  w.IsPauseWind = res.IsPauseWind;
  return w;
}

TournamentInfoMessage SniperGameBaseClient::getTournamentInfoMessage(const Tourney& res) {
  TournamentInfoMessage m;
  // The casts here and for TargetType check nothing: a number outside the enum goes through as it
  // is.
  m.RiflesType = static_cast<RiflesEnumDublicate>(res.RiflesType);
  m.WeatherData = getWeatherData(res);
  m.Year = res.Year;
  m.DayOfYear = res.DayOfYear;
  m.Ranges = res.Ranges;
  m.MaxShot = res.MaxShot;
  m.TargetType = static_cast<TargetType>(res.TargetType);
  return m;
}

}  // namespace talvorek
