#include <fstream>

#include "GameRun.h"
#include "support/StoreFiles.h"

namespace gamerun {
namespace {

class StrayStoreRunTest : public GameRunTest {
 protected:
  StrayStoreRunTest() : GameRunTest("stray-store-run") {}
};

TEST_F(StrayStoreRunTest, AStoreFileWithoutTheGamesRecordsBesideItsBackupIsDamageNotANewPlayer) {
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  // Twice, so the backup holds the save too (with 776).
  for (int diamonds : {776, 777})
    ASSERT_TRUE(
        EditStoredRecord(folder, "Data", [&](nlohmann::json& d) { d["ResourcesData"]["Diamonds"] = diamonds; }));
  const std::string stray = R"({"volume": {"t": "float", "v": 0.5}})";
  std::ofstream(folder / "prefs.json", std::ios::trunc) << stray;

  const GameRun run = RunGame(folder, 2);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "holds none of the game's records but its backup does"), 1u);
  EXPECT_EQ(StoredRecord(folder, "Data")["ResourcesData"]["Diamonds"], 776) << "the player's own save went on";
  const auto kept = support::KeptAside(folder, "prefs.json");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Read(kept[0]), stray);
}

}  // namespace
}  // namespace gamerun
