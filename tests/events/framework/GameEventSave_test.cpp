/*
 * Checks how the event worlds' record travels between memory and the text stored under one key. A
 * save test plants JSON text with SavePrefText, loads it through GameEventSystem, changes the
 * record through a world's wrapper or directly, saves, and compares what is stored. The rule
 * behind these tests is that loaded data nobody has touched goes back as it came, unknown fields
 * included. Other tests cover season scores, text that cannot be read, and a score condition that
 * also needs schedules and the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/RecordFiller.h"
#include "core/save/SaveController.h"
#include "core/time/TimeController.h"
#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"
#include "events/framework/GameEventSaveManager.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonManager.h"
#include "events/framework/SeasonManagersController.h"
#include "events/world/EventDataWrapper.h"

namespace {

using nlohmann::ordered_json;

// The tests plant text under this key for LoadSaves to find, so it must match the manager's own
// key letter for letter, odd spelling included.
constexpr const char* Key = "GameEventSysyemDataSaveKey";

class GameEventSaveTest : public gametest::GameTest {
 protected:
  GameEventSaveTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
  }
  static std::string Stored() { return SaveController::LoadPrefText(Key).value_or(""); }
  static ordered_json StoredDom() { return engine::json::parse_ordered(Stored()); }

  PlayerTimersData timers;
};

TEST_F(GameEventSaveTest, ANewRecordHoldsEveryWorldUnderItsKeysWithTheirCreationValues) {
  GameEventSaveManager manager;
  manager.LoadSaves();
  manager.Save();
  const ordered_json dom = StoredDom();
  std::vector<std::string> roots;
  for (const auto& [key, value] : dom.items()) roots.push_back(key);
  EXPECT_EQ(roots, (std::vector<std::string>{"OceanEvent", "BugsWorld", "WorldOfRaptors", "AvianEvent"}));
  struct Keys {
    const char* root;
    const char* first;
    const char* creatures;
    const char* collection;
    const char* allSeasons;
  };
  for (const Keys& k :
       {Keys{"WorldOfRaptors", "AmountOfBoughtFirstRaptors", "Raptors", "RaptorsCollectionList",
             "AllSeasonsAmountOfFirstRaptors"},
        Keys{"BugsWorld", "AmountOfBoughtFirstBugs", "Bugs", "BugsCollectionList", "AllSeasonsAmountOfFirstBugs"},
        Keys{"OceanEvent", "AmountOfBoughtFirstCreatures", "Creatures", "CreaturesCollectionList",
             "AllSeasonsAmountOfFirstCreatures"},
        Keys{"AvianEvent", "AmountOfBoughtFirstCreatures", "Creatures", "CreaturesCollectionList",
             "AllSeasonsAmountOfFirstCreatures"}}) {
    SCOPED_TRACE(k.root);
    const ordered_json& world = dom.at(k.root);
    std::vector<std::string> keys;
    for (const auto& [key, value] : world.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Amber", "AmountOfBoughtEggs", "AmountOfRestarts", k.first, "AmountOfCompletion",
                        "StatisticData", "GlobalStatisticData", "Eggs", k.creatures, k.collection, "SeasonsData",
                        "TimeOfWorkingAmberBox", "AmberInAmberBox", "X2IsUsed", "IsFirstSeenEventPopup",
                        "IsFirstOpenEventPlanet", "Score", "IsShowCompliteEvolutionPopup", "IsEventEndsSoonPopup"}));
    EXPECT_EQ(world["Amber"], 2000);
    EXPECT_EQ(world[k.collection], ordered_json::parse(R"([{"Id":0,"IsOpened":true}])"));
    for (const char* stats : {"StatisticData", "GlobalStatisticData"}) {
      // A new record has -1 here, whereas Clear leaves 0, as the next test shows.
      EXPECT_EQ(world[stats]["EventTimeAfterComplete"], -1);
      EXPECT_EQ(world[stats].begin().key(), k.allSeasons);
      EXPECT_EQ(world[stats].size(), 14u);
    }
  }
}

TEST_F(GameEventSaveTest, ClearingTheStatisticsKeepsTheAllSeasonsCounters) {
  WorldStatisticData stats;
  stats.AllSeasonsAmountOfFirstCreatures = 40;
  stats.AllSeasonsAmountOfRestartsEvent = 3;
  stats.EventOpenCount = 5;
  stats.EventBoughtFirstOffer = true;
  stats.Clear();
  EXPECT_EQ(stats.AllSeasonsAmountOfFirstCreatures, 40);
  EXPECT_EQ(stats.AllSeasonsAmountOfRestartsEvent, 3);
  EXPECT_EQ(stats.EventOpenCount, 0);
  EXPECT_FALSE(stats.EventBoughtFirstOffer);
  EXPECT_EQ(stats.EventTimeAfterComplete, 0);
}

// A stored save with a field this build does not know and numbers in another writer's form.
const char* Fixture = R"({"OceanEvent":{"Amber":2000.0},"BugsWorld":{"Amber":1234.50,"Unknown":[1,2],
"SeasonsData":[{"FinishedMissionCount":0,"IdSeason":0,"Rank":0,"Score":300.0},
{"FinishedMissionCount":0,"IdSeason":1,"Rank":-1,"Score":700.25}]},
"WorldOfRaptors":{"Amber":10,"SeasonsData":[{"IdSeason":2,"Rank":-1,"Score":12}],"Later":"kept"},
"AvianEvent":{}})";

TEST_F(GameEventSaveTest, UntouchedWorldsGoBackAsTheyWereLoaded) {
  ASSERT_TRUE(SaveController::SavePrefText(Key, Fixture));
  GameEventSystem::LoadSaves();
  GameEventSystem::Save();
  GameEventSystem::Save();
  // Compared byte for byte: parsing and dumping again would lose the line feeds and turn 1234.50
  // into 1234.5.
  EXPECT_EQ(Stored(), Fixture);

  // Touching one world rewrites that world alone, keeping what this build does not know.
  const ordered_json before = engine::json::parse_ordered(Fixture);
  auto* raptors = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(raptors, nullptr);
  raptors->AddAmber(45, false);
  GameEventSystem::Save();
  const ordered_json after = StoredDom();
  // Dumps ignore layout but still show key order and the difference between 2000.0 and 2000, so
  // these worlds must keep the other writer's number types.
  EXPECT_EQ(after["BugsWorld"].dump(), before["BugsWorld"].dump());
  EXPECT_EQ(after["OceanEvent"].dump(), before["OceanEvent"].dump());
  EXPECT_EQ(after["AvianEvent"].dump(), before["AvianEvent"].dump());
  EXPECT_EQ(after["WorldOfRaptors"]["Amber"], 55);
  EXPECT_EQ(after["WorldOfRaptors"]["Later"], "kept");
  EXPECT_EQ(after["WorldOfRaptors"]["SeasonsData"][0]["Score"], 12);
  // The fixture has no such list. A touched world is written with its known fields filled in, so
  // the single creation entry appears.
  EXPECT_EQ(after["WorldOfRaptors"]["RaptorsCollectionList"].size(), 1u);
}

// A save whose inputs did not change since the stored text settled writes that text without merging again: after
// every save, however the record changed, the store holds what the full merge writes at that moment.
TEST_F(GameEventSaveTest, EverySaveStoresWhatTheFullMergeWritesThen) {
  ASSERT_TRUE(SaveController::SavePrefText(Key, Fixture));
  GameEventSystem::LoadSaves();
  GameEventSaveManager* manager = GameEventSystem::GetSaveManager();
  auto* raptors = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(raptors, nullptr);
  // A reference into the live record: writes through it pass no wrapper, so the save has to find
  // such a change by itself.
  GameEventSystemData& record = *manager->GetRecord();
  // The steps build on each other, so their order matters. Idle saves stand before and after real
  // changes to catch a stale text being reused.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"nothing", [] {}},
      {"nothing again", [] {}},
      {"amber through the world's wrapper", [&] { raptors->AddAmber(5, false); }},
      {"nothing after a change", [] {}},
      {"a field written straight into the record", [&] { record.WorldOfRaptors.AmberInAmberBox += 2; }},
      {"a world asked for the first time", [] { GameEventSystem::GetGameEventData(TypeGameEvent::BugsWorld); }},
      {"a field of an untouched world", [&] { record.OceanEvent.Amber = 1; }},
      {"the stored record cleared", [] { GameEventSystem::ClearData(); }},
      {"nothing after the clearing", [] {}},
  };
  for (const auto& [what, change] : steps) {
    SCOPED_TRACE(what);
    change();
    GameEventSystem::Save();
    // GetSave is called after Save, so it cannot have prepared the text Save stored. Its second
    // part is encrypted while Stored reads plain text, hence Decrypt.
    EXPECT_EQ(Stored(), SPlayerPrefs::Decrypt(manager->GetSave().second));
  }
  const ordered_json stored = StoredDom();
  // 10 from the fixture plus 5. The clearing step reset the store and not the record in memory, so
  // the next save brought the sum back.
  EXPECT_EQ(stored["WorldOfRaptors"]["Amber"], 15);
  EXPECT_EQ(stored["WorldOfRaptors"]["AmberInAmberBox"], 2);
  EXPECT_EQ(stored["BugsWorld"]["Unknown"], ordered_json::parse("[1,2]"));
  // Ocean was never asked for through GameEventSystem here, so the 1 written straight into its
  // record is not stored and the loaded 2000.0 goes back.
  EXPECT_EQ(stored["OceanEvent"].dump(), engine::json::parse_ordered(Fixture)["OceanEvent"].dump());
}

TEST_F(GameEventSaveTest, TheDirectTextWriterWritesWhatTheDomDoesForAFilledRecord) {
  GameEventSystemData record;
  savetest::RecordFiller().Fill(record);
  // Set after Fill so that filling cannot overwrite them. An exponent and a negative zero are
  // forms where two number writers easily differ.
  record.BugsWorld.Amber = 1e21;
  record.AvianEvent.AmberInAmberBox = -0.0;
  EXPECT_EQ(engine::json::to_text(record), engine::json::to_string(record));
}

TEST_F(GameEventSaveTest, SeasonLookupsAndTheUnrewardedScore) {
  ASSERT_TRUE(SaveController::SavePrefText(Key, Fixture));
  GameEventSystem::LoadSaves();
  BaseGameEventDataWrapper* bugs = GameEventSystem::GetGameEventData(TypeGameEvent::BugsWorld);
  ASSERT_NE(bugs, nullptr);
  ASSERT_NE(bugs->GetUnrewardedSeason(), nullptr);
  // Season 1 is the one with Rank -1; season 0 has Rank 0, which already counts as rewarded.
  EXPECT_EQ(bugs->GetUnrewardedSeason()->IdSeason, 1);
  EXPECT_EQ(bugs->GetScoreInfo(), 700.25);
  // 300 + 700.25, whereas GetScoreInfo above counts the unrewarded season alone.
  EXPECT_EQ(bugs->GetScoresOfAllSeasons(), 1000.25);
  EXPECT_EQ(bugs->GetSeasonData(0)->Rank, 0);
  EXPECT_EQ(bugs->GetSeasonData(5), nullptr);
  EXPECT_TRUE(bugs->HasAnyData());
  EXPECT_FALSE(GameEventSystem::GetGameEventData(TypeGameEvent::Avian)->HasAnyData());
  EXPECT_EQ(GameEventSystem::GetGameEventData(TypeGameEvent::Avian)->GetScoreInfo(), 0);
  // 1000.25 from BugsWorld plus 12 from WorldOfRaptors; the fixture gives the other two worlds no
  // seasons.
  EXPECT_EQ(GameEventSystem::GetGlobalScore(), 1012.25);
  EXPECT_EQ(GameEventSystem::GetGameEventData(TypeGameEvent::BugsWorld), bugs);
  EXPECT_THROW(GameEventSystem::GetGeneralGameEventData()->GetScoreInfo(), std::logic_error);  // never loaded

  GameEventSaveManager* manager = GameEventSystem::GetSaveManager();
  // After Dispose the wrapper object still exists but refuses to answer, throwing as a wrapper
  // that was never loaded does.
  bugs->Dispose();
  EXPECT_THROW(bugs->GetScoreInfo(), std::logic_error);
  EXPECT_NE(manager, nullptr);
}

TEST_F(GameEventSaveTest, ClearingThenSavingWritesWhatIsInMemoryAgain) {
  ASSERT_TRUE(SaveController::SavePrefText(Key, Fixture));
  GameEventSystem::LoadSaves();
  GameEventSystem::ClearData();
  // ClearData has already written a new record to the store without a Save, so the creation value
  // replaces 1234.50 and the unknown field is gone.
  EXPECT_EQ(StoredDom()["BugsWorld"]["Amber"], 2000);
  EXPECT_FALSE(StoredDom()["BugsWorld"].contains("Unknown"));
  GameEventSystem::Save();
  // The loaded data, Unknown included, stayed in memory and is written over the cleared text.
  EXPECT_EQ(StoredDom()["BugsWorld"].dump(), engine::json::parse_ordered(Fixture)["BugsWorld"].dump());
}

TEST_F(GameEventSaveTest, AnUnreadableSaveIsKeptAsideAndANewRecordUsed) {
  // Three ways to fail: text that is no JSON, JSON whose root is not an object, and a field of the
  // wrong type inside a valid object.
  for (const char* bad : {"{not json", "[1,2]", R"({"BugsWorld":{"Amber":"lots"}})"}) {
    SCOPED_TRACE(bad);
    // The reset drops the previous round's state, so the constructor's two steps have to be
    // repeated.
    ResetGame();
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    ASSERT_TRUE(SaveController::SavePrefText(Key, bad));
    GameEventSystem::LoadSaves();
    const std::string kept = GameEventSystem::GetSaveManager()->GetKeptAsideKey();
    ASSERT_THAT(kept, ::testing::StartsWith("GameEventSysyemDataSaveKey_unreadable_"));
    EXPECT_EQ(SaveController::LoadPrefText(kept).value_or(""), bad);
    EXPECT_THAT(log.with("the event save cannot be read"), ::testing::Not(::testing::IsEmpty()));
    EXPECT_EQ(GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::BugsWorld)->GetData()->Amber, 2000);
    GameEventSystem::Save();
    EXPECT_EQ(StoredDom()["BugsWorld"]["Amber"], 2000);
    // A second unreadable save does not cover the first one kept.
    ASSERT_TRUE(SaveController::SavePrefText(Key, "{"));
    GameEventSystem::LoadSaves();
    EXPECT_NE(GameEventSystem::GetSaveManager()->GetKeptAsideKey(), kept);
    EXPECT_EQ(SaveController::LoadPrefText(kept).value_or(""), bad);
  }
}

TEST_F(GameEventSaveTest, TheRewardPlanetNeedsTenThousandInASeasonThatIsNotTheRunningActualOne) {
  constexpr double Aug16 = 1565913600, Aug30 = 1567123200;
  // In each world only one season reaches ten thousand: season 1 for WorldOfRaptors and season 0
  // for BugsWorld.
  ASSERT_TRUE(
      SaveController::SavePrefText(Key, R"({"WorldOfRaptors":{"SeasonsData":[{"IdSeason":1,"Rank":-1,"Score":12000}]},
               "BugsWorld":{"SeasonsData":[{"IdSeason":0,"Rank":3,"Score":12000},{"IdSeason":1,"Rank":-1,"Score":500}]}})"));
  GameEventSystem::LoadSaves();
  auto* raptors = GameEventSystem::GetGameEventData(TypeGameEvent::WorldOfRaptors);
  auto* bugs = GameEventSystem::GetGameEventData(TypeGameEvent::BugsWorld);
  EXPECT_FALSE(raptors->IsEnoughScoreForRewardPlanet());  // no schedule yet
  SeasonManagersController& controller = GameEventSystem::GetSeasonManagersController();
  for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld}) {
    auto manager = std::make_shared<SeasonManager>(type);
    // Handed over directly, with no download. Season ids are line numbers, so A is 0 and B is 1,
    // matching the IdSeason values above.
    manager->OnLoaded({WWWLoaderResultStatus::Success, "A,1.8.2019,15.8.2019\nB,16.8.2019,30.8.2019"});
    controller.AddSeasonManager(type, manager, "");
  }
  // One day into B, season 1 is running. The raptors' 12000 belongs to it and does not count yet,
  // while the bugs' 12000 belongs to the finished season 0.
  TimeController::Instance().HardSetSyncTime(Aug16 + 86400);
  EXPECT_FALSE(raptors->IsEnoughScoreForRewardPlanet());
  EXPECT_TRUE(bugs->IsEnoughScoreForRewardPlanet());
  // The end second of B already counts as over for this check.
  TimeController::Instance().HardSetSyncTime(Aug30);
  EXPECT_TRUE(raptors->IsEnoughScoreForRewardPlanet());
}

}  // namespace
