/*
 * Covers the semicolon-separated settings records and the small flags: what is written, how
 * damaged text is read, and when a write is committed. Loading puts values into static
 * GameSettings members and the quality level, so a restart is imitated by restoring the members
 * with _saved.Restore() and calling ForgetLoad() before the next load. RecordText() renders the
 * current members as a record, which lets one string comparison check every option.
 */
#include "core/prefs/settings_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_settings.h"
#include "core/prefs/quality_levels.h"
#include "core/prefs/record_fields.h"
#include "core/store_fixture.h"

namespace talvorek {

namespace {
using G = GameSettings;
// Twenty-two fields, counted from 0, without a separator at the end. Field 4 is the quality level,
// 9 to 11 are grass range, tree range and joystick speed, and 17 is the resolution width.
const char* const kDefaultRecord =
    "True;False;True;True;1;True;True;False;True;20;2000;0;False;True;False;False;False;800;False;False;True;False";
}  // namespace

class GameSettingsRecordTest : public StoreTest {};

TEST_F(GameSettingsRecordTest, MissingRecordIsWrittenFromDefaultsAndReadNextTime) {
  // Any level other than 1 will do: field 4 of the new record shows 1, which proves that creating
  // the record also resets the quality.
  QualityLevels::Set(3, false);
  GameSettingsPrefs().Load(false);
  EXPECT_EQ(Store().GetString("GameSettings"), kDefaultRecord);
  EXPECT_FALSE(Store().HasPendingWrites()) << "the new record is flushed";
  EXPECT_FALSE(GameSettingsPrefs::IsLoaded());

  Store().SetString("GameSettings", "False");
  GameSettingsPrefs().Load(false);
  EXPECT_FALSE(G::IsDrawInstansing) << "the record written just now is read by the next load";
  EXPECT_TRUE(GameSettingsPrefs::IsLoaded());
}

TEST_F(GameSettingsRecordTest, EveryOptionSurvivesARestart) {
  G::IsDrawInstansing = false;
  G::SetIsEnableScopeDisplay(true);
  G::IsShowWeaponEquipmentButtons = false;
  G::IsEnableAutoZeroVertical = false;
  G::IsForwardRendering = false;
  G::IsUseMoveTouchTypeAbsolute = true;
  G::IsUseRotateTouchTypeAbsolute = false;
  G::GrassRange = 250;
  G::TreeRange = 0;
  G::SpeedJoy = -2.25F;
  G::IsShadow = true;
  G::IsShowFlyBullet = true;
  G::IsMaxScreenResolution = true;
  G::IsShortPanelEnabled = true;
  G::ResolutionWidth = 1366;
  G::IsGibridRotateJoysticControlStyle = true;
  G::IsEnbaleDoubleFireButton = true;
  G::IsEnbaleAutoReload = false;
  G::IsBigFire = true;
  QualityLevels::Set(4, false);
  GameSettingsPrefs().Save();
  const std::string written = Store().GetString("GameSettings");
  EXPECT_EQ(
      written,
      "False;True;True;False;4;False;False;True;False;250;0;-2.25;True;True;True;True;True;1366;True;True;False;True");

  // A new process: defaults in memory, the stored record read once.
  _saved.Restore();
  QualityLevels::Set(1, false);
  // Without this the load could be skipped as already done, and the comparison would see only the
  // defaults.
  GameSettingsPrefs::ForgetLoad();
  GameSettingsPrefs().Load(true);
  EXPECT_EQ(GameSettingsPrefs::RecordText(), written);
}

TEST_F(GameSettingsRecordTest, LoadAppliesLeadingFieldsAndStopsAtTheFirstBadOne) {
  // Fields before a bad one are applied and those after it keep their values in memory. In the
  // second case the stored scope flag True comes back as False, because field 2 hides the rifle
  // and a hidden rifle keeps the scope camera off. The width is the exception that does not stop
  // the load.
  struct Case {
    const char* record;
    const char* expected;  // the record as Save would write it afterwards
  } cases[] = {
      // An empty record fails at its first field: nothing changes.
      {"", kDefaultRecord},
      {"False;True;False",
       "False;False;False;True;1;True;True;False;True;20;2000;0;False;True;False;False;False;800;"
       "False;False;True;False"},
      // Either decimal mark reads, and the fields after it still load.
      {"True;False;True;True;1;True;True;False;True;20;2000;1,5;True",
       "True;False;True;True;1;True;True;False;True;20;2000;1.5;True;True;False;False;False;800;False;False;True;"
       "False"},
      {"True;False;True;True;1;True;True;False;True;20;2000; 1.5 ;True",
       "True;False;True;True;1;True;True;False;True;20;2000;1.5;True;True;False;False;False;800;False;False;True;"
       "False"},
      // A speed that is no number ends the load with fields 0 to 10 applied.
      {"True;False;True;True;1;True;True;False;True;7;9;fast;True",
       "True;False;True;True;1;True;True;False;True;7;9;0;"
       "False;True;False;False;False;800;False;False;True;"
       "False"},
      {"True;False;True;True;1;True;True;False;True;20;2000;nan;True", kDefaultRecord},
      // A width that is no number becomes 800 and the load goes on.
      {"True;False;True;True;1;True;True;False;True;20;2000;0;False;True;False;False;False;wide;true;TRUE",
       "True;False;True;True;1;True;True;False;True;20;2000;0;False;True;False;False;False;800;True;True;True;False"},
      // Booleans forgive case and white space, nothing else.
      {" false ;x;False",
       "False;False;True;True;1;True;True;False;True;20;2000;0;False;True;False;False;False;800;"
       "False;False;True;False"},
  };
  for (const auto& c : cases) {
    // Fields that a record does not reach keep what is in memory, so each case has to start from
    // the defaults.
    _saved.Restore();
    G::ResolutionWidth = 1024;  // shows whether field 17 was reached
    GameSettingsPrefs::ForgetLoad();
    Store().SetString("GameSettings", c.record);
    GameSettingsPrefs().Load(false);
    std::string expected = c.expected;
    // A record of at most 17 fields ends before index 17, so the marker 1024 must survive. The
    // record with "wide" has 20 fields, reaches the width and gets 800.
    if (record::Split(c.record).size() <= 17) {
      auto fields = record::Split(expected);
      fields[17] = "1024";
      expected = record::Join(fields);
    }
    EXPECT_EQ(GameSettingsPrefs::RecordText(), expected) << c.record;
    EXPECT_TRUE(GameSettingsPrefs::IsLoaded()) << c.record;
  }
}

// Values out of range are clamped and do not count as bad fields: grass to 0..250, tree to
// 0..2000, speed to -5..5. A speed of -1e30 therefore becomes -5 and the load continues.
TEST_F(GameSettingsRecordTest, SliderValuesBeyondTheSlidersComeBackToTheirEnds) {
  struct Case {
    const char* grass;
    const char* tree;
    const char* speed;
    int grassRange;
    int treeRange;
    float speedJoy;
  };
  for (const Case& c : {Case{"2147483647", "-1", "80", 250, 0, 5}, Case{"-40", "99999", "-1e30", 0, 2000, -5},
                        Case{"250", "0", "-5", 250, 0, -5}}) {
    GameSettingsPrefs::ForgetLoad();
    // The records end in True, so this flag turns true only if the load got as far as the last
    // field.
    G::IsBigFire = false;
    Store().SetString("GameSettings", std::string("True;False;True;True;1;True;True;False;True;") + c.grass + ";" +
                                          c.tree + ";" + c.speed +
                                          ";False;True;False;False;False;800;False;False;True;True");
    GameSettingsPrefs().Load(false);
    EXPECT_EQ(G::GrassRange, c.grassRange) << c.grass;
    EXPECT_EQ(G::TreeRange, c.treeRange) << c.tree;
    EXPECT_EQ(G::SpeedJoy, c.speedJoy) << c.speed;
    EXPECT_TRUE(G::IsBigFire) << "the fields after them still load";
  }
}

// Field 13 holds False here and the member starts as false, yet loading sets it to true.
TEST_F(GameSettingsRecordTest, StoredRichNatureIsAlwaysOn) {
  G::IsRealNature = false;
  Store().SetString("GameSettings", "True;False;True;True;1;True;True;False;True;20;2000;0;False;False");
  GameSettingsPrefs().Load(false);
  EXPECT_TRUE(G::IsRealNature);
}

// The scope display is on in memory, but a rifle that is not drawn makes Save write False into
// field 1.
TEST_F(GameSettingsRecordTest, HiddenRifleStoresTheScopeCameraOff) {
  G::SetIsEnableScopeDisplay(true);
  G::IsFullRifleDraw = false;
  GameSettingsPrefs().Save();
  EXPECT_EQ(record::Split(Store().GetString("GameSettings"))[1], "False");
}

TEST_F(GameSettingsRecordTest, ReadsOncePerProcess) {
  GameSettingsPrefs().Save();
  GameSettingsPrefs().Load(true);
  G::TreeRange = 500;  // the settings screen changed it in memory
  // A second read would put the stored tree range of 2000 back over the 500 set in memory.
  GameSettingsPrefs().Load(true);
  EXPECT_EQ(G::TreeRange, 500);
}

TEST_F(GameSettingsRecordTest, QualityLevelChangesOnlyWhenItDiffers) {
  std::vector<std::pair<int, bool>> calls;
  int level = 2;
  // The setter also updates the level that the getter returns, so the comparison before a change
  // works as it would with a real engine.
  QualityLevels::Install([&] { return level; },
                         [&](int l, bool expensive) {
                           calls.emplace_back(l, expensive);
                           level = l;
                         });
  // The stored level 2 equals the current one, so the setter must not run. The later record with 5
  // differs and causes exactly one call.
  Store().SetString("GameSettings", "True;False;True;True;2");
  GameSettingsPrefs().Load(false);
  EXPECT_TRUE(calls.empty());

  GameSettingsPrefs::ForgetLoad();
  Store().SetString("GameSettings", "True;False;True;True;5");
  GameSettingsPrefs().Load(false);
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0], std::make_pair(5, false));

  Store().DeleteKey("GameSettings");
  GameSettingsPrefs().Load(false);
  EXPECT_EQ(calls.back(), std::make_pair(1, true)) << "a missing record resets the quality, expensively";
  // The installed lambdas refer to locals of this test by reference, so they must be removed
  // before those go out of scope.
  QualityLevels::Install(nullptr, nullptr);
}

class SmallRecordsTest : public StoreTest {};

TEST_F(SmallRecordsTest, WorldSettings) {
  // Unlike the game settings, a missing world record is not created by loading it.
  WorldSettingsPrefs().Load();
  EXPECT_EQ(G::WorldBasePosition, -1) << "a missing record changes nothing";
  EXPECT_FALSE(Store().HasKey("WorldSettings"));

  WorldSettingsPrefs().Save(3, 1);
  EXPECT_EQ(Store().GetString("WorldSettings"), "3;1");
  EXPECT_TRUE(Store().HasPendingWrites()) << "saving the world position does not flush";
  WorldSettingsPrefs().Load();
  EXPECT_EQ(G::WorldBasePosition, 3);
  EXPECT_EQ(G::WorldScenarioNumber, 1);

  // The two fields are applied one by one: 7 is taken, while the unreadable second field leaves
  // the scenario at 1. A lone "9" likewise sets only the position.
  Store().SetString("WorldSettings", "7;x");
  WorldSettingsPrefs().Load();
  EXPECT_EQ(G::WorldBasePosition, 7);
  EXPECT_EQ(G::WorldScenarioNumber, 1);
  Store().SetString("WorldSettings", "9");
  WorldSettingsPrefs().Load();
  EXPECT_EQ(G::WorldBasePosition, 9);
}

TEST_F(SmallRecordsTest, SpecificVariables) {
  G::IsLowMemoryMessageWasShown = true;
  // The new record holds the default "False" and not the member's current value, so the two differ
  // until the next Get reads the record.
  SpecificVariablesPrefs().Get();
  EXPECT_EQ(Store().GetString("SpecificVariables"), "False");
  EXPECT_TRUE(G::IsLowMemoryMessageWasShown) << "creating the record leaves the member alone";

  SpecificVariablesPrefs().Save("True");
  G::IsLowMemoryMessageWasShown = false;
  SpecificVariablesPrefs().Get();
  EXPECT_TRUE(G::IsLowMemoryMessageWasShown);

  // A first field that is no boolean leaves the member as it was. Only the first field counts, so
  // "false;True" reads as false.
  Store().SetString("SpecificVariables", "maybe;False");
  SpecificVariablesPrefs().Get();
  EXPECT_TRUE(G::IsLowMemoryMessageWasShown);
  Store().SetString("SpecificVariables", "false;True");
  SpecificVariablesPrefs().Get();
  EXPECT_FALSE(G::IsLowMemoryMessageWasShown);
}

TEST_F(SmallRecordsTest, SecureAttack) {
  // The first Get on an empty store writes 0 and commits it, so asking is not free of side
  // effects.
  EXPECT_FALSE(SecureAttackPrefs().Get());
  EXPECT_TRUE(Store().HasKey("SecureAttack"));
  EXPECT_EQ(Store().GetInt("SecureAttack", -1), 0);
  EXPECT_FALSE(Store().HasPendingWrites());

  SecureAttackPrefs().Save(1);
  EXPECT_TRUE(SecureAttackPrefs().Get());
  // Only 1 means on; a stored 2 reads as off.
  SecureAttackPrefs().Save(2);
  EXPECT_FALSE(SecureAttackPrefs().Get());
}

}  // namespace talvorek
