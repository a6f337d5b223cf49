#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ballistics/rifles/catalogue.h"
#include "core/prefs/global_variables.h"
#include "core/prefs/progress_records.h"
#include "core/weapon_state.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "sport/benchrest.h"
#include "sport/fclass_open.h"
#include "sport/match_range.h"
#include "sport/tournament_state.h"

namespace talvorek {
namespace {

TEST(ShotsInFlight, AHitGoesToTheShotThatLandsThenAndAMissIsPassedOver) {
  match::ShotsInFlight flying;
  // Long flights overlap: the second leaves before the first lands; the third misses.
  flying.Fired(1, 0.0, 3.4);
  flying.Fired(2, 2.2, 3.4);
  flying.Fired(3, 4.4, 3.4);
  flying.Fired(4, 6.6, 3.4);
  EXPECT_NEAR(flying.Remaining(3.0), 7.0, 1e-9);
  EXPECT_EQ(flying.Landed(3.41), 1);
  EXPECT_EQ(flying.Landed(5.6), 2);
  EXPECT_EQ(flying.Landed(10.0), 4);
  EXPECT_EQ(flying.Remaining(10.0), 0);
  // Nothing was on its way this early.
  match::ShotsInFlight early;
  early.Fired(7, 0.0, 3.4);
  EXPECT_EQ(early.Landed(1.0), 0);
}

// A match controller on its own in a world, before its start: the test drives its shots, hits
// and clock as the rifle, the rings and the frames would.
template <typename T>
struct Match {
  ostov::World world;
  T* mode = nullptr;

  // `before` sets what the menu would have before the scene.
  explicit Match(const std::function<void()>& before) {
    before();
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    ostov::Scene& scene = world.CreateScene("Tournament");
    ostov::World::Batch batch(world);
    mode = &scene.CreateObject("Mode").template AddComponent<T>();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) world.Step(0.02F);
  }
  void Task() {
    TournamentInfoMessage task;
    task.Year = 2026;
    task.DayOfYear = 17;
    mode->SetTournament(task);
    Run(0.1);
  }
  void Shot() { mode->Shot({0, 0, 0}, {-1, 0, 0}); }
};

struct Benchrest : Match<BenchrestLongRange> {
  explicit Benchrest(BenchrestType kind) : Match([kind] { TournamentState::BenchrestType = kind; }) { Run(0.05); }
  // Shots of a group a given time apart, each ring hit landing `flight` s after its shot.
  void Group(int shots, double apart, double flight, ostov::Vec3 at = {-500, 2.9, 0}) {
    std::vector<double> due;
    double now = 0;
    for (int i = 0; i < shots; ++i) {
      Shot();
      due.push_back(now + flight);
      for (double t = 0; t < apart; t += 0.02, now += 0.02) {
        Run(0.02);
        for (auto it = due.begin(); it != due.end();)
          if (*it <= now) {
            mode->AddFClassPoint(10, false, at + ostov::Vec3{0, 0.01F * static_cast<float>(i), 0});
            it = due.erase(it);
          } else {
            ++it;
          }
      }
    }
    for (double t = 0; !due.empty() && t < 10; t += 0.02, now += 0.02) {
      Run(0.02);
      for (auto it = due.begin(); it != due.end();)
        if (*it <= now) {
          mode->AddFClassPoint(10, false, at);
          it = due.erase(it);
        } else {
          ++it;
        }
    }
  }
};

TEST(Benchrest, AGroupIsItsWidestSpreadPlusABulletInMinutesWithAMinuteForEachShotWithoutAHit) {
  BenchrestLongRange bench;
  bench.disRange = 500;
  auto record = [&](int shot, int point, float z) { bench.benchrestDir[shot] = {point, false, true, {-500, 2.9F, z}}; };
  for (int shot = 6; shot <= 10; ++shot) record(shot, 10, 0.01F * static_cast<float>(shot - 6));
  bench.benchrestDir[10].Position.z = 0.05F;
  int hits = 0;
  float points = 0, x = 0;
  const float full = bench.GetMoaInGroup(6, hits, points, x);
  EXPECT_NEAR(full, 0.058 / 0.145445, 1e-3);
  EXPECT_NEAR(full - 0.008F, 0.391, 1e-3);
  EXPECT_EQ(hits, 5);
  EXPECT_EQ(points, 50);
  bench.benchrestDir.erase(7);
  bench.benchrestDir.erase(9);
  EXPECT_NEAR(bench.GetMoaInGroup(6, hits, points, x), 2 + 0.058 / 0.145445, 1e-3);
  EXPECT_FLOAT_EQ(bench.GetMoaInGroup(11, hits, points, x), 5);
  // A board hit outside the rings is no hit.
  bench.AddFClassPoint(1, false, {0, 0, 0});
  EXPECT_TRUE(bench.benchrestDir.find(0) == bench.benchrestDir.end());
}

TEST(Benchrest, LongFlightsCountForTheirOwnShotsAndTheGroupWaitsForItsLastBullet) {
  WeaponState::Rifle = MakeRifle(RiflesEnum::ORSIS338, false);
  const double flight = match::FlightTime(1600);
  EXPECT_GT(flight, 2.2);
  Benchrest b(BenchrestType::Benchrest1600);
  b.Task();
  EXPECT_EQ(b.mode->disRange, 1600);
  EXPECT_EQ(b.mode->_maxShot, 30);
  // Sighters and the first scored group, 2.2 s apart: each bullet lands after the next has left.
  b.Group(5, 2.2, flight);
  EXPECT_FALSE(b.mode->_isShowGroupEnd);
  b.Run(3.5);
  ASSERT_TRUE(b.mode->_isShowGroupEnd);
  for (int shot = 1; shot <= 5; ++shot) EXPECT_FALSE(b.mode->benchrestDir.at(shot).IsRecord) << shot;
  b.mode->PrepareGroupEnd();
  b.Group(5, 2.2, flight);
  for (int shot = 6; shot <= 10; ++shot) EXPECT_TRUE(b.mode->benchrestDir.at(shot).IsRecord) << shot;
  EXPECT_FALSE(b.mode->benchrestDir.contains(11));
  WeaponState::Rifle.reset();
}

TEST(Benchrest, AfterATimeOutTheNextGroupStartsAtItsOwnFirstShot) {
  Benchrest b(BenchrestType::BenchrestMatch500);
  b.Task();
  b.mode->PrepareGroupEnd();  // past the sighters unfired
  EXPECT_EQ(b.mode->ShotSerrios, 2);
  // Three shots of the one scored group, then its clock runs out.
  b.Group(3, 2.0, 0.7);
  b.Run(421);
  ASSERT_TRUE(b.mode->_isShowGroupEnd);
  EXPECT_EQ(b.mode->_curShot, 3);
  EXPECT_EQ(b.mode->_recordedShot, 3);
  for (int shot = 6; shot <= 8; ++shot) EXPECT_TRUE(b.mode->benchrestDir.at(shot).IsRecord) << shot;
  int hits = 0;
  float points = 0, x = 0;
  EXPECT_GE(b.mode->GetMoaInGroup(6, hits, points, x), 2.0F);
  EXPECT_EQ(hits, 3);
}

TEST(Benchrest, ABulletStillFlyingWhenItsGroupEndsLandsOnItsOwnShot) {
  WeaponState::Rifle = MakeRifle(RiflesEnum::ORSIS338, false);
  const double flight = match::FlightTime(1600);
  Benchrest b(BenchrestType::Benchrest1600);
  b.Task();
  b.mode->PrepareGroupEnd();  // past the sighters unfired
  // The group's clock runs out with its one shot on its way; the next group starts at once.
  b.mode->_delayGameDuration = 0.5F;
  b.Shot();
  b.Run(0.6);
  ASSERT_TRUE(b.mode->_isShowGroupEnd);
  b.mode->PrepareGroupEnd();
  EXPECT_EQ(b.mode->ShotSerrios, 3);
  b.Shot();  // shot 11, while shot 6 still flies
  b.Run(flight - 0.6);
  b.mode->AddFClassPoint(9, false, {-1600, 2.9F, 0});
  b.Run(0.6);
  b.mode->AddFClassPoint(10, true, {-1600, 2.9F, 0.02F});
  ASSERT_TRUE(b.mode->benchrestDir.contains(6));
  ASSERT_TRUE(b.mode->benchrestDir.contains(11));
  EXPECT_EQ(b.mode->benchrestDir.at(6).Point, 9);
  EXPECT_EQ(b.mode->benchrestDir.at(11).Point, 10);
  WeaponState::Rifle.reset();
}

struct FClass : Match<FClassOpen> {
  explicit FClass(FClassType kind) : Match([kind] { TournamentState::FClassType = kind; }) { Run(0.05); }
};

TEST(FClassMatch, ASeriesCutShortLeavesTheNextOneItsOwnNumbersAndScoresOnlyItsOwnHits) {
  FClass f(FClassType::FClassTypeOpen);
  f.Task();
  EXPECT_EQ(f.mode->_maxShot, 51);
  EXPECT_EQ(f.mode->TournamentType, TournamentType::FCalssOpen);
  // Series 1: two sighters and three scored shots before its clock runs out.
  f.mode->_delayGameDuration = 1020;
  for (int i = 0; i < 5; ++i) {
    f.Shot();
    f.Run(1.5);
    f.mode->AddFClassPoint(5, i == 4, {0, 0, 0});
  }
  f.Run(1020);
  ASSERT_TRUE(f.mode->_isShowGroupEnd);
  EXPECT_FLOAT_EQ(f.mode->Result1, 1501);
  f.mode->PrepareGroupEnd();
  EXPECT_EQ(f.mode->ShotSerrios, 2);
  // Series 2's first shots are its sighters, 18 and 19.
  for (int i = 0; i < 3; ++i) {
    f.Shot();
    f.Run(1.5);
    f.mode->AddFClassPoint(4, false, {0, 0, 0});
  }
  EXPECT_FALSE(f.mode->fclassDir.at(18).IsRecord);
  EXPECT_FALSE(f.mode->fclassDir.at(19).IsRecord);
  EXPECT_TRUE(f.mode->fclassDir.at(20).IsRecord);
  EXPECT_EQ(f.mode->_curShot, 8);
  EXPECT_EQ(f.mode->_recordedShot, 4);
}

TEST(FClassMatch, PointsSetThePrizeAndExperienceAndNoPointsPayNothing) {
  struct Case {
    FClassType kind;
    int fives;  // scored hits in the 5 ring
    int prize;
  };
  for (const Case& c : {Case{FClassType::FClassTypeOpenMatch700, 15, 15}, Case{FClassType::FClassTypeOpen1200, 6, 40},
                        Case{FClassType::FClassTypeOpenMatch800, 0, 0}}) {
    FClass f(c.kind);
    f.Task();
    f.mode->_delayGameDuration = 1020;
    for (int i = 0; i < 2 + c.fives; ++i) {
      f.Shot();
      f.Run(1.5);
      f.mode->AddFClassPoint(5, false, {0, 0, 0});
    }
    f.mode->Final();
    EXPECT_EQ(f.mode->Points, 5 * c.fives);
    EXPECT_EQ(f.mode->_gold, c.prize);
    EXPECT_EQ(GoldPrefs().Load(), c.prize);
    EXPECT_EQ(GlobalVariables::GetClobalExperience(), c.fives > 0 ? ExperienceRewards::MatchWithPoints : 0);
  }
}

}  // namespace
}  // namespace talvorek
