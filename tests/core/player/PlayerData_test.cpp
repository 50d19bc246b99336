/*
 * Follows the static PlayerData through a run of the game: LoadSaves makes the save manager and
 * reads the stored text, Init builds the wrappers over the loaded records and raises the inited
 * event, and Save writes the whole tree back. The order matters, since Init without a successful
 * load does nothing. Because the state is static, a test that needs a second start calls ResetGame
 * and begins again with LoadSaves. The stored text lives in the preferences under "Data", where
 * tests plant a save or read one back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/save/SaveController.h"
#include "core/data/SaveData.h"
#include "engine/json/Json.h"
#include "core/planets/PlanetsDB.h"

namespace {

class PlayerDataTest : public gametest::GameTest {
 protected:
  // Plants a save as an earlier run would have left it, so it has to come before LoadSaves.
  static void Store(const SaveData& save) { SaveController::SavePrefText("Data", engine::json::to_string(save)); }
  static SaveData Stored() { return engine::json::from_string<SaveData>(SPlayerPrefs::GetString("Data")); }
};

TEST_F(PlayerDataTest, InitBeforeLoadSavesDoesNothingAndASecondInitDoesNothing) {
  int raised = 0;
  PlayerData::PlayerDataInitedEvent().add([&] { ++raised; });
  // There is no save manager yet, so no instance, clock or wrapper is made and the event is not
  // raised.
  PlayerData::Init();
  EXPECT_FALSE(PlayerData::HasInstance());
  EXPECT_FALSE(PlayerData::IsInited());
  EXPECT_FALSE(TimeController::IsInit());
  EXPECT_EQ(PlayerData::DataStatistic, nullptr);

  PlayerData::LoadSaves();
  SaveManagerBase* manager = PlayerData::GetSaveManager();
  PlayerData::LoadSaves();  // keeps the manager it has
  EXPECT_EQ(PlayerData::GetSaveManager(), manager);

  PlayerData::Init();
  ASSERT_TRUE(PlayerData::IsInited());
  EXPECT_EQ(raised, 1);
  auto* statistics = PlayerData::DataStatistic.get();
  PlayerData::Init();
  EXPECT_EQ(raised, 1);
  // The same object as before: a rebuilt wrapper would leave anyone holding the old pointer with a
  // deleted one.
  EXPECT_EQ(PlayerData::DataStatistic.get(), statistics);
  EXPECT_TRUE(TimeController::IsInit());
}

TEST_F(PlayerDataTest, WrappersOwnTheRecordsOfTheLoadedSave) {
  SaveData save;
  save.StatisticData.Session = 4;
  save.SaveCount = 9;
  Store(save);
  PlayerData::LoadSaves();
  PlayerData::Init();
  SaveData& loaded = *PlayerData::GetSaveManager()->SaveData;
  // Addresses are compared, not values. The wrappers must work on the records inside the manager's
  // save, or their changes would not reach the next Save.
  EXPECT_EQ(&PlayerData::DataStatistic->GetData(), &loaded.StatisticData);
  EXPECT_EQ(&PlayerData::DataProgress->GetData(), &loaded.ProgressData);
  EXPECT_EQ(&PlayerData::DataResources->GetData(), &loaded.ResourcesData);
  EXPECT_EQ(&PlayerData::DataTimers->GetData(), &loaded.TimersData);
  EXPECT_EQ(&PlayerData::DataVideoAds->GetData(), &loaded.VideoAdsData);
  EXPECT_EQ(&PlayerData::DataPlanets->GetData(), &loaded.PlanetsData);
  EXPECT_EQ(&PlayerData::DataAchievement->GetData(), &loaded.AchievementData);
  EXPECT_EQ(PlayerData::GetCountSaves(), 9u);
  EXPECT_EQ(PlayerData::DataVideoAds->GetIdQuota(), -1);  // not a new player: quota kept
}

TEST_F(PlayerDataTest, ANewPlayerGetsPlanetZeroStartingValuesAndAdoptsTheNextQuota) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  SaveData& save = *PlayerData::GetSaveManager()->SaveData;
  EXPECT_EQ(PlayerData::GetCountSaves(), 0u);
  // Fatal on a wrong size, because the checks below rely on planet 0 being there.
  ASSERT_EQ(save.PlanetsData.PlanetsList.size(), 1u);
  EXPECT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), 0);
  EXPECT_EQ(save.ResourcesData.Diamonds, 5u);
  EXPECT_EQ(PlayerData::DataResources->Coins(), 1000);  // the legacy coins moved into the default currency
  // Moved and not copied: the old field is emptied, so a later start finds nothing left to move.
  EXPECT_EQ(save.ResourcesData.Money, 0);
  EXPECT_EQ(PlayerData::DataVideoAds->GetIdQuota(), PlayerVideoAdsDataWrapper::AdoptNextQuota);
}

TEST_F(PlayerDataTest, TheCurrentPlanetFallsBackToPlanetZero) {
  PlanetsDB& db = PlanetsDB::Current();
  // The database is shared beyond this test, so the rows are kept here and put back at the end.
  auto saved = db.Planets;
  db.Planets.push_back(PlanetData{5, TypeCoins::Bug, TypeRace::Bugs, true});
  struct Case {
    int32_t active;
    int32_t expected;
  } cases[] = {
      {5, 0},   // an event-reward planet
      {3, 0},   // in the database, but not one the player has
      {99, 0},  // not in the database
      {2, 2},   // an ordinary planet the player has
  };
  for (auto& c : cases) {
    // Init does nothing once the game is inited, so each case has to start from a fresh state.
    ResetGame();
    SaveData save;
    // The player has planets 0, 2 and 5. Planet 3 is left out so that a known planet the player
    // lacks can be tried.
    for (int32_t id : {0, 2, 5}) save.PlanetsData.CreateNewPlanetItem(id, TypeRace::Simple, id == 5);
    save.PlanetsData.IdActivePlanet = c.active;
    Store(save);
    PlayerData::LoadSaves();
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::IsInited());
    EXPECT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), c.expected) << c.active;
    // The resources must follow the corrected planet, not the id in the save: with 99 stored,
    // planet 0 is loaded.
    EXPECT_EQ(ResourcesManager::LoadedPlanet(), c.expected) << c.active;
  }
  db.Planets = saved;
}

TEST_F(PlayerDataTest, AHandlerAddedAfterInitRunsOnceAtOnceAndIsNotKept) {
  int early = 0;
  auto token = PlayerData::PlayerDataInitedEvent().add([&] { ++early; });
  int removed = 0;
  auto gone = PlayerData::PlayerDataInitedEvent().add([&] { ++removed; });
  PlayerData::PlayerDataInitedEvent().remove(gone);
  PlayerData::LoadSaves();
  PlayerData::Init();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(removed, 0);
  // A stored handler gets a token other than 0. Below, 0 is the answer for a handler that ran at
  // once and has nothing to remove.
  EXPECT_NE(token, 0u);

  std::size_t kept = PlayerData::PlayerDataInitedEvent().count();
  int late = 0;
  EXPECT_EQ(PlayerData::PlayerDataInitedEvent().add([&] { ++late; }), 0u);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(PlayerData::PlayerDataInitedEvent().count(), kept);
  PlayerData::PlayerDataInitedEvent().invoke();  // the stored list only
  EXPECT_EQ(late, 1);
  // Once from Init and once from the invoke by hand.
  EXPECT_EQ(early, 2);
}

TEST_F(PlayerDataTest, SaveWritesATreeThatReadsBackEvenWithAnInfiniteNumber) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  // JSON has no way to write infinity, so the save has to replace it. It comes back as the largest
  // double.
  PlayerData::DataResources->GetData().Money = std::numeric_limits<double>::infinity();
  PlayerData::DataStatistic->GetData().Session = 3;
  PlayerData::Save(false);
  ASSERT_TRUE(SPlayerPrefs::HasKey("Data"));
  ASSERT_TRUE(SPlayerPrefs::HasKey("PlayersHistoryData"));
  SaveData back;
  ASSERT_NO_THROW(back = Stored());
  EXPECT_EQ(back.ResourcesData.Money, std::numeric_limits<double>::max());
  EXPECT_EQ(back.StatisticData.Session, 3);
  EXPECT_EQ(back.SaveCount, 1u);
  EXPECT_EQ(back.FirstSaveSynchronized, back.LastSaveSynchronized);  // the clock of a new player starts at -1

  // The next start reads it, so a save never locks the player out.
  ResetGame();
  PlayerData::LoadSaves();
  PlayerData::Init();
  EXPECT_TRUE(PlayerData::IsInited());
  EXPECT_FALSE(PlayerData::HasFailed());
}

TEST_F(PlayerDataTest, ANullWhereANumberIsExpectedReadsAsTheCreationValue) {
  SaveController::SavePrefText("Data", R"({"SaveCount":null,"ResourcesData":{"Diamonds":null,"Money":12}})");
  PlayerData::LoadSaves();
  PlayerData::Init();
  ASSERT_TRUE(PlayerData::IsInited());
  // Null gives the record's own default, not a new player's starting value: Diamonds is 0 here,
  // while a new player begins with 5. The 12 in Money moves into the coins as usual.
  EXPECT_EQ(PlayerData::GetCountSaves(), 0u);
  EXPECT_EQ(PlayerData::DataResources->GetData().Diamonds, 0u);
  EXPECT_EQ(PlayerData::DataResources->Coins(), 12);
}

TEST_F(PlayerDataTest, SaveWritesNothingWhenSavingIsBlockedOrATutorialRuns) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  // Taken before the blocked saves, to show that they do not even touch the save time.
  double stamped = PlayerData::DataTimers->SaveTime();

  PlayerData::CanSaving = false;
  PlayerData::Save(true);
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));

  PlayerData::CanSaving = true;
  TutorialState::SetTutorialActiveQuery([] { return true; });
  PlayerData::Save(true);
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  EXPECT_EQ(PlayerData::DataTimers->SaveTime(), stamped);  // not even the timers

  // With both blocks lifted the same call writes, so the earlier silence came from the blocks.
  TutorialState::SetTutorialActiveQuery([] { return false; });
  PlayerData::Save(true);
  EXPECT_TRUE(SPlayerPrefs::HasKey("Data"));
}

TEST_F(PlayerDataTest, AFailedLoadKeepsTheManagerButNeverInitialisesOrSavesOverTheRecord) {
  // Text in place of a number fails the load, unlike a null, which reads as the default.
  const std::string stored = R"({"SaveCount":5,"ResourcesData":{"Money":"lots"}})";
  SaveController::SavePrefText("Data", stored);
  PlayerData::LoadSaves();
  EXPECT_TRUE(PlayerData::HasFailed());
  // The manager outlives the failure so that it can be asked about it, but it does not count as
  // loaded.
  ASSERT_NE(PlayerData::GetSaveManager(), nullptr);
  EXPECT_FALSE(PlayerData::GetSaveManager()->IsLoaded());
  EXPECT_THAT(log.with("Money"), ::testing::Not(::testing::IsEmpty()));

  PlayerData::Init();
  EXPECT_FALSE(PlayerData::HasInstance());
  EXPECT_EQ(PlayerData::DataPlanets, nullptr);
  PlayerData::Save(true);
  PlayerData::GetSaveManager()->Save(true);  // the manager refuses on its own too
  // The text must be the very same, so a record that could not be read is still there after two
  // attempts to save.
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), stored);
  EXPECT_FALSE(SPlayerPrefs::HasKey("PlayersHistoryData"));
  EXPECT_THAT(ReportController::ReportedError(), ::testing::HasSubstr("Money"));
}

TEST_F(PlayerDataTest, ClearSavesDeletesThePlayerKeysOnly) {
  // The language key is a setting and not part of the player's progress, so it has to outlive the
  // clearing.
  for (const char* key : {"Data", "DoubtfulData", "PlayersHistoryData", "localizatorForceLanguage"})
    SPlayerPrefs::SetString(key, "{}");
  PlayerData::ClearSaves();
  for (const char* key : {"Data", "DoubtfulData", "PlayersHistoryData"})
    EXPECT_FALSE(SPlayerPrefs::HasKey(key));
  EXPECT_TRUE(SPlayerPrefs::HasKey("localizatorForceLanguage"));
}

}  // namespace
