/*
 * Checks how Maps::Distribute turns a count of cartridges into numbered packs for the current
 * rifle, and what else that call leaves in WeaponState. A test first sets the static inputs, such
 * as the rifle, the cartridge order or the bullet, then calls Distribute and reads the outcome
 * back through Packs or Sizes. Those inputs belong to the process, so the fixture sets the order
 * and the environment anew before each test and clears the weapon kits after it.
 */
#include <gtest/gtest.h>

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/ammunition.h"
#include "ballistics/solver/environment.h"
#include "ballistics/solver/stability.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "missions/maps.h"

namespace talvorek {
namespace {

// Pack number -> its cartridges, the first fired first.
std::map<int, std::vector<std::shared_ptr<IBullet>>> Packs() {
  std::map<int, std::vector<std::shared_ptr<IBullet>>> out;
  // The binding is by value, so the pops drain a copy of each stack and the loaded ammunition
  // stays full. A pack with an empty stack gets no key in the result.
  for (auto [number, stack] : WeaponState::Ammunition->Ammo())
    for (; !stack.empty(); stack.pop()) out[number].push_back(stack.top());
  return out;
}

std::vector<size_t> Sizes() {
  std::vector<size_t> out;
  for (const auto& [number, pack] : Packs()) out.push_back(pack.size());
  return out;
}

class MagazineFilling : public testing::Test {
 protected:
  void SetUp() override {
    GameSettings::CartridgesOrder = CartridgesOrderType::Sniper;
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
  }
  void TearDown() override { WeaponState::ClearWeaponKits(); }
};

TEST_F(MagazineFilling, FullPacksOfTheRiflesSizeThenTheRest) {
  struct Case {
    RiflesEnum Rifle;
    int Count;
    std::vector<size_t> Packs;
    RifleState State;
  };
  // 23 cartridges in packs of ten give 10, 10 and 3. A count of zero or below, or no rifle at all,
  // gives no packs and the state OutOfAmmo.
  const Case cases[] = {
      {RiflesEnum::SVD, 23, {10, 10, 3}, RifleState::ForReload},
      {RiflesEnum::VSK94, 20, {20}, RifleState::ForReload},
      {RiflesEnum::AWM, 4, {4}, RifleState::ForReload},
      {RiflesEnum::VSSK, 11, {5, 5, 1}, RifleState::ForReload},
      {RiflesEnum::SVD, 0, {}, RifleState::OutOfAmmo},
      {RiflesEnum::SVD, -3, {}, RifleState::OutOfAmmo},
      {RiflesEnum::None, 30, {}, RifleState::OutOfAmmo},
  };
  for (const Case& c : cases) {
    WeaponState::CurrentRifleType = c.Rifle;
    Maps::Distribute(c.Count, false);
    EXPECT_EQ(Sizes(), c.Packs) << static_cast<int>(c.Rifle) << " x " << c.Count;
    EXPECT_EQ(WeaponState::RifleState, c.State) << static_cast<int>(c.Rifle) << " x " << c.Count;
    EXPECT_EQ(WeaponState::Ammunition->CurrentPack(), 0);
  }
}

TEST_F(MagazineFilling, TheOldAmmunitionIsEmptiedForWhoeverStillHoldsIt) {
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  Maps::Distribute(15, false);
  // A copy of the pointer, not a reference, keeps the first ammunition alive once Distribute has
  // put another in its place.
  const std::shared_ptr<IAmmunition> old = WeaponState::Ammunition;
  Maps::Distribute(0, false);
  EXPECT_TRUE(old->Ammo().empty());
  EXPECT_NE(old, WeaponState::Ammunition);
}

TEST_F(MagazineFilling, TracersFollowTheCartridgeOrder) {
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  // Gives positions from 1 in firing order, the reverse of pushing: in a pack of ten the 3rd
  // pushed is fired 11 - 3 = 8th.
  auto firedTracers = [](int pack) {
    std::vector<int> rounds;
    const auto packs = Packs();
    for (size_t i = 0; i < packs.at(pack).size(); ++i)
      if (packs.at(pack)[i]->IsTracing()) rounds.push_back(static_cast<int>(i) + 1);
    return rounds;
  };
  GameSettings::CartridgesOrder = CartridgesOrderType::SniperAndThirdTracing;
  Maps::Distribute(15, false);
  EXPECT_EQ(firedTracers(1), (std::vector<int>{2, 5, 8}));  // pushed 3rd, 6th and 9th
  EXPECT_EQ(firedTracers(2), (std::vector<int>{3}));        // a pack of five: the 3rd pushed is fired 3rd
  GameSettings::CartridgesOrder = CartridgesOrderType::Tracing;
  // 12 cartridges make packs of 10 and 2, so both rounds of the second pack must be tracers.
  Maps::Distribute(12, false);
  EXPECT_EQ(firedTracers(2), (std::vector<int>{1, 2}));
  GameSettings::CartridgesOrder = CartridgesOrderType::Sniper;
  Maps::Distribute(12, false);
  EXPECT_TRUE(firedTracers(1).empty());
}

TEST_F(MagazineFilling, TheTunableRiflesLoadTheChosenBulletAndItsStability) {
  WeaponState::Current308WinBullet = std::make_shared<Sierra175grMatchKing>();
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS308;
  Maps::Distribute(7, false);
  for (const auto& [number, pack] : Packs())
    for (const auto& cartridge : pack) EXPECT_EQ(cartridge->Name(), WeaponState::Current308WinBullet->Name());
  EXPECT_GT(WeaponState::Ammunition->SG(), 0);

  WeaponState::CurrentRifleType = RiflesEnum::M40A5;
  Maps::Distribute(5, false);
  EXPECT_NE(Packs().at(1).front()->Name(), WeaponState::Current308WinBullet->Name());
  // Zero also shows that the figure of the rifle loaded before is not carried over.
  EXPECT_EQ(WeaponState::Ammunition->SG(), 0);

  WeaponState::CurrentRifleType = RiflesEnum::ORSIS300;
  WeaponState::ORSIS300Twist = 10;
  WeaponState::Environment->SetAlt(700);
  WeaponState::Environment->SetTemp(-5);
  Maps::Distribute(5, false);
  // The map that Packs returns is gone after this statement; the reference stays valid because the
  // ammunition shares the cartridge.
  const auto& bullet = *Packs().at(1).front();
  EXPECT_DOUBLE_EQ(WeaponState::Ammunition->SG(), GetSG(0.3, bullet.BulletLength(), bullet.BulletMass(), 10,
                                                        bullet.BulletSpeed(), 700, -5, true, true));
}

}  // namespace
}  // namespace talvorek
