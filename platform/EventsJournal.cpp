#include "platform/EventsJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>

#include <fmt/format.h>

#include "engine/services/Platform.h"

namespace platform {

EventsJournal::EventsJournal() {
  std::random_device random;
  sessionId = fmt::format("{:08x}{:08x}", random(), random());
}

EventsJournal& EventsJournal::instance() {
  static EventsJournal journal;
  return journal;
}

std::filesystem::path EventsJournal::Path() { return engine::Platform::data_folder() / FileName; }

bool EventsJournal::Write(std::string_view sink, std::string_view kind, std::string_view name,
                          const nlohmann::ordered_json& values) {
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = std::round(now * 1000) / 1000;
  line["session"] = sessionId;
  line["sink"] = sink;
  line["kind"] = kind;
  line["name"] = name;
  line["values"] = values;
  // Outside text that is not UTF-8 must not cost the line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  std::lock_guard lock(mutex);
  std::string error;
  std::filesystem::path file;
  try {
    file = Path();
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (error.empty() && Append(file, text, error)) {
    if (errors.failing()) errors.clear();
    return true;
  }
  errors.report(fmt::format("EVENTS: cannot write events.jsonl: {}", error));
  return false;
}

bool EventsJournal::Append(const std::filesystem::path& file, const std::string& line, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat before {};
  const bool sized = ::fstat(fd, &before) == 0;
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing written";
      // A line cut short would break the file for every reader: take it back.
      if (written > 0 && sized && ::ftruncate(fd, before.st_size) != 0) error += " (and the cut line stays)";
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace platform
