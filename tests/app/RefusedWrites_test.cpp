#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "core/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

// The built game run against storage that refuses its writes: a full disk (a file-size limit) or a folder it may
// not write. The run must log the refusal, go on, leave the last save as it was and exit 0.
namespace {

using namespace gamerun;

// The player's save as the next start reads it.
nlohmann::json StoredSave(const fs::path& folder) { return StoredRecord(folder, "Data"); }

class RefusedWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(Executable())) GTEST_SKIP() << "not built: " << Executable();
    engine::Log::set_echo(false);
    folder = fs::temp_directory_path() / ("glimmora-refused-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A first run makes a save and its backup.
    GameRun first = RunGame(folder, 8);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    saved = StoredSave(folder);
    ASSERT_TRUE(saved.is_object());
    main = Read(folder / "prefs.json");
    backup = Read(folder / "prefs.json.bak");
    ASSERT_FALSE(backup.empty());
  }
  void TearDown() override {
    engine::Log::set_echo(true);
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, ec);
    fs::remove_all(folder, ec);
  }

  // The run went on and left cleanly, the refusal was logged once, and the last save is what the next start reads.
  void ExpectRefusedAndIntact(const GameRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Count(run.log, "AddressSanitizer"), 0u) << run.log;
    // The main scene quiets the log: its last line before is the planet's loading.
    EXPECT_NE(run.log.find("LOADING: planet 0 resources"), std::string::npos) << run.log;
    EXPECT_EQ(Count(run.log, "SAVES: preference not written"), 1u) << "logged once, then counted:\n" << run.log;
    EXPECT_EQ(Read(folder / "prefs.json"), main);
    EXPECT_EQ(Read(folder / "prefs.json.bak"), backup);
    EXPECT_EQ(StoredSave(folder), saved);
  }

  fs::path folder;
  nlohmann::json saved;
  std::string main, backup;
};

TEST_F(RefusedWritesTest, AFullDiskLeavesTheLastSaveAndTheGameExitsCleanly) {
  // Twenty seconds: six autosaves, each refused.
  GameRun run = RunGame(folder, 20, [] {
    rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  ExpectRefusedAndIntact(run);
  EXPECT_NE(run.log.find("File too large"), std::string::npos) << run.log;
}

TEST_F(RefusedWritesTest, AFolderThatCannotBeWrittenLeavesTheLastSaveAndTheGameExitsCleanly) {
  // Root writes anywhere: the game then runs as a plain user that owns the files but not the right to change
  // the folder.
  const bool root = geteuid() == 0;
  if (root) {
    for (const auto& entry : fs::directory_iterator(folder)) ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  GameRun run = RunGame(folder, 12, [root] {
    if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
  });
  ExpectRefusedAndIntact(run);
  EXPECT_NE(run.log.find("Permission denied"), std::string::npos) << run.log;
}

}  // namespace
