/*
 * Checks how the client makes a sport task, hands it to a game mode and turns a finished match
 * into leaderboard reports. The generator tests draw tasks through generatTourney and hold them to
 * the rules of their kind. The board tests put a fake games service in place, send results through
 * SetTournamentResultAsync and read back what the fake noted. The last test goes through
 * GetTournament, which keeps the task at once and passes it to SetTournament on a later world
 * step. The session seed, the board ids and the installed service are global, so a test that
 * depends on one sets it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/platform/games_service.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "sport/leaderboards.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {
namespace {

using TT = TournamentType;
using Client = SniperGameBaseClient;

ostov::Date Day(int y, int m, int d) { return ostov::Date{y, m, d}; }

TEST(TaskGenerator, ThePeriodFollowsTheKindAndAWeekKeepsItsIsoYear) {
  struct Case {
    TT kind;
    ostov::Date date;
    int period;
    int year;
  };
  // Weekly kinds take the year that owns the ISO week: 1 January 2027 is a Friday, and its week's
  // Thursday is 31 December 2026, so it is week 53 of 2026. Monthly kinds give the month. Tir and
  // kind 30 give the day of the year: 1 February is 31 + 1 = 32, and the last day of leap year
  // 2028 is 366.
  const Case cases[] = {
      {TT::Benchrest500, Day(2025, 12, 29), 1, 2026},  // ISO week 1 of 2026 starts that Monday
      {TT::FCalssOpen, Day(2027, 1, 1), 53, 2026},    {TT::SilhouetteLongMonth, Day(2026, 12, 31), 12, 2026},
      {TT::Tir, Day(2028, 12, 31), 366, 2028},        {static_cast<TT>(30), Day(2026, 2, 1), 32, 2026},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Client::GetDayOrMonthOrWeekNumberByTournamentType(c.kind, c.date), c.period) << int(c.kind);
    EXPECT_EQ(Client::GetYearByTournamentType(c.kind, c.date), c.year) << int(c.kind);
  }
}

TEST(TaskGenerator, TasksKeepToTheirKindsRules) {
  // A fixed seed makes the 600 rounds the same on each run, so the sightings checked after the
  // loop cannot come and go by chance.
  ostov::Random::SeedSession(5);
  ostov::World world;
  Client& client = world.CreateScene("s").CreateObject("c").AddComponent<Client>();
  bool sawBoard = false, sawFigures = false, sawCalm = false;
  for (int i = 0; i < 600; ++i) {
    const Client::Tourney tir = client.generatTourney(TT::Tir);
    ASSERT_TRUE(tir.Ranges.has_value());
    const auto& r = *tir.Ranges;
    // Rifle types 2 and 3 get nearer targets: a board at 150 at most instead of 300, and figures
    // under 500.
    const bool shortRifle = tir.RiflesType == 2 || tir.RiflesType == 3;
    const int top = *std::max_element(r.begin(), r.end());
    if (tir.TargetType == 2) {
      sawBoard = true;
      ASSERT_EQ(r.size(), 1U);
      EXPECT_TRUE(tir.MaxShot == 3 || tir.MaxShot == 5);
      EXPECT_LE(top, shortRifle ? 150 : 300);
    } else {
      sawFigures = true;
      EXPECT_GE(r.size(), 3U);
      EXPECT_LE(r.size(), 10U);
      // The farthest figure sets the spare shots: five figures with the farthest at 620 give 5 + 2
      // = 7 shots, at 800 they give 5 + 5 = 10. Short rifles stay under 500 and so get no spares.
      const int bonus = top >= 800 ? 5 : top >= 500 ? 2 : 0;
      EXPECT_EQ(tir.MaxShot, static_cast<int>(r.size()) + bonus);
      if (shortRifle) {
        EXPECT_LT(top, 500);
      }
    }
    sawCalm = sawCalm || tir.SpeedWind == 0;
    EXPECT_GE(tir.Temp, 0);
    EXPECT_TRUE(tir.Hours >= 9 && tir.Hours <= 15);
    EXPECT_TRUE(tir.CurrentSeason == 1 || tir.CurrentSeason == 2);

    const Client::Tourney gongs = client.generatTourney(TT::MatchShot);
    EXPECT_EQ(gongs.RiflesType, 2);
    ASSERT_TRUE(gongs.Ranges && gongs.Ranges->size() >= 5 && gongs.Ranges->size() <= 10);
    for (int range : *gongs.Ranges) EXPECT_TRUE(range >= 100 && range <= 400);

    const Client::Tourney bench = client.generatTourney(TT::Benchrest1000);
    EXPECT_EQ(bench.RiflesType, 0);
    EXPECT_FALSE(bench.Ranges.has_value());
    EXPECT_EQ(bench.MaxShot, 30);
    // Equality checks both directions: wind above zero must be gusty here, and a calm must not be.
    EXPECT_EQ(bench.IsGustyWind, bench.SpeedWind > 0);

    const Client::Tourney twin = client.generatTourney(TT::Benchrest700_2);
    EXPECT_EQ(twin.MaxShot, 0);
    EXPECT_FALSE(twin.IsGustyWind);
  }
  // Guards the checks inside the branches, which would pass unnoticed if a kind of target never
  // came up.
  EXPECT_TRUE(sawBoard && sawFigures && sawCalm);

  const TournamentInfoMessage task = Client::getTournamentInfoMessage(client.generatTourney(TT::FCalssOpenMatch800));
  EXPECT_EQ(task.MaxShot, 17);
  EXPECT_EQ(task.TargetType, TargetType::BoardFClass);
  EXPECT_EQ(task.WeatherData.WindRotation.w, 0);
}

// Everything the player is told of a task, in one comparable row.
std::vector<double> Row(const Client::Tourney& t) {
  // Numbers and flags all become doubles so that one vector comparison covers them. The ranges go
  // last because their count varies; a task without ranges adds nothing.
  std::vector<double> row = {double(t.RiflesType),
                             t.SpeedWindDirectionX,
                             t.SpeedWindDirectionZ,
                             t.Temp,
                             t.Alt,
                             t.Psi,
                             double(t.Hours),
                             double(t.CurrentWeather),
                             double(t.CurrentSeason),
                             double(t.SpeedWind),
                             double(t.MaxShot),
                             double(t.TargetType),
                             double(t.IsGustyWind),
                             double(t.IsPauseWind)};
  if (t.Ranges) row.insert(row.end(), t.Ranges->begin(), t.Ranges->end());
  return row;
}

TEST(TaskGenerator, TheTasksFollowTheSessionSeedAloneWhateverIsDrawnBesideThem) {
  ostov::World world;
  Client& client = world.CreateScene("s").CreateObject("c").AddComponent<Client>();
  // Seeds anew on each call, so the runs can share one client and still start from the same point.
  const auto tasks = [&client](uint64_t seed, bool drawElsewhere) {
    ostov::Random::SeedSession(seed);
    std::vector<std::vector<double>> out;
    for (TT kind : {TT::Tir, TT::Benchrest1600, TT::FCalssOpen, TT::SilhouetteLong, TT::MatchShot}) {
      // Sparks, footsteps and dust all draw from the shared source between two tasks.
      if (drawElsewhere) ostov::Random::Shared().Range(0, 1000);
      out.push_back(Row(client.generatTourney(kind)));
    }
    return out;
  };
  const auto quiet = tasks(9, false);
  EXPECT_EQ(tasks(9, true), quiet);
  // Without a different seed giving different tasks, a generator that ignored the seed would pass
  // the check above.
  EXPECT_NE(tasks(10, false), quiet);
}

// Gives each board test a fresh client and a fake service that records reports.
struct Boards : ::testing::Test {
  ostov::World world;
  Client* client = nullptr;
  // Not owned: Install takes the fake over, so this pointer is good only until TearDown installs
  // another.
  ostov::FakeGamesService* service = nullptr;
  void SetUp() override {
    auto fake = std::make_unique<ostov::FakeGamesService>();
    service = fake.get();
    ostov::GamesService::Install(std::move(fake));
    // The ids outlive a test, so they are emptied first. Each board listed is its own id, which
    // makes the reports readable; kinds left out, such as the 700 m F-class match, have no board.
    Leaderboards::Ids.clear();
    for (const char* name : {"tir", "silhouette_long", "silhouette_long_month", "benchrest_1600", "fclass_800",
                             "champion", "extreme_champion"})
      Leaderboards::Ids[name] = name;
    client = &world.CreateScene("s").CreateObject("c").AddComponent<Client>();
    // Starting scores a thousand apart show in each reported value which score it was built on and
    // how much was added.
    client->CurrentScore = 1000;
    client->CurrentScoreCahampion = 2000;
    client->CurrentScoreExtCahampion = 3000;
  }
  void TearDown() override { ostov::GamesService::Install(std::make_unique<ostov::FakeGamesService>()); }
  // Keeps the order of the reports and any repeats, so the comparisons also catch a report made
  // twice or out of turn.
  std::vector<std::pair<std::string, int64_t>> Reported() const {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& r : service->Reports) out.emplace_back(r.Board, r.Value);
    return out;
  }
};

TEST_F(Boards, EachKindFeedsItsBoardsAndOnlyThose) {
  using R = std::vector<std::pair<std::string, int64_t>>;
  TournamentResult bench{.TournamentType = TT::Benchrest1600, .MatchResult = 0.5F};
  EXPECT_EQ(client->SetTournamentResultAsync(bench, 150), "");
  EXPECT_EQ(Reported(), (R{{"benchrest_1600", 1020}, {"champion", 2250}, {"extreme_champion", 3250}}));

  service->Reports.clear();
  // Both kinds add the 40 points to their own board and to the champion's; the monthly one also
  // feeds the extreme board. The second champion report is 2040 again, not 2080, because reporting
  // leaves the client's starting scores as they were.
  TournamentResult daily{.Points = 40, .TournamentType = TT::SilhouetteLong};
  client->SetTournamentResultAsync(daily, 0);
  daily.TournamentType = TT::SilhouetteLongMonth;
  client->SetTournamentResultAsync(daily, 0);
  EXPECT_EQ(Reported(), (R{{"silhouette_long", 1040},
                           {"champion", 2040},
                           {"silhouette_long_month", 1040},
                           {"champion", 2040},
                           {"extreme_champion", 3040}}));

  service->Reports.clear();
  client->_targetType = TargetType::Board;
  client->_maxShot = 3;
  client->SetTournamentResultAsync({.Points = 0, .TournamentType = TT::Tir}, 0);
  // Benchrest1000 has no id here, so its own board would stay silent anyway. It is the missing
  // champion report that shows results of 0 and 11 are turned away.
  client->SetTournamentResultAsync({.TournamentType = TT::Benchrest1000, .MatchResult = 0}, 0);
  client->SetTournamentResultAsync({.TournamentType = TT::Benchrest1000, .MatchResult = 11}, 0);
  EXPECT_TRUE(Reported().empty());
  client->SetTournamentResultAsync({.Points = 7, .TournamentType = TT::Tir}, 0);
  EXPECT_EQ(Reported(), (R{{"tir", 1007}, {"champion", 2010}}));

  // The 800 m match has its own board; a kind whose board is not configured reports to none
  // but still feeds the champion board.
  service->Reports.clear();
  // The match result goes to the kind's board without its fraction, 1000 + 3512 = 4512, while the
  // points go to the champion's, 2000 + 35 = 2035.
  TournamentResult fclass{.Points = 35, .TournamentType = TT::FCalssOpenMatch800, .MatchResult = 3512.7F};
  client->SetTournamentResultAsync(fclass, 0);
  fclass.TournamentType = TT::FCalssOpenMatch700;
  client->SetTournamentResultAsync(fclass, 0);
  EXPECT_EQ(Reported(), (R{{"fclass_800", 4512}, {"champion", 2035}, {"champion", 2035}}));
}

TEST_F(Boards, RefusalsAndASignedOutPlayerAreTold) {
  service->SignedIn = false;
  service->ReportsSucceed = false;
  // The refusals come back after the call has returned: the caller sees only what was known then,
  // and every report is still made.
  EXPECT_EQ(client->SetTournamentResultAsync({.TournamentType = TT::Benchrest1600, .MatchResult = 0.5F}, 0),
            "Ошибка аутентификации");
  // One report each for the kind's board, the champion's and the extreme champion's: being signed
  // out does not stop them.
  EXPECT_EQ(service->Reports.size(), 3U);
  EXPECT_EQ(client->SetTournamentResultAsync({.TournamentType = TT::LongRange1000}, 0), "Ошибка аутентификации");
}

// A mode that counts the tasks it is handed.
class CountingMode : public Client {
 public:
  OSTOV_COMPONENT(CountingMode)
  int Tasks = 0;
  // Makes the next task fail, to show what GetTournament does with an exception from the
  // generator.
  bool Throw = false;
  void SetTournament(const TournamentInfoMessage&) override { ++Tasks; }
  Tourney generatTourney(TT kind) override {
    if (Throw) throw std::runtime_error("no task");
    return Client::generatTourney(kind);
  }
};

TEST(MatchBase, TheTaskReachesTheModeInALaterFrameAndAFailureIsAnError) {
  ostov::World world;
  CountingMode& mode = world.CreateScene("s").CreateObject("c").AddComponent<CountingMode>();
  world.Step(0.02F);
  mode.TournamentType = TT::SilhouetteShort;
  EXPECT_EQ(mode.GetTournament(), "");
  ASSERT_TRUE(mode.TournamentInfo.has_value());
  EXPECT_EQ(mode.TournamentInfo->MaxShot, 40);
  // The task is already stored but not yet handed over; a mode must not count on SetTournament
  // having run when GetTournament returns.
  EXPECT_EQ(mode.Tasks, 0);
  world.Step(0.02F);
  EXPECT_EQ(mode.Tasks, 1);

  mode.Throw = true;
  // The exception does not reach the caller; it comes back as the connection error text.
  EXPECT_EQ(mode.GetTournament(), Client::ConnectionErrorText);
  // Another frame gives a wrongly queued task its chance to arrive; the count staying at 1 shows
  // that a failure queues none.
  world.Step(0.02F);
  EXPECT_EQ(mode.Tasks, 1);
}

}  // namespace
}  // namespace talvorek
