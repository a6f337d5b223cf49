// playtest: plays a script against the real game with no window, as fast as it can.

#include <execinfo.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "engine/platform/device.h"
#include "engine/platform/games_service.h"
#include "engine/platform/http.h"
#include "engine/platform/options.h"
#include "engine/platform/preferences.h"
#include "engine/platform/sqlite_preferences.h"
#include "playtest/runner.h"

namespace {

// A crash says which command of the play was under way and the calls that led to it (addresses
// that addr2line turns into lines), so that one seen once in a long run of tests can be followed.
// Under the address sanitizer its own report does this better, and this one is not installed.
#if !defined(__SANITIZE_ADDRESS__)
void ReportCrash(int signal) {
  const char* command = talvorek::playtest::Runner::CurrentCommand();
  const char* what = signal == SIGSEGV ? "segmentation fault" : signal == SIGBUS ? "bus error" : "abort";
  for (const char* part : {"playtest: ", what, " during ", command, "\n"})
    if (write(STDERR_FILENO, part, std::strlen(part)) < 0) break;
  void* calls[64];
  backtrace_symbols_fd(calls, backtrace(calls, 64), STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void ReportCrashes() {
#if !defined(__SANITIZE_ADDRESS__)
  // The first backtrace loads what it needs; a crash with a broken heap could not.
  void* warm[1];
  (void)backtrace(warm, 1);
  for (int signal : {SIGSEGV, SIGBUS, SIGABRT}) std::signal(signal, ReportCrash);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays a script against the real game, with no window, on a virtual 60 Hz clock."};
  uint64_t seed = 1;
  std::string date;
  std::string dataDir;
  std::string size = "1280x720";
  std::string content;
  bool online = false;
  std::string picture;
  std::string scriptPath;
  app.add_option("--seed", seed, "the random seed");
  app.add_option("--date", date, "the calendar day, YYYY-MM-DD");
  app.add_option("--data-dir", dataDir, "keep the store in this directory (a fresh one in memory otherwise)");
  app.add_option("--size", size, "the screen, WxH pixels");
  app.add_option("--content", content, "the content folder");
  app.add_flag("--online", online, "answer the internet probe as if the internet were up");
  app.add_option("--player-picture", picture, "the player's own picture from the games service, a file");
  app.add_option("SCRIPT", scriptPath, "the script")->required();
  CLI11_PARSE(app, argc, argv);

  const auto screen = ostov::ParsePixelSize(size);
  if (!screen) {
    std::fprintf(stderr, "playtest: --size takes WxH, e.g. 1280x720, not %s\n", size.c_str());
    return 2;
  }
  if (!date.empty()) {
    auto day = ostov::Date::Parse(date);
    if (!day) {
      std::fprintf(stderr, "playtest: --date takes YYYY-MM-DD, not %s\n", date.c_str());
      return 2;
    }
    ostov::Calendar::Pin(day);
  }
  std::ifstream file(scriptPath);
  if (!file) {
    std::fprintf(stderr, "playtest: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  const talvorek::playtest::Script script = talvorek::playtest::ParseScript(text.str());
  if (!script.Error.empty()) {
    std::fprintf(stderr, "%s:%s\n", scriptPath.c_str(), script.Error.c_str() + 4);
    return 2;
  }

  ostov::Random::SeedSession(seed);
  if (!dataDir.empty()) {
    std::filesystem::create_directories(dataDir);
    ostov::Preferences::Install(
        std::make_unique<ostov::SqlitePreferences>(std::filesystem::path(dataDir) / "preferences.db"));
  }
  ostov::DeviceInfo::Install(std::make_unique<ostov::FakeDeviceInfo>());
  ostov::GamesService::Install(std::make_unique<ostov::LocalGamesService>(
      dataDir.empty() ? std::filesystem::path() : std::filesystem::path(dataDir) / "scores.db", "Стрелок", "Стрелок",
      picture));
  // Online, every request is answered on the next frame: an answer that came over a socket would
  // land on a frame that depends on the machine's load, and the play would not repeat itself.
  auto http = std::make_unique<ostov::FakeHttpClient>();
  if (online) {
    http->Reachable = true;
    http->Otherwise = ostov::HttpResponse{200, "ok", ""};
  }
  ostov::HttpClient::Install(std::move(http));

  std::string error;
  // Sounds are rendered ahead on a thread of their own, as the game renders them.
  auto host = ostov::Host::Create(
      {.ContentRoot = content, .Headless = true, .Size = *screen, .Fullscreen = false, .PreloadSounds = true}, error);
  if (!host) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    return 1;
  }
  talvorek::playtest::Runner runner(*host, scriptPath, seed);
  // After the host, whose libraries may have set handlers of their own.
  ReportCrashes();
  const bool ok = runner.Run(script);
  host.reset();
  return ok ? 0 : 1;
}
