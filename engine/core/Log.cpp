#include "engine/core/Log.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Utf8.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<Log::ListenerToken, Log::Listener>> listeners;
  Log::ListenerToken next_token = 1;
};

// Never destroyed: a static torn down at exit (a store that fails its last write) may log after main returns.
LogState& state() {
  static LogState* s = new LogState;
  return *s;
}

std::atomic<bool> g_enabled{true};
std::atomic<LogLevel> g_minimum{LogLevel::Info};
std::atomic<bool> g_echo{true};
// Set once the process is leaving: a listener's own state may already be torn down, so only stderr is written.
std::atomic<bool> g_exiting{false};

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Exception:
      return "exception: ";
  }
  return "";
}

std::string demangle_frame(const char* frame) {
  // glibc prints "binary(mangled+0xoff) [0xaddr]".
  std::string text(frame);
  auto open = text.find('(');
  auto plus = text.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return text;
  std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                   std::free);
  if (status != 0 || !demangled) return text;
  return text.substr(0, open + 1) + demangled.get() + text.substr(plus);
}

}  // namespace

void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

void Log::exception(const std::exception& e) { write(LogLevel::Exception, e.what(), stack_trace(2)); }
void Log::exception(std::string_view message) { write(LogLevel::Exception, message, stack_trace(2)); }

void Log::set_enabled(bool enabled) { g_enabled = enabled; }
bool Log::enabled() { return g_enabled; }
void Log::set_minimum_level(LogLevel level) { g_minimum = level; }
LogLevel Log::minimum_level() { return g_minimum; }

namespace {
// A scene that quiets the log does it for the run; each test starts loud again.
const bool joinedProcessState = ProcessState::join("LogMinimumLevel", [] { g_minimum = LogLevel::Info; });
}  // namespace
void Log::set_echo(bool echo) { g_echo = echo; }

Log::ListenerToken Log::add_listener(Listener listener) {
  // Registered with the first listener, so it runs before the statics made until then are torn down.
  static const bool at_exit = std::atexit([] { g_exiting = true; }) == 0;
  (void)at_exit;
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto token = s.next_token++;
  s.listeners.emplace_back(token, std::move(listener));
  return token;
}

void Log::remove_listener(ListenerToken token) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [token](const auto& entry) { return entry.first == token; });
}

std::string Log::printable(std::string_view text, std::size_t max_bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (out.size() >= max_bytes) {
      out += "...";
      break;
    }
    std::size_t start = i;
    auto cp = utf8::decode_next(text, i);
    if (cp && *cp >= 0x20 && *cp != 0x7F && *cp != '\\' && !(*cp >= 0x80 && *cp < 0xA0)) {
      out.append(text.substr(start, i - start));
    } else {
      // One byte at a time, so a cut-short sequence shows every byte it had.
      i = start + 1;
      out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[start]));
    }
  }
  return out;
}

std::string Log::stack_trace(int skip) {
  void* frames[64];
  int count = backtrace(frames, 64);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  std::string out;
  for (int i = skip; i < count && symbols; ++i) {
    out += demangle_frame(symbols.get()[i]);
    out += '\n';
  }
  return out;
}

void Log::write(LogLevel level, std::string_view message, const std::string& stack) {
  if (!g_enabled || level < g_minimum.load()) return;
  if (g_echo) {
    std::string line = fmt::format("{}{}\n", level_name(level), message);
    if (!stack.empty()) line += stack;
    std::fputs(line.c_str(), stderr);
  }
  if (g_exiting) return;
  // Copy under the lock, call outside it, so a listener may log or unsubscribe.
  std::vector<Listener> listeners;
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& entry : s.listeners) listeners.push_back(entry.second);
  }
  std::string text(message);
  for (auto& listener : listeners) listener(level, text, stack);
}

}  // namespace engine
