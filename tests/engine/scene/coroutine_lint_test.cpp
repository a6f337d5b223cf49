// GCC 12 destroys a lambda, or an awaiter built with braces, written inside a co_await
// expression twice: whatever it held is freed while still in use. Such a value must be named
// before the co_await.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/scene/source_files.h"

namespace ostov {
namespace {

TEST(Coroutines, NoLambdaOrBracedAwaiterIsWrittenInsideACoAwait) {
  const std::filesystem::path root = TALVOREK_SOURCE_DIR;
  // From co_await to the end of its statement, a lambda's introducer: [captures] then ( { or mutable.
  const std::regex awaitedLambda(R"(co_await[^;]*\[[^\[\];]*\]\s*(\(|\{|mutable)|co_await\s+[\w:<>]+\s*\{)");
  const int files = ForEachSourceFile(
      root, {"src", "tests", "tools"}, [&](const std::filesystem::path& path, const std::string& code) {
        // This file's own comment names the pattern.
        if (path.filename() == "coroutine_lint_test.cpp") return;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), awaitedLambda); it != std::sregex_iterator();
             ++it) {
          const auto line = std::count(code.begin(), code.begin() + it->position(), '\n') + 1;
          ADD_FAILURE() << std::filesystem::relative(path, root).generic_string() << ":" << line
                        << ": name the lambda or awaiter before the co_await";
        }
      });
  EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace ostov
