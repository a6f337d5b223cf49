/*
 * Feeds short scripts to ParseScript as string literals and checks the commands it yields when
 * Error is empty, and the exact message when a line is bad.
 */
#include "playtest/script.h"

#include <gtest/gtest.h>

namespace talvorek::playtest {

TEST(PlaytestScript, ParsesCommandsQuotesAndComments) {
  const Script s = ParseScript(
      "# a comment\n"
      "set-pref GameNetworkName \"Иван Петров\"\n"
      "\n"
      "tap Battle   # trailing comment\n"
      "hold LookPad 40 -10 1.5\n"
      "expect-text \"say \\\"hi\\\"\"\n");
  ASSERT_EQ(s.Error, "");
  // Fatal on mismatch, because the checks below index Commands up to 3.
  ASSERT_EQ(s.Commands.size(), 4U);
  EXPECT_EQ(s.Commands[0].Line, 2);
  EXPECT_EQ(s.Commands[0].Args[1], "Иван Петров");
  // Quoted runs parallel to Args, the command's name excluded from both.
  EXPECT_TRUE(s.Commands[0].Quoted[1]);
  EXPECT_FALSE(s.Commands[0].Quoted[0]);
  EXPECT_EQ(s.Commands[1].Name, "tap");
  EXPECT_EQ(s.Commands[1].Args, std::vector<std::string>{"Battle"});
  EXPECT_EQ(s.Commands[2].Args.size(), 4U);
  EXPECT_EQ(s.Commands[3].Args[0], "say \"hi\"");
}

TEST(PlaytestScript, RejectsBadLinesNamingThem) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"tap\n", "line 1: 'tap' takes 1 argument(s), not 0"},
      {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"type \"open\n", "line 1: a quoted argument is not closed: type \"open"},
      {"dump now\n", "line 1: 'dump' takes 0 argument(s), not 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseScript(c.text).Error, c.error) << c.text;
}

}  // namespace talvorek::playtest
