/*
 * Answers questions about the machine from system calls, environment variables and files. The
 * system queries run afresh on each call, and a source that fails gives way to the next or to a
 * fixed answer (0, "en" or "player") instead of an error. The login name also stands in for the
 * machine's identifier when neither file yields one.
 */
#include "engine/platform/device.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/platform/shared_service.h"

namespace ostov {

DeviceInfo& DeviceInfo::Shared() { return *SharedService<DeviceInfo, FakeDeviceInfo>(); }

void DeviceInfo::Install(std::unique_ptr<DeviceInfo> device) {
  InstallService<DeviceInfo, FakeDeviceInfo>(std::move(device));
}

std::string BuildVersion() { return OSTOV_BUILD_VERSION; }

std::string UserLoginName() {
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name) return entry->pw_name;
  for (const char* variable : {"USER", "LOGNAME"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return "player";
}

// Copies letters up to the first other character: the list "de:fr" gives "de", and "C.UTF-8" gives
// "c", hence "en".
std::string LanguageOfLocale(const std::string& locale) {
  std::string language;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (language.empty() || language == "c" || language == "posix") return "en";
  return language;
}

float SystemDeviceInfo::MemoryMegabytes() const {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Multiplied as doubles, since the product can overflow a 32-bit long: 2097152 pages of 4096
  // bytes give 8192.
  return static_cast<float>(static_cast<double>(pages) * static_cast<double>(pageSize) / (1024.0 * 1024.0));
}

std::string SystemDeviceInfo::DeviceIdentifier() const {
  // The machine's identifier is not handed out as it is: it is hashed with a name of the
  // game's own, so that the value means nothing outside the game.
  std::string machine;
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    if (std::getline(in, machine) && !machine.empty()) break;
  }
  if (machine.empty()) machine = UserLoginName();
  // Unsigned overflow wraps, so equal text always gives equal digits; changing the prefix or
  // either constant changes every device's identifier.
  uint64_t hash = 14695981039346656037ull;
  for (char c : "ostov-device:" + machine) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return fmt::format("{:016x}", hash);
}

int64_t SystemDeviceInfo::FreeStorageMegabytes() const {
  struct statvfs space {};
  std::string where = _dataDirectory.empty() ? "." : _dataDirectory.string();
  if (statvfs(where.c_str(), &space) != 0) return 0;
  // f_bavail leaves out blocks reserved for privileged users and counts in units of f_frsize. The
  // result is rounded down.
  return static_cast<int64_t>(space.f_bavail) * static_cast<int64_t>(space.f_frsize) / (1024 * 1024);
}

std::string SystemDeviceInfo::SystemLanguage() const {
  // The order in which the C library itself looks for the language of messages.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
  }
  return "en";
}

}  // namespace ostov
