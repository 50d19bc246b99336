/*
 * Checks that taking the data folder's lock leaves a locked regular file at the lock's name, and
 * that a folder locked elsewhere is refused. One helper probes the lock through a descriptor of
 * its own, the other counts what was moved aside. acquire and release are called on the class,
 * with no object to let go at the end of a scope, so each acquire that succeeds is paired with a
 * release.
 */
#include "engine/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// True while some open file description holds an exclusive flock on the file.
bool Held(const std::filesystem::path& file) {
  // flock belongs to the open file description, so this second open conflicts with the lock even
  // inside the same process. O_NOFOLLOW makes a symbolic link fail to open and count as not held,
  // and O_NONBLOCK keeps a FIFO without a writer from hanging the test.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  // errno is read before close, which could change it. If the probe does get the lock, closing its
  // descriptor gives it back.
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

int KeptAside(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    n += entry.path().filename().string().rfind("lock.corrupt-", 0) == 0 ? 1 : 0;
  return n;
}

// Whatever stands at the lock's name, the run ends up holding a regular lock file there; anything else is kept
// aside, never followed or written into.
TEST(DataFolderLock, ANonFileAtTheLocksNameIsKeptAsideAndALockFileMadeAndHeld) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& lock, const std::filesystem::path& outside)> plant;
    int keptAside;
  };
  const Case cases[] = {
      {"nothing", [](auto&, auto&) {}, 0},
      {"a lock file left behind", [](auto& lock, auto&) { TempFolder::write(lock, ""); }, 0},
      {"a folder", [](auto& lock, auto&) { std::filesystem::create_directory(lock); }, 1},
      {"a FIFO", [](auto& lock, auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, 1},
      {"a link to a file outside",
       [](auto& lock, auto& outside) {
         TempFolder::write(outside, "theirs");
         std::filesystem::create_symlink(outside, lock);
       },
       1},
  };
  Log::set_echo(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("glimmora-lock");
    TempFolder elsewhere("glimmora-lock-outside");
    const auto lock = folder / DataFolderLock::kFileName;
    const auto outside = elsewhere / "file";
    c.plant(lock, outside);
    ASSERT_NO_THROW(DataFolderLock::acquire(folder.path()));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
    EXPECT_TRUE(Held(lock)) << "the lock is held";
    EXPECT_EQ(KeptAside(folder.path()), c.keptAside);
    // Only the link case plants this file; its unchanged text shows that nothing was written
    // through the link.
    if (std::filesystem::exists(outside)) {
      EXPECT_EQ(TempFolder::read(outside), "theirs");
    }
    DataFolderLock::release();
    EXPECT_FALSE(Held(lock)) << "released";
  }
  Log::set_echo(true);
}

TEST(DataFolderLock, AFolderAnotherProcessHoldsIsRefused) {
  TempFolder folder("glimmora-lock");
  const auto lock = folder / DataFolderLock::kFileName;
  // A separate descriptor in this process plays the other process, because flock conflicts between
  // open file descriptions, not between processes.
  const int other = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_THROW(DataFolderLock::acquire(folder.path()), DataFolderInUse);
  ::close(other);
  EXPECT_NO_THROW(DataFolderLock::acquire(folder.path())) << "free again once the other lets go";
  DataFolderLock::release();
}

}  // namespace
}  // namespace engine
