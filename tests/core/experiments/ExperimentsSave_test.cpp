/*
 * Checks the experiments record at two levels: as plain JSON, by writing and reading an
 * ExperimentData directly, and as the live record behind SaveManager, which is absent until Load
 * and again after Reset. Models asked for by name point into that live record, so a change made
 * through such a pointer is what the next Save writes. Two tests go through PlayerData, whose
 * loading fails on an unreadable record and whose saving writes this one too. The last test counts
 * event handlers before, during and after the record's life.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CatController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/experiments/ExperimentsState.h"
#include "core/save/SaveController.h"
#include "core/time/SynchronizedTime.h"
#include "engine/json/Json.h"
#include "engine/services/RemoteSettings.h"

namespace {

using ExperimentsSystemScripts::Save::SaveManager;
using ExperimentsSystemScripts::Save::SaveModels::ExperimentData;

class ExperimentsSaveTest : public gametest::GameTest {};

TEST_F(ExperimentsSaveTest, TheRecordHoldsEveryModelInOrderAndReadsBackTheSame) {
  ExperimentData fresh;
  // Parsed as ordered_json because the plain json type sorts its keys, which would hide the order
  // the fields were written in.
  const nlohmann::ordered_json written = nlohmann::ordered_json::parse(engine::json::to_string(fresh));
  std::vector<std::string> keys;
  for (const auto& entry : written.items()) keys.push_back(entry.key());
  EXPECT_THAT(
      keys, ::testing::ElementsAre("DummyData", "ImprovementsData", "UpgradesData", "NewSalesData", "DnaButtonData",
                                   "x2ClickerData", "ImprovedGameCycleData", "RemoteSettingsData", "DiscordInviteData",
                                   "RedesignedUpgradesData", "BetterGoalsData", "BoostFlaskData", "LessVideoAdsData",
                                   "BetterBoostFlasksData", "BlockSessionData", "AsteroidMinigameModel",
                                   "NebulaMergeGameModel", "NewBubbleAndShopModel", "GameStoryComicsModel",
                                   "NarrativeTutorialModel", "SpaceAndDiamondModel", "UnlimitedAdsModel",
                                   "RewardAdsModel", "NewCurrencySinksModel", "QuestsModel"));
  EXPECT_FALSE(written["QuestsModel"].contains("CountRewards"));
  EXPECT_EQ(written["RemoteSettingsData"]["DNAPriceQuadraticA"], 1.8);
  EXPECT_EQ(written["BlockSessionData"]["Planets"][0]["Status"],
            nlohmann::json::parse("[true,false,false,false,true]"));

  // Changed values come back; the quests' reward table always has its built-in values.
  ExperimentData changed;
  changed.QuestsModel.PackLevel = 3;
  changed.QuestsModel.CurrentPack.push_back({QuestType::GainMoney, 2, 180, 40, false, true, TypeMoney::Diamond, 2});
  changed.QuestsModel.CountRewards[0][0] = 999;
  // The change goes into the last of five entries, so a reader that stopped early or kept a
  // shorter list would lose it.
  changed.SpaceAndDiamondModel.CanSkipBubbleTimer.resize(5);
  changed.SpaceAndDiamondModel.CanSkipBubbleTimer[4].CanSkipBubbleTimerArray[2] = true;
  changed.NarrativeTutorialModel.IsStepShown = {true, false, true};
  changed.LessVideoAdsData.adLastUse[5] = 1234.5;
  ExperimentData read;
  engine::json::from_string(engine::json::to_string(changed), read);
  EXPECT_EQ(read.QuestsModel.CountRewards[0][0], 60);
  read.QuestsModel.CountRewards = changed.QuestsModel.CountRewards;
  // Comparing the two written texts covers each field that is stored without needing an equality
  // operator on the models.
  EXPECT_EQ(engine::json::to_string(read), engine::json::to_string(changed));
}

TEST_F(ExperimentsSaveTest, MissingFieldsKeepTheirDefaults) {
  ExperimentData read;
  // Two kinds of gap at once: models given with a single field, and models such as
  // SpaceAndDiamondModel left out altogether.
  engine::json::from_string(R"({"QuestsModel":{"PackLevel":2},"BoostFlaskData":{"FlaskUsed":3}})", read);
  EXPECT_EQ(read.QuestsModel.PackLevel, 2);
  EXPECT_EQ(read.QuestsModel.UpdateCycleTime, 10800);
  EXPECT_EQ(read.BoostFlaskData.FlaskUsed, 3);
  EXPECT_EQ(read.BoostFlaskData.FlaskChargeDuration, 7200);
  EXPECT_TRUE(read.SpaceAndDiamondModel.IsSpaceBlock);
  EXPECT_TRUE(read.NewBubbleAndShopModel.IsFirstBubble);
}

TEST_F(ExperimentsSaveTest, LoadSaveAndTheModelsByName) {
  EXPECT_EQ(SaveManager::ExperimentData(), nullptr);
  EXPECT_EQ(ExperimentsState::GetExperimentData<QuestsModel>("Quests"), nullptr) << "nothing loaded yet";
  // Saving without a record must not create the key, or an early save could put defaults over a
  // stored record.
  SaveManager::Save();
  EXPECT_FALSE(SaveController::HasSaveGame(SaveManager::SaveKey)) << "nothing to write before a load";

  SaveManager::Load();
  auto* quests = ExperimentsState::GetExperimentData<QuestsModel>("Quests");
  ASSERT_NE(quests, nullptr);
  EXPECT_EQ(quests->PackLevel, -1);
  EXPECT_EQ(ExperimentsState::GetExperimentData<BetterBoostFlaskModel>("BetterBoostFlask"),
            &SaveManager::ExperimentData()->BetterBoostFlasksData);
  // Names that match no model give null. The match is exact, so "quests" fails where "Quests"
  // works, and having an x2ClickerData field in the record does not make "x2Clicker" a known name.
  EXPECT_EQ(SaveManager::GetModel("EpicMergeScale"), nullptr);
  EXPECT_EQ(SaveManager::GetModel("x2Clicker"), nullptr);
  EXPECT_EQ(SaveManager::GetModel("quests"), nullptr);
  // A known name asked for with another model's type throws instead of handing out a wrongly typed
  // pointer.
  EXPECT_THROW(ExperimentsState::GetExperimentData<QuestsModel>("SpaceAndDiamond"), std::logic_error);

  // 4 is stored, then 0 exists only in memory. Load reads 4 back into the same object, which is
  // why the pointer taken earlier can still be used.
  quests->PackLevel = 4;
  SaveManager::Save();
  quests->PackLevel = 0;
  SaveManager::Load();
  EXPECT_EQ(ExperimentsState::GetExperimentData<QuestsModel>("Quests"), quests) << "a model handed out stays valid";
  EXPECT_EQ(quests->PackLevel, 4);
  auto [key, stored] = SaveManager::GetSave();
  EXPECT_EQ(key, SPlayerPrefs::GetEncryptKey("ExperimnetDataSaveKey"));
  EXPECT_FALSE(stored.empty());

  // Asked again after the record went and came back, the model is the new record's.
  SaveManager::Reset();
  // Reset forgets only the live record. The stored text stays, so the Load below brings PackLevel
  // 4 back.
  EXPECT_EQ(ExperimentsState::GetExperimentData<QuestsModel>("Quests"), nullptr) << "the record forgotten";
  SaveManager::Load();
  EXPECT_EQ(ExperimentsState::GetExperimentData<QuestsModel>("Quests"), &SaveManager::ExperimentData()->QuestsModel);
  EXPECT_EQ(ExperimentsState::GetExperimentData<QuestsModel>("Quests")->PackLevel, 4);
}

TEST_F(ExperimentsSaveTest, AnUnreadableRecordFailsTheLoadingAndStaysStoredAsItWas) {
  // Three ways to be unreadable: text cut off in the middle, a string where a number belongs, and
  // valid JSON whose top level is an array instead of an object.
  for (const char* stored : {R"({"QuestsModel":{"PackLevel":)", R"({"QuestsModel":{"PackLevel":"two"}})", "[1,2]"}) {
    SCOPED_TRACE(stored);
    gametest::GameTest::ResetGame();
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());  // the last one holds writes
    SaveController::SavePrefText("ExperimnetDataSaveKey", stored);
    PlayerData::LoadSaves();
    PlayerData::Init();
    // Even Save(true) must write nothing after the failed load: the bad text stays as it was and
    // no "Data" key appears. Otherwise defaults would replace progress that might still be
    // recovered.
    PlayerData::Save(true);
    EXPECT_TRUE(PlayerData::HasFailed());
    EXPECT_EQ(*SaveController::LoadPrefText("ExperimnetDataSaveKey"), stored);
    EXPECT_FALSE(SaveController::HasSaveGame("Data"));
  }
}

TEST_F(ExperimentsSaveTest, EveryPlayerSaveWritesTheExperimentsSave) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  ASSERT_TRUE(PlayerData::IsInited());
  ExperimentsState::GetExperimentData<NewCurrencySinksModel>("NewCurrencySinks")->SpinsNumber = 3;
  PlayerData::Save(false);
  auto stored = nlohmann::json::parse(*SaveController::LoadPrefText("ExperimnetDataSaveKey"));
  EXPECT_EQ(stored["NewCurrencySinksModel"]["SpinsNumber"], 3);
  // 25 is the number of keys listed in the first test, so the whole record is written and not just
  // the changed model.
  EXPECT_EQ(stored.size(), 25u);
}

// No clock, remote-settings or merge handler outlives the record it belongs to.
TEST_F(ExperimentsSaveTest, TheModelsHandlersGoWithTheRecord) {
  auto& updates = engine::RemoteSettings::instance().updated_event;
  // Settings and clock handlers are compared with their counts from before the load, as others may
  // already be listening.
  const std::size_t updatesBefore = updates.count(), syncsBefore = SynchronizedTime::OnSynchronized.count();
  SaveManager::Load();
  EXPECT_EQ(SynchronizedTime::OnSynchronized.count(), syncsBefore + 1) << "the invite model stamps the start";
  for (const char* name : {"SpaceAndDiamond", "BoostFlask", "RewardAds", "NebulaMergeGame"})
    SaveManager::GetModel(name)->Initialize();
  // The load and the four Initialize calls together add four settings handlers, and one merge
  // handler besides.
  EXPECT_EQ(updates.count(), updatesBefore + 4);
  EXPECT_EQ(CatController::CatsMergedEvent.count(), 1u);

  // A copy listens to nothing; reading the record again keeps one handler per model.
  { ExperimentData copy = *SaveManager::ExperimentData(); }
  // Loading over a live record must not subscribe again, or each handler would run twice per
  // event.
  SaveManager::Load();
  EXPECT_EQ(updates.count(), updatesBefore + 4);
  EXPECT_EQ(SynchronizedTime::OnSynchronized.count(), syncsBefore + 1);

  SaveManager::Reset();
  EXPECT_EQ(updates.count(), updatesBefore);
  EXPECT_EQ(SynchronizedTime::OnSynchronized.count(), syncsBefore);
  EXPECT_TRUE(CatController::CatsMergedEvent.empty());
  engine::RemoteSettings::instance().apply(R"({"SettingsVersion": 2})");  // no handler left to run
}

}  // namespace
