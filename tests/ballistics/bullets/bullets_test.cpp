// The bullet model, the catalogue and the rifles' own cartridges.
#include <gtest/gtest.h>

#include <set>

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/cartridges.h"
#include "core/weapon_state.h"

namespace talvorek {
namespace {

// A set's insert reports false in second when the text is already there, so two bullets sharing a
// name fail at the later entry, with its class name printed. The size check then pins the number
// of distinct names, and adding a bullet means raising it.
TEST(BulletCatalogue, NamesAreUniqueAndKeptAsTheMakersWroteThem) {
  std::set<std::string> names;
  for (const auto& entry : BulletCatalogue()) {
    EXPECT_TRUE(names.insert(entry.Make()->Name()).second) << entry.ClassName;
  }
  EXPECT_EQ(names.size(), 51u);
  EXPECT_EQ(Hornady285GrELDMatch().Name(), "Hornady ELD Match 250gr");
  EXPECT_EQ(Hornady285GrELDMatch().BulletMass(), 18.5);
  EXPECT_EQ(Sierra168grMatchKing().Name(), "ierra MatchKing 168gr");
  EXPECT_EQ(LehighDefense230Gr().Name(), " Lehigh Defense 230gr");
}

TEST(BulletCatalogue, BandsAreAllSixOrNone) {
  // Classes listed here must have an empty band map and carry a single ballistic factor. A new
  // bullet without bands has to be added, or the size check below expects six entries for it.
  const std::set<std::string_view> single = {"Lapua103GrScenar",    "Berger230grHybridOTMTactical",
                                             "Nosler110Varmagedon", "Lapua150LockBase",
                                             "Lapua170LockBase",    "Berger185grJuggernautOTMTactical"};
  for (const auto& entry : BulletCatalogue()) {
    const auto bullet = entry.Make();
    EXPECT_EQ(bullet->BulletBallisticFactorSpeed()->size(), single.count(entry.ClassName) ? 0u : 6u) << entry.ClassName;
    EXPECT_EQ(bullet->BulletRadius(), 0) << entry.ClassName;
  }
  // The factor here grows from 0.313 under Bk910 to 0.357 under Bk300, and the single factor of
  // 0.332 lies between the two.
  const Sierra240GrMatchKing rising;
  EXPECT_EQ(rising.BulletBallisticFactorSpeed()->at(SpeedPeriod::Bk910), 0.313);
  EXPECT_EQ(rising.BulletBallisticFactorSpeed()->at(SpeedPeriod::Bk300), 0.357);
  EXPECT_EQ(rising.BulletBallisticFactor(), 0.332);
}

TEST(BulletCatalogue, OnlyTacticalBulletsCarryTracers) {
  const std::set<std::string_view> tactical = {"Berger130GrHybridOTMTactical",    "Berger230grHybridOTMTactical",
                                               "Lapua248GrArmorPiercing",         "Lapua300rArmorPiercing",
                                               "Berger300grHybridOTMTactical",    "Berger175grOTMTactical",
                                               "Berger185grJuggernautOTMTactical"};
  for (const auto& entry : BulletCatalogue()) {
    auto bullet = entry.Make();
    // Setting the flag is a request that a bullet may ignore without an error, so the test reads
    // it back instead of trusting the setter. Code that switches tracers on should do the same.
    bullet->SetIsTracing(true);
    EXPECT_EQ(bullet->IsTracing(), tactical.count(entry.ClassName) == 1) << entry.ClassName;
    EXPECT_EQ(bullet->FSG(), "");
  }
  b7n1Bullet fixed;
  fixed.SetIsTracing(true);
  EXPECT_TRUE(fixed.IsTracing());
}

TEST(Cartridges, CalibreRoundsCopyTheChosenBulletsFlightButKeepTheirOwnFamily) {
  // With false the round keeps its own constants and has no bands. With true, as for the .264
  // below, it takes its flight data from the bullet chosen in WeaponState.
  const Bullet300WM plain(false);
  EXPECT_EQ(plain.Name(), "300WM");
  EXPECT_EQ(plain.BulletBallisticFactor(), 0.51);
  EXPECT_EQ(plain.BulletDrag(), "G1");
  EXPECT_EQ(plain.BulletSpeed(), 920);
  EXPECT_TRUE(plain.BulletBallisticFactorSpeed()->empty());

  auto chosen = std::make_shared<Lapua123GrScenar>();
  // The choice goes into the kit before the round is made, so that the round finds it. It is
  // static state and outlives this test.
  WeaponState::Current264LapuaBullet = chosen;
  const Bullet264L copy(true);
  EXPECT_EQ(copy.Name(), chosen->Name());
  EXPECT_EQ(copy.BulletSpeed(), chosen->BulletSpeed());
  EXPECT_EQ(copy.BulletMass(), chosen->BulletMass());
  EXPECT_EQ(copy.BulletBallisticFactor(), chosen->BulletBallisticFactor());
  EXPECT_EQ(copy.BulletDrag(), "G7");
  EXPECT_EQ(copy.BulletLength(), chosen->BulletLength());
  // This compares pointers, not contents: round and bullet share one map, so a change made through
  // either would show in both.
  EXPECT_EQ(copy.BulletBallisticFactorSpeed(), chosen->BulletBallisticFactorSpeed());  // the same map
  // The speed limits and the bullet type are not taken from the choice. The round reports 0, 0 and
  // Matched whatever bullet it copies here.
  EXPECT_EQ(copy.BulletSpeedMin(), 0);
  EXPECT_EQ(copy.BulletSpeedMax(), 0);
  EXPECT_EQ(copy.BulletType(), BulletType::Matched);

  // A tactical choice copied into the .338 round still cannot be a tracer.
  WeaponState::Current338LapuaMagBullet = std::make_shared<Lapua248GrArmorPiercing>();
  Bullet338LM magnum(true);
  magnum.SetIsTracing(true);
  EXPECT_FALSE(magnum.IsTracing());

  // The .308 round of the ORSIS308 takes the choice but stays tactical.
  WeaponState::Current308WinBullet = std::make_shared<Sierra125MatchKing>();
  M118LRBullet orsis(RiflesEnum::ORSIS308);
  EXPECT_EQ(orsis.Name(), "Sierra Match King 125gr");
  orsis.SetIsTracing(true);
  EXPECT_TRUE(orsis.IsTracing());
  // The rifle kind decides whether the choice counts: the Sierra bullet is still in the kit, yet
  // the M40A5 gets the plain round.
  EXPECT_EQ(M118LRBullet(RiflesEnum::M40A5).Name(), "M118LR");
}

TEST(Cartridges, EachRifleKindFiresItsStandardRound) {
  // Bullets chosen by an earlier test in the same process would otherwise replace names such as
  // 338LM and 264L in the table below.
  WeaponState::ClearWeaponKits();
  const struct {
    RiflesEnum kind;
    const char* name;
  } rounds[] = {{RiflesEnum::SVD, "7H1"},         {RiflesEnum::SVU, "7H1"},         {RiflesEnum::SV98, "7H1"},
                {RiflesEnum::VSS, "СП-5"},        {RiflesEnum::VSK94, "СП-5"},      {RiflesEnum::VSSK, "СЦ-130ПТ"},
                {RiflesEnum::SV98338, "СЦ152"},   {RiflesEnum::M110SASS, "M118LR"}, {RiflesEnum::M40A5, "M118LR"},
                {RiflesEnum::AWM, "338LM"},       {RiflesEnum::ORSIS338, "338LM"},  {RiflesEnum::ORSIS300, "300WM"},
                {RiflesEnum::ORSIS308, "M118LR"}, {RiflesEnum::ORSIS264, "264L"}};
  for (const auto& round : rounds) EXPECT_EQ(StandardBullet(round.kind)->Name(), round.name);
  // A kind without a rifle gives a null pointer, so callers must check before they use the result.
  EXPECT_EQ(StandardBullet(RiflesEnum::None), nullptr);
  // The F suffix matters in an exact comparison, because 0.055 as a double differs from 0.055F.
  EXPECT_EQ(sc130().BulletLength(), 0.055F);
  EXPECT_EQ(sc130().BulletRadius(), 0.007F);
  EXPECT_EQ(pab9Bullet().Name(), sp5Bullet().Name());
}

}  // namespace
}  // namespace talvorek
