/*
 * Checks number formatting and parsing through tables of inputs and exact results. Many of the
 * cases sit on or beside a rounding half, where the value as stored in binary decides the outcome.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace ostov {

TEST(Format, RoundsHalfToEven) {
  struct Case {
    double in;
    int out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
  // A value beyond the range of int comes back as the largest int.
  EXPECT_EQ(RoundToInt(1e300), 2147483647);
}

TEST(Format, PatternsAndFixed) {
  // A 0 in the pattern forces a digit, a # drops a needless zero. 0.25 is an exact half and goes
  // to the even 0.2, while -0.04 rounds to zero and loses its sign.
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {3.14159, "0.0", "3.1"}, {0.25, "0.0", "0.2"},    {0.35, "0.0", "0.3"},  // 0.35 is stored below the half
      {7, "000", "007"},       {1234.6, "000", "1235"}, {-0.04, "0.0", "0.0"},
      {4.5, "#.#", "4.5"},     {4.0, "#.#", "4"},       {0.5, "#.#", ".5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
  // 1.005 is stored slightly below the half, so it gives 1.00; 2.125 is exact and goes to the even
  // 2.12.
  EXPECT_EQ(FormatFixed(1.005), "1.00");
  EXPECT_EQ(FormatFixed(2.125), "2.12");
  EXPECT_EQ(FormatFixed(-0.001), "0.00");
}

TEST(Format, ShortestReadsBack) {
  EXPECT_EQ(FormatShortest(0.1F), "0.1");
  EXPECT_EQ(FormatShortest(12.0F), "12");
  EXPECT_EQ(FormatShortest(-2.5F), "-2.5");
  EXPECT_EQ(FormatShortest(0.00001F), "1E-05");
  EXPECT_EQ(FormatShortest(0.0001), "0.0001");
}

TEST(Format, ParsesPointOrComma) {
  double d = 0;
  EXPECT_TRUE(ParseDouble("1,25", d));
  EXPECT_DOUBLE_EQ(d, 1.25);
  EXPECT_TRUE(ParseDouble(" -3.5 ", d));
  EXPECT_DOUBLE_EQ(d, -3.5);
  EXPECT_FALSE(ParseDouble("1.2x", d));
  EXPECT_FALSE(ParseDouble("", d));
  EXPECT_FALSE(ParseDouble("+-1.5", d));
  int i = 0;
  EXPECT_TRUE(ParseInt("+42", i));
  EXPECT_EQ(i, 42);
  // Too large for an int, which is a failure here rather than a clamp as in RoundToInt.
  EXPECT_FALSE(ParseInt("99999999999", i));
  EXPECT_FALSE(ParseInt("+-5", i));
  bool b = false;
  EXPECT_TRUE(ParseBool("tRuE", b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(ParseBool("yes", b));
}

}  // namespace ostov
