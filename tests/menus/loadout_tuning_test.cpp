/*
 * Covers the choices that tune a rifle: bullet, muzzle speed, barrel twist and cartridge order,
 * with the stability factor that follows from them. The pickers write into static fields of
 * WeaponState and GameSettings, which the fixture saves and restores around each test. Components
 * are created bare and linked by hand through handles, and their methods are called directly, so
 * no frame is stepped. A speed moved on the slider is only pending until the picker closes, and
 * several checks depend on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/prefs/progress_records.h"
#include "core/store_fixture.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/current_rifle.h"
#include "menus/lenta_select.h"
#include "menus/select_bullets.h"
#include "menus/select_twist.h"
#include "missions/maps.h"

namespace talvorek {

namespace {

// The tuning the tests change, put back after each.
struct TuningSnapshot {
  RiflesEnum Rifle = WeaponState::CurrentRifleType;
  // Only the pointers are saved, so Restore() brings back which bullet was loaded but would not
  // undo a speed written into it. Tests that change speeds therefore load bullets of their own.
  std::shared_ptr<IBullet> Bullet308 = WeaponState::Current308WinBullet;
  std::shared_ptr<IBullet> Bullet300 = WeaponState::Current300WinMagBullet;
  std::shared_ptr<IBullet> Bullet338 = WeaponState::Current338LapuaMagBullet;
  std::shared_ptr<IBullet> Bullet264 = WeaponState::Current264LapuaBullet;
  double Twist300 = WeaponState::ORSIS300Twist, Twist308 = WeaponState::ORSIS308Twist,
         Twist338 = WeaponState::ORSIS338Twist, Twist264 = WeaponState::ORSIS264Twist;
  std::shared_ptr<IShotEnvironment> Weather = WeaponState::Environment;
  CartridgesOrderType Order = GameSettings::CartridgesOrder;
  void Restore() const {
    WeaponState::CurrentRifleType = Rifle;
    WeaponState::Current308WinBullet = Bullet308;
    WeaponState::Current300WinMagBullet = Bullet300;
    WeaponState::Current338LapuaMagBullet = Bullet338;
    WeaponState::Current264LapuaBullet = Bullet264;
    WeaponState::ORSIS300Twist = Twist300;
    WeaponState::ORSIS308Twist = Twist308;
    WeaponState::ORSIS338Twist = Twist338;
    WeaponState::ORSIS264Twist = Twist264;
    WeaponState::Environment = Weather;
    GameSettings::CartridgesOrder = Order;
  }
};

// A text that does not parse marks the test as failed but lets it run on, so one bad factor does
// not hide the checks after it.
double Factor(const std::string& text) {
  double value = 0;
  EXPECT_TRUE(ostov::ParseDouble(text, value)) << text;
  return value;
}

}  // namespace

class LoadoutTuningTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    _world.CreateScene("AmmoSelect");
  }
  void TearDown() override {
    _tuning.Restore();
    StoreTest::TearDown();
  }

  // Each call creates a new object, even for a name already used, and returns its component; the
  // world keeps the ownership.
  template <typename T>
  T& Make(const std::string& name, ostov::Object* parent = nullptr) {
    return _world.CreateObject(name, parent).AddComponent<T>();
  }

  TuningSnapshot _tuning;
  ostov::World _world;
};

TEST_F(LoadoutTuningTest, EachCalibreOffersItsBulletsOfTheModesFamilies) {
  const auto offered = [](RiflesEnum rifle, BulletType filter) {
    std::vector<std::string> names;
    // A bullet passes if it shares at least one family with the filter, so one that is both
    // matched and tactical shows up under either.
    for (const auto& bullet : SellectBullets::BulletsFor(rifle))
      if (SharesFamily(bullet->BulletType(), filter)) names.push_back(bullet->Name());
    return names;
  };
  const auto all = BulletType::Matched | BulletType::Tactical | BulletType::Hunter;
  struct Case {
    RiflesEnum Rifle;
    std::size_t Count;
  };
  // The counts are exact, so adding a bullet to a calibre or removing one means changing them
  // here. The SVD offers none.
  for (const Case& c : {Case{RiflesEnum::ORSIS308, 21}, Case{RiflesEnum::ORSIS300, 18}, Case{RiflesEnum::ORSIS338, 13},
                        Case{RiflesEnum::ORSIS264, 8}, Case{RiflesEnum::SVD, 0}})
    EXPECT_EQ(offered(c.Rifle, all).size(), c.Count) << RiflesEnumName(c.Rifle);

  const auto match338 = offered(RiflesEnum::ORSIS338, BulletType::Matched);
  const auto has = [&](const IBullet& b) {
    return std::find(match338.begin(), match338.end(), b.Name()) != match338.end();
  };
  EXPECT_FALSE(has(Lapua248GrArmorPiercing()));
  EXPECT_FALSE(has(Lapua300rArmorPiercing()));
  // Tactical without being matched, so the matched filter leaves it out, unlike the bullet below
  // that is both.
  EXPECT_FALSE(has(Berger300grHybridOTMTactical()));
  EXPECT_TRUE(has(LehighDefense230Gr())) << "matched and tactical";

  // The .300 Win Mag drives the same bullet faster; the .308 keeps the catalogue's load.
  const auto magnum = SellectBullets::BulletsFor(RiflesEnum::ORSIS300).front();
  EXPECT_EQ(magnum->Name(), Lapua150LockBase().Name());
  // The speed and both of its limits belong to the rifle's load, not to the bullet alone: 930
  // within 830 to 980.
  EXPECT_EQ(magnum->BulletSpeed(), 930);
  EXPECT_EQ(magnum->BulletSpeedMin(), 830);
  EXPECT_EQ(magnum->BulletSpeedMax(), 980);
  // Index 4 relies on the order of the list, and the name check below catches a change of that
  // order.
  const auto win = SellectBullets::BulletsFor(RiflesEnum::ORSIS308)[4];
  EXPECT_EQ(win->Name(), Lapua150LockBase().Name());
  EXPECT_EQ(win->BulletSpeed(), Lapua150LockBase().BulletSpeed());
}

TEST_F(LoadoutTuningTest, TheStabilityFactorFollowsTwistSpeedAndTheLastWeather) {
  const Lapua300rScenar bullet;
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  EXPECT_EQ(SellectBullets::GetSG(bullet, true), "") << "only the tunable rifles have one";

  WeaponState::CurrentRifleType = RiflesEnum::ORSIS338;
  // No weather is the state before any shooting scene, and a null environment has to be accepted.
  WeaponState::Environment = nullptr;
  WeaponState::ORSIS338Twist = 9;
  const double fast = Factor(SellectBullets::GetSG(bullet, true));
  // Twist is the length of one full turn, so 14 is slower than 9. It stays at 14 for the rest of
  // the test, which is why the expected values below use 14.
  WeaponState::ORSIS338Twist = 14;
  EXPECT_LT(Factor(SellectBullets::GetSG(bullet, true)), fast) << "a slower twist steadies a long bullet less";

  // Before any shooting scene: the rows without corrections, the speed line with the speed's own.
  const auto plain = [&](double speed, bool isFv) {
    // Altitude and temperature are 0 with their correction off, and only the speed correction
    // follows `isFv`. Comparing the formatted text also fixes the two decimals.
    return ostov::FormatFixed(
        Maps::GetSG(0.338, bullet.BulletLength(), bullet.BulletMass(), 14, speed, 0, 0, false, isFv), 2);
  };
  EXPECT_EQ(SellectBullets::GetSG(bullet, false), plain(bullet.BulletSpeed(), false));
  // The speed passed in replaces the bullet's own only when the flag is true; the next check
  // passes 700 without it and gets the bullet's speed.
  EXPECT_EQ(SellectBullets::GetSG(bullet, true, 700), plain(700, true));
  EXPECT_EQ(SellectBullets::GetSG(bullet, false, 700), plain(bullet.BulletSpeed(), false))
      << "the speed needs the flag";

  auto weather = std::make_shared<BaseEnvironment>();
  weather->SetAlt(700);
  weather->SetTemp(-10);
  WeaponState::Environment = weather;
  // Once there is weather, both corrections are on even though the call passes false, and the
  // altitude of 700 and the temperature of -10 come from the environment.
  EXPECT_EQ(SellectBullets::GetSG(bullet, false),
            ostov::FormatFixed(Maps::GetSG(0.338, bullet.BulletLength(), bullet.BulletMass(), 14, bullet.BulletSpeed(),
                                           700, -10, true, true),
                               2));
}

// The card's click values follow the language of the device, which speaks Russian in the tests.
TEST_F(LoadoutTuningTest, TheCardGivesTheClickValuesInTheDevicesLanguage) {
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS308;
  auto& card = Make<CurrentRifle>("Card");
  auto& clicks = Make<ostov::Label>("Clicks");
  card.TextRifle81 = ostov::Handle<ostov::Label>(&clicks);
  card.ReloadText();
  EXPECT_EQ(clicks.Text(), "↑ 0.1 тыс.\n← 0.1 тыс.");
}

TEST_F(LoadoutTuningTest, ASpeedSetForOneBulletIsNotGivenToAnother) {
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS308;
  auto& window = _world.CreateObject("BulletWindow");
  auto& picker = Make<SellectBullets>("Frame", &window);
  auto& slider = Make<ostov::Slider>("SpeedSlider");
  slider.WholeNumbers = true;
  picker.SpeedSlider = ostov::Handle<ostov::Slider>(&slider);
  // Builds a list row linked to the shared slider and picker, as a row needs both to hand its
  // choice over.
  const auto row = [&](std::shared_ptr<IBullet> bullet) -> BulletForSelect& {
    auto& r = Make<BulletForSelect>("BulletRow");
    r.RifleBullet = std::move(bullet);
    r.Rile = RiflesEnum::ORSIS308;
    r.SpeedSlider = picker.SpeedSlider;
    r.SellectBullets = ostov::Handle<SellectBullets>(&picker);
    return r;
  };
  auto& lockBase = row(std::make_shared<Lapua150LockBase>());
  auto& scenar = row(std::make_shared<Lapua155GrScenar>());
  const double scenarSpeed = scenar.RifleBullet->BulletSpeed();

  lockBase.Select();
  // The limit loses its fraction before it reaches the slider, which moves in whole numbers, so
  // the expected value is cut the same way.
  EXPECT_EQ(slider.MinValue, static_cast<float>(static_cast<int>(lockBase.RifleBullet->BulletSpeedMin())));
  slider.SetValue(800);
  picker.SpeedSliderValueChanged();
  EXPECT_EQ(picker.NewSpeedValue, 800);
  // Choosing another bullet has to drop the pending 800, otherwise Close() would write it into the
  // Scenar.
  scenar.Select();
  picker.Close();
  EXPECT_EQ(WeaponState::Current308WinBullet, scenar.RifleBullet);
  EXPECT_EQ(scenar.RifleBullet->BulletSpeed(), scenarSpeed) << "the other bullet's speed stays with it";

  scenar.Select();
  slider.SetValue(830);
  picker.SpeedSliderValueChanged();
  EXPECT_EQ(scenar.RifleBullet->BulletSpeed(), scenarSpeed) << "the speed is taken when the picker closes";
  picker.Close();
  EXPECT_EQ(scenar.RifleBullet->BulletSpeed(), 830);

  // A speed moved and left in one opening does not follow the player to another rifle.
  slider.SetValue(810);
  picker.SpeedSliderValueChanged();
  // The rifle changes while 810 is still pending. Init() has to discard it, so the Scenar keeps
  // the 830 from the earlier close and the .338 bullet keeps its own speed.
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS338;
  WeaponState::Current338LapuaMagBullet = std::make_shared<Lapua250GrScenar>();
  const double lapuaSpeed = WeaponState::Current338LapuaMagBullet->BulletSpeed();
  picker.Init(BulletType::Matched);
  picker.Close();
  EXPECT_EQ(scenar.RifleBullet->BulletSpeed(), 830);
  EXPECT_EQ(WeaponState::Current338LapuaMagBullet->BulletSpeed(), lapuaSpeed);
}

TEST_F(LoadoutTuningTest, TwistsJoinTheBoughtBarrels) {
  using V = std::vector<double>;
  // `Owned` without a value means that no list of bought barrels was given, which is not the same
  // as a list with nothing in it.
  struct Case {
    RiflesEnum Rifle;
    std::optional<V> Owned;
    V Listed;
  };
  const V factory = {7, 8, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
  const Case cases[] = {
      {RiflesEnum::ORSIS308, V{16, 15}, {7, 8, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14, 15, 16}},
      {RiflesEnum::ORSIS300, std::nullopt, factory},
      {RiflesEnum::ORSIS338, V{15}, factory},
      {RiflesEnum::ORSIS264, V{12, 7.5}, {7.5, 8, 12}},
      {RiflesEnum::ORSIS264, std::nullopt, {}},
      {RiflesEnum::SVD, V{15}, {}},
  };
  // Bought twists are merged in rising order: {16, 15} ends the ORSIS308 list as 15, 16. The
  // ORSIS338 ignores them and keeps the factory range. The ORSIS264 has no factory range: without
  // bought barrels it lists nothing, and with {12, 7.5} it gives 7.5, 8, 12.
  for (const Case& c : cases) EXPECT_EQ(SelectTwist::TwistsFor(c.Rifle, c.Owned), c.Listed) << RiflesEnumName(c.Rifle);

  // The card asks the store which barrels are owned and shows the button only with something to pick.
  auto& picker = Make<SelectTwist>("Twists");
  auto& button = _world.CreateObject("SelectTwistBn");
  const auto card = [&]() -> CurrentRifle& {
    auto& c = Make<CurrentRifle>("Card");
    c.SelectTwist = ostov::Handle<SelectTwist>(&picker);
    c.SelectTwistBn = &button;
    return c;
  };
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS264;
  // Every call of `card` makes a new card, but the picker and button are shared, so each check
  // sees what the latest card did to them.
  card().AllowBulletAndTwist(true);
  EXPECT_FALSE(button.ActiveSelf());
  GoldDevicePrefs().Set("twist_6.5_7.5");
  GoldDevicePrefs().Set("twist_6.5_12");
  card().AllowBulletAndTwist(true);
  EXPECT_TRUE(button.ActiveSelf());
  ASSERT_TRUE(picker.ConcreteTwists.has_value());
  EXPECT_EQ(SelectTwist::TwistsFor(RiflesEnum::ORSIS264, picker.ConcreteTwists), (V{7.5, 8, 12}));
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS338;
  card().AllowBulletAndTwist(true);
  EXPECT_TRUE(button.ActiveSelf()) << "the factory range is always there";
  // The barrels found for the ORSIS264 must not linger in the shared picker when the rifle
  // changes.
  EXPECT_FALSE(picker.ConcreteTwists.has_value());

  auto& row = Make<Twist>("TwistRow");
  row.Rile = RiflesEnum::ORSIS264;
  row.RifleTwist = 7.5;
  // The row writes to the twist of the rifle it names; the current rifle is still the ORSIS338
  // here.
  row.Select();
  EXPECT_EQ(WeaponState::ORSIS264Twist, 7.5);
}

TEST_F(LoadoutTuningTest, TheChosenBeltIsGreenAndAPickFoldsTheList) {
  auto& order = Make<LentaSelect>("Order");
  std::vector<ostov::UiImage*> belts;
  // Walks the three belt fields through member pointers, so `belts` has the same order as the
  // fields: index 0 is Lenta1. The belts start hidden, which is the folded state.
  for (auto field : {&LentaSelect::Lenta1, &LentaSelect::Lenta2, &LentaSelect::Lenta3}) {
    auto& belt = _world.CreateObject("Belt");
    belts.push_back(&belt.AddComponent<ostov::UiImage>());
    belt.SetActive(false);
    order.*field = &belt;
  }
  const ostov::Color green{0, 1, 0, 1}, white{1, 1, 1, 1};
  GameSettings::CartridgesOrder = CartridgesOrderType::Sniper;
  // Paints the belt of the current order; Sniper is the first one.
  order.Select();
  EXPECT_EQ(belts[0]->Color, green);

  order.Click();
  EXPECT_TRUE(belts[2]->GetObject().ActiveSelf());
  // The old choice must turn white as the third belt turns green, so that one belt at a time is
  // marked.
  order.Click3();
  EXPECT_EQ(GameSettings::CartridgesOrder, CartridgesOrderType::Tracing);
  EXPECT_EQ(belts[0]->Color, white);
  EXPECT_EQ(belts[1]->Color, white);
  EXPECT_EQ(belts[2]->Color, green);
  EXPECT_FALSE(belts[2]->GetObject().ActiveSelf()) << "the pick folds the belts away";
}

}  // namespace talvorek
