/*
 * Checks the texts that MakeDropTableTexts builds from a rifle and its kind: columns with one row
 * per line, and a caption. Lines cuts a column back into rows, which are then held against the
 * expected ranges and drum marks of each TableCase. The caption tests change the rifle's table
 * weather first and build the texts afterwards, since the caption is read from the rifle.
 */
#include "player/rig/drop_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/environment.h"

namespace talvorek {
namespace {

// A closing newline adds no empty row: "50\n100\n" gives two rows, and an empty column gives none.
std::vector<std::string> Lines(const std::string& column) {
  std::vector<std::string> out;
  std::istringstream in(column);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct TableCase {
  RiflesEnum Rifle;
  std::string FirstRange, LastRange;
  // Must agree with the ranges: 50 to 400 in steps of 50 is 8 rows. Drum marks go up to twice the
  // row count, so 8 rows end at 16 and 13 rows at 26.
  size_t Rows;
  std::string LastDrumMark;  // "" for a rifle whose elevation is in clicks
};

class DropTableRows : public ::testing::TestWithParam<TableCase> {};

TEST_P(DropTableRows, RunFromTheStepToTheLastRowWithDrumMarksWhereTheRifleHasADrum) {
  const TableCase& c = GetParam();
  const std::shared_ptr<RifleBase> rifle = MakeRifle(c.Rifle, false);
  ASSERT_TRUE(rifle);
  const DropTableTexts texts = MakeDropTableTexts(*rifle, c.Rifle);
  const std::vector<std::string> ranges = Lines(texts.Columns[0]);
  // Stops the test on a mismatch, because `front` and `back` below need at least one row.
  ASSERT_EQ(ranges.size(), c.Rows);
  EXPECT_EQ(ranges.front(), c.FirstRange);
  EXPECT_EQ(ranges.back(), c.LastRange);
  for (const std::string& column : texts.Columns) {
    EXPECT_EQ(Lines(column).size(), c.Rows);
    EXPECT_EQ(column.back(), '\n');
  }
  const std::vector<std::string> drops = Lines(texts.Columns[1]);
  if (!c.LastDrumMark.empty()) {
    // The brackets are part of the search, so "(2)" is not found inside "(26)".
    EXPECT_NE(drops.front().find("(2)"), std::string::npos) << drops.front();
    EXPECT_NE(drops.back().find("(" + c.LastDrumMark + ")"), std::string::npos) << drops.back();
  }
}

INSTANTIATE_TEST_SUITE_P(Rifles, DropTableRows,
                         ::testing::Values(TableCase{RiflesEnum::VSS, "50", "400", 8, "16"},
                                           TableCase{RiflesEnum::SVD, "100", "1300", 13, "26"},
                                           TableCase{RiflesEnum::ORSIS338, "100", "1600", 16, ""}));

TEST(DropTableCaption, NamesTheRiflesBulletAndTheWeatherItsTableWasComputedIn) {
  const std::shared_ptr<RifleBase> rifle = MakeRifle(RiflesEnum::SVD, false);
  ASSERT_TRUE(rifle);
  // The pressure has a fraction and the other two do not: the caption must keep the .5 and print
  // 64 and -7 without decimals.
  auto weather = std::make_shared<BaseEnvironment>();
  weather->SetPsi(64);
  weather->SetAlt(712.5);
  weather->SetTemp(-7);
  rifle->DropDownTableEnvironment = weather;
  const std::string caption = MakeDropTableTexts(*rifle, RiflesEnum::SVD).Caption;
  EXPECT_NE(caption.find(rifle->Bullet->Name()), std::string::npos) << caption;
  EXPECT_NE(caption.find("64%"), std::string::npos) << caption;
  EXPECT_NE(caption.find("712.5mm Hg"), std::string::npos) << caption;
  EXPECT_NE(caption.find("-7°C"), std::string::npos) << caption;
}

TEST(DropTableCaption, ARifleWithoutItsTablesWeatherShowsTheDefaults) {
  const std::shared_ptr<RifleBase> rifle = MakeRifle(RiflesEnum::VSS, false);
  ASSERT_TRUE(rifle);
  // With no weather set, the caption must fall back on the values of a fresh BaseEnvironment
  // instead of following the null pointer.
  rifle->DropDownTableEnvironment.reset();
  const BaseEnvironment defaults;
  const std::string caption = MakeDropTableTexts(*rifle, RiflesEnum::VSS).Caption;
  EXPECT_NE(caption.find(std::to_string(static_cast<int>(defaults.Psi())) + "%"), std::string::npos) << caption;
}

TEST(DropTableLayout, NoneHasNoRows) {
  EXPECT_EQ(DropTableLayoutFor(RiflesEnum::None).Step, 0);
  // The rifle is a real one, so the empty column can only come from the kind None, whose step is
  // 0.
  const std::shared_ptr<RifleBase> rifle = MakeRifle(RiflesEnum::SVD, false);
  EXPECT_TRUE(MakeDropTableTexts(*rifle, RiflesEnum::None).Columns[0].empty());
}

}  // namespace
}  // namespace talvorek
