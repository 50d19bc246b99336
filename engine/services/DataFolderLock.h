#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Another run of the game holds the data folder: this one must stop before it reads or writes anything there.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One run of the game per data folder: an flock on its `lock` file, held until the process ends (or another
// folder is locked), so a second copy cannot save over the first. The kernel lets go of a killed process's lock,
// so a lock file left behind never blocks the next start.
class DataFolderLock {
 public:
  // Throws DataFolderInUse while another process holds it. A lock file that cannot be made or locked for another
  // reason (a read-only folder) is logged and the run goes on unlocked: refusing to start would not save anything.
  static void acquire(const std::filesystem::path& folder);
  static void release();
  static constexpr const char* kFileName = "lock";
};

}  // namespace engine
