/*
 * Checks the counters a world keeps about its player and the analytics keys made from them. Most
 * values exist twice, for the current season and over all seasons, and a bool argument picks
 * which: false for the season, true for the total. The tests raise counters directly or through
 * seasons and planet rebuilds, then read them back, sometimes after a save and a new load. The
 * later tests turn the same values into prefixed user properties and check which world's values
 * get out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventAnalytics.h"
#include "events/world/EventWorldTest.h"

namespace {

using eventworld::EventWorldTest;
using ::testing::ElementsAre;

class EventStatisticsTest : public EventWorldTest {
 protected:
  // Asked for anew on each call, because LoadSaves replaces the wrapper and a kept reference would
  // point to the old one.
  static EventStatisticDataWrapper& Stats(TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    return *World(type).GetStatiscticData();
  }
};

TEST_F(EventStatisticsTest, OpeningsCountEveryTimeAndTheFirstOfEachRunOnce) {
  for (int i = 0; i < 3; ++i) Stats().AddDwEventOpenCount();
  // Three openings in one run count as three, but the run's first opening only once. After the
  // reload below the same call adds to both: 3 + 1 = 4 openings and 1 + 1 = 2 first ones.
  for (bool all : {false, true}) {
    EXPECT_EQ(Stats().GetDwEventOpenCount(all), 3);
    EXPECT_EQ(Stats().GetDwEventFirstInSessionCount(all), 1);
  }
  // The next run: the save read again, a new wrapper.
  GameEventSystem::Save();
  GameEventSystem::LoadSaves();
  Stats().AddDwEventOpenCount();
  for (bool all : {false, true}) {
    EXPECT_EQ(Stats().GetDwEventOpenCount(all), 4);
    EXPECT_EQ(Stats().GetDwEventFirstInSessionCount(all), 2);
  }
}

TEST_F(EventStatisticsTest, CountersGoToTheSeasonAndToAllSeasonsAndOnlyTheSeasonClears) {
  // Writing and reading go through two separate interfaces, both taken from the same world's data.
  IEventStatiscticSetter& set = *Raptors().GetStatiscticDataSetter();
  set.AddDwEventClickCount();
  set.AddDwEventClickCount();
  set.AddDwEventAdInterstitialWatched();
  set.AddDwEventAdRewardWatched();
  set.AddDwEventShareCount();
  set.AddDwEventSessionCount();
  set.AddDwSpentDiamonds(12.5);
  set.AddSeasonsCount();
  IEventStatiscticGetter& get = *Raptors().GetStatiscticDataGetter();
  for (bool all : {false, true}) {
    EXPECT_EQ(get.GetDwEventClickCount(all), 2);
    EXPECT_EQ(get.GetDwEventAdInterstitialWatched(all), 1);
    EXPECT_EQ(get.GetDwEventAdRewardWatched(all), 1);
    EXPECT_EQ(get.GetDwEventShareCount(all), 1);
    EXPECT_EQ(get.GetDwEventSessionCount(all), 1);
    EXPECT_EQ(get.GetDwSpentDiamonds(all), 12.5);
  }
  // Clears the season's half only; the totals read below with true must survive it.
  Stats().ClearSeasonData();
  EXPECT_EQ(get.GetDwEventClickCount(false), 0);
  EXPECT_EQ(get.GetDwEventClickCount(true), 2);
  // The seasons count has no total to choose here and goes back to zero with the season's data.
  EXPECT_EQ(get.GetSeasonsCount(), 0);
  EXPECT_EQ(get.GetDwSpentDiamonds(true), 12.5);
}

TEST_F(EventStatisticsTest, TheTimeAfterCompletionIsSetOncePerSeason) {
  EventStatisticDataWrapper& stats = Stats();
  // -1 means never set.
  EXPECT_EQ(stats.GetDwEventTimeAfterComplete(false), -1);
  stats.SetDwEventTimeAfterComplete(5000);
  // Ignored, since 5000 is already stored: the first value of a season stands.
  stats.SetDwEventTimeAfterComplete(100);
  EXPECT_EQ(stats.GetDwEventTimeAfterComplete(false), 5000);
  // This value has no total over all seasons, so asking for one gives -1 even after it was set.
  EXPECT_EQ(stats.GetDwEventTimeAfterComplete(true), -1);
  stats.ClearSeasonData();
  // After a clear the value is 0, not -1. Both count as unset, so the next call can store 100.
  EXPECT_EQ(stats.GetDwEventTimeAfterComplete(false), 0);
  stats.SetDwEventTimeAfterComplete(100);
  EXPECT_EQ(stats.GetDwEventTimeAfterComplete(false), 100);
}

TEST_F(EventStatisticsTest, RestartsAndFirstCreaturesAreLiveInTheSeasonAndSavedOverAllSeasons) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(0));
  for (int i = 0; i < 4; ++i) world.RebuildPlanet();
  world.StartNewSeason(Season(1));
  for (int i = 0; i < 3; ++i) world.RebuildPlanet();
  // Only the three rebuilds since the second season began; the total adds the first season's four:
  // 4 + 3 = 7.
  EXPECT_EQ(Stats().GetDwEventRestartCount(false), 3);
  EXPECT_EQ(Stats().GetDwEventRestartCount(true), 7);
  // Two eggs per board: two seasons and seven restarts laid nine boards.
  EXPECT_EQ(Stats().GetDwEventFirstCreatureCount(false), 2);
  // The total is (2 + 7) * 2 = 18. The season's value above is 2 although this season laid four
  // boards, so it follows the present board and does not add up.
  EXPECT_EQ(Stats().GetDwEventFirstCreatureCount(true), 18);
  EXPECT_EQ(world.GetData()->GlobalStatisticData.SeasonsCount, 2);
}

TEST_F(EventStatisticsTest, ProgressIsTheCollectionOnceThePlayerEnteredTheWorld) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(0));
  // The season starts with one entry in the collection, so these two bring it to 3.
  world.TryAddCreatureToCollection(1);
  world.TryAddCreatureToCollection(2);
  EXPECT_EQ(Stats().GetDwEventProgress(false), -1);
  // Until this flag is set progress reads -1, however many creatures were collected.
  world.SetFirstTimeOfOpeninigEventPlanet(true);
  world.RebuildPlanet();  // closes entries, keeps them
  for (bool all : {false, true}) EXPECT_EQ(Stats().GetDwEventProgress(all), 3);
}

TEST_F(EventStatisticsTest, ALegacyScoreBecomesSeasonZeroInEveryWorldButBugs) {
  struct Case {
    TypeGameEvent world;
    double legacy;
    bool withSeason;
    bool migrated;
  };
  // A score moves over only if it is large enough and no season is saved yet: 4200 does, 0.05 does
  // not, and 4200 beside a saved season stays where it is. The bugs' world never takes part, even
  // with 4200.
  const Case cases[] = {
      {TypeGameEvent::WorldOfRaptors, 4200, false, true}, {TypeGameEvent::WorldOfRaptors, 0.05, false, false},
      {TypeGameEvent::WorldOfRaptors, 4200, true, false}, {TypeGameEvent::BugsWorld, 4200, false, false},
      {TypeGameEvent::Ocean, 900, false, true},           {TypeGameEvent::Avian, 900, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TypeGameEventName(c.world)) + " " + std::to_string(c.legacy));
    const char* root = WorldRows::Of(c.world)->SaveRootKey;
    nlohmann::json world = {{"Score", c.legacy}};
    // One season already saved, which is enough to stop the move.
    if (c.withSeason) world["SeasonsData"] = {{{"IdSeason", 3}, {"Rank", 1}, {"Score", 5}}};
    // Written as raw text under the save key, so the loading code meets an old save as it would on
    // a device.
    ASSERT_TRUE(SaveController::SavePrefText(GameEventSystem::SaveKey, nlohmann::json{{root, world}}.dump()));
    GameEventSystem::LoadSaves();
    EventDataWrapper& wrapper = World(c.world);
    const std::vector<SeasonData>& seasons = *wrapper.GetSeasonDatas();
    if (c.migrated) {
      ASSERT_EQ(seasons.size(), 1u);
      EXPECT_EQ(seasons[0].IdSeason, 0);
      // The moved season has no known place, hence rank -1.
      EXPECT_EQ(seasons[0].Rank, -1);
      EXPECT_EQ(seasons[0].Score, c.legacy);
      EXPECT_EQ(wrapper.GetScoreInfo(), c.legacy);
    } else {
      EXPECT_EQ(seasons.size(), c.withSeason ? 1u : 0u);
      // Also 0 beside the saved season 3, whose own score of 5 is not taken for it.
      EXPECT_EQ(wrapper.GetScoreInfo(), 0);
    }
    EXPECT_EQ(wrapper.GetData()->Score, c.legacy);  // the old field keeps its value
  }
}

TEST_F(EventStatisticsTest, TheAnalyticsWriteTwentyTwoKeysUnderTheWorldsPrefixInOrder) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(0));
  // One rebuild after the start makes two boards: first creatures are 2 for the season and 2 * 2 =
  // 4 in total, with one restart in both.
  world.RebuildPlanet();
  world.SetFirstTimeOfOpeninigEventPlanet(true);
  IEventStatiscticSetter& set = *world.GetStatiscticDataSetter();
  set.AddDwEventOpenCount();
  set.AddDwEventClickCount();
  set.AddDwSpentDiamonds(2.5);
  set.SetDwEventTimeAfterComplete(321.5);

  EventAnalytics analytics(RaptorsWorldRow::Traits);
  EXPECT_EQ(analytics.GetTypeGameEvent(), TypeGameEvent::WorldOfRaptors);
  UserProperties dic = UserProperties::object();
  analytics.AddGameEventParamentrsToAnalytics(dic);
  // Twelve season keys and ten totals make 22; progress and the time after completion have no
  // total.
  const UserProperties golden = UserProperties::parse(R"({
    "dw_event_progress": 1, "dw_event_open_count": 1, "dw_event_click_count": 1,
    "dw_event_ad_interstitial_watched": 0, "dw_event_ad_reward_watched": 0, "dw_event_share_count": 0,
    "dw_event_first_in_session_count": 1, "dw_event_first_creature_count": 2, "dw_event_time_after_complete": 321.5,
    "dw_event_session_count": 0, "dw_event_restart_count": 1, "dw_event_spent_diamonds": 2.5,
    "dw_event_open_count_all_seasons": 1, "dw_event_click_count_all_seasons": 1,
    "dw_event_ad_interstitial_watched_all_seasons": 0, "dw_event_ad_reward_watched_all_seasons": 0,
    "dw_event_share_count_all_seasons": 0, "dw_event_first_in_session_count_all_seasons": 1,
    "dw_event_first_creature_count_all_seasons": 4, "dw_event_session_count_all_seasons": 0,
    "dw_event_restart_count_all_seasons": 1, "dw_event_spent_diamonds_all_seasons": 2.5})");
  // Comparing the dumped text checks the order of the keys as well as their values.
  EXPECT_EQ(dic.dump(), golden.dump());
  // A second world of the same prefix in one dictionary is refused.
  EventAnalytics bugs(BugsWorldRow::Traits);
  EXPECT_EQ(bugs.GetTypeGameEvent(), TypeGameEvent::BugsWorld);
  // Both worlds write the same key names, so going on would overwrite the raptors' values
  // unnoticed.
  EXPECT_THROW(bugs.AddGameEventParamentrsToAnalytics(dic), std::logic_error);

  UserProperties ocean = UserProperties::object();
  EventAnalytics(OceanWorldRow::Traits).AddGameEventParamentrsToAnalytics(ocean);
  EXPECT_EQ(ocean.size(), 22u);
  EXPECT_EQ(ocean.begin().key(), "oe_event_progress");
  // The player never entered this world, so progress is still -1.
  EXPECT_EQ(ocean["oe_event_progress"], -1);
}

TEST_F(EventStatisticsTest, OnlyTheOceanWorldsTwentyTwoValuesReachTheUserPropertiesWhicheverWorldsRun) {
  struct Case {
    const char* name;
    std::vector<TypeGameEvent> available;
  };
  const Case cases[] = {
      {"all four",
       {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld, TypeGameEvent::Ocean, TypeGameEvent::Avian}},
      {"only Ocean", {TypeGameEvent::Ocean}},
      {"only Avian", {TypeGameEvent::Avian}}};
  // A reference into the table itself, so the changes below reach the game's code.
  std::vector<GameEventDBItem>& rows = GameEventDB::Current().GameEvents;
  const std::vector<GameEventDBItem> shipped = rows;  // the table outlives the test
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GameEventDBItem& row : rows)
      row.isAvailable = std::find(c.available.begin(), c.available.end(), row.Name) != c.available.end();
    // Loaded after the rows were changed, so the worlds are set up under the new availability.
    GameEventSystem::LoadSaves();
    // Each world opened a different number of times, so each value says whose it is.
    int opens = 1;
    // The counts run 1, 3, 5, 7 in the order of AllGameEvents, which gives Ocean 5 and Avian 7.
    for (TypeGameEvent type : AllGameEvents) {
      World(type).StartNewSeason(Season(0));
      for (int i = 0; i < opens; ++i) Stats(type).AddDwEventOpenCount();
      opens += 2;
    }
    UserProperties dic = UserProperties::object();
    GameEventSystem::AddGameEventParamentrsToAnalytics(dic);
    // The size is the same in each case, even with only Avian available: availability does not
    // decide whose values are sent.
    ASSERT_EQ(dic.size(), 22u);
    for (const auto& [key, value] : dic.items()) EXPECT_TRUE(key.starts_with("oe_event_")) << key;
    EXPECT_EQ(dic["oe_event_open_count"], 5) << "Ocean's, not Avian's 7";
    EXPECT_EQ(dic["oe_event_open_count_all_seasons"], 5);
    // Asked again, the same one analytics answers: nothing is added twice.
    UserProperties again = UserProperties::object();
    // A fresh dictionary, since the keys of the first would be refused as duplicates.
    GameEventSystem::AddGameEventParamentrsToAnalytics(again);
    EXPECT_EQ(again, dic);
  }
  // Puts the availability back for the tests that run after this one.
  rows = shipped;
}

}  // namespace
