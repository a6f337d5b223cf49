// The records through the device's real store: written, the store closed, opened again.

#include <gtest/gtest.h>

#include <memory>

#include "core/game_settings.h"
#include "core/prefs/progress_records.h"
#include "core/prefs/settings_records.h"
#include "core/store_fixture.h"
#include "engine/platform/sqlite_preferences.h"
#include "engine/platform/test_support.h"

namespace talvorek {

class RestartTest : public StoreTest {
 protected:
  void Reopen() {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());  // closes the file
    ostov::Preferences::Install(std::make_unique<ostov::SqlitePreferences>(_scratch.path / "prefs.db"));
  }
  ostov::testing::ScratchDir _scratch;
};

TEST_F(RestartTest, RecordsSurviveARestart) {
  Reopen();
  GameSettings::TreeRange = 750;
  GameSettings::SpeedJoy = 1.5F;
  GameSettingsPrefs().Save();
  LevelsPrefs levels;
  levels.Levels.at("Kelmor13") = 1;
  levels.Save();
  levels.SaveLastHappend("Kelmor13");
  // The records that do not flush are committed by the frame loop; here by hand.
  GoldPrefs().AddGold(1200);
  GoldDevicePrefs().Set("ORSIS338Barrel");
  WorldSettingsPrefs().Save(3, 1);
  Store().Flush();
  const std::string options = Store().GetString("GameSettings");

  Reopen();
  _saved.Restore();
  GameSettingsPrefs::ForgetLoad();
  GameSettingsPrefs().Load(true);
  EXPECT_EQ(GameSettings::TreeRange, 750);
  EXPECT_EQ(GameSettings::SpeedJoy, 1.5F);
  EXPECT_EQ(GameSettingsPrefs::RecordText(), options);
  LevelsPrefs reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.Levels.at("Kelmor13"), 1);
  EXPECT_EQ(reloaded.LoadLastHappend(), "Kelmor13");
  EXPECT_EQ(GoldPrefs().Load(), 1200);
  EXPECT_TRUE(GoldDevicePrefs().Load("ORSIS338Barrel"));
  WorldSettingsPrefs().Load();
  EXPECT_EQ(GameSettings::WorldBasePosition, 3);
}

}  // namespace talvorek
