/*
 * Reads a regular file whole into a string, checking the byte limit twice: against the size the
 * file reports, and against what really arrives. read() is a thin layer over read_if_present()
 * that turns its empty answer into a Missing error. Failures leave through fail(), which makes the
 * path printable and throws.
 */
#include "engine/core/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

[[noreturn]] void fail(FileReadError::Kind kind, const std::filesystem::path& path, const std::string& why) {
  throw FileReadError(kind, Log::printable(path.string(), 160), why);
}

}  // namespace

std::string FileReader::read(const std::filesystem::path& path, std::size_t max_bytes) {
  auto text = read_if_present(path, max_bytes);
  if (!text) fail(FileReadError::Kind::Missing, path, std::strerror(ENOENT));
  return std::move(*text);
}

std::optional<std::string> FileReader::read_if_present(const std::filesystem::path& path, std::size_t max_bytes) {
  // Non-blocking, so a pipe with no writer does not hang the open; it is refused below like any non-file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // Copied at once, since later calls may overwrite errno.
    int err = errno;
    if (err == ENOENT) return std::nullopt;
    fail(FileReadError::Kind::Unreadable, path, std::strerror(err));
  }
  // Closes the descriptor on every way out, including the throws below and a failed allocation.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Asks the open descriptor, not the path, so the file checked is the one read even if the name
  // is replaced meanwhile.
  if (::fstat(fd, &info) != 0) fail(FileReadError::Kind::Unreadable, path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) fail(FileReadError::Kind::NotAFile, path, "not a regular file");
  auto too_large = [&] {
    fail(FileReadError::Kind::TooLarge, path, "larger than " + std::to_string(max_bytes) + " bytes");
  };
  // Refused before the buffer is sized, so a huge file costs no memory.
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) too_large();
  // The file may grow while it is read: one byte past the limit is enough to tell.
  const std::size_t room = max_bytes < std::numeric_limits<std::size_t>::max() ? max_bytes + 1 : max_bytes;
  std::string text;
  text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t size = 0;
  while (true) {
    // A full buffer does not prove the end of the file; only a read of 0 does. With a 10-byte file
    // and a limit of 100, room is 101: the first read fills 10, the buffer grows to 101, and the
    // next read answers 0.
    if (size == text.size()) {
      if (size >= room) too_large();
      text.resize(std::min(room, std::max<std::size_t>(size * 2, 4096)));
    }
    ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(FileReadError::Kind::Unreadable, path, std::strerror(errno));
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > max_bytes) too_large();
  // Drops the unused tail of the buffer.
  text.resize(size);
  return text;
}

}  // namespace engine
