#include "engine/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// ProcessState: the lock belongs to the process, not to a test's state; acquire lets go of the one before.
int held_fd = -1;

}  // namespace

void DataFolderLock::release() {
  if (held_fd >= 0) ::close(held_fd);
  held_fd = -1;
}

void DataFolderLock::acquire(const std::filesystem::path& folder) {
  release();
  const std::filesystem::path file = folder / kFileName;
  const std::string shown = Log::printable(file.string(), 160);
  int fd = -1;
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    // Non-blocking and never through a link; close-on-exec, so a mail client the game opens does not keep it.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat info {};
    // Opened as a regular file, or refused for a reason moving it aside would not mend (no right to it): as it is.
    const bool asItIs = fd >= 0 ? ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                                : !(errno == EISDIR || errno == ELOOP || errno == ENXIO);
    if (asItIs) break;
    if (fd >= 0) ::close(fd);
    fd = -1;
    // A folder, a pipe or a link in its place is moved aside, and a lock file made anew.
    if (attempt > 0) break;
    const std::optional<std::filesystem::path> aside = FileWriter::keep_aside(file);
    if (!aside) break;
    Log::errorf("SAVES: the lock file {} was not a file; kept as {}", shown, Log::printable(aside->string(), 160));
  }
  if (fd < 0) {
    Log::errorf("SAVES: cannot open the lock file {}: {}; running unlocked", shown, std::strerror(errno));
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      throw DataFolderInUse("another copy of the game is running on the data folder " +
                            Log::printable(folder.string(), 160) + "; close it first");
    Log::errorf("SAVES: cannot lock {}: {}; running unlocked", shown, std::strerror(err));
    return;
  }
  held_fd = fd;
}

}  // namespace engine
