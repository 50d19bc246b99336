/*
 * Answers questions about the machine by asking the operating system afresh on each call, keeping
 * no state between calls. Opening an address is the one action with a lasting effect: it starts a
 * child process and a detached thread that waits for it.
 */
#include "engine/services/DesktopPlatformBackend.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"

// POSIX leaves this declaration to the program; it hands the child the game's own environment.
extern char** environ;

namespace engine {

SystemLanguage DesktopPlatformBackend::system_language() const {
  // Lookups go through the virtual environment(), so a subclass that overrides it also changes the
  // language found.
  return language_from_environment([this](const char* name) { return environment(name); });
}

// Null when the variable is not set; the text belongs to the C library's environment, not to the
// caller.
const char* DesktopPlatformBackend::environment(const char* name) const { return std::getenv(name); }

LocalDateTime DesktopPlatformBackend::local_now() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  LocalDateTime t;
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  // A clock before 1970 gives a negative remainder: -250 becomes 750.
  t.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
  // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes.
  t.utc_offset_minutes = static_cast<int>(tm.tm_gmtoff / 60);
  return t;
}

SystemInfo DesktopPlatformBackend::system_info() const {
  SystemInfo info;
  utsname names{};
  if (uname(&names) == 0) {
    info.operating_system = std::string(names.sysname) + " " + names.release;
    info.device_model = names.machine;
  }
  // The zeroed last byte is never offered to gethostname(), so a truncated name still ends in a
  // null.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) info.device_name = host;
  long cpus = sysconf(_SC_NPROCESSORS_ONLN);
  info.processor_count = cpus > 0 ? static_cast<int>(cpus) : 0;
  long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && page_size > 0) {
    // Widened before multiplying, then cut to mebibytes: 4194304 pages of 4096 bytes give 16384.
    info.system_memory_size = static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
  }
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("cpu MHz", 0) == 0) {
      auto colon = line.find(':');
      // atoi skips the blanks after the colon and stops at the decimal point, so 2400.123 gives
      // 2400. Only the first such line is used.
      if (colon != std::string::npos) info.processor_frequency = std::atoi(line.c_str() + colon + 1);
      break;
    }
  }
  return info;
}

bool DesktopPlatformBackend::launch_url(const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // argv takes pointers to writable characters, hence the local copies.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    Log::errorf("cannot run xdg-open: {}", std::strerror(rc));
    return false;
  }
  // Reap it without making the caller wait for the browser; the player was shown the address either way, and a
  // refusal (no browser configured) goes to the log.
  std::thread([pid] {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      Log::warningf("xdg-open could not open the address (exit status {})", WEXITSTATUS(status));
  }).detach();
  // True means only that xdg-open was started; its exit status arrives later, on the thread.
  return true;
}

}  // namespace engine
