#include <fstream>

#include "GameRun.h"
#include "core/data/SaveData.h"

// The built game, headless: a mega tap bought by a scripted tap and the purchasing stand-in's script, a creature
// pack dropping its boxes and an old mega tap running out, all in the save the run leaves.
namespace gamerun {
namespace {

class BoostersRunTest : public GameRunTest {
 protected:
  BoostersRunTest() : GameRunTest("boosters-run") {}

  // Changes the player's record as the next start reads it.
  void Edit(const std::function<void(SaveData&)>& change) {
    const fs::path data = folder / "data";
    engine::Platform::reset();
    engine::Platform::set_data_folder(data);
    engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(data));
    std::shared_ptr<SaveData> save = SaveController::LoadPrefData<SaveData>("Data");
    ASSERT_TRUE(save);
    change(*save);
    ASSERT_TRUE(SaveController::SavePrefData("Data", *save));
    engine::Preferences::flush();
    engine::Preferences::set_store(nullptr);
    engine::Platform::reset();
  }
  static int Timers(const nlohmann::json& save, int kind, double* duration = nullptr) {
    int n = 0;
    for (const auto& timer : save["TimersData"]["Timers"])
      if (timer["TypeTimer"] == kind) {
        ++n;
        if (duration) *duration = timer["TimeEnd"].get<double>() - timer["TimeStart"].get<double>();
      }
    return n;
  }
};

TEST_F(BoostersRunTest, AScriptedPurchaseAndADroppingPackEndUpInTheSave) {
  const fs::path data = folder / "data";
  ASSERT_EQ(RunGame(data, 3).exitCode, 0) << "a first game and its save";
  Edit([](SaveData& save) {
    // A pack bought before, and a mega tap that ran out long ago.
    save.ProgressData.InAppPackCreaturesLeft = 128;
    save.ProgressData.InAppPackCreaturesID = 0;
    save.ProgressData.InAppPackCreaturesLevel = 1;
    auto old = std::make_shared<TimerObject>();
    old->Initialize(TypeTimer::MegaTapTimer, save.LastSaveSynchronized - 20000, save.LastSaveSynchronized - 10000, {});
    save.TimersData.Timers.push_back(old);
  });

  std::ofstream(folder / "settings.json") << R"({"PurchaseScript": "success"})";
  // The top bar's store button, then the mega tap's price (the second session offers it).
  std::ofstream(folder / "taps.txt") << "2.0 tap 425 915\n3.5 tap 420 680\n";
  const GameRun run = RunGame(
      data, 8, {}, {"--config", (folder / "settings.json").string(), "--input", (folder / "taps.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const nlohmann::json save = StoredRecord(data, "Data");
  ASSERT_TRUE(save.is_object()) << run.log;
  double duration = 0;
  EXPECT_EQ(Timers(save, 20, &duration), 1) << "the old timer is gone, the bought one is saved";
  EXPECT_EQ(duration, 14400);
  const int left = save["ProgressData"]["InAppPackCreaturesLeft"].get<int>();
  const auto& boxes = save["PlanetsData"]["PlanetsList"][0]["PlanetResourceData"]["CreaturePackBoxes"];
  EXPECT_LT(left, 128) << "boxes dropped";
  EXPECT_EQ(static_cast<int>(boxes.size()), 128 - left) << "each box dropped is saved";
}

}  // namespace
}  // namespace gamerun
