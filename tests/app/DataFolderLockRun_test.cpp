/*
 * Sets up one earlier user of a data folder per parameter row, then starts a second run there and
 * checks its exit code, log and effect on the files. LockHolder forks a bare process that takes
 * the lock, while RunningGame forks the real executable. Both constructors return only when their
 * child has reported through a pipe or ended, so the second run never races the first for the
 * lock.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>

#include "GameRun.h"
#include "support/StoreFiles.h"

// One copy of the game per data folder: a second one started on it stops before it reads or writes anything.
namespace gamerun {
namespace {

enum class FirstRun { Game, Holder, KilledHolder, EndedRun };

struct LockCase {
  const char* name;
  FirstRun first;
  int exitCode;  // the second run's
};

// A process that holds the folder's lock file as a running game would, until `release` or a kill.
struct LockHolder {
  pid_t pid = -1;
  int release = -1;
  explicit LockHolder(const fs::path& folder) {
    // The child reports the lock through `ready`, then waits on `gate` until the parent closes its
    // end.
    int ready[2], gate[2];
    if (pipe(ready) != 0 || pipe(gate) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      // With its own copy of the write end open, the child would never see the end of file that
      // releases it.
      close(gate[1]);
      const int fd = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0600);
      if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(3);
      (void)!write(ready[1], "x", 1);
      char byte;
      (void)!read(gate[0], &byte, 1);
      _exit(0);
    }
    close(ready[1]);
    close(gate[0]);
    release = gate[1];
    char byte;
    // A child that failed to get the lock exits without writing, so the read gets 0 bytes and the
    // test's check of pid fails.
    if (read(ready[0], &byte, 1) != 1) pid = -1;
    close(ready[0]);
  }
  // Needs a pid above 0, since kill on -1 signals every process it may reach. Waiting for the
  // child makes sure that its lock is gone before the second run starts.
  void Kill() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~LockHolder() {
    // Closing comes first: it is what lets the child exit, and waiting before it would hang.
    close(release);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
};

// The game run until SIGTERM, handed back once its main scene is loading (its store read, the lock long taken).
struct RunningGame {
  pid_t pid = -1;
  int out = -1;
  std::string log;
  explicit RunningGame(const fs::path& folder) {
    std::vector<std::string> words{Executable().string(), "--headless", "--data-dir", folder.string()};
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      setenv("GLIMMORA_FIRST_MINUTES", "off", 1);
      execv(args[0], args.data());
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
    char buffer[4096];
    // Searches the whole log after each read, so a line split between two reads is still found.
    // The loop also ends if the game exits early.
    for (ssize_t n;
         log.find("LOADING: planet 0 resources") == std::string::npos && (n = read(out, buffer, sizeof buffer)) > 0;)
      log.append(buffer, static_cast<std::size_t>(n));
  }
  // Its exit code once asked to quit.
  int Stop() {
    kill(pid, SIGTERM);
    char buffer[4096];
    // Read to the end before waiting: a game blocked on a full pipe could never exit.
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) log.append(buffer, static_cast<std::size_t>(n));
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

class DataFolderLockRunTest : public GameRunTest, public ::testing::WithParamInterface<LockCase> {
 protected:
  DataFolderLockRunTest() : GameRunTest("data-folder-lock") {}
};

TEST_P(DataFolderLockRunTest, ASecondCopyStopsBeforeTouchingTheFolderAndAnEndedOneNeverBlocks) {
  const LockCase& c = GetParam();
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  ASSERT_TRUE(StoredRecord(folder, "Data").is_object());
  std::unique_ptr<LockHolder> holder;
  std::unique_ptr<RunningGame> game;
  switch (c.first) {
    case FirstRun::Game:
      game = std::make_unique<RunningGame>(folder);
      ASSERT_NE(game->log.find("LOADING: planet 0 resources"), std::string::npos) << game->log;
      break;
    case FirstRun::Holder:
    case FirstRun::KilledHolder:
      holder = std::make_unique<LockHolder>(folder);
      ASSERT_GT(holder->pid, 0);
      if (c.first == FirstRun::KilledHolder) holder->Kill();
      break;
    case FirstRun::EndedRun:
      break;
  }
  // Nothing but the lock's own file may differ when the second run stops.
  const auto before = support::StoreSnapshot(folder);
  const GameRun second = RunGame(folder, 2);
  EXPECT_EQ(second.exitCode, c.exitCode) << second.log;
  if (c.exitCode == 1) {
    EXPECT_EQ(Count(second.log, "glimmora: another copy of the game is running on the data folder " + folder.string() +
                                    "; close it first"),
              1u)
        << second.log;
    EXPECT_EQ(Count(second.log, "SAVES:"), 0u) << "nothing read or written:\n" << second.log;
    // A live game may write its own changes to the folder meanwhile, so the files are compared
    // only when no game is running.
    if (!game) {
      EXPECT_EQ(support::StoreSnapshot(folder), before);
    }
  } else {
    EXPECT_EQ(Count(second.log, "another copy"), 0u) << second.log;
    EXPECT_NE(second.log.find("LOADING: planet 0 resources"), std::string::npos) << second.log;
  }
  if (game) {
    EXPECT_EQ(game->Stop(), 0) << game->log;
    EXPECT_EQ(Count(game->log, "another copy"), 0u) << game->log;
  }
  EXPECT_TRUE(StoredRecord(folder, "Data").is_object());
}

// The last two rows show that a lock file lying in the folder blocks nobody; only a living process
// holding the flock does.
INSTANTIATE_TEST_SUITE_P(Runs, DataFolderLockRunTest,
                         ::testing::Values(LockCase{"GameRunning", FirstRun::Game, 1},
                                           LockCase{"LockHeldByAnotherProcess", FirstRun::Holder, 1},
                                           LockCase{"HolderKilled", FirstRun::KilledHolder, 0},
                                           LockCase{"LockFileLeftByAnEndedRun", FirstRun::EndedRun, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
