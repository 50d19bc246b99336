/*
 * Appends one JSON line per event to a shared file and reports whether it got there. Write builds
 * the whole line first, then takes the mutex and hands it to Append, which opens the file, writes
 * and closes it again, so no descriptor is held between events. Failures come back as text and go
 * through one repeated-error reporter, which a later success resets.
 */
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

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "platform/WholeFile.h"

namespace platform {

EventsJournal::EventsJournal() {
  std::random_device random;
  // Two 32-bit draws padded to eight hex digits each, so the id has 16 characters.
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
  // Rounded to milliseconds.
  line["time"] = std::round(now * 1000) / 1000;
  line["session"] = sessionId;
  line["sink"] = sink;
  line["kind"] = kind;
  line["name"] = name;
  line["values"] = values;
  // Outside text that is not UTF-8 must not cost the line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  // Held through Append and the error reporter: another thread's line landing between the size
  // check and a truncation would be cut off with the failed one.
  std::lock_guard lock(mutex);
  std::string error;
  std::filesystem::path file;
  // Finding the data folder may throw; that becomes an ordinary failed write, so the exception
  // does not reach the game.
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
  // Non-blocking and never through a link: a pipe, a socket or a device in its place is kept aside and the journal
  // started anew; a folder there stays a write the disk refuses.
  constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(file.c_str(), flags, 0644);
  struct stat before {};
  bool sized = fd >= 0 && ::fstat(fd, &before) == 0;
  // Opening a pipe without a reader for non-blocking writing fails with ENXIO; with a reader it
  // opens, and the file type gives it away.
  if ((fd >= 0 && sized && !S_ISREG(before.st_mode)) || (fd < 0 && errno == ENXIO)) {
    if (fd >= 0) ::close(fd);
    const auto aside = engine::FileWriter::keep_aside(file);
    engine::Log::errorf("EVENTS: events.jsonl is not a file; kept as {}",
                        aside ? aside->filename().string() : std::string("it was"));
    fd = ::open(file.c_str(), flags, 0644);
    sized = fd >= 0 && ::fstat(fd, &before) == 0;
  }
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // A short write goes on from where it stopped. If a file of 500 bytes takes 40 of a 120-byte
  // line and then fails, it is cut back to 500.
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
  // Some file systems report a failed write only at close, so this counts as a failure too.
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace platform
