#include <sys/stat.h>
#include <unistd.h>

#include "GameRun.h"

// A device id the game cannot read beside a saved player: every stored key depends on it, so the game shows the
// report scene and keeps every file as it is, instead of ending the run.
namespace gamerun {
namespace {

enum class IdFault { Folder, Pipe, NoRightToRead };

struct IdCase {
  const char* name;
  IdFault fault;
};

class UnreadableDeviceIdRunTest : public GameRunTest, public ::testing::WithParamInterface<IdCase> {
 protected:
  UnreadableDeviceIdRunTest() : GameRunTest("unreadable-device-id") {}
};

TEST_P(UnreadableDeviceIdRunTest, AnUnreadableDeviceIdShowsTheReportSceneAndKeepsTheSave) {
  const IdCase& c = GetParam();
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  const std::string main = Read(folder / "prefs.json"), backup = Read(folder / "prefs.json.bak");
  const std::string id = Read(folder / "device-id");
  const fs::path file = folder / "device-id";
  std::function<void()> prepare;
  switch (c.fault) {
    case IdFault::Folder:
      fs::remove(file);
      fs::create_directory(file);
      break;
    case IdFault::Pipe:
      fs::remove(file);
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      break;
    case IdFault::NoRightToRead: {
      // Root reads every file: the game runs as a plain user that owns the folder but may not read the id.
      const bool root = geteuid() == 0;
      if (root) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
          ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
      }
      fs::permissions(file, fs::perms::none);
      prepare = [root] {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
      };
      break;
    }
  }
  const GameRun run = RunGame(folder, 5, [prepare] {
    alarm(60);
    if (prepare) prepare();
  });
  EXPECT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "scene 'Report Scene' loaded"), 1u) << run.log;
  EXPECT_EQ(Count(run.log, "fatal error"), 0u) << run.log;
  EXPECT_EQ(Read(folder / "prefs.json"), main);
  EXPECT_EQ(Read(folder / "prefs.json.bak"), backup);
  if (c.fault == IdFault::Folder) {
    EXPECT_TRUE(fs::is_directory(file));
  } else if (c.fault == IdFault::Pipe) {
    EXPECT_TRUE(fs::is_fifo(file));
  } else {
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(file), id);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableDeviceIdRunTest,
                         ::testing::Values(IdCase{"Folder", IdFault::Folder}, IdCase{"Pipe", IdFault::Pipe},
                                           IdCase{"NoRightToRead", IdFault::NoRightToRead}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
