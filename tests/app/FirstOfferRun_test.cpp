/*
 * Prepares a save that brings up an offer, buys the offer with scripted taps and checks what the
 * purchase left behind. A first run creates the save, StoredSave edits it in this process, and a
 * second run plays on from it. The edit sits in its own block so that the process-wide store is
 * released before the game starts again.
 */
#include <fstream>
#include <memory>

#include "GameRun.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "engine/services/FilePreferenceStore.h"

namespace gamerun {
namespace {

// The player's save of that folder, read and written as the game does.
class StoredSave {
 public:
  // Platform and Preferences are process-wide, so only one StoredSave may live at a time: the end
  // of one takes the store from any other.
  explicit StoredSave(const fs::path& folder) {
    engine::Platform::reset();
    engine::Platform::set_data_folder(folder);
    engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
  }
  ~StoredSave() {
    engine::Preferences::set_store(nullptr);
    engine::Platform::reset();
  }
  // A copy's destructor would clear the store while the original still needs it.
  StoredSave(const StoredSave&) = delete;
  StoredSave& operator=(const StoredSave&) = delete;

  std::shared_ptr<SaveData> Load() { return SaveController::LoadPrefData<SaveData>("Data"); }
  bool Save(const SaveData& save) { return SaveController::SavePrefData("Data", save); }
};

// Counts by type alone, so a stopped timer still counts; null entries are skipped.
int CountTimers(const SaveData& save, TypeTimer type) {
  int n = 0;
  for (const auto& timer : save.TimersData.Timers)
    if (timer && timer->TypeTimer == type) ++n;
  return n;
}

class FirstOfferRunTest : public GameRunTest {
 protected:
  FirstOfferRunTest() : GameRunTest("first-offer-run") {}
};

TEST_F(FirstOfferRunTest, AScriptReachesTheOfferInTheSecondSessionAndBuysIt) {
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first session and its save";
  uint64_t diamonds = 0;
  {
    // Two regions of planet 0 open, seven creatures discovered.
    StoredSave stored(folder);
    std::shared_ptr<SaveData> save = stored.Load();
    ASSERT_NE(save, nullptr);
    auto& regions = save->PlanetsData.PlanetsList.at(0)->PlanetProgressData.OpenedRegions;
    // Cleared first, so that exactly two regions are open whatever the first run left.
    regions.clear();
    for (int r = 0; r < 2; ++r) regions.push_back(std::make_shared<RegionInfo>());
    // Both visited before: the first arrival's new-age popup would cover the region buttons.
    for (const auto& region : regions) region->IsShowedForPlayer = true;
    // Creatures 0 to 5 go to region 0 and the last, 6, to region 1.
    for (int c = 0; c < 7; ++c)
      regions[c < 6 ? 0 : 1]->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
    diamonds = save->ResourcesData.Diamonds;
    ASSERT_TRUE(stored.Save(*save));
  }
  std::ofstream(folder / "settings.json") << R"({"PurchaseScript": "success"})";
  // Region 1, back to region 0 (the offer opens a second later), then the offer's buy button.
  std::ofstream(folder / "taps.txt") << "2.0 tap 314 202\n4.0 tap 226 202\n7.5 tap 270 280\n";
  // The last tap comes at 7.5 of 10 seconds, which leaves 2.5 for the purchase to reach the save.
  const GameRun run = RunGame(
      folder, 10, {}, {"--config", (folder / "settings.json").string(), "--input", (folder / "taps.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.log;

  StoredSave stored(folder);
  std::shared_ptr<SaveData> save = stored.Load();
  ASSERT_NE(save, nullptr);
  EXPECT_GE(save->StatisticData.Session, 2);
  EXPECT_TRUE(save->ResourcesData.NoAds) << run.log;
  // A lower bound, so diamonds gained otherwise during the run do not fail the test.
  EXPECT_GE(save->ResourcesData.Diamonds, diamonds + 100) << "the offer's own 100 diamonds";
  EXPECT_TRUE(save->StatisticData.fixOfferTimer);
  EXPECT_EQ(CountTimers(*save, TypeTimer::OfferPurchaseNoAdsAnd60Diamonds), 1) << "stopped, kept";
  EXPECT_EQ(CountTimers(*save, TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore), 0) << "no sale after a purchase";
  EXPECT_FALSE(save->StatisticData.FixOfferTimerInStore);
}

}  // namespace
}  // namespace gamerun
