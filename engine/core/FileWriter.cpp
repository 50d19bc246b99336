/*
 * Creates files with exclusive opens and puts finished ones in place by rename. replace() calls
 * write_new(), which clears the name and calls create_at(), where the bytes are written and
 * synced. Clean-up after a failure restores errno, so the caller sees the cause rather than the
 * result of the clean-up.
 */
#include "engine/core/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace engine {

bool FileWriter::write_new(const std::filesystem::path& path, std::string_view bytes) {
  ::unlink(path.c_str());
  return create_at(AT_FDCWD, path, bytes);
}

bool FileWriter::create_at(int folder, const std::filesystem::path& name, std::string_view bytes) {
  const int fd =
      ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  // write() may take only part: if 6 of 10 bytes go out, the next turn offers the last 4.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The sync is tried only once every byte was taken.
  bool ok = written == bytes.size() && ::fsync(fd) == 0;
  int saved = errno;
  // A failed close also fails the write, but an earlier error keeps its errno.
  if (::close(fd) != 0 && ok) ok = false, saved = errno;
  if (!ok) {
    ::unlinkat(folder, name.c_str(), 0);
    errno = saved;
  }
  return ok;
}

bool FileWriter::replace(const std::filesystem::path& path, std::string_view bytes) {
  // The scratch file sits beside the target because rename() cannot cross file systems.
  std::filesystem::path scratch = path;
  scratch += ".tmp";
  if (!write_new(scratch, bytes)) return false;
  if (::rename(scratch.c_str(), path.c_str()) == 0) return true;
  const int saved = errno;
  ::unlink(scratch.c_str());
  errno = saved;
  return false;
}

std::optional<std::filesystem::path> FileWriter::keep_aside(const std::filesystem::path& path) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path aside = path;
  aside += ".corrupt-" + std::to_string(now);
  if (::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

}  // namespace engine
