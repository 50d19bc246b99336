#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Process-wide logger. Output goes to stderr; listeners may be called from any
// thread (the issue reporter keeps the last error lines from one). It lives
// until the process ends: objects torn down at exit may still log, to stderr
// only once exit has begun (the listeners' owners may be gone by then).
class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string& message, const std::string& stack)>;
  using ListenerToken = std::uint64_t;

  static void info(std::string_view message);
  static void warning(std::string_view message);
  static void error(std::string_view message);
  // Logs the exception's message with the stack trace of the catch site.
  static void exception(const std::exception& e);
  static void exception(std::string_view message);

  template <class... Args>
  static void infof(fmt::format_string<Args...> f, Args&&... args) {
    info(fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void warningf(fmt::format_string<Args...> f, Args&&... args) {
    warning(fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void errorf(fmt::format_string<Args...> f, Args&&... args) {
    error(fmt::format(f, std::forward<Args>(args)...));
  }

  // The global switch: when off, nothing is written or passed to listeners.
  static void set_enabled(bool enabled);
  static bool enabled();
  // Lines below this level are dropped like a switched-off log (a quiet scene keeps its errors).
  static void set_minimum_level(LogLevel level);
  static LogLevel minimum_level();

  // Also echo to stderr (on by default; tests may turn it off to keep output short).
  static void set_echo(bool echo);

  static ListenerToken add_listener(Listener listener);
  static void remove_listener(ListenerToken token);

  // Best-effort stack trace of the calling thread, one frame a line.
  static std::string stack_trace(int skip = 1);

  // Outside text (a file name, a word from an input file) as a log line or a message may show it: control
  // characters, '\' and bytes that are not UTF-8 become \xNN, and what passes max_bytes is cut off with "...".
  static std::string printable(std::string_view text, std::size_t max_bytes = 80);

  static void write(LogLevel level, std::string_view message, const std::string& stack = {});
};

}  // namespace engine
