/*
 * Takes the player's save and the version history through loading, upgrading, stamping and
 * storing, with SaveManagerAndroid working on top of SaveController and the encrypted preference
 * store. Most tests put a text under a key and then load it with a new manager, which therefore
 * knows only what the store holds. Old versions are upgraded, an unreadable legacy text is copied
 * aside and replaced by a new save, and malformed JSON makes the load throw. One IsJson flag
 * decides how every record is read, so the order in which a test stores things matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveTestSupport.h"
#include "engine/json/Json.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Preferences.h"

namespace {

using ::testing::HasSubstr;

class SaveManagerTest : public savetest::SaveTest {
 protected:
  // Goes through SavePrefText, not SPlayerPrefs::SetString, because that also sets the IsJson
  // flag; without the flag the manager would take the text for the legacy form.
  static void StoreJson(const std::string& key, const std::string& json) { SaveController::SavePrefText(key, json); }
};

TEST_F(SaveManagerTest, ANewSaveHasTheStartingValues) {
  SaveManagerAndroid manager;
  manager.Load();
  ASSERT_TRUE(manager.IsLoaded());
  const SaveData& save = *manager.SaveData;
  EXPECT_EQ(save.version, 6);
  EXPECT_EQ(save.ResourcesData.Diamonds, 5u);
  EXPECT_EQ(save.ResourcesData.Money, 1000);
  EXPECT_EQ(save.MusicVolume, 0.3f);
  EXPECT_EQ(save.SoundVolume, 1.f);
  EXPECT_TRUE(save.StatisticData.IsInformatedAboutHybrids);
  EXPECT_EQ(save.SaveCount, 0u);
  // -1 marks a save that was never stamped; loading alone must not stamp or count it.
  EXPECT_EQ(save.LastSaveSynchronized, -1);
  EXPECT_TRUE(save.PlanetsData.PlanetsList.empty());
  EXPECT_TRUE(manager.HistorySaveData->VersionsHistory.empty());
}

TEST_F(SaveManagerTest, OldVersionsAreUpgradedStepByStep) {
  // Each flag tells whether that part is expected to come back reset. Step 1 clears the timers,
  // step 2 the planets and step 3 the achievements, and a save runs the steps from its own version
  // upwards: version 2 keeps its timers but loses planets and achievements.
  struct Case {
    int32_t version;
    bool timersNew, planetsNew, achievementsNew;
  } cases[] = {
      {0, true, true, true},  // 0 does nothing itself, then 1, 2, 3 run
      {1, true, true, true},    {2, false, true, true},   {3, false, false, true},
      {5, false, false, false}, {6, false, false, false}, {9, false, false, false},
  };
  for (const Case& c : cases) {
    SaveData old;
    old.version = c.version;
    auto timer = std::make_shared<TimerObject>();
    // The timer, the planet and the achievement count are all set to something other than their
    // starting values, so that a reset can be told from data that was kept.
    timer->Initialize(TypeTimer::MissionTimer, 10, 20, {3});
    old.TimersData.Timers.push_back(timer);
    old.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
    old.AchievementData.AchievementMerge = 4;
    StoreJson("Data", engine::json::to_string(old));

    SaveManagerAndroid manager;
    manager.Load();
    const SaveData& save = *manager.SaveData;
    // Older saves end at version 6, while a save from a newer version, such as 9, keeps its number
    // and is not lowered.
    EXPECT_EQ(save.version, std::max(6, c.version)) << c.version;
    EXPECT_EQ(save.TimersData.Timers.empty(), c.timersNew) << c.version;
    EXPECT_EQ(save.PlanetsData.PlanetsList.empty(), c.planetsNew) << c.version;
    EXPECT_EQ(save.AchievementData.AchievementMerge == 0, c.achievementsNew) << c.version;
    // Where the timers are kept, their contents are checked too, which shows that the timer
    // survives the trip through JSON and not just that the list has an entry.
    if (!c.timersNew) {
      ASSERT_EQ(save.TimersData.Timers.size(), 1u);
      EXPECT_EQ(save.TimersData.Timers[0]->TypeTimer, TypeTimer::MissionTimer);
      EXPECT_EQ(save.TimersData.Timers[0]->TimeEnd, 20);
      EXPECT_EQ(save.TimersData.Timers[0]->TimerProperties, std::vector<int32_t>{3});
    }
  }
}

TEST_F(SaveManagerTest, SavingStampsCountAndSyncTimesAndReadsBack) {
  SaveManagerAndroid manager;
  manager.Load();
  // Before the clock exists the placeholder answers the largest number; a later stamp keeps the first.
  TimeController::Init();
  // Sets the synchronised time by hand, so the stamps can be compared exactly.
  TimeController::Instance().HardSetSyncTime(1000);
  manager.Save(false);
  EXPECT_EQ(manager.SaveData->SaveCount, 1u);
  EXPECT_EQ(manager.SaveData->FirstSaveSynchronized, 1000);
  EXPECT_EQ(manager.SaveData->LastSaveSynchronized, 1000);
  TimeController::Instance().HardSetSyncTime(1500);
  manager.Save(true);
  EXPECT_EQ(manager.SaveData->SaveCount, 2u);
  EXPECT_EQ(manager.SaveData->FirstSaveSynchronized, 1000);
  EXPECT_EQ(manager.SaveData->LastSaveSynchronized, 1500);
  // The count must stay at 2: GetActualSave compares saves by SaveCount, so an extra count would
  // make this one look newer than it is.
  manager.SafeSave();
  EXPECT_EQ(manager.SaveData->SaveCount, 2u);

  EXPECT_TRUE(SPlayerPrefs::GetBool("IsJson", false));
  // A second manager shares no memory with the first, so these values can only have come from the
  // store.
  SaveManagerAndroid next;
  next.Load();
  EXPECT_EQ(next.SaveData->SaveCount, 2u);
  EXPECT_EQ(next.SaveData->LastSaveSynchronized, 1500);
  // Nothing readable is left in the plain store.
  for (const auto& [key, value] : static_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store()).values()) {
    // This covers the IsJson flag as well: it too has a 32-character key and a string value, as
    // std::get would throw for another type.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_THAT(std::get<std::string>(value), ::testing::Not(HasSubstr("SaveCount")));
  }
}

TEST_F(SaveManagerTest, TheIsJsonFlagIsGlobal) {
  // Texts stored before any JSON save are the legacy form: read as no record.
  SPlayerPrefs::SetString("PlayersHistoryData", R"({"ActualVersion":"0.9"})");
  EXPECT_EQ(SaveController::LoadPrefData<HistorySaveData>("PlayersHistoryData"), nullptr);
  // One JSON save of another record makes every record JSON.
  SaveController::SavePrefData("Other", HistorySaveData{});
  // The stored text has not changed since the read that gave null; only the flag has.
  auto history = SaveController::LoadPrefData<HistorySaveData>("PlayersHistoryData");
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->ActualVersion, "0.9");
}

// The flag goes in first: a JSON record stored without it would read as no save at the next start.
TEST_F(SaveManagerTest, ARecordIsNotWrittenWhenTheIsJsonFlagCannotBe) {
  // The 200 caps what the store holds, so that one stored record can use up the room the flag
  // would need.
  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>(200));
  const std::string legacy(50, 'L');
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", legacy));  // fills the store, so the flag does not fit
  EXPECT_FALSE(SaveController::SavePrefText("Data", "{}"));
  EXPECT_FALSE(SPlayerPrefs::HasKey("IsJson"));
  // The refused write must leave the earlier record whole, since it is still the only copy of the
  // player's save.
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), legacy);
}

TEST_F(SaveManagerTest, AnUnreadablePlayerSaveIsKeptBeforeANewOneReplacesIt) {
  SPlayerPrefs::SetString("Data", "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");  // legacy binary form
  // Reads the encrypted form straight from the store, so the copy can be compared with it without
  // decrypting either.
  const std::string stored = engine::Preferences::get_string(SPlayerPrefs::GetEncryptKey("Data"));
  SaveManagerAndroid manager;
  manager.Load();
  // The load does not fail: it goes on with a new save, seen here by the 5 starting diamonds.
  EXPECT_EQ(manager.SaveData->ResourcesData.Diamonds, 5u);
  auto kept = log.with("SAVES: the player save is unreadable");
  ASSERT_EQ(kept.size(), 1u);
  // The copy decrypts as the original did, under a key named in the log.
  std::string key = kept[0].substr(kept[0].find('"') + 1);
  // The log line holds the key between its first two quotes; the line before cut up to the opening
  // quote, and this one cuts from the closing quote on.
  key = key.substr(0, key.find('"'));
  EXPECT_THAT(key, ::testing::StartsWith("Data_unreadable_"));
  EXPECT_EQ(engine::Preferences::get_string(SPlayerPrefs::GetEncryptKey(key)), stored);
  EXPECT_EQ(SPlayerPrefs::GetString(key), "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");

  // A second unreadable load keeps a second copy.
  SaveManagerAndroid again;
  // The first load left the legacy text under "Data", so this one finds it unreadable again and
  // must choose a different key, or it would overwrite the first copy.
  again.Load();
  auto second = log.with("SAVES: the player save is unreadable");
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NE(second[0], second[1]);
}

TEST_F(SaveManagerTest, MalformedJsonFailsTheLoadAndLeavesTheStoredText) {
  // StoreJson has set the flag, so these texts go to the JSON parser and are not set aside as
  // legacy ones; the parse error reaches the caller.
  for (const char* text : {"{\"SaveCount\":", "[1,2]x", ""}) {
    StoreJson("Data", text);
    SaveManagerAndroid manager;
    EXPECT_ANY_THROW(manager.Load()) << text;
    EXPECT_FALSE(manager.IsLoaded());
    // Were the text replaced here, a failed load would cost the player the stored save.
    EXPECT_EQ(SPlayerPrefs::GetString("Data"), text);
  }
}

TEST_F(SaveManagerTest, SmallOperations) {
  auto a = std::make_shared<SaveData>();
  auto b = std::make_shared<SaveData>();
  a->SaveCount = 3;
  b->SaveCount = 3;
  EXPECT_EQ(SaveManagerBase::GetActualSave(a, b), a);  // a tie keeps current
  b->SaveCount = 4;
  EXPECT_EQ(SaveManagerBase::GetActualSave(a, b), b);

  HistorySaveData history;
  history.ActualVersion = "1.2";
  history.VersionsHistory = {VersionInfo{"1.1", {}}, VersionInfo{"1.2", {"x"}}};
  ASSERT_NE(SaveManagerBase::GetActualVersionInfo(history), nullptr);
  EXPECT_EQ(SaveManagerBase::GetActualVersionInfo(history)->ActiveExperiments, std::vector<std::string>{"x"});
  // Versions are matched as whole text, so "1.20" does not find the entry "1.2", and no match
  // gives null.
  history.ActualVersion = "1.20";
  EXPECT_EQ(SaveManagerBase::GetActualVersionInfo(history), nullptr);

  // Six line feeds when none of the four saves exists.
  EXPECT_EQ(SaveController::GetSaveBytes(), "\n\n\n\n\n\n");
  SaveController::SavePrefText("PlayersHistoryData", "{\"secret\":1}");
  // The line feeds keep their places whatever is stored: the history comes after the second one
  // and four follow it. Comparing with a fresh Encrypt call works because the same text encrypts
  // to the same result.
  const std::string stored = SaveController::GetSaveBytes();
  EXPECT_EQ(stored, "\n\n" + SPlayerPrefs::Encrypt("{\"secret\":1}") + "\n\n\n\n") << "the stored form, never the text";
  EXPECT_EQ(stored.find("secret"), std::string::npos);
}

}  // namespace
