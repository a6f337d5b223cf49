// GCC 12 destroys a lambda, or an awaiter built with braces, written inside a co_await
// expression twice: whatever it held is freed while still in use. Such a value must be named
// before the co_await.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace ostov {
namespace {

TEST(Coroutines, NoLambdaOrBracedAwaiterIsWrittenInsideACoAwait) {
  const std::filesystem::path root = TALVOREK_SOURCE_DIR;
  // From co_await to the end of its statement, a lambda's introducer: [captures] then ( { or mutable.
  const std::regex awaitedLambda(R"(co_await[^;]*\[[^\[\];]*\]\s*(\(|\{|mutable)|co_await\s+[\w:<>]+\s*\{)");
  int files = 0;
  for (const char* folder : {"src", "tests", "tools"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string code = text.str();
      for (auto it = std::sregex_iterator(code.begin(), code.end(), awaitedLambda); it != std::sregex_iterator();
           ++it) {
        const auto line = std::count(code.begin(), code.begin() + it->position(), '\n') + 1;
        // This file's own comment names the pattern.
        if (entry.path().filename() == "coroutine_lint_test.cpp") continue;
        ADD_FAILURE() << std::filesystem::relative(entry.path(), root).generic_string() << ":" << line
                      << ": name the lambda or awaiter before the co_await";
      }
    }
  }
  EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace ostov
