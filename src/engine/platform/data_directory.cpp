#include "engine/platform/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/base/log.h"

namespace ostov {

namespace fs = std::filesystem;

fs::path UserHomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::current_path();
}

fs::path UserDataDirectory(const char* application) {
  // A relative value does not count, by the desktop rules for data directories.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / application;
  }
  return UserHomeDirectory() / ".local" / "share" / application;
}

std::optional<fs::path> PrepareDataDirectory(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (!error && !fs::is_directory(directory, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) {
    // Permissions alone do not tell (a read-only mount, or root): write a file to know.
    fs::path probe = directory / ".write-test";
    {
      std::ofstream out(probe);
      out << "ok";
      if (!out.flush()) error = std::make_error_code(std::errc::read_only_file_system);
    }
    std::error_code ignored;
    fs::remove(probe, ignored);
  }
  if (error) {
    Log::Warning("Cannot write to {} ({}): settings and scores are kept in memory and lost at exit", directory.string(),
                 error.message());
    return std::nullopt;
  }
  return directory;
}

}  // namespace ostov
