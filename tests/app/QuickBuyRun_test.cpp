#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"

// The built game, headless, as a scripted player taps the bottom menu's quick-buy button on a new game: the save
// shows the coin purchase, its store box and the coins spent.
namespace {

using namespace gamerun;

class QuickBuyRunTest : public GameRunTest {
 protected:
  QuickBuyRunTest() : GameRunTest("quick-buy-run") {}
};

TEST_F(QuickBuyRunTest, ATapOnTheQuickBuyButtonShowsInTheSave) {
  // The button in the middle of the bottom menu (a point of the 540 x 960 reference screen).
  std::ofstream(folder / "input.txt") << "3.0 tap 270 65\n";
  const fs::path data = folder / "data";
  GameRun run = RunGame(data, 6, {}, {"--input", (folder / "input.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const nlohmann::json save = StoredRecord(data, "Data");
  ASSERT_TRUE(save.is_object()) << run.log;
  EXPECT_EQ(save["StatisticData"]["ValueOfBoughtCatsForCoins"], 1);
  const nlohmann::json& planet = save["PlanetsData"]["PlanetsList"][0];
  EXPECT_EQ(planet["PlanetProgressData"]["CreatureShopInfoDatas"][0]["NumberOfPurchasesForCoins"], 1);
  EXPECT_EQ(planet["PlanetResourceData"]["StoreBoxes"].size(), 1u) << "the creature waits in its store box";
}

}  // namespace
