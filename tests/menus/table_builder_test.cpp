/*
 * Checks the text table: cells are padded to their column's width, followed by the separator and a
 * line end.
 */
#include "menus/table_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace talvorek {

TEST(TableBuilder, ColumnsTakeTheirLongestCell) {
  TableBuilder table;
  EXPECT_EQ(table.Output(), "");
  table.AddRow({"a", "bb"});
  table.AddRow({"ccc", "d"});
  EXPECT_EQ(table.ColumnWidths(), (std::vector<size_t>{3, 2}));
  // The widths are 3 and 2 and the default separator is two spaces, so "a" gets two spaces of
  // padding and two of separator.
  EXPECT_EQ(table.Output(), "a    bb  \r\nccc  d   \r\n");
}

TEST(TableBuilder, CyrillicCountsByLettersAndTheSeparatorEndsEveryLine) {
  TableBuilder table("|");
  table.AddRow({"Дальность", "м"});
  table.AddRow({"1", "600"});
  // The first heading has nine letters but eighteen bytes in UTF-8; "1" gets eight spaces, so
  // letters are what counts.
  EXPECT_EQ(table.Output(), "Дальность|м  |\r\n1        |600|\r\n");
}

TEST(TableBuilder, WidthsAreFixedAtTheFirstOutput) {
  TableBuilder table;
  table.AddRow({"ab"});
  (void)table.Output();
  // Comes after widths were fixed at one column of 2, so neither the longer cell nor the second
  // one changes the layout.
  table.AddRow({"abcd", "extra"});
  EXPECT_EQ(table.Output(), "ab  \r\nabcd  \r\n") << "the longer cell overflows, the new column is not written";
  EXPECT_THROW(TableBuilder::TextRow(nullptr), std::invalid_argument);
}

}  // namespace talvorek
