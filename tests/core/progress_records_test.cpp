/*
 * Pins down how level progress, prize money, shop items and research experience are stored, using
 * the store that the StoreTest fixture supplies. The usual pattern is to seed or damage a raw
 * value through Store(), call a record class, then compare the raw value or a fresh load.
 * HasPendingWrites() serves as the probe for whether a call committed its own writes. Balances and
 * experience share plain integer keys, so a test that loops over cases clears the store before
 * each one.
 */
#include "core/prefs/progress_records.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "core/game_settings.h"
#include "core/prefs/global_variables.h"
#include "core/store_fixture.h"

namespace talvorek {

class ProgressRecordsTest : public StoreTest {};

// Nineteen fields of "0;" make 38 characters, so the last field also carries its separator. Load
// must write and commit the record itself when none exists.
TEST_F(ProgressRecordsTest, FreshLevelsAreNineteenZerosInRecordOrder) {
  LevelsPrefs levels;
  levels.Load();  // a missing record is created
  std::string zeros;
  for (int i = 0; i < 19; ++i) zeros += "0;";
  EXPECT_EQ(Store().GetString("LevelsSettings"), zeros);
  EXPECT_EQ(zeros.size(), 38U);
  EXPECT_FALSE(Store().HasPendingWrites());

  // The record holds no names, so a value belongs to a level only through its position. Moving a
  // name in this list would make existing records load into the wrong levels; note that Kelmor12
  // and Kelmor13 come before Kelmor3.
  const char* order[] = {"Learn0",
                         "Kelmor0",
                         "Kelmor0_History",
                         "Kelmor1",
                         "Kelmor1_History",
                         "Kelmor2",
                         "Kelmor2_History",
                         "Kelmor12",
                         "Kelmor12_History",
                         "Kelmor13",
                         "Kelmor13_History",
                         "Kelmor3",
                         "Kelmor3_History",
                         "Kelmor4",
                         "Kelmor4_History",
                         "PracticShoting1",
                         "PracticShoting1_History",
                         "PracticShoting2",
                         "PracticShoting2_History"};
  ASSERT_EQ(levels.Levels.size(), 19U);
  for (size_t i = 0; i < 19; ++i) EXPECT_EQ(levels.Levels.Entries()[i].first, order[i]);
  // An unknown name must throw rather than be inserted, because an extra entry would lengthen the
  // positional record.
  EXPECT_THROW(levels.Levels.at("Kelmor5"), std::out_of_range);
}

TEST_F(ProgressRecordsTest, LevelsSurviveARestart) {
  {
    LevelsPrefs levels;
    levels.Load();
    // These names are entries 5, 6 and 18 counted from zero, which is where 1, 3 and 12 must
    // appear in the stored string.
    levels.Levels.at("Kelmor2") = 1;
    levels.Levels.at("Kelmor2_History") = 3;
    levels.Levels.at("PracticShoting2_History") = 12;
    levels.Save();
  }
  EXPECT_EQ(Store().GetString("LevelsSettings"), "0;0;0;0;0;1;3;0;0;0;0;0;0;0;0;0;0;0;12;");
  LevelsPrefs reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.Levels.at("Kelmor2"), 1);
  EXPECT_EQ(reloaded.Levels.at("Kelmor2_History"), 3);
  EXPECT_EQ(reloaded.Levels.at("PracticShoting2_History"), 12);
}

// Reading stops at the first field that is no number, and what follows is lost even if valid: in
// "1;1;4;1;x;1;1" the last two ones become 0. White space around a number is accepted and negative
// values are kept. Save then always writes the full nineteen fields.
TEST_F(ProgressRecordsTest, ShortOrBrokenLevelRecordsKeepTheLeadingFields) {
  struct Case {
    const char* stored;
    const char* saved;
  } cases[] = {
      {"1;1;4", "1;1;4;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
      {"1;1;4;1;x;1;1", "1;1;4;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
      {" 2 ;-1;", "2;-1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
      {"", "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
      // Fields beyond the nineteenth are not read.
      {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;", "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;"},
  };
  for (const auto& c : cases) {
    Store().SetString("LevelsSettings", c.stored);
    // A new object for each case, so that fields the short record does not reach show their zeros
    // and not values of the case before.
    LevelsPrefs levels;
    levels.Load();
    levels.Save();
    EXPECT_EQ(Store().GetString("LevelsSettings"), c.saved) << c.stored;
  }
}

TEST_F(ProgressRecordsTest, LastCompletedLevel) {
  LevelsPrefs levels;
  // An empty name is ignored and does not even create the key.
  levels.SaveLastHappend("");
  EXPECT_FALSE(Store().HasKey("LevelLastHappend"));
  levels.SaveLastHappend("Kelmor1");
  EXPECT_EQ(levels.LoadLastHappend(), "Kelmor1");
  EXPECT_FALSE(Store().HasPendingWrites());

  // In arcade mode the save is dropped and the load answers with an empty name. Reading "Kelmor1"
  // afterwards proves that the campaign's value was not overwritten.
  GameSettings::IsArcade = true;
  levels.SaveLastHappend("Kelmor2");
  EXPECT_EQ(levels.LoadLastHappend(), "");
  GameSettings::IsArcade = false;
  EXPECT_EQ(levels.LoadLastHappend(), "Kelmor1");
}

TEST_F(ProgressRecordsTest, PrizeMoneyNeverGoesNegativeOrWraps) {
  GoldPrefs gold;
  EXPECT_EQ(gold.Load(), 0);
  gold.AddGold(250);
  gold.AddGold(0);
  gold.AddGold(-5);
  EXPECT_EQ(gold.Load(), 250);
  // A removal larger than the balance is refused as a whole; it does not take the 250 that are
  // there.
  gold.RemoveGold(300);
  EXPECT_EQ(gold.Load(), 250);
  gold.RemoveGold(-10);
  EXPECT_EQ(gold.Load(), 250);
  gold.RemoveGold(250);
  EXPECT_EQ(gold.Load(), 0);
  EXPECT_TRUE(Store().HasKey("TournamentExp"));

  // The sum is capped: max - 10 plus 100 gives max. With a negative balance, as below, a check
  // written as max minus balance would itself overflow, while -50 plus max fits and needs no cap.
  gold.AddGold(std::numeric_limits<int>::max() - 10);
  gold.AddGold(100);
  EXPECT_EQ(gold.Load(), std::numeric_limits<int>::max());
  Store().SetInt("TournamentExp", -50);  // a damaged balance still adds up without overflow
  gold.AddGold(std::numeric_limits<int>::max());
  EXPECT_EQ(gold.Load(), std::numeric_limits<int>::max() - 50);
}

TEST_F(ProgressRecordsTest, PrizeShopItems) {
  GoldDevicePrefs items;
  EXPECT_FALSE(items.Load("Scope1"));
  items.Set("Scope1");
  EXPECT_EQ(Store().GetInt("deviceScope1", 0), 1);
  EXPECT_TRUE(items.Load("Scope1"));
  // Only the value 1 counts as owned; any other number, here 2, reads as not owned.
  Store().SetInt("deviceBarrel", 2);
  EXPECT_FALSE(items.Load("Barrel"));
}

// Buy refuses when the balance is short, the item is owned or the price is negative. Paying -50
// from 100 would otherwise raise the balance to 150.
TEST_F(ProgressRecordsTest, APurchasePaysAndStoresTheItemInOneCommit) {
  struct Case {
    const char* what;
    int balance;
    bool owned;
    int price;
    bool bought;
    int balanceAfter;
  };
  for (const Case& c :
       {Case{"affordable", 2400, false, 2000, true, 400}, Case{"exact", 250, false, 250, true, 0},
        Case{"short of money", 1999, false, 2000, false, 1999}, Case{"owned already", 5000, true, 2000, false, 5000},
        Case{"a negative price", 100, false, -50, false, 100}}) {
    Store().DeleteAll();
    Store().SetInt("TournamentExp", c.balance);
    if (c.owned) Store().SetInt("devicededal5x20DH", 1);
    // The seeded values are committed first, so a pending write seen at the end can only come from
    // Buy.
    Store().Flush();
    EXPECT_EQ(GoldDevicePrefs().Buy("dedal5x20DH", c.price), c.bought) << c.what;
    EXPECT_EQ(GoldPrefs().Load(), c.balanceAfter) << c.what;
    // A refused purchase must not grant the item, and a refusal because it is owned must not take
    // it away.
    EXPECT_EQ(GoldDevicePrefs().Load("dedal5x20DH"), c.bought || c.owned) << c.what;
    EXPECT_FALSE(Store().HasPendingWrites()) << c.what << ": both writes are committed before it returns";
  }
}

// While a rifle is selected, its own counter grows (100 + 50 = 150) and the general pool key is
// not even created.
TEST_F(ProgressRecordsTest, ExperienceGoesToTheRifleUnderResearch) {
  GlobalVariables::SaveGlobalVariableInt("currentresearchweapon", 1);  // the SVD
  GlobalVariables::SaveGlobalVariableInt("SVDexperienceforresearchweapon", 100);
  GlobalVariables::UpdateExperience(50);
  EXPECT_EQ(Store().GetInt("SVDexperienceforresearchweapon", 0), 150);
  EXPECT_FALSE(Store().HasKey("experience"));
  EXPECT_FALSE(Store().HasPendingWrites());

  // A selection of 0 and a missing selection key both mean that no rifle is being researched, so
  // 50 and then 25 go to the pool and make 75.
  GlobalVariables::SaveGlobalVariableInt("currentresearchweapon", 0);
  GlobalVariables::UpdateExperience(50);
  Store().DeleteKey("currentresearchweapon");
  GlobalVariables::UpdateExperience(25);
  EXPECT_EQ(GlobalVariables::GetClobalExperience(), 75);
  EXPECT_EQ(GlobalVariables::ResearchKey(13), "ORSIS338experienceforresearchweapon");
}

// Only what is still needed leaves the pool: with 1800 gathered, 500 in the pool and a cost of
// 2000, 200 move and 300 stay. Reaching the cost also stores 1 under the rifle's name and resets
// the selection to 0. A negative pool is not moved, since adding it would lower the gathered
// amount.
TEST_F(ProgressRecordsTest, ResearchTakesThePoolAndCompletesAtItsCostInOneCommit) {
  const int svd = 1;
  struct Case {
    const char* what;
    int gathered, pool, cost;
    bool done;
    int gatheredAfter, poolAfter;
  } cases[] = {
      {"short of the cost, the pool moves in", 300, 500, 2000, false, 800, 0},
      {"the pool makes up the cost, the rest waits for the next", 1800, 500, 2000, true, 2000, 300},
      {"exactly the cost", 2000, 0, 2000, true, 2000, 0},
      {"a spent pool of garbage stays as it is", 100, -40, 2000, false, 100, -40},
  };
  for (const Case& c : cases) {
    Store().DeleteAll();
    Store().SetInt("currentresearchweapon", svd);
    Store().SetInt("SVDexperienceforresearchweapon", c.gathered);
    Store().SetInt("experience", c.pool);
    Store().Flush();
    EXPECT_EQ(GlobalVariables::GatherResearch(svd, c.cost), c.done) << c.what;
    EXPECT_EQ(Store().GetInt("SVDexperienceforresearchweapon", 0), c.gatheredAfter) << c.what;
    EXPECT_EQ(Store().GetInt("experience", 0), c.poolAfter) << c.what;
    EXPECT_EQ(Store().GetInt("SVD", 0), c.done ? 1 : 0) << c.what;
    EXPECT_EQ(Store().GetInt("currentresearchweapon", 0), c.done ? 0 : svd) << c.what;
    EXPECT_FALSE(Store().HasPendingWrites()) << c.what;
  }
}

TEST_F(ProgressRecordsTest, TheArcadeGameEarnsNoExperience) {
  GlobalVariables::EarnExperience(ExperienceRewards::MissionWon);
  EXPECT_EQ(GlobalVariables::GetClobalExperience(), 500);
  GameSettings::IsArcade = true;
  // The second reward is discarded, so the total stays at 500 instead of reaching 1000.
  GlobalVariables::EarnExperience(ExperienceRewards::MissionWon);
  GameSettings::IsArcade = false;
  EXPECT_EQ(GlobalVariables::GetClobalExperience(), 500);
}

}  // namespace talvorek
