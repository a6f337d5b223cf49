// Talvorek: the game with its window, on the real clock.

#include <chrono>
#include <cstdio>

#include "app/game.h"
#include "engine/host/host.h"
#include "engine/platform/options.h"
#include "engine/platform/platform.h"

int main(int argc, char** argv) {
  const ostov::ParsedOptions parsed = ostov::ParseGameOptions(argc, argv);
  // A set exit code ends the program before any window exists; code 0 prints to stdout, other
  // codes to stderr.
  if (parsed.ExitCode) {
    std::fputs(parsed.Message.c_str(), *parsed.ExitCode == 0 ? stdout : stderr);
    return *parsed.ExitCode;
  }
  const ostov::GameOptions& options = parsed.Options;
  // Comes before Host::Create, so the host is built with the device platform already installed.
  ostov::InstallDevicePlatform(options, "talvorek");

  std::string error;
  auto host = ostov::Host::Create({.ContentRoot = options.ContentDir,
                                   .Headless = false,
                                   .Size = options.Size.value_or(ostov::PixelSize{1280, 720}),
                                   .Fullscreen = options.Fullscreen,
                                   .PreloadSounds = true},
                                  error);
  if (!host) {
    std::fprintf(stderr, "talvorek: %s\n", error.c_str());
    return 1;
  }
  if (!talvorek::StartGame(*host)) return 1;

  using Clock = std::chrono::steady_clock;
  // Read after the first scene has loaded, so loading time does not count in the first frame's
  // step.
  auto last = Clock::now();
  while (!host->QuitRequested()) {
    const auto now = Clock::now();
    // Seconds since the previous reading: 16 ms gives 0.016. Using one reading for both the step
    // and the new start loses no time between frames.
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    host->Frame(dt);
  }
  return 0;
}
