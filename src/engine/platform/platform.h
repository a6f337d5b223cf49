#pragma once
// Puts the device's own services in place of the defaults, and the platform's share of the
// end of every frame.

#include <filesystem>

#include "engine/platform/options.h"

namespace ostov {

struct DevicePlatform {
  // Where settings and scores are kept; empty when the directory could not be written and
  // this run keeps them in memory.
  std::filesystem::path DataDir;
};

// Installs the SQLite preferences and the local games service in the data directory (the
// user's, or `options.DataDir`), HTTP through libcurl, the device's information, log
// notifications, the review flow (unavailable) and the system's address opener.
// `application` names the data directory ("talvorek").
DevicePlatform InstallDevicePlatform(const GameOptions& options, const char* application);

// Runs the completions that reached the main thread, delivers due notifications, then
// commits every preference written in the frame in one transaction. `unscaledSeconds` is
// the real time the frame took.
void EndPlatformFrame(double unscaledSeconds);

}  // namespace ostov
