#include "ballistics/solver/ballistic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ballistics/cartridges/cartridges.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/rifles/weapon.h"
#include "core/weapon_state.h"

namespace talvorek {
namespace {

const ostov::Vec3 kOrigin(0, 0, 0);
const ostov::Vec3 kForward(0, 0, 1);

// An SVD-like rifle without the catalogue, so the solver's switches can be set one by one.
IWeapon TestRifle(double sightHeight = 80, double zero = 0) {
  IWeapon rifle;
  rifle.RiflePricelHeigth = sightHeight;
  rifle.RifleDistanceShot = zero;
  rifle.VerticalClickPrice = 0.745;
  rifle.HorizontalClickPrice = 0.5;
  rifle.RifleTvist = 0.32;
  rifle.BallisticTableLength = 1800;
  return rifle;
}

struct TableRow {
  RiflesEnum rifle;
  bool wind;
  size_t row;
  double distance, drop, offset;
  long long timeMs;
  int vClick, hClick;
};

// Worked out apart from this code, in the default weather; offsets in metres to four places.
TEST(Ballistic, RifleTablesMatchTheReferenceInDefaultWeather) {
  const TableRow rows[] = {
      {RiflesEnum::SVD, false, 399, 399.2704, 1.5035, 0.0254, 571, 5, 0},
      {RiflesEnum::SVD, true, 399, 399.2697, 1.4239, 0.4784, 571, 5, 2},
      {RiflesEnum::ORSIS338, false, 999, 999.1993, 7.8555, 0.2191, 1524, 79, 2},
      {RiflesEnum::ORSIS338, true, 999, 999.1968, 9.0480, 2.3611, 1524, 91, 24},
  };
  WeaponState::Environment = std::make_shared<BaseEnvironment>();
  for (const auto& expected : rows) {
    SCOPED_TRACE(std::string(RiflesEnumName(expected.rifle)) + (expected.wind ? " wind" : " table"));
    auto rifle = MakeRifle(expected.rifle, false);
    const Trajectory& table = expected.wind ? rifle->DropDownTableWind : rifle->DropDownTable;
    ASSERT_GT(table.size(), expected.row);
    const auto& p = table[expected.row];
    EXPECT_NEAR(p.DistancAccurate, expected.distance, 6e-5);
    EXPECT_NEAR(p.Drop, expected.drop, 6e-5);
    EXPECT_NEAR(p.HorizontalOffset, expected.offset, 6e-5);
    EXPECT_EQ(p.Time.count(), expected.timeMs);
    EXPECT_EQ(p.VClick, expected.vClick);
    EXPECT_EQ(p.HClick, expected.hClick);
  }
}

TEST(Ballistic, FirstPointIsTheMuzzleAndRowsAreLabelledByMetre) {
  const IWeapon rifle = TestRifle();
  const BaseEnvironment weather;
  const b7n1Bullet bullet;
  const Trajectory table = Ballistic::CalculateDownTable(bullet, rifle, weather, kOrigin, kForward, 1);
  ASSERT_EQ(table.size(), 1799u);
  const auto& muzzle = table.front();
  EXPECT_EQ(muzzle.Distance, 0);
  EXPECT_EQ(muzzle.DistancAccurate, 0);
  EXPECT_DOUBLE_EQ(muzzle.Drop, 0.08);
  EXPECT_EQ(muzzle.VMil, 0);
  EXPECT_EQ(muzzle.HorizontalDeflectionMill, 0);
  EXPECT_EQ(muzzle.VClick + muzzle.HClick + muzzle.HorizontalDeflectionClick, 0);
  EXPECT_DOUBLE_EQ(muzzle.Speed, 840);
  // Row k is the first step at or beyond k metres: less than one step (0.84 m) further.
  for (size_t k : {1u, 100u, 1000u}) {
    EXPECT_EQ(table[k].Distance, static_cast<float>(k));
    EXPECT_GE(table[k].DistancAccurate, static_cast<double>(k));
    EXPECT_LT(table[k].DistancAccurate, k + 0.85);
  }
  // Without a sight height the wind table starts on the bore line.
  const Trajectory wind = Ballistic::CalculateDownTableWithoutDerivation(bullet, rifle, weather, kOrigin, kForward, 1);
  EXPECT_EQ(wind.front().Drop, 0);
}

TEST(Ballistic, AutomaticFireSamplesEveryFiveMetres) {
  const IWeapon rifle = TestRifle();
  const BaseEnvironment weather;
  const Trajectory shot = Ballistic::CalculateBallisticForHipShot(b7n1Bullet(), rifle, weather, kOrigin, kForward, 5);
  ASSERT_EQ(shot.size(), 359u);  // indices 5, 10, ... 1795
  for (size_t k : {0u, 1u, 2u, 100u}) {
    EXPECT_EQ(shot[k].Distance, static_cast<float>(5 * k + 4));
    EXPECT_NEAR(shot[k].DistancAccurate, 5.0 * k, 0.85);
  }
}

TEST(Ballistic, AFlightEndsAfterTenSeconds) {
  IWeapon rifle = TestRifle();
  rifle.BallisticTableLength = 6000;
  const Trajectory slow = Ballistic::CalculateDownTable(sp5Bullet(), rifle, BaseEnvironment(), kOrigin, kForward, 1);
  ASSERT_FALSE(slow.empty());
  EXPECT_LT(slow.size(), 5999u);
  EXPECT_LE(slow.back().Time.count(), 10000);
  EXPECT_GT(slow.back().Time.count(), 9000);
}

TEST(Ballistic, ZeroingLiftsTheBoreToMeetTheSightAtTheZeroRange) {
  const BaseEnvironment weather;
  const Trajectory zeroed =
      Ballistic::CalculateDownTable(b7n1Bullet(), TestRifle(50, 100), weather, kOrigin, kForward, 1);
  // One flat pass finds the fall; the zero is met to within millimetres, not exactly.
  EXPECT_NEAR(zeroed[100].Drop, 0, 0.003);
  const double launch = std::atan2(zeroed[100].Drop - zeroed[0].Drop, 100);
  EXPECT_LT(launch, -std::atan(0.05 / 100));  // the gravity drop adds to the 50 mm

  // A hip shot has no zeroing: its first points lie on the line of the shot.
  const ostov::Vec3 start(10, 2, 3);
  const ostov::Vec3 direction = glm::normalize(ostov::Vec3(1, 0, 1));
  const Trajectory hip =
      Ballistic::CalculateBallisticForHipShot(b7n1Bullet(), TestRifle(50, 100), weather, start, direction, 1);
  for (size_t k : {0u, 1u, 2u}) {
    const ostov::Vec3 onLine = start + direction * static_cast<float>(hip[k].DistancAccurate);
    EXPECT_LT(glm::length(hip[k].Point - onLine), 1e-4F) << k;
  }
}

TEST(Ballistic, TablesSeeOnlyTheirOwnWind) {
  const IWeapon rifle = TestRifle();
  BaseEnvironment weather;
  weather.SetSpeedWind(5);
  weather.SetSpeedWindVector(ostov::Vec3(-7, 0, 0));
  BaseEnvironment still;
  const b7n1Bullet bullet;
  // The drop table ignores every wind: spin drift alone moves it.
  const auto table = Ballistic::CalculateDownTable(bullet, rifle, weather, kOrigin, kForward, 1);
  const auto calmTable = Ballistic::CalculateDownTable(bullet, rifle, still, kOrigin, kForward, 1);
  EXPECT_EQ(table[500].HorizontalOffset, calmTable[500].HorizontalOffset);
  EXPECT_GT(table[500].HorizontalOffset, 0);  // right-hand twist drifts right
  // The wind table takes SpeedWind across, without spin: 5 m/s to the right.
  const auto wind = Ballistic::CalculateDownTableWithoutDerivation(bullet, rifle, weather, kOrigin, kForward, 1);
  const auto calmWind = Ballistic::CalculateDownTableWithoutDerivation(bullet, rifle, still, kOrigin, kForward, 1);
  EXPECT_EQ(calmWind[500].HorizontalOffset, 0);
  EXPECT_GT(wind[500].HorizontalOffset, 0.5);
  // A real shot takes the vector (to the left here) and ignores SpeedWind.
  const auto shot = Ballistic::CalculateBallisticForShot(bullet, rifle, weather, kOrigin, kForward, 1);
  EXPECT_LT(shot[500].HorizontalOffset, -0.5);
  EXPECT_LT(shot[500].Point.x, -0.5F);
  weather.SetSpeedWindVector(ostov::Vec3(0, 0, 0));
  const auto zeroVector = Ballistic::CalculateBallisticForShot(bullet, rifle, weather, kOrigin, kForward, 1);
  EXPECT_EQ(zeroVector[500].HorizontalOffset, table[500].HorizontalOffset);
}

TEST(Ballistic, WindAlongTheShotOnlySpeedsOrSlowsTheBullet) {
  const IWeapon rifle = TestRifle();
  const b7n1Bullet bullet;
  // Rounding makes n . d of these float vectors a hair above 1.
  const ostov::Vec3 direction = glm::normalize(ostov::Vec3(0.1F, 0, 0.6F));
  BaseEnvironment calm;
  const auto still = Ballistic::CalculateBallisticForHipShot(bullet, rifle, calm, kOrigin, direction, 1);
  for (float sign : {1.0F, -1.0F}) {
    BaseEnvironment weather;
    weather.SetSpeedWindVector(ostov::Vec3(0.1F, 0, 0.6F) * (sign * 10));
    const auto shot = Ballistic::CalculateBallisticForHipShot(bullet, rifle, weather, kOrigin, direction, 1);
    ASSERT_EQ(shot.size(), still.size());
    for (const auto& p : shot) ASSERT_TRUE(std::isfinite(p.Drop) && std::isfinite(p.HorizontalOffset));
    EXPECT_NEAR(shot[800].HorizontalOffset, still[800].HorizontalOffset, 0.01);
    // A tail wind takes less speed off the bullet.
    EXPECT_EQ(shot[800].Speed > still[800].Speed, sign > 0);
  }
}

TEST(Ballistic, PointsGiveLeadAndClicksOfTheRifle) {
  IWeapon rifle = TestRifle();
  rifle.VerticalClickPrice = 0.1;
  rifle.HorizontalClickPrice = 0.1;
  const auto table = Ballistic::CalculateDownTable(b7n1Bullet(), rifle, BaseEnvironment(), kOrigin, kForward, 1);
  const auto& p = table[300];
  const double t = p.Time.count() / 1000.0;
  EXPECT_NEAR(p.HorizontalDeflection, t * 500 / 3.6, 0.1);
  EXPECT_NEAR(p.HorizontalDeflectionMill, p.HorizontalDeflection * 10 / p.DistancAccurate, 1e-9);
  EXPECT_EQ(p.VClick, static_cast<int>(std::nearbyint(p.VMil / 0.1)));
  EXPECT_EQ(p.HorizontalDeflectionClick, static_cast<int>(std::nearbyint(p.HorizontalDeflectionMill / 0.1)));
  // The drop table flies from the origin along +z: its point is (offset, -drop, distance).
  EXPECT_NEAR(p.Point.x, p.HorizontalOffset, 1e-5);
  EXPECT_NEAR(p.Point.y, -p.Drop, 1e-5);
  EXPECT_NEAR(p.Point.z, p.DistancAccurate, 1e-4);
}

}  // namespace
}  // namespace talvorek
