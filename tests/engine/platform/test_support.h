#pragma once
// What the platform tests share: a scratch directory and a log recorder.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace ostov::testing {

// A fresh directory for one test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostov-test-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// Records the warnings and errors written while it lives.
class LogRecorder {
 public:
  LogRecorder() {
    Log::SetListener([this](LogLevel level, const std::string& text) {
      if (level != LogLevel::Info) lines.push_back(text);
    });
  }
  ~LogRecorder() { Log::SetListener(nullptr); }
  std::vector<std::string> lines;
};

}  // namespace ostov::testing
