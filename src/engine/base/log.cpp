/*
 * Counts, prints and passes on log lines, one at a time under a mutex. The mutex and the listener
 * live in functions as statics, so they exist from the first call, even during static
 * initialization. The error count and print level are atomic, so they are read and set without the
 * lock.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace ostov {

namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::function<void(LogLevel, const std::string&)>& Listener() {
  static std::function<void(LogLevel, const std::string&)> listener;
  return listener;
}
std::atomic<int> g_errors{0};
std::atomic<int> g_printLevel{static_cast<int>(LogLevel::Info)};
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  std::function<void(LogLevel, const std::string&)> listener;
  {
    std::lock_guard lock(Mutex());
    if (level == LogLevel::Error) ++g_errors;
    if (static_cast<int>(level) >= g_printLevel.load()) {
      static const char* kTags[] = {"info", "warning", "error"};
      std::fprintf(stderr, "[%s] %s\n", kTags[static_cast<int>(level)], text.c_str());
    }
    // Copied under the lock but called after it, so that a listener may itself write a line
    // without deadlocking.
    listener = Listener();
  }
  if (listener) listener(level, text);
}

int Log::ErrorCount() { return g_errors.load(); }
void Log::ResetErrorCount() { g_errors = 0; }

void Log::SetListener(std::function<void(LogLevel, const std::string&)> listener) {
  std::lock_guard lock(Mutex());
  Listener() = std::move(listener);
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = static_cast<int>(level); }

}  // namespace ostov
