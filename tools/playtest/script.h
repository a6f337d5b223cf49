#pragma once
// A scripted play: one command a line, `#` starts a comment, arguments in double quotes
// where they hold spaces (a quote inside one is written \").

#include <string>
#include <vector>

namespace talvorek::playtest {

struct Command {
  int Line = 0;  // 1-based line in the script
  std::string Name;
  std::vector<std::string> Args;
  std::vector<bool> Quoted;  // per argument: it was written in double quotes
  std::string Text;          // the line as written, for error messages
};

struct Script {
  std::vector<Command> Commands;
  std::string Error;  // empty when the whole script parsed
};

// Splits one line into words; false (with `error` set) for an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted,
                std::string& error);
// Parses a script and checks each command's name and argument count.
Script ParseScript(const std::string& text);

}  // namespace talvorek::playtest
