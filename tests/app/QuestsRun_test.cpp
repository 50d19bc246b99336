// A headless run that plays the quests as a script: a player who opened 7 creatures and changed region once taps
// the quests button and collects the done quest of the saved pack.
#include <cstdlib>
#include <fstream>
#include <memory>

#include "GameRun.h"
#include "core/data/SaveData.h"
#include "core/experiments/save/ExperimentData.h"
#include "core/experiments/save/SaveManager.h"
#include "engine/json/Json.h"

namespace gamerun {
namespace {

using ExperimentsRecord = ExperimentsSystemScripts::Save::SaveModels::ExperimentData;
constexpr const char* ExperimentsKey = ExperimentsSystemScripts::Save::SaveManager::SaveKey;

class QuestsRunTest : public GameRunTest {
 protected:
  QuestsRunTest() : GameRunTest("quests-run") {}

  template <class Edit>
  void EditStore(Edit edit) {
    engine::Platform::set_data_folder(folder);
    engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
    edit();
    engine::Preferences::set_store(nullptr);
    engine::Platform::reset();
  }
  // Seven creatures open on the first planet and a region change: the quests button shows.
  void MeetTheQuests() {
    EditStore([] {
      std::shared_ptr<SaveData> save = SaveController::LoadPrefData<SaveData>("Data");
      ASSERT_TRUE(save);
      PlanetProgressData& progress = save->PlanetsData.PlanetsList.at(0)->PlanetProgressData;
      progress.OpenedRegions.clear();
      progress.CreatureShopInfoDatas.clear();
      for (int region = 0; region < 2; ++region) {
        auto info = std::make_shared<RegionInfo>();
        info->IsShowedForPlayer = true;
        for (int i = 0; i < (region == 0 ? 6 : 1); ++i)
          info->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
        progress.OpenedRegions.push_back(info);
      }
      for (int id = 0; id < 7; ++id) progress.CreatureShopInfoDatas.push_back(std::make_shared<CreatureShopInfoData>());
      save->StatisticData.CountChangeRegions = 1;
      ASSERT_TRUE(SaveController::SavePrefData("Data", *save));

      std::shared_ptr<ExperimentsRecord> experiments = SaveController::LoadPrefData<ExperimentsRecord>(ExperimentsKey);
      ASSERT_TRUE(experiments);
      QuestsModel& quests = experiments->QuestsModel;
      // The level-0 pack with its first quest collected: every quest one creature bought.
      quests.PackLevel = 0;
      quests.CurrentPack.assign(6, QuestData{.Type = QuestType::BuyCreatures,
                                             .Level = 0,
                                             .N = 15,
                                             .Progress = 0,
                                             .CollectedReward = false,
                                             .SeenQuest = false,
                                             .TypeMoneyReward = TypeMoney::Diamond,
                                             .RewardCount = 1});
      quests.CurrentPack[0].CollectedReward = true;
      quests.CurrentQuestIndex = 1;
      quests.HasSeenQuests = true;
      quests.CurrentPack[1].Progress = 15;
      ASSERT_TRUE(SaveController::SavePrefData(ExperimentsKey, *experiments));
    });
  }
  QuestsModel StoredQuests() {
    QuestsModel quests;
    EditStore([&] {
      if (auto experiments = SaveController::LoadPrefData<ExperimentsRecord>(ExperimentsKey))
        quests = experiments->QuestsModel;
    });
    return quests;
  }
  uint64_t StoredDiamonds() {
    nlohmann::json data = StoredRecord(folder, "Data");
    return data.is_object() ? data["ResourcesData"]["Diamonds"].get<uint64_t>() : 0;
  }
};

TEST_F(QuestsRunTest, AScriptOpensTheQuestsAndCollectsTheDoneQuest) {
  // A first run makes the saves.
  ASSERT_EQ(RunGame(folder, 3, {}, {"--seed", "41"}).exitCode, 0);
  MeetTheQuests();
  const uint64_t diamonds = StoredDiamonds();
  // The quests button under the top bar, then Collect in the middle of its popup.
  std::ofstream(folder / "taps.txt") << "1.5 tap 178 758\n3.0 tap 270 455\n";
  const fs::path shot = folder / "quests-run.png";
  const GameRun run = RunGame(
      folder, 8, {}, {"--seed", "41", "--input", (folder / "taps.txt").string(), "--screenshot", shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const QuestsModel quests = StoredQuests();
  ASSERT_EQ(quests.CurrentPack.size(), 6u);
  EXPECT_TRUE(quests.CurrentPack[1].CollectedReward) << run.log;
  EXPECT_EQ(quests.CurrentQuestIndex, 2);
  EXPECT_EQ(StoredDiamonds(), diamonds + 1);
  if (const char* keep = std::getenv("GLIMMORA_SHOTS_DIR"))
    fs::copy_file(shot, fs::path(keep) / "quests-run.png", fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace gamerun
