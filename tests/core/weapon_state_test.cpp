/*
 * Checks the static weapon state: its values at first use, what clearing the kit resets, and how
 * aiming reaches the rifle's sights. No fixture restores the statics between tests, so the check
 * of the first values has to run before the tests that change them.
 */
#include "core/weapon_state.h"

#include <gtest/gtest.h>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/fake_weapon_scene.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/rifles/weapon_scene.h"
#include "ballistics/scopes/scopes.h"

namespace talvorek {

TEST(WeaponState, FirstUseDefaults) {
  EXPECT_EQ(WeaponState::CurrentBinocularisType, BinocularisEnum::x7);
  EXPECT_EQ(WeaponState::CurrentMeteoType, MeteoEnum::ZeroMeteo);
  // Fatal, because the next lines dereference the pointer.
  ASSERT_TRUE(WeaponState::Ammunition);
  EXPECT_TRUE(WeaponState::Ammunition->Ammo().empty());
  EXPECT_EQ(WeaponState::Ammunition->CurrentPack(), 0);
  EXPECT_FALSE(WeaponState::Environment);
  EXPECT_FALSE(WeaponState::Rifle);
  EXPECT_EQ(WeaponState::Current308WinBullet->Name(), "M118LR");
  EXPECT_EQ(WeaponState::Current338LapuaMagBullet->Name(), "Nosler Accubond 225gr");
  EXPECT_EQ(WeaponState::Current300WinMagBullet->Name(), "Berger Hybrid OTM Tactical 230gr");
  EXPECT_EQ(WeaponState::Current264LapuaBullet->Name(), "Berger AR Hybrid OTM 130Gr");
  EXPECT_EQ(WeaponState::ORSIS338Twist, 11);
  EXPECT_EQ(WeaponState::ORSIS264Twist, 8);
  EXPECT_EQ(static_cast<int>(WeaponState::BulletType), 7);
  EXPECT_EQ(WeaponState::RifleState, RifleState::Ready);
  EXPECT_EQ(WeaponState::WalkMode, SniperState::Walk);
}

TEST(WeaponState, ClearingTheKitKeepsTheSixPointFiveTwistAndResetsTheRest) {
  // Neither value is what a reset would give, so a kept twist and a reset one can be told apart:
  // 10 stays 10, while 9 becomes 11.
  WeaponState::ORSIS264Twist = 10;
  WeaponState::ORSIS308Twist = 9;
  WeaponState::IsGlushitel = true;
  WeaponState::SetCurrentSkope(std::make_shared<DedalDH_5_20x56>());
  WeaponState::ClearWeaponKits();
  EXPECT_EQ(WeaponState::ORSIS264Twist, 10);
  EXPECT_EQ(WeaponState::ORSIS308Twist, 11);
  EXPECT_FALSE(WeaponState::IsGlushitel);
  // Clearing has its own set of values and does not return to those of first use, where this
  // bullet was the Nosler Accubond 225gr.
  EXPECT_EQ(WeaponState::Current338LapuaMagBullet->Name(), "338LM");
  EXPECT_EQ(WeaponState::CurrentMeteoType, MeteoEnum::MeteoWithBallisticCalc);
  EXPECT_EQ(WeaponState::CurrentBinocularisType, BinocularisEnum::x8_SpeedDetector);
  // The scope goes, its kind stays.
  EXPECT_FALSE(WeaponState::CurrentSkope());
  EXPECT_EQ(WeaponState::CurrentScopeType, ScopeEnum::DedalDH_5_20);
}

TEST(WeaponState, AimingAlwaysSwitchesTheRiflesSights) {
  WeaponState::SetIsAiming(true);  // nothing live: only stores
  EXPECT_TRUE(WeaponState::IsAiming());

  auto scene = std::make_shared<FakeWeaponScene>();
  WeaponScene::Current = scene;
  auto rifle = MakeRifle(RiflesEnum::SVD, true);
  rifle->IsNightVisionEnable = true;
  rifle->IsThermoVisionEnable = true;
  WeaponState::Rifle = rifle;
  // Aiming is already true from the first line of the test, so neither call changes the value, yet
  // each must switch both sights: two calls, two counts apiece.
  WeaponState::SetIsAiming(true);
  WeaponState::SetIsAiming(true);
  EXPECT_EQ(scene->nightCalls, 2);
  EXPECT_EQ(scene->thermalCalls, 2);
  // Statics would keep the rifle and the fake scene alive into later tests.
  WeaponState::Rifle.reset();
  WeaponScene::Current.reset();
}

}  // namespace talvorek
