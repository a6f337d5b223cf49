// Turret rules, range drums, scope-view angles and what every rifle builds when it is made.
#include <gtest/gtest.h>

#include "ballistics/cartridges/cartridges.h"
#include "ballistics/fake_weapon_scene.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/scopes/scopes.h"
#include "core/weapon_state.h"

namespace talvorek {
namespace {

class RifleTest : public testing::Test {
 protected:
  void SetUp() override {
    WeaponState::ClearWeaponKits();
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
    scene = std::make_shared<FakeWeaponScene>();
    WeaponScene::Current = scene;
  }
  void TearDown() override {
    WeaponScene::Current.reset();
    WeaponState::Rifle.reset();
  }
  // Builds the rifle for play and makes it the live one.
  std::shared_ptr<RifleBase> Live(RiflesEnum kind) {
    auto rifle = MakeRifle(kind, false);
    WeaponState::Rifle = rifle;
    return rifle;
  }
  // Turns the elevation turret once per entry and collects the positions visited.
  static std::vector<int> Turn(RifleBase& rifle, std::initializer_list<int> clicks) {
    std::vector<int> positions;
    for (int click : clicks) {
      rifle.VerticalClick(click);
      positions.push_back(rifle.VerticalClickCount);
    }
    return positions;
  }
  std::shared_ptr<FakeWeaponScene> scene;
};

TEST_F(RifleTest, HundredMetreDrumSkipsHalfStepsAndReadsItsRows) {
  auto svd = Live(RiflesEnum::SVD);
  EXPECT_EQ(Turn(*svd, {1, 1, 1, 1, 1}), (std::vector<int>{2, 4, 6, 7, 8}));
  EXPECT_EQ(svd->VerticalClickCountReal, 5);  // mark 5: 400 m
  EXPECT_EQ(Turn(*svd, {-1, -1, -1, -1, -1, -1}), (std::vector<int>{7, 6, 4, 2, 0, 0}));
  svd->VerticalClickCount = 20;
  EXPECT_EQ(Turn(*svd, {1}), (std::vector<int>{20}));
  EXPECT_EQ(svd->VerticalClickCountReal, 17);

  ASSERT_EQ(svd->VerticalCorrectionMap.size(), 18u);
  EXPECT_EQ(svd->VerticalCorrectionMap.at(0), 0);
  EXPECT_EQ(svd->VerticalCorrectionMap.at(1), svd->DropDownTable[99].VClick);
  EXPECT_EQ(svd->VerticalCorrectionMap.at(5), svd->DropDownTable[399].VClick);
  EXPECT_EQ(svd->VerticalCorrectionMap.at(17), svd->DropDownTable[999].VClick);
}

TEST_F(RifleTest, TwentyFiveMetreDrumRunsFromZeroToSixteen) {
  auto vss = Live(RiflesEnum::VSS);
  EXPECT_EQ(Turn(*vss, {-1, 1, 20, -3}), (std::vector<int>{0, 1, 16, 13}));
  EXPECT_EQ(vss->VerticalClickCountReal, 13);
  ASSERT_EQ(vss->VerticalCorrectionMap.size(), 17u);
  EXPECT_EQ(vss->VerticalCorrectionMap.at(1), vss->DropDownTable[24].VClick);
  EXPECT_EQ(vss->VerticalCorrectionMap.at(16), vss->DropDownTable[399].VClick);
}

TEST_F(RifleTest, ClickedTurretsKeepTheirLimits) {
  auto m110 = Live(RiflesEnum::M110SASS);
  EXPECT_EQ(Turn(*m110, {-400, 800}), (std::vector<int>{-320, 320}));
  auto sv98 = Live(RiflesEnum::SV98);
  EXPECT_EQ(Turn(*sv98, {-400, 800}), (std::vector<int>{-200, 200}));
  sv98->HorizontalClick(-500);
  EXPECT_EQ(sv98->HorizontalClickCount, -100);
}

TEST_F(RifleTest, TunableRiflesFollowTheScopeInTheKit) {
  // No scope in the kit: the rifle takes a 3-12 scope's data, counts unreversed and passes zero.
  auto orsis = Live(RiflesEnum::ORSIS338);
  EXPECT_EQ(orsis->MaxVerticalClick, 320);
  EXPECT_EQ(orsis->RifleDistanceShot, 100);
  EXPECT_EQ(Turn(*orsis, {3, -5}), (std::vector<int>{3, -2}));
  EXPECT_EQ(scene->angles.at("WheelVertical").y, 0.06283185F * ostov::kRadToDeg * -2 - 90);

  // A scope that counts the other way and stops at zero.
  WeaponState::SetCurrentSkope(std::make_shared<DedalDH_5_20x56>());
  EXPECT_EQ(Turn(*orsis, {0, -3, 5, 1}), (std::vector<int>{0, 3, 0, 0}));
  EXPECT_EQ(Turn(*orsis, {-400}), (std::vector<int>{320}));
  EXPECT_EQ(scene->angles.at("WheelVertical").y, 0.06283185F * ostov::kRadToDeg * -320 - 90);

  // The .308 keeps its own 40 mm sight height whatever the scope.
  EXPECT_EQ(MakeRifle(RiflesEnum::ORSIS308, true)->RiflePricelHeigth, 40);
  EXPECT_EQ(MakeRifle(RiflesEnum::ORSIS300, true)->RiflePricelHeigth, 68);
  EXPECT_EQ(MakeRifle(RiflesEnum::ORSIS300, true)->RifleDistanceShot, 300);
}

TEST_F(RifleTest, ScopeViewTurnsWithTheTurrets) {
  auto awm = Live(RiflesEnum::AWM);
  // Built before it was the live rifle, it has not turned the view yet.
  EXPECT_EQ(scene->angles.count("SkopeCamera"), 0u);
  awm->VerticalClick(0);
  EXPECT_EQ(scene->angles.at("SkopeCamera"), ostov::Vec3(0, 0, 0));
  awm->HorizontalClick(10);
  awm->VerticalClick(20);
  const ostov::Vec3 view = scene->angles.at("SkopeCamera");
  EXPECT_NEAR(view.x, 20 * 0.0727 * 0.001 * 57.29578, 1e-5);
  EXPECT_NEAR(view.y, -10 * 0.0727 * 0.001 * 57.29578, 1e-5);
  // Windage to the right turns the launch to the right, elevation raises it.
  const ostov::Vec3 launch = awm->GetVerticalAndHorizontalCorretDirection(ostov::Vec3(0, 0, 1), 20, 10);
  EXPECT_GT(launch.x, 0);
  EXPECT_GT(launch.y, 0);
  EXPECT_NEAR(glm::length(launch), 1, 1e-6);
}

TEST_F(RifleTest, DrumShotsUseTheMappedClicksWhileTheViewShowsTheMark) {
  auto svd = Live(RiflesEnum::SVD);
  const ostov::Vec3 forward(0, 0, 1);
  const double mapped = svd->VerticalCorrectionMap.at(5);
  const ostov::Vec3 atMark = svd->GetVerticalAndHorizontalCorretDirection(forward, 5, 0);
  EXPECT_NEAR(std::asin(atMark.y) * 1000, mapped * 0.745, 1e-3);
  // A mark the map lacks is taken as clicks.
  const ostov::Vec3 unmapped = svd->GetVerticalAndHorizontalCorretDirection(forward, 40, 0);
  EXPECT_NEAR(std::asin(unmapped.y) * 1000, 40 * 0.745, 1e-3);
}

TEST_F(RifleTest, MagnificationCoupledElevationReadsRowMagnificationTimesHundredLessOne) {
  auto sv98 = Live(RiflesEnum::SV98);
  ASSERT_TRUE(sv98->IsAutoCorrectionEnable);
  for (float zoom : {3.0F, 3.5F, 10.0F}) {
    sv98->CurrentIncreaseRate = zoom;
    EXPECT_EQ(sv98->GetAutoCorrectClick(), sv98->DropDownTable[static_cast<size_t>(zoom * 100 - 1)].VClick);
  }
  sv98->IsAutoCorrectionOn = true;
  const ostov::Vec3 coupled = sv98->GetVerticalAndHorizontalCorretDirection(ostov::Vec3(0, 0, 1), 150, 0);
  sv98->VerticalClick(50);  // the turret does not count while coupled
  EXPECT_EQ(scene->angles.at("SkopeCamera").x, sv98->GetVerticalCoorrectAngle(sv98->GetAutoCorrectClick(), 0.1, true));
  EXPECT_EQ(coupled, sv98->GetVerticalAndHorizontalCorretDirection(ostov::Vec3(0, 0, 1), 0, 0));
}

TEST_F(RifleTest, TablesAreForLevelFireInTheWeatherOfTheBuild) {
  auto level = MakeRifle(RiflesEnum::SVD, false);
  // The inclination an earlier shot left in the shared weather does not reach the tables.
  WeaponState::Environment->SetTargetAngle(30);
  auto afterShot = MakeRifle(RiflesEnum::SVD, false);
  EXPECT_EQ(afterShot->DropDownTable[500].Drop, level->DropDownTable[500].Drop);
  EXPECT_EQ(afterShot->DropDownTableWind[500].Drop, level->DropDownTableWind[500].Drop);
  // A later change of weather leaves built tables alone.
  const double before = level->DropDownTable[500].Drop;
  WeaponState::Environment->SetTemp(-25);
  EXPECT_EQ(level->DropDownTable[500].Drop, before);
  EXPECT_NE(MakeRifle(RiflesEnum::SVD, false)->DropDownTable[500].Drop, before);
  // Built for its data only, a rifle has no tables.
  auto card = MakeRifle(RiflesEnum::SVD, true);
  EXPECT_TRUE(card->DropDownTable.empty());
  EXPECT_TRUE(card->VerticalCorrectionMap.empty());
}

TEST_F(RifleTest, ConstantsThatReadOddlyButAreMeant) {
  for (RiflesEnum kind : {RiflesEnum::AWM, RiflesEnum::M40A5}) {
    auto rifle = MakeRifle(kind, true);
    EXPECT_EQ(rifle->MinZoom, 0);
    EXPECT_EQ(rifle->MaxZoom, 0);
    EXPECT_EQ(rifle->CurrentIncreaseRate, 10);
  }
  auto vssk = MakeRifle(RiflesEnum::VSSK, true);
  EXPECT_TRUE(vssk->IsBigCaliber);
  EXPECT_EQ(vssk->MaxShotDistance, 600);
  // The M110's variable scope ranges over the ends of its list of steps.
  auto m110 = MakeRifle(RiflesEnum::M110SASS, true);
  EXPECT_EQ(m110->IncreaseRate.size(), 14u);
  EXPECT_EQ(m110->MinZoom, m110->IncreaseRate.front());
  EXPECT_EQ(m110->MaxZoom, m110->IncreaseRate.back());
  EXPECT_EQ(MakeRifle(RiflesEnum::SVD, true)->RifleCaliberString, "7.62 мм");
  EXPECT_TRUE(MakeRifle(RiflesEnum::VSS, true)->IsAllowAutoShooting);
  EXPECT_EQ(MakeRifle(RiflesEnum::None, true), nullptr);
  // The AWM with the plain .338 round: 914 m/s, 16.2 g in 6.8 kg.
  EXPECT_NEAR(MakeRifle(RiflesEnum::AWM, true)->Recoil, 161.2, 0.05);
  WeaponState::DropDownTableRecrete = false;
  MakeRifle(RiflesEnum::ORSIS264, true);
  EXPECT_TRUE(WeaponState::DropDownTableRecrete);
}

TEST_F(RifleTest, TriggerAndWheelModelsTurn) {
  auto svd = Live(RiflesEnum::SVD);
  svd->TriggerClick(10);
  EXPECT_NEAR(scene->angles.at("WeaponTrigger").x, 10 * -57.29578 * 0.01 + 270, 1e-4);
  svd->HorizontalClick(2);
  EXPECT_NEAR(scene->angles.at("WheelHorizontal").x, 0.1472F * ostov::kRadToDeg * 2 + 270, 1e-4);
  auto awm = Live(RiflesEnum::AWM);
  awm->HorizontalClick(2);
  EXPECT_EQ(scene->angles.at("WheelHorizontal").z, -90);
}

}  // namespace
}  // namespace talvorek
