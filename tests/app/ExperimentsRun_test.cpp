/*
 * Plays the built game three times on one data folder and checks how the stored history and
 * experiment models change from run to run. That folder is all the runs pass on to each other, so
 * their order matters: the first starts without a save, the second meets its records under a new
 * version and catalogue, and the third repeats the second. Decisions are read from the log, their
 * lasting result from the two stored records.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

// The experiments between two runs of the built game: a new install joins what the shipped catalogue has in
// progress; an update with another catalogue confirms, reverts and carries over.
namespace {

using namespace gamerun;

class ExperimentsRunTest : public GameRunTest {
 protected:
  ExperimentsRunTest() : GameRunTest("experiments") {}
};

TEST_F(ExperimentsRunTest, AnUpdateConfirmsRevertsAndCarriesOverWhatANewInstallJoined) {
  // The save gets a subfolder of its own, so the copied assets and the configuration file lie
  // beside it and not in it.
  const fs::path data = folder / "data";
  GameRun first = RunGame(data, 4);
  ASSERT_EQ(first.exitCode, 0) << first.log;
  nlohmann::json history = StoredRecord(data, "PlayersHistoryData");
  EXPECT_EQ(history["ActualVersion"], "1.0.0");
  ASSERT_EQ(history["VersionsHistory"].size(), 1u) << history;
  EXPECT_EQ(history["VersionsHistory"][0]["ActiveExperiments"],
            nlohmann::json::parse(R"(["NewCurrencySinks","SpaceAndDiamond","Quests"])"));
  nlohmann::json models = StoredRecord(data, "ExperimnetDataSaveKey");
  EXPECT_EQ(models.size(), 25u) << models;

  // The next version ships another catalogue: the shipped assets with a test catalogue in place of ours.
  const fs::path assets = folder / "assets";
  fs::copy(engine::Resources::default_root(), assets, fs::copy_options::recursive);
  // By the log checks below, state 2 confirms a joined experiment, 1 reverts it and 0 carries it
  // over. NewSales also has state 0 but was not joined before, so it must stay out.
  std::ofstream(assets / "experiments" / "experiments_db.json") << R"({"$type": "ExperimentsDB", "data": {
    "AllExperiments": [
      {"Name": "SpaceAndDiamond", "Version": "1.1.0", "State": 2},
      {"Name": "Quests", "Version": "1.1.0", "State": 1},
      {"Name": "NewCurrencySinks", "Version": "1.1.0", "State": 0},
      {"Name": "NewSales", "Version": "1.1.0", "State": 0}
    ]}})";
  std::ofstream(folder / "update.json") << R"({"appVersion": "1.1.0"})";
  const std::string assetsRoot = assets.string();
  // The variable is set in the forked child only, so this process keeps its own assets root.
  GameRun update = RunGame(data, 4, [assetsRoot] { setenv("GLIMMORA_ASSETS", assetsRoot.c_str(), 1); },
                           {"--config", (folder / "update.json").string()});
  ASSERT_EQ(update.exitCode, 0) << update.log;
  EXPECT_EQ(Count(update.log, "EXPERIMENTS: \"SpaceAndDiamond\" confirmed"), 1u) << update.log;
  EXPECT_EQ(Count(update.log, "EXPERIMENTS: \"Quests\" reverted"), 1u) << update.log;
  EXPECT_EQ(Count(update.log, "EXPERIMENTS: \"NewCurrencySinks\" carried over"), 1u) << update.log;
  EXPECT_EQ(Count(update.log, "EXPERIMENTS: \"NewSales\""), 0u) << "a player who saved before joins nothing new";

  history = StoredRecord(data, "PlayersHistoryData");
  EXPECT_EQ(history["ActualVersion"], "1.1.0");
  ASSERT_EQ(history["VersionsHistory"].size(), 2u) << history;
  EXPECT_EQ(history["VersionsHistory"][1]["Version"], "1.1.0");
  // Confirmed and reverted experiments both leave the active list.
  EXPECT_EQ(history["VersionsHistory"][1]["ActiveExperiments"], nlohmann::json::parse(R"(["NewCurrencySinks"])"));
  EXPECT_EQ(StoredRecord(data, "ExperimnetDataSaveKey").size(), 25u) << "inactive models are still saved";

  // The same version again: nothing changes.
  GameRun again = RunGame(data, 2, [assetsRoot] { setenv("GLIMMORA_ASSETS", assetsRoot.c_str(), 1); },
                          {"--config", (folder / "update.json").string()});
  ASSERT_EQ(again.exitCode, 0) << again.log;
  // The bare prefix is counted, so a repeated decision on any experiment fails here.
  EXPECT_EQ(Count(again.log, "EXPERIMENTS: "), 0u) << again.log;
  EXPECT_EQ(StoredRecord(data, "PlayersHistoryData")["VersionsHistory"].size(), 2u);
}

}  // namespace
