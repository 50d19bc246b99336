/*
 * Exercises cloud saves and restores against the file store under the data folder. A forced save
 * lists the saved games, settles on a slot, then opens and commits it; another save asked for
 * meanwhile is dropped, not queued. A restore reads a slot, replaces the local records, keeps a
 * copy of the old data and asks the app to quit. If the slot is unusable, the local data and slot
 * name stay as they were and saving is allowed again. The calls complete over later frames, so the
 * tests step the app between request and check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cloud/CloudTestSupport.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"

namespace {

using cloudtest::CloudTest;

// The number of saved games, whatever their names, gives the first suffix to try, and taken names
// are stepped over. With Other, GPG_Data_2 and GPG_Data_3 the count is 3, GPG_Data_3 is taken, and
// the result is GPG_Data_4. With no games the plain name is used.
TEST(CloudSlotName, CountOfSavedGamesNamesTheSlotSkippingTakenNames) {
  struct Case {
    std::vector<std::string> existing;
    std::string expected;
  } cases[] = {
      {{}, "GPG_Data"},
      {{"GPG_Data"}, "GPG_Data_1"},
      {{"GPG_Data", "GPG_Data_1"}, "GPG_Data_2"},
      // The player deleted GPG_Data_1: the count names GPG_Data_2, which another installation writes.
      {{"GPG_Data", "GPG_Data_2"}, "GPG_Data_3"},
      {{"Other", "GPG_Data_2", "GPG_Data_3"}, "GPG_Data_4"},
  };
  for (const Case& c : cases) {
    std::vector<cloud::SavedGame> games;
    for (const std::string& name : c.existing) games.push_back({name});
    EXPECT_EQ(SocialServicesInitializer::ChooseSlotName(games), c.expected) << c.existing.size();
  }
}

TEST_F(CloudTest, TheCloudRecordCarriesEmptyImprovementsWhileTheLiveSaveKeepsThem) {
  StartSignedIn();
  SaveData& save = *PlayerData::GetSaveManager()->SaveData;
  // Emptied first, so the sizes checked below count just the three planets made here.
  save.PlanetsData.PlanetsList.clear();
  for (int32_t id = 0; id < 3; ++id) {
    auto planet = save.PlanetsData.CreateNewPlanetItem(id, TypeRace::Simple, false);
    planet->PlanetProgressData.Improvements.push_back(std::make_shared<ImprovementData>());
    planet->PlanetProgressData.Improvements.push_back(std::make_shared<ImprovementData>());
  }
  PlayerData::Save(true);
  Settle();

  AndroidCloudSaveModel cloud = SaveManagerAndroid::GetAndroidCloudModelFromBytes(ReadSlot("GPG_Data"));
  ASSERT_EQ(cloud.PlayerSave->PlanetsData.PlanetsList.size(), 3u);
  for (const auto& planet : cloud.PlayerSave->PlanetsData.PlanetsList)
    EXPECT_TRUE(planet->PlanetProgressData.Improvements.empty());
  EXPECT_EQ(cloud.PlayerSave->SaveCount, save.SaveCount);
  // The live object and the local record are checked separately. Clearing the improvements in
  // place, instead of on a copy meant for the cloud, would lose them from the running game.
  for (const auto& planet : save.PlanetsData.PlanetsList) EXPECT_EQ(planet->PlanetProgressData.Improvements.size(), 2u);
  auto stored = SaveController::LoadPrefData<SaveData>("Data");
  ASSERT_EQ(stored->PlanetsData.PlanetsList.size(), 3u);
  for (const auto& planet : stored->PlanetsData.PlanetsList)
    EXPECT_EQ(planet->PlanetProgressData.Improvements.size(), 2u);
}

TEST_F(CloudTest, TheFirstForcedSaveTakesTheSlotAfterTheSavedGamesThere) {
  struct Case {
    std::vector<std::string> existing;
    std::string slot;
  } cases[] = {{{}, "GPG_Data"}, {{"GPG_Data", "GPG_Data_1"}, "GPG_Data_2"}};
  for (const Case& c : cases) {
    // The chosen slot name lives both in static state and under GpgDataSlotKey. Both are cleared
    // along with the cloud folder, or the first case's GPG_Data could carry over into the second.
    gametest::GameTest::ResetGame();
    std::filesystem::remove_all(dataFolder / "cloud");
    SaveController::DeleteKey(SocialServicesInitializer::GpgDataSlotKey);
    // These bytes belong to other saved games. They are compared again after the save to show that
    // no existing slot was overwritten.
    for (const std::string& name : c.existing) WriteSlot(name, "theirs");
    StartSignedIn();
    PlayerData::Save(true);
    Settle();
    EXPECT_EQ(SPlayerPrefs::GetString(SocialServicesInitializer::GpgDataSlotKey), c.slot);
    EXPECT_EQ(SaveManagerAndroid::GetAndroidCloudModelFromBytes(ReadSlot(c.slot)).PlayerSave->SaveCount,
              PlayerData::GetCountSaves());
    for (const std::string& name : c.existing) EXPECT_EQ(ReadSlot(name), "theirs");
    // The log may still hold the line of the case before, so the expected text has to be among the
    // matches, not the sole one. The second case looks for an amount of 2 and slot GPG_Data_2.
    EXPECT_THAT(log.with("SAVES: (FETCH) Amount saves"),
                ::testing::Contains("SAVES: (FETCH) Amount saves " + std::to_string(c.existing.size()) + ". Slot is " +
                                    c.slot));
  }
}

TEST_F(CloudTest, AForcedSaveWhileAWriteRunsSendsNothing) {
  StartSignedIn();
  PlayerData::Save(true);
  // Confirms that the first save is still under way. Without that, the next forced save would not
  // meet a running process and the test would prove nothing.
  ASSERT_TRUE(SocialServicesInitializer::HasSaveProcess());
  PlayerData::GetSaveManager()->SaveData->ResourcesData.Money = 777777;
  PlayerData::Save(true);  // dropped: the fetch still runs
  Settle();
  Frames(1);
  PlayerData::Save(true);  // the open and commit of this one run next
  PlayerData::Save(true);
  Settle();
  // Four forced saves give two writes: the first and third go through, while the second and fourth
  // each find a process running and log that instead.
  EXPECT_EQ(log.with("SAVES: Game written!").size(), 2u);
  EXPECT_EQ(log.with("SAVES: There is a save process => True").size(), 2u);
  // Nothing queued: the next forced save carries the then current state.
  EXPECT_EQ(SaveManagerAndroid::GetAndroidCloudModelFromBytes(ReadSlot("GPG_Data")).PlayerSave->ResourcesData.Money,
            777777);
}

TEST_F(CloudTest, NoCloudRequestWhileSavingIsBlockedOrSignedOutOrUnforced) {
  StartSignedIn();
  // An unforced save writes the local records but sends nothing to the cloud, even for a signed-in
  // player.
  PlayerData::Save(false);
  Settle();
  EXPECT_FALSE(std::filesystem::exists(SlotFile("GPG_Data")));
  // Straight through the manager, as the restore flow's block does not stop it.
  PlayerData::CanSaving = false;
  const uint32_t before = PlayerData::GetCountSaves();
  PlayerData::GetSaveManager()->Save(true);
  Settle();
  EXPECT_EQ(PlayerData::GetCountSaves(), before + 1);  // the local records were written
  EXPECT_FALSE(std::filesystem::exists(SlotFile("GPG_Data")));
  // No such line means the request was not turned away as a duplicate: it ended before the check
  // for a running save.
  EXPECT_TRUE(log.with("SAVES: There is a save process").empty());
}

TEST_F(CloudTest, TheSignedOutSettingKeepsThePlayerOutAndNothingReachesTheCloud) {
  // Has to be loaded before the services start. StartSignedIn cannot be used here, as it asserts
  // that sign-in succeeds, so its steps are repeated with the opposite expectation.
  engine::Config::instance().load_text(R"({"GamesServicesSignedOut": true})");
  PlayerData::LoadSaves();
  PlayerData::Init();
  SocialServicesInitializer::Init();
  Frames(3);
  EXPECT_FALSE(SocialServicesInitializer::IsAuthenticated());
  EXPECT_THAT(log.with("AuthenticateHandler = "), ::testing::ElementsAre("AuthenticateHandler = False"));
  PlayerData::Save(true);
  Settle();
  EXPECT_FALSE(std::filesystem::exists(dataFolder / "cloud" / "GPG_Data.save"));
}

// Gives each restore test a signed-in player, a local save to compare against, a known slot of its
// own and a counter of failed restores.
class CloudRestoreTest : public CloudTest {
 protected:
  void SetUp() override {
    StartSignedIn();
    PlayerData::Save(false);
    localData = *SaveController::LoadPrefText("Data");
    // Stored by hand, because the unforced save above makes no cloud request that would settle on
    // a slot.
    SPlayerPrefs::SetString(SocialServicesInitializer::GpgDataSlotKey, "GPG_Data");
    SocialServicesInitializer::RestoreFailedEvent.add([this] { ++failures; });
  }
  void Restore(const std::string& slot) {
    PlayerData::CanSaving = false;  // as the confirmation does
    SocialServicesInitializer::LoadFromSlot({slot});
    Settle();
  }
  std::string localData;
  int failures = 0;
};

TEST_F(CloudRestoreTest, ARestoreWritesTheFourRecordsKeepsTheLocalOnesAndQuits) {
  WriteSlot("GPG_Data_1", CloudBytes(42, 98765));
  Restore("GPG_Data_1");

  EXPECT_TRUE(engine::Platform::quit_requested());
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  EXPECT_EQ(save->SaveCount, 42u);
  EXPECT_EQ(save->ResourcesData.Money, 98765);
  // CloudBytes sets this flag to true by default, so the false found here comes from the restore
  // itself, not from the record.
  EXPECT_FALSE(save->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack);
  EXPECT_EQ(SaveController::LoadPrefData<HistorySaveData>("PlayersHistoryData")->ActualVersion, "9.9.9");
  EXPECT_EQ(engine::json::parse(*SaveController::LoadPrefText("GameEventSysyemDataSaveKey"))["FromCloud"], true);
  EXPECT_TRUE(engine::json::parse(*SaveController::LoadPrefText("ExperimnetDataSaveKey")).contains("Experiments"));
  // The installation takes over the slot it restored from, so GPG_Data gives way to GPG_Data_1.
  EXPECT_EQ(SPlayerPrefs::GetString(SocialServicesInitializer::GpgDataSlotKey), "GPG_Data_1");
  // The backup must equal the text captured in SetUp, which shows that it was taken before the
  // cloud data replaced it.
  EXPECT_EQ(SaveController::LoadPrefText("Data_BeforeCloudRestore"), localData);
  EXPECT_EQ(failures, 0);
}

TEST_F(CloudRestoreTest, AnUnusableSlotChangesNothingAndAllowsSavingAgain) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a record", "definitely not base64 DES"},
      {"a save of count 0", CloudBytes(0)},
      {"empty", ""},
  };
  // Raised by one per case and compared with the event counter, so a failure reported twice is
  // caught as well as one not reported.
  int expectedFailures = 0;
  for (const Case& c : cases) {
    WriteSlot("GPG_Data_1", c.bytes);
    Restore("GPG_Data_1");
    EXPECT_FALSE(engine::Platform::quit_requested()) << c.what;
    EXPECT_EQ(SaveController::LoadPrefText("Data"), localData) << c.what;
    // With no backup made, the slot must have been judged unusable before any local record was
    // touched. That includes the well-formed record whose save count is 0.
    EXPECT_FALSE(SaveController::HasKey("Data_BeforeCloudRestore")) << c.what;
    EXPECT_EQ(SPlayerPrefs::GetString(SocialServicesInitializer::GpgDataSlotKey), "GPG_Data") << c.what;
    EXPECT_EQ(SocialServicesInitializer::SlotId(), "GPG_Data") << c.what;
    EXPECT_TRUE(PlayerData::CanSaving) << c.what;
    EXPECT_FALSE(SocialServicesInitializer::HasLoadProcess()) << c.what;
    EXPECT_EQ(failures, ++expectedFailures) << c.what;
  }
  // A slot never written fails to read, the same way.
  Restore("GPG_Data_7");
  EXPECT_EQ(failures, ++expectedFailures);
  EXPECT_TRUE(PlayerData::CanSaving);
}

TEST_F(CloudRestoreTest, ARestoreCancelledWhileReadingKeepsThisInstallationsSlot) {
  // A usable record with a count of 42. Left alone, this restore would succeed and ask to quit, so
  // the unchanged state below is due to the cancellation.
  WriteSlot("GPG_Data_1", CloudBytes(42));
  PlayerData::CanSaving = false;
  SocialServicesInitializer::LoadFromSlot({"GPG_Data_1"});
  Frames(1);  // opened: the read runs
  SocialServicesInitializer::CancelLoading();
  Settle();
  EXPECT_FALSE(engine::Platform::quit_requested());
  EXPECT_EQ(SaveController::LoadPrefText("Data"), localData);
  EXPECT_EQ(SocialServicesInitializer::SlotId(), "GPG_Data");
  EXPECT_TRUE(PlayerData::CanSaving);
}

}  // namespace
