// Headless runs in which the player shares the planet's card from the level-up popup. The share sheet answers
// "cancelled": after 4 s that still counts as a share and the goods window pays a minute of income; after 1 s it
// does not.
#include <fstream>
#include <string>

#include "GameRun.h"

namespace gamerun {
namespace {

class ShareRunTest : public GameRunTest {
 protected:
  ShareRunTest() : GameRunTest("share-run") {}

  // A player with eight creatures open (the merge bar shows), the bar full (the next level waits for a tap) and
  // three creatures that earn; a run in which the sheet gives `answer`. Returns the saved record.
  nlohmann::json ShareWith(const std::string& answer, const std::string& name) {
    const fs::path data = folder / name;
    EXPECT_EQ(RunGame(data, 3, {}, {"--seed", "5"}).exitCode, 0);
    EXPECT_TRUE(EditStoredRecord(data, "Data", [](nlohmann::json& record) {
      nlohmann::json& planet = record["PlanetsData"]["PlanetsList"][0];
      nlohmann::json& progress = planet["PlanetProgressData"];
      const nlohmann::json creature = progress["OpenedRegions"][0]["OpenedCreatures"][0];
      progress["OpenedRegions"] = nlohmann::json::array();
      for (int count : {6, 2}) {
        nlohmann::json region{{"IsShowedForPlayer", true}, {"OpenedCreatures", nlohmann::json::array()}};
        for (int i = 0; i < count; ++i) region["OpenedCreatures"].push_back(creature);
        region["OpenedCats"] = region["OpenedCreatures"];
        progress["OpenedRegions"].push_back(region);
      }
      nlohmann::json& shop = progress["CreatureShopInfoDatas"];
      while (shop.size() < 8) shop.push_back(shop[0]);
      progress["PlanetLevelData"]["NumberOfMerges"] = progress["PlanetLevelData"]["Target"];
      for (int i = 0; i < 3; ++i)
        planet["PlanetResourceData"]["Cretures"].push_back(
            {{"UniqueId", i + 1}, {"Id", 4}, {"IdRegion", 0}, {"Position", {{"x", i - 1.0}, {"y", -1.0}, {"z", 0.0}}},
             {"IsShowedLight", false}});
    }));
    // The bar under the top bar; the popup's Share once the card is drawn, the share page's Share; then the goods
    // window's Take, when there is one.
    std::ofstream(folder / "taps.txt") << "6.0 tap 320 825\n7.5 tap 355 290\n8.5 tap 365 285\n14.0 tap 180 355\n";
    std::ofstream(folder / "settings.json") << nlohmann::json{{"ShareScript", answer}}.dump();
    const fs::path shot = folder / (name + ".png");
    const GameRun run = RunGame(data, 15, {},
                                {"--seed", "5", "--config", (folder / "settings.json").string(), "--input",
                                 (folder / "taps.txt").string(), "--screenshot", shot.string()});
    EXPECT_EQ(run.exitCode, 0) << run.log;
    if (const char* keep = std::getenv("GLIMMORA_SHOTS_DIR"))
      fs::copy_file(shot, fs::path(keep) / (name + ".png"), fs::copy_options::overwrite_existing);
    return StoredRecord(data, "Data");
  }
  static double Coins(const nlohmann::json& record) { return record["ResourcesData"]["SpecialMoney"][0].get<double>(); }
};

TEST_F(ShareRunTest, ASheetThatCancelsLateCountsAsAShareAndPaysAMinuteOfIncomeAQuickCancelNothing) {
  const nlohmann::json late = ShareWith("cancelled 4", "share-run-late");
  const nlohmann::json quick = ShareWith("cancelled 1", "share-run-quick");
  EXPECT_EQ(late["StatisticData"]["ValueOfAmountSharing"], 1);
  EXPECT_EQ(quick["StatisticData"]["ValueOfAmountSharing"], 0);
  // Both runs earn the same for 18 s (1000 coins to start with); the late one gets 60 s of that income more.
  const double earnedInAQuickRun = Coins(quick) - 1000;
  ASSERT_GT(earnedInAQuickRun, 0);
  EXPECT_GT(Coins(late) - Coins(quick), earnedInAQuickRun * 2) << "a minute of income against 18 s of it";
  EXPECT_TRUE(fs::exists(folder / "share-run-late" / "shares")) << "the sheet got the card as a file";
}

}  // namespace
}  // namespace gamerun
