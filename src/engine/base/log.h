#pragma once
// The engine's log. Errors are counted, so that a scripted play can fail on any of them.

#include <fmt/format.h>

#include <functional>
#include <string>

namespace ostov {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Write(LogLevel level, const std::string& text);

  template <typename... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Errors written since start (or the last ResetErrorCount).
  static int ErrorCount();
  static void ResetErrorCount();
  // A listener sees every line after it is printed; pass nullptr to remove it.
  static void SetListener(std::function<void(LogLevel, const std::string&)> listener);
  // Lines below this level are not printed (they still reach the listener).
  static void SetPrintLevel(LogLevel level);
};

}  // namespace ostov
