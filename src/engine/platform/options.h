#pragma once
// The game's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/window.h"

namespace ostov {

struct GameOptions {
  bool Fullscreen = false;
  std::filesystem::path DataDir;     // empty: the user's data directory
  std::filesystem::path ContentDir;  // empty: the caller's default
  std::optional<PixelSize> Size;     // the first window size
};

struct ParsedOptions {
  GameOptions Options;
  // Set when the program should end at once: 0 after --help, 2 after a bad option.
  std::optional<int> ExitCode;
  // What to print before ending: the help, or the error with a hint.
  std::string Message;
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& arguments, const std::string& program = "talvorek");
ParsedOptions ParseGameOptions(int argc, const char* const* argv);

// "1280x720" into a size; nullopt for anything else (each side 1 to 16384 pixels).
std::optional<PixelSize> ParsePixelSize(const std::string& text);

}  // namespace ostov
