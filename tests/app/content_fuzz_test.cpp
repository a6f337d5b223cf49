// Content files damaged as a careless edit or a cut copy damages them: each damaged file gives
// faults that name it with a line, or none, and never a crash or a stray exception.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/content/check.h"
#include "engine/content/engine.h"
#include "engine/content/resources.h"
#include "engine/platform/test_support.h"
#include "engine/scene/registry.h"

namespace talvorek {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and odd bytes as they are, so the original can be put back exactly.
// A file that does not open reads as empty.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before the check opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Splits so that Joined gives back the same text: "a\nb\n" becomes "a", "b" and an empty last
// line. Even an empty text yields one line, so Damage always has a line to pick.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// One damage, chosen and placed by `random`; `what` tells which, for the report.
std::string Damage(const std::string& text, std::mt19937& random, std::string& what) {
  // Zero for an empty range, which keeps an empty file from dividing by zero.
  auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
  static const std::array<const char*, 16> kTokens = {":",  "- ", "[",  "]", "{",  "}", "\"",   "'",
                                                      "&a", "*a", "!x", "|", "\t", "",  "\xff", "%"};
  static const std::array<const char*, 10> kValues = {"",   "x",  "-1", "1e309",       "nan",
                                                      "[]", "{}", "~",  "99999999999", "[1, [2]]"};
  std::vector<std::string> lines = Lines(text);
  const size_t line = below(lines.size());
  switch (random() % 8) {
    case 0: {
      // The cut falls before the last byte at the latest, so a file that is not empty always loses
      // something.
      const size_t cut = below(text.size());
      what = "cut at byte " + std::to_string(cut);
      return text.substr(0, cut);
    }
    case 1:
      what = "line " + std::to_string(line + 1) + " deleted";
      lines.erase(lines.begin() + static_cast<long>(line));
      return Joined(lines);
    case 2:
      what = "line " + std::to_string(line + 1) + " doubled";
      lines.insert(lines.begin() + static_cast<long>(line), lines[line]);
      return Joined(lines);
    case 3: {
      std::string out = text;
      const size_t at = below(out.size());
      // Sixteen characters, the first of them a NUL, picked by index because a C string would end
      // there. The pick may equal the byte already in place, and then the file stays as it was.
      const char c = "\0:-[]{}\"'&*!|\t#\xc3"[random() % 16];
      what = "byte " + std::to_string(at) + " replaced";
      if (!out.empty()) out[at] = c;
      return out;
    }
    case 4: {
      std::string token = kTokens[random() % kTokens.size()];
      // A NUL cannot be told from the end of a C string in the table, so the empty entry stands
      // for it.
      if (token.empty()) token.assign(1, '\0');  // a NUL byte
      // One more than the size, so the token may also land after the last byte.
      const size_t at = below(text.size() + 1);
      what = "\"" + token + "\" put in at byte " + std::to_string(at);
      return text.substr(0, at) + token + text.substr(at);
    }
    case 5:
      what = "line " + std::to_string(line + 1) + " moved sideways";
      // Only a line indented by two spaces or more can move left, and then on half the draws; the
      // rest move right.
      if (lines[line].rfind("  ", 0) == 0 && random() % 2) {
        lines[line].erase(0, 2);
      } else {
        lines[line].insert(0, "  ");
      }
      return Joined(lines);
    case 6:
      what = "lines " + std::to_string(line + 1) + " and the next swapped";
      // The last line has no next one, and the text is then left unchanged.
      if (line + 1 < lines.size()) std::swap(lines[line], lines[line + 1]);
      return Joined(lines);
    default: {
      // A value of the wrong kind where a line sets one.
      const std::string value = kValues[random() % kValues.size()];
      what = "the value of line " + std::to_string(line + 1) + " made \"" + value + "\"";
      // Keeps the key and its separator: "  Speed: 4" with "nan" becomes "  Speed: nan". A line
      // without a colon and a space, such as one that only opens a block, stays as it is.
      const size_t colon = lines[line].find(": ");
      if (colon != std::string::npos) lines[line] = lines[line].substr(0, colon + 2) + value;
      return Joined(lines);
    }
  }
}

TEST(ContentDamage, DamagedFilesGiveFaultsNamingThemAndNothingWorse) {
  RegisterGame(ostov::TypeRegistry::Shared());
  const fs::path source = ostov::Engine::ContentRoot();
  ASSERT_FALSE(source.empty()) << "no content folder";
  ostov::testing::ScratchDir dir;
  const fs::path root = dir.path / "content";
  // The damage is done to a copy, so the real content folder is never written to.
  fs::copy(source, root, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
  // Directory order is unspecified; without the sort the same seed would pick different files on
  // different machines.
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 100U);

  // A fixed seed repeats the same damages for the same files. The standard fixes this engine's
  // numbers, and taking remainders instead of using a distribution keeps the picks alike across
  // libraries.
  std::mt19937 random(20261229);
  int faulted = 0;
  // A third in whole numbers is 133, so at least 134 rounds must give a fault.
  constexpr int kRounds = 400;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path& file = files[random() % files.size()];
    const std::string original = ReadFile(file);
    std::string what;
    WriteFile(file, Damage(original, random, what));
    const std::string name = file.filename().string();
    std::vector<std::string> faults;
    try {
      faults = ostov::CheckContent(root, {file});
    } catch (...) {
      // The failure is recorded without leaving the loop, so the file is still restored and the
      // later rounds run.
      ADD_FAILURE() << fs::relative(file, root) << ", " << what << ": an exception left the check";
    }
    for (const std::string& fault : faults) {
      // "file:line: message".
      const size_t at = fault.find(name + ":");
      // A name that is not found stops at the first half, before the index is used. When nothing
      // follows the colon, the index is the string's own end, which reads as a NUL and fails the
      // digit test.
      EXPECT_TRUE(at != std::string::npos && std::isdigit(static_cast<unsigned char>(fault[at + name.size() + 1])))
          << fs::relative(file, root) << ", " << what << ": the fault does not name the file and line: " << fault;
    }
    // Counts damaged files with a fault, not the faults, which may be several for one file.
    faulted += faults.empty() ? 0 : 1;
    // Puts the file back so that each round tests a single damage and not a pile of earlier ones.
    WriteFile(file, original);
    ostov::Resources::Shared().UnloadUnused();
  }
  // Most damage is noticed; a cut after the last line or a doubled comment is not.
  EXPECT_GT(faulted, kRounds / 3);
}

}  // namespace
}  // namespace talvorek
