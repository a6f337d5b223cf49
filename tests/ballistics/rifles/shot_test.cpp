// Firing a round: cartridges, direction, inclination, reports and the rifle's next state.
#include <gtest/gtest.h>

#include <cmath>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/fake_weapon_scene.h"
#include "ballistics/rifles/catalogue.h"
#include "engine/base/random.h"
#include "missions/level.h"
#include "player/shooting_provider.h"

namespace talvorek {
namespace {

class RecordingProvider : public IGetShooting {
 public:
  // Each pair holds the start point first and the direction second, in the order fired.
  std::vector<std::pair<ostov::Vec3, ostov::Vec3>> shots;
  void Exit() override {}
  void Shot(const ostov::Vec3& start, const ostov::Vec3& direction) override { shots.emplace_back(start, direction); }
  void HitConfirmationFromKilled(const HitInfo&) override {}
  void HitConfirmationFromKiller(const HitInfo&) override {}
  void BotKill(const HitInfo&) override {}
  void Dead() override {}
  void Live() override {}
};

class ShotTest : public testing::Test {
 protected:
  void SetUp() override {
    // Dispersion draws on the session's random numbers, and a set seed makes each run repeat the
    // same shots.
    ostov::Random::SeedSession(7);
    WeaponState::ClearWeaponKits();
    // The weather must be in place before MakeRifle, which computes the drop tables from it.
    // Passing false there asks for those tables.
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
    WeaponState::SetIsAiming(true);
    scene = std::make_shared<FakeWeaponScene>();
    WeaponScene::Current = scene;
    rifle = MakeRifle(RiflesEnum::SVD, false);
    provider = std::make_shared<RecordingProvider>();
    rifle->NetorkShootinProvider = provider;
    WeaponState::Rifle = rifle;
  }
  void TearDown() override {
    WeaponScene::Current.reset();
    WeaponState::Rifle.reset();
    WeaponState::SetIsAiming(false);
  }
  // Fresh ammunition: one pack per entry, holding that many cartridges.
  static void Load(std::initializer_list<int> packs, int current) {
    // Packs are numbered from 1, and current 0 means that none is inserted. Load({3, 0}, 2) gives
    // three cartridges in pack 1, an empty pack 2, and pack 2 in use.
    auto ammo = std::make_shared<BaseAmmo>();
    int number = 0;
    for (int count : packs) {
      auto& pack = ammo->Ammo()[++number];
      for (int i = 0; i < count; ++i) pack.push(std::make_shared<b7n1Bullet>());
    }
    ammo->SetCurrentPack(current);
    WeaponState::Ammunition = ammo;
  }
  std::shared_ptr<FakeWeaponScene> scene;
  std::shared_ptr<RifleBase> rifle;
  std::shared_ptr<RecordingProvider> provider;
};

TEST_F(ShotTest, NothingFiresWithoutACartridgeInThePackInUse) {
  // The counters in Level are static and carry over between tests, so the tests compare
  // differences and not totals.
  const int before = Level::ShotCount;
  const struct {
    std::initializer_list<int> packs;
    int current;
    RifleState result;
  } cases[] = {
      {{3, 0}, 2, RifleState::ForReload},  // the pack in use is empty, another is loaded
      {{3}, 0, RifleState::ForReload},     // no pack inserted yet
      {{3}, 2, RifleState::OutOfAmmo},     // a pack number beyond the packs
      {{0, 0}, 1, RifleState::OutOfAmmo},  // nothing loaded anywhere
      {{}, 0, RifleState::OutOfAmmo},
  };
  for (const auto& c : cases) {
    Load(c.packs, c.current);
    EXPECT_EQ(rifle->Shot(), c.result);
  }
  // A refused shot must leave no trace: it is not counted, not reported to the provider and not
  // queued for flight.
  EXPECT_EQ(Level::ShotCount, before);
  EXPECT_TRUE(provider->shots.empty());
  EXPECT_TRUE(rifle->LastShoting.empty());
}

TEST_F(ShotTest, EachRoundIsCountedToldAndQueued) {
  Load({2, 1}, 1);
  const int shots = Level::ShotCount;
  const int onLevel = Level::ShotCountOnLevel;
  scene->cameraForward = glm::normalize(ostov::Vec3(0.3F, 0, 1));
  // The result describes the rifle after the round has gone. With packs of 2 and 1, the first shot
  // leaves one cartridge and returns Shot. The second empties pack 1 and returns ForReload, and
  // the third empties pack 2 and returns OutOfAmmo. These last two states therefore do not mean
  // that nothing was fired, as they do in the test above.
  EXPECT_EQ(rifle->Shot(), RifleState::Shot);
  EXPECT_EQ(rifle->Shot(), RifleState::ForReload);  // its pack is empty, the next one is loaded
  WeaponState::Ammunition->SetCurrentPack(2);
  EXPECT_EQ(rifle->Shot(), RifleState::OutOfAmmo);  // the last cartridge of all
  EXPECT_EQ(Level::ShotCount, shots + 3);
  EXPECT_EQ(Level::ShotCountOnLevel, onLevel + 3);
  EXPECT_EQ(provider->shots.size(), 3u);
  ASSERT_EQ(rifle->LastShoting.size(), 3u);
  EXPECT_EQ(rifle->LastShoting[0].front().Bullet->Name(), "7H1");
  // The direction kept in Level is the camera's exact aim, without the dispersion added to the
  // round.
  EXPECT_EQ(Level::LastShotDirection, scene->cameraForward);
  EXPECT_EQ(scene->recoils, 3);
  EXPECT_TRUE(Level::IsBigShot);  // the SVD has no silencer
  // An aimed shot starts a rifle's length ahead of the scope camera.
  EXPECT_LT(glm::length(provider->shots[0].first - scene->cameraForward * rifle->RifleLength), 1e-5F);
}

TEST_F(ShotTest, InclinationIsTheTrueAngleOfTheAim) {
  for (double degrees : {10.0, -10.0, 0.0, 45.0}) {
    Load({1}, 1);
    const double radians = degrees * 3.14159265358979 / 180;
    // A unit vector raised by the angle in the vertical plane: 10 degrees gives y = 0.174 and z =
    // 0.985. The shot must store 10 in the shared weather, and aiming downwards must store a
    // negative angle.
    scene->cameraForward = ostov::Vec3(0, std::sin(radians), std::cos(radians));
    rifle->Shot();
    EXPECT_NEAR(WeaponState::Environment->TargetAngle(), degrees, 1e-3) << degrees;
  }
}

TEST_F(ShotTest, DispersionStaysWithinTheHalfGroup) {
  rifle->RifleAccuracy = 0.5;
  WeaponState::Ammunition = std::make_shared<BaseAmmo>();
  double widest = 0;
  for (int i = 0; i < 300; ++i) {
    Load({1}, 1);
    rifle->Shot();
    const ostov::Vec3 d = provider->shots.back().second;
    // The camera looks along +z, so the angle off the aim comes from the sideways length over z,
    // turned into degrees.
    widest = std::max(widest, std::atan2(std::hypot(d.x, d.y), d.z) * 57.29578);
  }
  // An accuracy of 0.5 allows 0.25 arc minutes to either side, or 0.00417 degrees, with a little
  // room for float rounding. The lower bound, 0.0025 degrees, shows that the shots really do
  // spread.
  EXPECT_LE(widest, 0.25 / 60 * 1.01 + 1e-5);
  EXPECT_GT(widest, 0.25 / 60 * 0.6);
}

TEST_F(ShotTest, HipShotFollowsTheHeldBarrelAndAutomaticFireSamplesCoarsely) {
  WeaponState::SetIsAiming(false);
  // Windage is dialled in on purpose: the exact (0, 0, 1) expected below proves that a hip shot
  // ignores it.
  rifle->HorizontalClick(15);
  scene->heldRifle = ostov::Vec3(1, 1, 1);
  // The barrel's point differs from the rifle's position, so the start check shows which of the
  // two is used.
  scene->barrel = BarrelLine{ostov::Vec3(2, 1.5F, 0), ostov::Vec3(0, 0, 1)};
  Load({1}, 1);
  rifle->Shot();
  EXPECT_EQ(provider->shots.back().first, ostov::Vec3(2, 1.5F, 0));
  EXPECT_EQ(provider->shots.back().second, ostov::Vec3(0, 0, 1));  // no turrets, no dispersion
  EXPECT_EQ(rifle->LastShoting.back().front().Drop, 0);            // no sight height

  rifle->IsEnableAutoShooting = true;
  // The previous shot emptied the pack, and without a new cartridge nothing would be queued.
  Load({1}, 1);
  rifle->Shot();
  // Automatic fire keeps a point every five metres and labels point k as 5k + 4, so point 1 reads
  // 9.
  EXPECT_EQ(rifle->LastShoting.back()[1].Distance, 9);
}

}  // namespace
}  // namespace talvorek
