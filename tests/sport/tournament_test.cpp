#include "sport/tournament.h"

#include <gtest/gtest.h>

#include "ballistics/rifles/rifle_kinds.h"
#include "core/prefs/global_variables.h"
#include "core/prefs/progress_records.h"
#include "engine/platform/games_service.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "sport/range_targets.h"
#include "sport/register.h"

namespace talvorek {
namespace {

using TT = TournamentType;

// A match scene with its controller and, for the target match, the attack figure (its scoring
// part on its first child) and the ring board; no rig, no windows.
struct Match {
  ostov::World world;
  ostov::Scene* scene = nullptr;
  Tournament* match = nullptr;
  ostov::Object* figure = nullptr;

  explicit Match(TT kind) {
    // Copies of a figure are made through the registry.
    static const bool registered = [] {
      sport::Register(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    ostov::GamesService::Install(std::make_unique<ostov::LocalGamesService>("", "p1", "Стрелок"));
    scene = &world.CreateScene("Tournament");
    ostov::World::Batch batch(world);
    ostov::Object& root = scene->CreateObject("Match");
    match = &root.AddComponent<Tournament>();
    match->TournamentType = kind;
    match->Positions = {{0, 0.9F, 0}};
    figure = &scene->CreateObject("AttackFigure");
    scene->CreateObject("Board", figure).AddComponent<TargetShot>();
    match->AttackFigure = figure;
    match->Board = &scene->CreateObject("Board");
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) world.Step(0.02F);
  }
  void Task(TargetType target, std::vector<int> ranges, int shots, int period = 40, int year = 2026) {
    TournamentInfoMessage task;
    task.TargetType = target;
    task.Ranges = std::move(ranges);
    task.MaxShot = shots;
    task.DayOfYear = period;
    task.Year = year;
    task.RiflesType = RiflesEnumDublicate::VSS;
    Run(0.04);
    match->SetTournament(task);
    match->BeginMatch();
  }
  // A shot, and the hit it makes on a silhouette (0: a miss) as its bullet lands.
  void Silhouette(int hit) {
    match->Shot({}, {});
    Run(0.3);
    if (hit > 0) {
      match->Hit("S" + std::to_string(hit));
      match->AddSilluetPoint(hit);
    }
  }
  int Gold() { return GoldPrefs().Load(); }
};

TEST(TargetMatch, FiguresAreWorthTheirRangeAndTheLastHitEndsTheMatchWithItsPoints) {
  Match m(TT::Tir);
  ostov::Preferences::Shared().SetInt("currentresearchweapon", static_cast<int>(RiflesEnum::SVD));
  m.Task(TargetType::AttackFigure, {420, 350, 600}, 3);
  std::map<std::string, int> worth;
  for (TargetShot* part : m.world.FindAll<TargetShot>(true)) worth[part->GetObject().Parent()->Name] = part->Point;
  EXPECT_EQ(worth, (std::map<std::string, int>{{"AttackFigure0", 3}, {"AttackFigure1", 4}, {"AttackFigure2", 5}}));
  for (int value : {3, 4, 5}) {
    m.match->Shot({}, {});
    m.match->Hit("Board");
    m.match->AddPoint(value);
  }
  EXPECT_FALSE(m.match->isShowFinal);  // the last hit's points are still to come in
  m.Run(0.04);
  EXPECT_TRUE(m.match->isShowFinal);
  EXPECT_EQ(m.match->Points, 12);
  EXPECT_EQ(m.Gold(), 5 + 12);
  EXPECT_EQ(ostov::Preferences::Shared().GetInt("SVDexperienceforresearchweapon"), ExperienceRewards::MatchWithPoints);
}

TEST(TargetMatch, TheBoardScoresItsRingsByName) {
  struct Case {
    int shots;
    std::vector<const char*> rings;
    int gold;
  };
  // Three cartridges: 24 points miss the pass mark of 25 but are paid all the same.
  for (const Case& c : {Case{3, {"10", "8", "6"}, 5 + 24}, Case{5, {"10", "9", "7", "Board"}, 5 + 26}}) {
    Match m(TT::Tir);
    m.Task(TargetType::Board, {120}, c.shots);
    for (const char* ring : c.rings) {
      m.match->Shot({}, {});
      m.match->Hit(ring);
    }
    for (size_t i = c.rings.size(); i < size_t(c.shots); ++i) m.match->Shot({}, {});
    m.Run(5.9);
    EXPECT_FALSE(m.match->isShowFinal) << "the last bullet may still be in the air";
    m.Run(0.2);
    EXPECT_TRUE(m.match->isShowFinal);
    EXPECT_EQ(m.Gold(), c.gold);
    EXPECT_EQ(m.match->TargetHit, static_cast<int>(c.rings.size()));
  }
}

TEST(SilhouetteMatch, EachShotBelongsToTheNextSilhouetteInTurn) {
  Match m(TT::SilhouetteShort);
  m.Task(TargetType::Silhouette, {}, 40);
  m.Silhouette(1);
  m.Silhouette(0);  // a miss uses up the second
  m.Silhouette(2);  // the third's shot on the second spoils it
  m.Silhouette(5);  // out of turn: the fifth is spoiled and the turn moves to it
  EXPECT_EQ(m.match->silluet, (std::map<int, bool>{{1, true}, {2, false}, {5, false}}));
  EXPECT_EQ(m.match->Points, 1);
  EXPECT_EQ(m.match->GetHitInSilhoetteSerrios(1), 1);
  EXPECT_EQ(m.match->GetSilhouetteGrooupName(1), "1 (КУРЫ)");
  EXPECT_EQ(m.match->GetSilhouetteGrooupName(7), "7 (БАРАШКИ)");
  // Nothing is left in the series: it ends, and the next begins at its own first silhouette.
  EXPECT_TRUE(m.match->_isShowSilhouetteGroupEnd);
  m.match->PrepareNexSilhouetteSerrios();
  EXPECT_EQ(m.match->SilhouetteSerrios, 2);
  m.Silhouette(6);
  EXPECT_EQ(m.match->silluet.at(6), true);
}

TEST(SilhouetteMatch, AHitCountsForTheSilhouetteItsShotWasFiredAtAndTheSeriesWaitsForItsBullets) {
  // Quick shots at 200 m: every bullet lands after the next shot has left, each on the silhouette
  // its own shot was fired at, 0.28 s after that shot.
  Match m(TT::SilhouetteLong);
  m.Task(TargetType::Silhouette, {}, 40);
  std::vector<std::pair<double, int>> events;  // s from the first shot; 0: a shot, n: a hit on n
  for (int n = 1; n <= 5; ++n) {
    events.emplace_back(0.2 * (n - 1), 0);
    events.emplace_back(0.2 * (n - 1) + 0.28, n);
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  double now = 0;
  for (const auto& [at, hit] : events) {
    m.Run(at - now);
    now = at;
    if (hit == 5) {
      EXPECT_FALSE(m.match->_isShowSilhouetteGroupEnd) << "a bullet is still on its way";
    }
    if (hit == 0) {
      m.match->Shot({}, {});
    } else {
      m.match->Hit("S" + std::to_string(hit));
      m.match->AddSilluetPoint(hit);
    }
  }
  EXPECT_EQ(m.match->silluet, (std::map<int, bool>{{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}));
  EXPECT_EQ(m.match->Points, 5);
  EXPECT_TRUE(m.match->_isShowSilhouetteGroupEnd);
}

TEST(SilhouetteMatch, TheLastSeriesEndsAfterItsDelayAndThePrizeFollowsTheScore) {
  struct Case {
    TT kind;
    int hitsPerSeries;  // the first silhouettes of each series that are hit
    bool passed;
    int gold;
  };
  const Case cases[] = {{TT::SilhouetteShort, 2, true, 20},        // 16 scored: twice the base
                        {TT::SilhouetteShortMonth, 5, true, 100},  // all 40: five times the base
                        {TT::SilhouetteShort, 1, false, 10},
                        {TT::SilhouetteShort, 0, false, 0}};
  for (const Case& c : cases) {
    Match m(c.kind);
    m.Task(TargetType::Silhouette, {}, 40);
    for (int series = 1; series <= 8; ++series) {
      for (int i = 0; i < 5; ++i) m.Silhouette(i < c.hitsPerSeries ? 5 * series - 4 + i : 0);
      if (series < 8) {
        if (!m.match->_isShowSilhouetteGroupEnd) m.Run(3.1);
        ASSERT_TRUE(m.match->_isShowSilhouetteGroupEnd) << series;
        m.match->PrepareNexSilhouetteSerrios();
      }
    }
    EXPECT_FALSE(m.match->_isShowSilhouetteGroupEnd) << "no window between the last series and the result";
    m.Run(6.1);
    ASSERT_TRUE(m.match->isShowFinal);
    EXPECT_EQ(m.match->Scored(), 8 * c.hitsPerSeries);
    EXPECT_EQ(m.Gold(), c.gold);
  }
}

TEST(Matches, TakingPartRecordsTheTasksPeriodUnderTheKindsKeys) {
  struct Case {
    TT kind;
    const char* period;
    const char* year;
  };
  for (const Case& c : {Case{TT::Tir, "Tir_Day", "Tir_Year"},
                        Case{TT::SilhouetteLongMonth, "SilhouetteLong_Month", "SilhouetteLong_YearMonth"},
                        Case{TT::SilhouetteShort, "SilhouetteShort_Day", "SilhouetteShort_Year"}}) {
    Match m(c.kind);
    m.Task(c.kind == TT::Tir ? TargetType::Board : TargetType::Silhouette, {100}, 5, 11, 2027);
    const auto& store = ostov::Preferences::Shared();
    EXPECT_EQ(store.GetInt(c.period, 0), 11) << c.period;
    EXPECT_EQ(store.GetInt(c.year, 0), 2027) << c.year;
    EXPECT_FALSE(store.HasKey("SilhouetteLong_Day"));
  }
}

TEST(Matches, TheClockIsShownWhileTheMatchRunsAndHiddenAtItsEnd) {
  struct Case {
    TT kind;
    TargetType target;
    const char* left;  // half a second after the start
  };
  for (const Case& c :
       {Case{TT::Tir, TargetType::Board, "19:59"}, Case{TT::SilhouetteLong, TargetType::Silhouette, "02:29"}}) {
    Match m(c.kind);
    // The range's clock panel waits hidden, as the scene brings it.
    ostov::Object& panel = m.scene->CreateObject("Frame");
    panel.Tags = {"InfoPanel"};
    auto& label = m.scene->CreateObject("Text", &panel).AddComponent<ostov::Label>();
    panel.SetActive(false);
    m.Task(c.target, {100}, 5);
    m.Run(0.5);
    EXPECT_TRUE(panel.ActiveSelf()) << static_cast<int>(c.kind);
    EXPECT_EQ(label.Text(), c.left);
    m.match->Shot({}, {});
    m.match->ExitBuUser();
    ASSERT_TRUE(m.match->isShowFinal);
    EXPECT_FALSE(panel.ActiveSelf());
  }
}

TEST(Matches, LeavingBeforeTheFirstShotScoresNothing) {
  Match m(TT::SilhouetteLong);
  m.Task(TargetType::Silhouette, {}, 40);
  m.match->ExitBuUser();
  EXPECT_FALSE(m.match->isShowFinal);
  m.Silhouette(1);
  m.match->ExitBuUser();
  EXPECT_TRUE(m.match->isShowFinal);
  EXPECT_EQ(m.Gold(), 10);
}

}  // namespace
}  // namespace talvorek
