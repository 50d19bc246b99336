#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "GameRun.h"
#include "platform/PendingPurchasesFile.h"

// A paid purchase while the player's saves are refused and purchases/ still takes writes: it stays pending,
// undelivered on disk, no new one starts, and it is granted once saves are written again, once.
namespace gamerun {
namespace {

enum class SaveFault { SizeLimit, ReadOnlyFolder };

struct RefusedSaveCase {
  const char* name;
  SaveFault fault;
};

class RefusedSavePurchaseRunTest : public GameRunTest, public ::testing::WithParamInterface<RefusedSaveCase> {
 protected:
  RefusedSavePurchaseRunTest() : GameRunTest("refused-save-purchase") {}
  uint64_t StoredDiamonds() {
    nlohmann::json data = StoredRecord(folder, "Data");
    return data.is_object() ? data["ResourcesData"]["Diamonds"].get<uint64_t>() : 0;
  }
  std::size_t Pending() {
    return platform::PendingPurchasesFile(folder / "purchases" / "pending.json").Data().Transactions.size();
  }
  std::vector<std::string> Buy(const char* settings) { return ScriptedBuy(folder, settings); }
};

TEST_P(RefusedSavePurchaseRunTest, APaidPurchaseStaysPendingUntilItsGrantIsSaved) {
  const RefusedSaveCase& c = GetParam();
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first game and its save";
  const uint64_t before = StoredDiamonds();
  ASSERT_GT(before, 0u);
  // Paid, kept, and the game gone before the grant.
  const GameRun killed =
      RunGame(folder, 5, {}, Buy(R"({"PurchaseScript": "success", "PurchaseKillAfterKeeping": true})"));
  ASSERT_EQ(killed.exitCode, -1) << killed.log;
  ASSERT_EQ(Pending(), 1u);
  const std::string mainBefore = Read(folder / "prefs.json");

  std::function<void()> fault;
  if (c.fault == SaveFault::SizeLimit) {
    // Smaller than the store, larger than the purchase files.
    const rlimit limit{8192, 8192};
    ASSERT_GT(fs::file_size(folder / "prefs.json"), 8192u);
    fault = [limit] { setrlimit(RLIMIT_FSIZE, &limit); };
  } else {
    // Root writes anywhere: the game runs as a plain user that owns the files, with purchases/ its own to write.
    const bool root = geteuid() == 0;
    if (root) {
      for (const auto& entry : fs::recursive_directory_iterator(folder))
        ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
      ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    fault = [root] {
      if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
    };
  }
  // Another buy tried meanwhile must not start.
  const GameRun refused = RunGame(folder, 8, fault, Buy(R"({"PurchaseScript": "success"})"));
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_EQ(refused.exitCode, 0) << refused.log;
  EXPECT_GE(Count(refused.log, "SAVES: preference not written"), 1u) << refused.log;
  EXPECT_EQ(Read(folder / "prefs.json"), mainBefore) << "the last save stays as it was";
  EXPECT_EQ(StoredDiamonds(), before);
  EXPECT_EQ(Pending(), 1u) << "still pending, and no second purchase:\n" << refused.log;

  const GameRun next = RunGame(folder, 4);
  ASSERT_EQ(next.exitCode, 0) << next.log;
  EXPECT_EQ(StoredDiamonds(), before + 20) << next.log;
  EXPECT_EQ(Pending(), 0u);
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0);
  EXPECT_EQ(StoredDiamonds(), before + 20) << "granted once";
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedSavePurchaseRunTest,
                         ::testing::Values(RefusedSaveCase{"FileSizeLimit", SaveFault::SizeLimit},
                                           RefusedSaveCase{"ReadOnlyDataFolder", SaveFault::ReadOnlyFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
