// Every rifle with its cartridge, and every catalogue bullet in the tunable rifles, flies finite
// points in any weather a scene draws.
#include <gtest/gtest.h>

#include <cmath>

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/ballistic.h"
#include "core/weapon_state.h"

namespace talvorek {
namespace {

struct Weather {
  double alt, temp, psi;
};

// The corners of the random weather of a gameplay scene.
const Weather kCorners[] = {{680, -25, 5}, {680, -25, 90}, {680, 35, 5}, {680, 35, 90},
                            {765, -25, 5}, {765, -25, 90}, {765, 35, 5}, {765, 35, 90}};
const ostov::Vec3 kWinds[] = {{0, 0, 0}, {12, 0, 0}, {0, 0, -12}, {-8, 0, 8}};

bool Finite(const Trajectory& points) {
  for (const auto& p : points) {
    if (!std::isfinite(p.DistancAccurate) || !std::isfinite(p.Drop) || !std::isfinite(p.HorizontalOffset) ||
        !std::isfinite(p.Speed) || !std::isfinite(p.Energy) || !std::isfinite(p.Point.x) || !std::isfinite(p.Point.y) ||
        !std::isfinite(p.Point.z)) {
      return false;
    }
  }
  return !points.empty();
}

// Builds the rifle in each corner and fires it with each wind, level and inclined.
void ExpectFiniteFlights(RiflesEnum kind, const std::string& what) {
  for (const auto& corner : kCorners) {
    auto weather = std::make_shared<BaseEnvironment>();
    weather->SetAlt(corner.alt);
    weather->SetTemp(corner.temp);
    weather->SetPsi(corner.psi);
    WeaponState::Environment = weather;
    auto rifle = MakeRifle(kind, false);
    ASSERT_TRUE(Finite(rifle->DropDownTable)) << what;
    ASSERT_TRUE(Finite(rifle->DropDownTableWind)) << what;
    for (const auto& wind : kWinds) {
      weather->SetSpeedWindVector(wind);
      for (double angle : {-30.0, 0.0, 45.0}) {
        weather->SetTargetAngle(angle);
        const ostov::Vec3 direction = glm::normalize(ostov::Vec3(0.2F, std::sin(angle * 0.01745), 1));
        ASSERT_TRUE(Finite(Ballistic::CalculateBallisticForShot(*rifle->Bullet, *rifle, *weather, ostov::Vec3(5, 1, -3),
                                                                direction, 1)))
            << what;
        ASSERT_TRUE(Finite(Ballistic::CalculateBallisticForHipShot(*rifle->Bullet, *rifle, *weather,
                                                                   ostov::Vec3(5, 1, -3), direction, 5)))
            << what;
      }
    }
  }
}

TEST(ArmouryFlight, EveryRifleFliesFinitePoints) {
  // Every kind that has a name, so that a rifle added to the list flies here too.
  for (int kind = 1; !RiflesEnumName(static_cast<RiflesEnum>(kind)).empty(); ++kind) {
    ExpectFiniteFlights(static_cast<RiflesEnum>(kind), std::string(RiflesEnumName(static_cast<RiflesEnum>(kind))));
  }
}

class CatalogueBulletFlight : public testing::TestWithParam<size_t> {};

TEST_P(CatalogueBulletFlight, FliesFinitePointsInTheTunableRifles) {
  const auto& entry = BulletCatalogue()[GetParam()];
  // The two rifles with the slowest and the fastest default twist.
  WeaponState::Current338LapuaMagBullet = entry.Make();
  WeaponState::Current264LapuaBullet = entry.Make();
  ExpectFiniteFlights(RiflesEnum::ORSIS338, std::string(entry.ClassName) + " in ORSIS338");
  ExpectFiniteFlights(RiflesEnum::ORSIS264, std::string(entry.ClassName) + " in ORSIS264");
}

INSTANTIATE_TEST_SUITE_P(EveryBullet, CatalogueBulletFlight, testing::Range<size_t>(0, BulletCatalogue().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return std::string(BulletCatalogue()[info.param].ClassName);
                         });

}  // namespace
}  // namespace talvorek
