#include <sys/stat.h>

#include <fstream>

#include "GameRun.h"

// A symbolic link planted at a scratch name: the game makes its scratch file anew instead of writing through the
// link, and the file it renames in is the owner's alone.
namespace gamerun {
namespace {

struct LinkCase {
  const char* name;
  const char* file;  // under the data folder; the link is at "<file>.tmp"
};

class LinkedScratchRunTest : public GameRunTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  LinkedScratchRunTest() : GameRunTest("linked-scratch") {}
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(outside, ec);
    GameRunTest::TearDown();
  }
  fs::path outside;
};

TEST_P(LinkedScratchRunTest, ALinkAtAScratchNameIsNeverWrittenThrough) {
  const LinkCase& c = GetParam();
  const std::vector<std::string> buy = ScriptedBuy(folder, R"({"PurchaseScript": "success"})");
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  ASSERT_EQ(RunGame(folder, 6, {}, buy).exitCode, 0);
  const fs::path file = folder / c.file;
  ASSERT_TRUE(fs::is_regular_file(file)) << "written by a buy";

  outside = folder.string() + "-outside";
  fs::create_directories(outside);
  const fs::path target = outside / "target";
  std::ofstream(target) << "someone else's";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::path scratch = file;
  scratch += ".tmp";
  fs::remove(scratch);
  fs::create_symlink(target, scratch);

  const GameRun run = RunGame(folder, 6, {}, buy);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Read(target), "someone else's") << run.log;
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(fs::is_symlink(scratch)) << "the link is gone";
  EXPECT_FALSE(fs::is_symlink(file));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the owner's alone";
}

INSTANTIATE_TEST_SUITE_P(Scratch, LinkedScratchRunTest,
                         ::testing::Values(LinkCase{"PendingPurchases", "purchases/pending.json"},
                                           LinkCase{"FinishedPurchases", "purchases/finished.json"},
                                           LinkCase{"Leaderboards", "gameservices/leaderboards.json"},
                                           LinkCase{"CloudSlot", "cloud/GPG_Data.save"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
