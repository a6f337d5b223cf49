// Every stored record damaged as a device damages it (emptied, cut short, grown past any sense,
// filled with garbage, or of the other kind): each record still loads and saves, and what the game
// then holds is something it can play with.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/game_settings.h"
#include "core/prefs/global_variables.h"
#include "core/prefs/progress_records.h"
#include "core/prefs/record_fields.h"
#include "core/prefs/settings_records.h"
#include "core/startup/start_up_rules.h"
#include "core/store_fixture.h"

namespace talvorek {
namespace {

// A record as the game writes it, for the damage that starts from a sound one.
struct Sound {
  const char* key;
  std::string text;  // empty: an integer record
};

const std::vector<Sound>& Records() {
  static const std::vector<Sound> records = {
      {GameSettingsPrefs::Key,
       "True;True;True;True;1;False;False;False;False;150;1000;1.5;True;True;True;False;False;1280;False;False;False;"
       "False"},
      {WorldSettingsPrefs::Key, "3;1"},
      {SpecificVariablesPrefs::Key, "True"},
      {SecureAttackPrefs::Key, ""},
      {LevelsPrefs::Key, "1;1;4;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
      {LevelsPrefs::LastHappendKey, "Kelmor0"},
      {GoldPrefs::Key, ""},
      {"devicededal5x20DH", ""},
      {GlobalVariables::Experience, ""},
      {GlobalVariables::CurrentResearchWeapon, ""},
      {"SVDexperienceforresearchweapon", ""},
  };
  return records;
}

struct Damage {
  const char* what;
  std::function<void(ostov::Preferences&, const Sound&)> apply;
};

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 64; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  return bytes;
}

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"empty", [](ostov::Preferences& s, const Sound& r) { s.SetString(r.key, ""); }},
      {"cut short",
       [](ostov::Preferences& s, const Sound& r) {
         if (r.text.empty())
           s.SetString(r.key, "1");
         else
           s.SetString(r.key, r.text.substr(0, r.text.size() / 2));
       }},
      {"oversized",
       [](ostov::Preferences& s, const Sound& r) {
         if (r.text.empty()) {
           s.SetInt(r.key, INT_MAX);
           return;
         }
         // Every number as large as it goes, and the record a hundred times over.
         std::string big;
         for (const std::string& field : record::Split(r.text)) {
           const bool number = !field.empty() && field.find_first_not_of("0123456789.") == std::string::npos;
           big += (number ? "2147483647" : field) + ";";
         }
         std::string text;
         for (int i = 0; i < 100; ++i) text += big;
         s.SetString(r.key, text);
       }},
      {"smallest", [](ostov::Preferences& s, const Sound& r) { s.SetInt(r.key, INT_MIN); }},
      {"garbage", [](ostov::Preferences& s, const Sound& r) { s.SetString(r.key, Garbage()); }},
  };
  return damages;
}

class DamagedRecordsTest : public StoreTest {};

TEST_F(DamagedRecordsTest, EveryRecordLoadsAndTheGameHoldsPlayableValues) {
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.what);
    _saved.Restore();
    Store().DeleteAll();
    for (const Sound& r : Records()) damage.apply(Store(), r);

    GameSettingsPrefs::ForgetLoad();
    EXPECT_NO_THROW(GameSettingsPrefs().Load(true));
    const RenderSize render = GameRenderSize(1280, 720);
    EXPECT_GE(render.Width, GameSettingsPrefs::MinWidth);
    EXPECT_LE(render.Width, 1920);  // the largest width the settings offer
    EXPECT_GT(render.Height, 0);
    EXPECT_NO_THROW(WorldSettingsPrefs().Load());
    EXPECT_NO_THROW(SpecificVariablesPrefs().Get());
    EXPECT_NO_THROW(SecureAttackPrefs().Get());

    LevelsPrefs levels;
    EXPECT_NO_THROW(levels.Load());
    EXPECT_NO_THROW(levels.LoadLastHappend());

    // Prize money: a credit on the largest or the smallest balance does not wrap.
    GoldPrefs gold;
    const int stored = gold.Load();
    gold.AddGold(100);
    EXPECT_EQ(gold.Load(), stored == INT_MAX ? INT_MAX : stored + 100);
    const int before = gold.Load();
    const bool bought = GoldDevicePrefs().Buy("dedal5x20DH", 50);
    EXPECT_EQ(gold.Load(), bought ? before - 50 : before);

    // Experience: whatever the counters hold, a credit neither wraps nor throws.
    EXPECT_NO_THROW(GlobalVariables::UpdateExperience(50));
    Store().DeleteKey(GlobalVariables::CurrentResearchWeapon);
    EXPECT_NO_THROW(GlobalVariables::UpdateExperience(50));

    // What was loaded saves as a sound record again.
    GameSettingsPrefs().Save();
    levels.Save();
    EXPECT_EQ(record::Split(Store().GetString(GameSettingsPrefs::Key)).size(), 22U);
    EXPECT_EQ(record::Split(Store().GetString(LevelsPrefs::Key)).size(), 20U);
  }
}

}  // namespace
}  // namespace talvorek
