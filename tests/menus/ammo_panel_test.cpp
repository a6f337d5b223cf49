/*
 * Exercises the ammunition screen from outside: a panel is built from a mask of allowed rifles,
 * and the tests check what it offers, what it equips and what it stores. The choice itself lives
 * in static fields of WeaponState and GameSettings, shared by all tests, so the fixture records
 * them before a test and writes them back after it. Most tests set those fields first, build the
 * panel, then call SetCurrent() to match the panel to the kit; arrows, the zero slider and drops
 * start from there. The record tests use PlayerAmmunitionPrefs directly, and the start button test
 * lets a world step start the components.
 */
#include "menus/ammo_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_settings.h"
#include "core/prefs/progress_records.h"
#include "core/store_fixture.h"
#include "core/weapon_state.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"
#include "menus/current_rifle.h"
#include "menus/pan_move.h"
#include "menus/player_ammunition_prefs.h"

namespace talvorek {

namespace {

// The kit the tests change, put back after each.
struct KitSnapshot {
  // These initialisers are what takes the snapshot, so the struct has to be constructed before a
  // test touches the kit. A new static that a test changes needs a field here and a line in
  // Restore().
  RiflesEnum Rifle = WeaponState::CurrentRifleType;
  ScopeEnum Scope = WeaponState::CurrentScopeType;
  MeteoEnum Meteo = WeaponState::CurrentMeteoType;
  BinocularisEnum Binoculars = WeaponState::CurrentBinocularisType;
  bool Silencer = WeaponState::IsGlushitel, Night = WeaponState::IsNight, Thermal = WeaponState::IsThermo;
  AllowingRifles Rifles = GameSettings::AllowingRifles;
  AllowingMeteo Stations = GameSettings::AllowingMeteo;
  void Restore() const {
    WeaponState::CurrentRifleType = Rifle;
    WeaponState::CurrentScopeType = Scope;
    WeaponState::CurrentMeteoType = Meteo;
    WeaponState::CurrentBinocularisType = Binoculars;
    WeaponState::IsGlushitel = Silencer;
    WeaponState::IsNight = Night;
    WeaponState::IsThermo = Thermal;
    // The mounted scope is not part of the snapshot: it is unmounted here, and only its type is
    // put back.
    WeaponState::SetCurrentSkope(nullptr);
    GameSettings::AllowingRifles = Rifles;
    GameSettings::AllowingMeteo = Stations;
    AmmoPanel::Default();
  }
};

}  // namespace

// GoogleTest constructs a new fixture for each test, so `_kit` is filled before SetUp() and before
// the test body runs.
class AmmoPanelTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    _world.CreateScene("AmmoSelect");
  }
  void TearDown() override {
    // A failed ASSERT leaves only the test body, and TearDown() still runs, so the statics are put
    // back even after a test that stopped half way.
    _kit.Restore();
    StoreTest::TearDown();
  }

  // `rifles` is a bit mask cast to the flags enum, for example 1920 = 128 + 256 + 512 + 1024. Each
  // call adds a further panel to the same world and leaves the earlier ones there. The mask is
  // global, so it has to be set before Reload() builds the list from it.
  AmmoPanel& Panel(uint16_t rifles) {
    GameSettings::AllowingRifles = static_cast<AllowingRifles>(rifles);
    auto& panel = _world.CreateObject("Canvas").AddComponent<AmmoPanel>();
    panel.Reload();
    return panel;
  }

  // Keeps the order of the panel's list, so comparing the result checks the order as well as the
  // contents.
  static std::vector<RiflesEnum> Offered(const AmmoPanel& panel) {
    std::vector<RiflesEnum> kinds;
    for (const Weapon& w : panel.Weapons) kinds.push_back(w.Rifle);
    return kinds;
  }

  static std::string Stored() { return ostov::Preferences::Shared().GetString("PlayerAmmunition"); }

  KitSnapshot _kit;
  ostov::World _world;
};

TEST_F(AmmoPanelTest, OffersTheAllowedRiflesInDisplayOrder) {
  using R = RiflesEnum;
  // 31 sets the five lowest bits, and each of them brings one rifle.
  EXPECT_EQ(Offered(Panel(31)), (std::vector<R>{R::VSK94, R::VSS, R::SVD, R::VSSK, R::SVU}));
  EXPECT_EQ(Offered(Panel(1920)), (std::vector<R>{R::ORSIS308, R::ORSIS300, R::ORSIS338}))
      << "the 6.5 rifle only once it is bought";
  // The key must match byte for byte: the letter between 6.5 and 47 is a Cyrillic one, unlike the
  // Latin x in the dedal keys. The purchase shows in the next panel built, where the same mask
  // 1920 now gives four rifles instead of three.
  GoldDevicePrefs().Set("orsis6.5х47Lapua");
  EXPECT_EQ(Offered(Panel(1920)), (std::vector<R>{R::ORSIS308, R::ORSIS300, R::ORSIS338, R::ORSIS264}));
  EXPECT_TRUE(Offered(Panel(0)).empty());
}

TEST_F(AmmoPanelTest, ScopeListsByRifle) {
  auto& panel = Panel(1 | 32 | 256);
  // The size is asserted, not just expected, because the lines below index the list and would read
  // past a shorter one.
  ASSERT_EQ(panel.Weapons.size(), 3U);
  EXPECT_EQ(panel.Weapons[0].Scopes.size(), 1U);
  EXPECT_EQ(panel.Weapons[0].Scopes[0].Scope, nullptr) << "the VSK-94's fixed sight is only named";
  EXPECT_EQ(panel.Weapons[0].Scopes[0].Text, "ПСО-1-M2-1 4x");
  ASSERT_EQ(panel.Weapons[1].Scopes.size(), 1U);
  EXPECT_NE(panel.Weapons[1].Scopes[0].Scope, nullptr);
  // Type None does not mean that there is no scope: this entry has a scope object all the same,
  // while the VSK-94's entry has a null one.
  EXPECT_EQ(panel.Weapons[1].Scopes[0].ScopeType, ScopeEnum::None);
  std::vector<ScopeEnum> orsis;
  for (const Weapon& s : panel.Weapons[2].Scopes) orsis.push_back(s.ScopeType);
  // With neither device bought the ORSIS list has four entries; owning both brings the count
  // expected below to six.
  EXPECT_EQ(orsis, (std::vector<ScopeEnum>{ScopeEnum::DedalDH_3_12, ScopeEnum::DedalDH_7_28, ScopeEnum::DedalDH_7_28_2,
                                           ScopeEnum::DedalDHF_3_12}));

  GoldDevicePrefs().Set("dedal5x20DH");
  GoldDevicePrefs().Set("dedal5x20DHF");
  auto& rich = Panel(128 | 256);
  EXPECT_EQ(rich.Weapons[0].Scopes.size(), 6U);
  // Compares the pointers, not the contents: two rifles may list the same kind of scope but must
  // not share the object, or setting the zero on one would move it on the other.
  EXPECT_NE(rich.Weapons[0].Scopes[0].Scope, rich.Weapons[1].Scopes[0].Scope) << "each rifle zeroes its own scope";
}

TEST_F(AmmoPanelTest, EntryRestoresTheStoredRifleOrTakesTheFirstAllowed) {
  // The VSK-94 is not among the rifles of mask 1920, so SetCurrent() cannot restore it and falls
  // to the first entry, the ORSIS308.
  WeaponState::CurrentRifleType = RiflesEnum::VSK94;
  auto& orsis = Panel(1920);
  orsis.SetCurrent();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS308);

  // This rifle is on the list and its scope is the last of the four, so falling back to the first
  // entry of either list would show.
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS338;
  WeaponState::CurrentScopeType = ScopeEnum::DedalDHF_3_12;
  WeaponState::IsGlushitel = true;
  AmmoPanel::DisableFuture();
  auto& again = Panel(1920);
  again.SetCurrent();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS338);
  EXPECT_EQ(WeaponState::CurrentScopeType, ScopeEnum::DedalDHF_3_12);
  ASSERT_NE(WeaponState::CurrentSkope(), nullptr);
  EXPECT_TRUE(WeaponState::IsGlushitel) << "a restore keeps the extras even where the mode forbids them";
  // The right side is rebuilt from the stored text itself, so only the first field is really
  // checked. With no separator in the text, find() gives npos, npos + 1 wraps to 0, and the
  // comparison still fails.
  EXPECT_EQ(Stored(), "ORSIS338;" + Stored().substr(Stored().find(';') + 1));

  auto& none = Panel(0);
  none.SetCurrent();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS338) << "an empty list changes nothing";
}

TEST_F(AmmoPanelTest, ArrowsWrapRiflesAndStopAtTheEndsOfScopes) {
  // The SVU is the last of the five rifles of mask 31, so one step up has to wrap to index 0. The
  // two steps down then go from 0 to 4 and from 4 to 3, the VSSK.
  WeaponState::CurrentRifleType = RiflesEnum::SVU;
  WeaponState::IsNight = true;
  auto& panel = Panel(31);
  panel.SetCurrent();
  // Entering with a rifle that is on the list restores it and leaves the extras as they were; the
  // flag is cleared by the step that follows.
  EXPECT_TRUE(WeaponState::IsNight);
  panel.UP();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::VSK94) << "from the last to the first";
  EXPECT_FALSE(WeaponState::IsNight) << "a step clears the extras";
  panel.Down();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::SVU);
  panel.Down();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::VSSK);

  auto& orsis = Panel(256);
  orsis.SetCurrent();
  // The first scope is already on, so this step has nowhere to go and must not wrap to the last.
  orsis.ScopeDown();
  EXPECT_EQ(WeaponState::CurrentScopeType, ScopeEnum::DedalDH_3_12);
  // Four scopes need three steps to reach the last; the other two presses must stay there.
  for (int i = 0; i < 5; ++i) orsis.ScopeUP();
  EXPECT_EQ(WeaponState::CurrentScopeType, ScopeEnum::DedalDHF_3_12);
  // The scope is the last field of the record. Nothing here calls Save(), so the arrows have to
  // store the choice themselves.
  EXPECT_TRUE(Stored().ends_with(";DedalDHF_3_12"));
}

TEST_F(AmmoPanelTest, StationsTheModeForbidsFallBack) {
  // Mask bit 1 allows SimpleMeteo, 2 ZeroMeteo and 4 MeteoWithBallisticCalc. A forbidden station
  // gives way to the one that is allowed, so SimpleMeteo under mask 4 becomes
  // MeteoWithBallisticCalc, and mask 0 leaves None. None itself stays None even under mask 7,
  // since carrying no station is a choice too.
  struct Case {
    MeteoEnum Stored;
    uint16_t Allowed;
    MeteoEnum Expected;
  };
  const Case cases[] = {
      {MeteoEnum::MeteoWithBallisticCalc, 1, MeteoEnum::SimpleMeteo},
      {MeteoEnum::MeteoWithBallisticCalc, 0, MeteoEnum::None},
      {MeteoEnum::MeteoWithBallisticCalc, 2, MeteoEnum::ZeroMeteo},
      {MeteoEnum::SimpleMeteo, 4, MeteoEnum::MeteoWithBallisticCalc},
      {MeteoEnum::None, 7, MeteoEnum::None},
      {MeteoEnum::ZeroMeteo, 7, MeteoEnum::ZeroMeteo},
  };
  for (const Case& c : cases) {
    WeaponState::CurrentMeteoType = c.Stored;
    GameSettings::AllowingMeteo = static_cast<AllowingMeteo>(c.Allowed);
    // The station is adjusted on entry, so both statics must be set before this line. Rifle mask 1
    // just gives the list an entry to enter with.
    Panel(1).SetCurrent();
    EXPECT_EQ(WeaponState::CurrentMeteoType, c.Expected) << static_cast<int>(c.Stored) << " with " << c.Allowed;
  }
}

TEST_F(AmmoPanelTest, TheZeroSliderReadsAndSetsHundredsOfMetres) {
  auto& panel = Panel(256);
  auto& slider = _world.CreateObject("SliderZero").AddComponent<ostov::Slider>();
  // The positions stand for 100 to 500 m. A zero between two positions rounds up, so 101 gives 2
  // and 301 gives 4, while 600 stops at 5.
  slider.MinValue = 1;
  slider.MaxValue = 5;
  slider.WholeNumbers = true;
  panel.SliderZero = ostov::Handle<ostov::Slider>(&slider);
  panel.SetCurrent();
  const auto scope = WeaponState::CurrentSkope();
  ASSERT_NE(scope, nullptr);
  for (const auto& [zero, position] :
       std::vector<std::pair<double, int>>{{100, 1}, {101, 2}, {250, 3}, {300, 3}, {301, 4}, {600, 5}}) {
    // `scope` is the mounted object itself, so the static function sees each new zero without the
    // panel being told.
    scope->SetZeroDistance(zero);
    EXPECT_EQ(AmmoPanel::GetSlidevValueByZero(), position) << zero;
  }
  // Moves the handle without raising its change event, so the 400 m below can only come from the
  // direct call to ZeroChange().
  slider.SetValueWithoutNotify(4);
  panel.ZeroChange();
  EXPECT_DOUBLE_EQ(scope->ZeroDistance(), 400);

  // The scope zeroed at 400 m would read as position 4; type None has to win over it and give 1.
  WeaponState::CurrentScopeType = ScopeEnum::None;
  EXPECT_EQ(AmmoPanel::GetSlidevValueByZero(), 1) << "the SV-98's scope and fixed sights keep their zero";
}

// Adds nothing to the fixture; it groups the record tests under a name of their own, with the same
// kit handling.
class PlayerAmmunitionPrefsTest : public AmmoPanelTest {};

TEST_F(PlayerAmmunitionPrefsTest, SavesSevenFields) {
  WeaponState::CurrentRifleType = RiflesEnum::ORSIS308;
  WeaponState::CurrentBinocularisType = BinocularisEnum::x8_RangeDetector;
  WeaponState::CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;
  WeaponState::IsGlushitel = true;
  WeaponState::IsNight = WeaponState::IsThermo = false;
  WeaponState::CurrentScopeType = ScopeEnum::DedalDHF_3_12;
  PlayerAmmunitionPrefs().Save();
  // The order is rifle, binoculars, station, silencer, night, thermal, scope. Load() reads by
  // position, so changing the order or the spelling would break records already stored.
  EXPECT_EQ(Stored(), "ORSIS308;x8_RangeDetector;MeteoWithBallisticCalc;True;False;False;DedalDHF_3_12");
}

// Fields are applied from the left until one fails, and those already applied stay. In the record
// with "maybe" the rifle and station change, but night, thermal and scope keep their old values
// although their own fields are valid. Names match in any letter case and with spaces around them.
// A number works if it belongs to a member, so 12 gives ORSIS308 while 99 stops the load, and an
// eighth field is ignored.
TEST_F(PlayerAmmunitionPrefsTest, LoadsUpToTheFirstFieldThatDoesNotParse) {
  struct Case {
    const char* Record;
    const char* Kit;  // the kit as it stores after the load
  };
  // Before each load the kit is SVD;x7;ZeroMeteo;False;False;False;None.
  const Case cases[] = {
      {"ORSIS308;x8_RangeDetector;MeteoWithBallisticCalc;True;False;True;DedalDHF_3_12",
       "ORSIS308;x8_RangeDetector;MeteoWithBallisticCalc;True;False;True;DedalDHF_3_12"},
      {" vsk94 ;X8_SPEEDDETECTOR", "VSK94;x8_SpeedDetector;ZeroMeteo;False;False;False;None"},
      {"SV98;x7;SimpleMeteo;maybe;True;True;DedalDH_3_12", "SV98;x7;SimpleMeteo;False;False;False;None"},
      {"Mosin;x7;SimpleMeteo", "SVD;x7;ZeroMeteo;False;False;False;None"},
      {"12;2;1;TRUE;true;False;4;extra", "ORSIS308;x8_RangeDetector;SimpleMeteo;True;True;False;DedalDHF_3_12"},
      {"99;x7", "SVD;x7;ZeroMeteo;False;False;False;None"},
      {"SVD;x7;SimpleMeteo;False;False;False;17", "SVD;x7;SimpleMeteo;False;False;False;None"},
      {"", "SVD;x7;ZeroMeteo;False;False;False;None"},
  };
  for (const Case& c : cases) {
    // Set again on each pass, because a partial load leaves some fields untouched and they would
    // otherwise carry over from the case before.
    WeaponState::CurrentRifleType = RiflesEnum::SVD;
    WeaponState::CurrentBinocularisType = BinocularisEnum::x7;
    WeaponState::CurrentMeteoType = MeteoEnum::ZeroMeteo;
    WeaponState::IsGlushitel = WeaponState::IsNight = WeaponState::IsThermo = false;
    WeaponState::CurrentScopeType = ScopeEnum::None;
    ostov::Preferences::Shared().SetString("PlayerAmmunition", c.Record);
    PlayerAmmunitionPrefs prefs;
    prefs.Load();
    // Saving turns the loaded kit back into text, so a single comparison covers all seven fields,
    // including those that the load left alone.
    prefs.Save();
    EXPECT_EQ(Stored(), c.Kit) << c.Record;
  }
}

TEST_F(PlayerAmmunitionPrefsTest, AMissingRecordIsCreatedFromTheKit) {
  WeaponState::CurrentRifleType = RiflesEnum::VSS;
  // Nothing here stores a record or calls Save(), so the text checked below must be written by
  // Load() itself.
  PlayerAmmunitionPrefs().Load();
  EXPECT_TRUE(Stored().starts_with("VSS;"));
}

TEST_F(AmmoPanelTest, ARebuiltListKeepsTheRifleAndScopeOnShow) {
  auto& panel = Panel(128 | 256);
  panel.SetCurrent();
  // Moves off the first scope, so that a rebuild which fell back to index 0 would be noticed.
  panel.ScopeUP();
  const auto scope = WeaponState::CurrentSkope();
  panel.Reload();
  ASSERT_NE(panel.CurrentWeapon(), nullptr) << "a device dropped on its slot rebuilds the list";
  EXPECT_EQ(panel.CurrentWeapon()->Rifle, WeaponState::CurrentRifleType);
  ASSERT_NE(panel.CurrentScope(), nullptr);
  // The same object is required, not one of the same kind, since a fresh scope would lose the zero
  // set on the old one.
  EXPECT_EQ(panel.CurrentScope()->Scope, scope) << "the scope on show, with its zero, is the one mounted";
  panel.ScopeUP();
  EXPECT_NE(WeaponState::CurrentSkope(), scope) << "the arrows go on from there";
}

TEST_F(AmmoPanelTest, APieceDroppedOnItsSlotIsEquippedAndEveryDropIsStored) {
  auto& panel = Panel(256 | 128);
  // Places a piece at `at`, which becomes its home, and gives it two slots: the first at (175,
  // 141) and the second, the station's, at (605, 141).
  const auto piece = [&](const char* name, ostov::Vec2 at) -> PanMove& {
    auto& object = _world.CreateObject(name);
    object.AddComponent<ostov::UiRect>().Position = at;
    auto& move = object.AddComponent<PanMove>();
    move.FixedLocalPosition = {175, 141};
    move.FixedLocalPosition2 = {605, 141};
    move.AmmoPanel = ostov::Handle<AmmoPanel>(&panel);
    return move;
  };
  auto& binoculars = piece("x7", {40, 360});
  binoculars.IsAmmo = true;
  binoculars.Binocularis = BinocularisEnum::x7;
  auto& rifle = piece("Rifle", {0, 0});
  rifle.FixedLocalPosition = {400, 0};
  _world.Step(0.02F);  // each takes its resting place and its item
  // Set after the step, because the piece takes its own item when it starts and would overwrite
  // one given earlier.
  rifle.CurrentWeapon = Weapon{.Rifle = RiflesEnum::ORSIS300};
  // Stands in for a whole drag: the piece is put where it would be let go, then the release is
  // reported.
  const auto drop = [](PanMove& move, ostov::Vec2 at) {
    move.CachedTransform->Position = at;
    move.EndDrag({});
  };

  WeaponState::CurrentBinocularisType = BinocularisEnum::x8_SpeedDetector;
  WeaponState::CurrentMeteoType = MeteoEnum::SimpleMeteo;
  drop(binoculars, {175 + 75, 141});
  EXPECT_EQ(WeaponState::CurrentBinocularisType, BinocularisEnum::x8_SpeedDetector) << "75 aside is off the slot";
  EXPECT_EQ(binoculars.CachedTransform->Position, ostov::Vec2(40, 360)) << "back to its place";
  EXPECT_NE(Stored().find(";x8_SpeedDetector;"), std::string::npos) << "stored all the same";
  drop(binoculars, {605, 141});
  EXPECT_EQ(WeaponState::CurrentMeteoType, MeteoEnum::SimpleMeteo) << "binoculars leave the station's slot alone";
  // Reach is measured on each axis by itself: 65 aside and 65 down is about 92 away in a straight
  // line, yet it lands, while 75 along one axis did not.
  drop(binoculars, {175 + 65, 141 - 65});
  EXPECT_EQ(WeaponState::CurrentBinocularisType, BinocularisEnum::x7);
  EXPECT_NE(Stored().find(";x7;"), std::string::npos);

  WeaponState::CurrentRifleType = RiflesEnum::ORSIS308;
  // Sideways, 165 misses the rifle's slot and 150 lands, where 75 was already too far for
  // binoculars.
  drop(rifle, {400 + 165, 0});
  EXPECT_NE(WeaponState::CurrentRifleType, RiflesEnum::ORSIS300);
  drop(rifle, {400 - 150, 60});
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS300) << "a rifle's slot is wider";
}

TEST_F(AmmoPanelTest, TheStartButtonAnswersAtOnceWithTheModesRifle) {
  struct Case {
    uint16_t Rifles;
    bool CardFirst;  // which of the two starts first
    bool Ready;
    RiflesEnum Rifle;
  };
  const Case cases[] = {
      {1920, true, true, RiflesEnum::ORSIS308},
      {1920, false, true, RiflesEnum::ORSIS308},
      {0, true, false, RiflesEnum::VSK94},  // a mode that offers none leaves the kit and the button alone
  };
  for (const Case& c : cases) {
    // The kit brought from the menu is one the mode does not offer.
    WeaponState::CurrentRifleType = RiflesEnum::VSK94;
    GameSettings::AllowingRifles = static_cast<AllowingRifles>(c.Rifles);
    // A new world for each case hides nothing of the fixture's but is independent of `_world`, so
    // the components start afresh in the order under test.
    ostov::World world;
    world.CreateScene("AmmoSelect");
    auto& start = world.CreateObject("MainButton").AddComponent<ostov::Button>();
    // Starts disabled, so an enabled button after the step can only be the work of the components.
    start.SetInteractable(false);
    auto& canvas = world.CreateObject("Canvas");
    // The order in which the components are added to the canvas is what decides which starts
    // first, so the card is added either before or after the panel.
    CurrentRifle* card = c.CardFirst ? &canvas.AddComponent<CurrentRifle>() : nullptr;
    auto& panel = canvas.AddComponent<AmmoPanel>();
    if (card == nullptr) card = &canvas.AddComponent<CurrentRifle>();
    card->IsReloadRifleModel = false;
    panel.CurrentRiflePanel = ostov::Handle<CurrentRifle>(card);
    // A single step has to be enough, whichever component starts first and so finds the other not
    // yet started.
    world.Step(0.02F);
    EXPECT_EQ(start.Interactable(), c.Ready) << c.Rifles << (c.CardFirst ? ", card first" : ", panel first");
    EXPECT_EQ(WeaponState::CurrentRifleType, c.Rifle) << c.Rifles;
    if (c.Ready) {
      ASSERT_NE(panel.CurrentWeapon(), nullptr) << "the choice is on show from the first frame";
      EXPECT_EQ(panel.CurrentWeapon()->Rifle, c.Rifle);
    }
  }
}

}  // namespace talvorek
