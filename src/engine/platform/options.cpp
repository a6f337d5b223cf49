/*
 * Turns the command line into GameOptions with CLI11. The argc/argv form strips the program's name
 * and calls the vector form, which leaves ending the program to the caller: help and errors come
 * back as an exit code and a message.
 */
#include "engine/platform/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/format.h"

namespace ostov {

std::optional<PixelSize> ParsePixelSize(const std::string& text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  std::string width = text.substr(0, x), height = text.substr(x + 1);
  auto digits = [](const std::string& s) {
    // Five digits are enough for 16384 and far from overflowing an int. Allowing digits alone
    // rules out signs, spaces and a second x: "1x2x3" leaves "2x3" as the height.
    return !s.empty() && s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  PixelSize size;
  if (!digits(width) || !digits(height) || !ParseInt(width, size.Width) || !ParseInt(height, size.Height)) {
    return std::nullopt;
  }
  if (size.Width < 1 || size.Height < 1 || size.Width > 16384 || size.Height > 16384) return std::nullopt;
  return size;
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& arguments, const std::string& program) {
  ParsedOptions parsed;
  CLI::App app("Talvorek, a long-range shooting simulator", program);
  std::string size;
  app.add_flag("--fullscreen", parsed.Options.Fullscreen, "Fill the whole display");
  app.add_option("--data-dir", parsed.Options.DataDir, "Keep settings and scores in DIR")->type_name("DIR");
  app.add_option("--content", parsed.Options.ContentDir, "Read the game's content from DIR")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  app.add_option("--size", size, "Open the window at this size, for example 1280x720")
      ->type_name("WxH")
      ->check([](const std::string& text) {
        // CLI11 takes an empty string from a check as valid and any other text as the error.
        return ParsePixelSize(text) ? std::string() : "expected WIDTHxHEIGHT, such as 1280x720: " + text;
      });
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so it must be caught first, or --help would end with
    // code 2.
    parsed.ExitCode = 0;
    parsed.Message = app.help();
    return parsed;
  } catch (const CLI::ParseError& error) {
    parsed.ExitCode = 2;
    parsed.Message = program + ": " + error.what() + "\nRun with --help for the options.";
    return parsed;
  }
  // The check has already accepted this text; without --size, Size stays unset.
  if (!size.empty()) parsed.Options.Size = ParsePixelSize(size);
  return parsed;
}

ParsedOptions ParseGameOptions(int argc, const char* const* argv) {
  // With an argc of 0 there is no program name to skip, and the default name is used.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return ParseGameOptions(arguments, argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "talvorek");
}

}  // namespace ostov
