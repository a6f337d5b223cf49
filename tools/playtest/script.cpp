/*
 * Turns script text into checked commands, stopping at the first bad line. ParseScript hands each
 * line to SplitWords, then looks the first word up in the Commands table to check the name and the
 * argument count. Argument values stay plain strings here, so a bad number or file name passes.
 */
#include "playtest/script.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

namespace talvorek::playtest {

namespace {
struct Arity {
  size_t Min;
  size_t Max;
};

// Counts leave out the command's own name, and both ends are allowed: `screenshot` takes one or
// two. A command missing from this table is refused before anything runs.
const std::map<std::string, Arity>& Commands() {
  static const std::map<std::string, Arity> kCommands = {
      {"set-pref", {2, 3}},
      {"expect-pref", {2, 2}},
      {"tap", {1, 1}},
      {"hold", {4, 4}},
      {"type", {1, 1}},
      {"key", {1, 1}},
      {"wait", {1, 1}},
      {"wait-scene", {1, 1}},
      {"wait-text", {1, 1}},
      {"expect-text", {1, 1}},
      {"expect-no-text", {1, 1}},
      {"dump", {0, 0}},
      {"screenshot", {1, 2}},
      {"shoot", {1, 1}},
      {"autoplay", {1, 2}},
      {"wait-object", {1, 1}},
      {"wait-no-object", {1, 1}},
      {"expect-label", {2, 2}},
      {"monkey", {1, 1}},
      {"resize", {2, 2}},
      {"draw", {1, 1}},
      {"expect-no-builds", {0, 0}},
  };
  return kCommands;
}
}  // namespace

bool SplitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted,
                std::string& error) {
  words.clear();
  quoted.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // `#` opens a comment only where a word would start, so `tap a#b` keeps `a#b` whole.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i++];
        }
      }
      if (!closed) {
        error = "a quoted argument is not closed";
        return false;
      }
      // Pushed even when empty, so "" counts as an argument. `quoted` grows in step with `words`.
      words.push_back(word);
      quoted.push_back(true);
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
      words.push_back(word);
      quoted.push_back(false);
    }
  }
  return true;
}

Script ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string error;
    if (!SplitWords(line, words, quoted, error)) {
      // Commands from earlier lines stay in the script, so callers must test Error before using
      // them.
      script.Error = fmt::format("line {}: {}: {}", number, error, line);
      return script;
    }
    // Blank and comment lines yield no command but were counted, keeping Line true to the file.
    if (words.empty()) continue;
    auto it = Commands().find(words[0]);
    if (it == Commands().end()) {
      script.Error = fmt::format("line {}: unknown command '{}'", number, words[0]);
      return script;
    }
    const size_t count = words.size() - 1;
    if (count < it->second.Min || count > it->second.Max) {
      script.Error = fmt::format("line {}: '{}' takes {} argument(s), not {}", number, words[0], it->second.Min, count);
      return script;
    }
    Command c;
    c.Line = number;
    c.Name = words[0];
    c.Args.assign(words.begin() + 1, words.end());
    c.Quoted.assign(quoted.begin() + 1, quoted.end());
    c.Text = line;
    script.Commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace talvorek::playtest
