/*
 * Checks the wrapper that keeps the player's achievement progress: counters, unlocked levels and
 * the events that announce them. A counter report first changes the number and then raises its
 * event with the new value. The fixture stores a save, restarts the game state from it and
 * destroys the achievement controller, so that nothing but the test unlocks levels. Two tables,
 * one of counters and one of events, let the tests check that a report touches what it should and
 * nothing else. Saves normally carry the cleared flag, because a start without it wipes the
 * achievements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "core/wrappers/PlayerAchievementDataWrapper.h"
#include "engine/json/Json.h"
#include "goals/AchievementController.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Wrapper = PlayerAchievementDataWrapper;
using Raised = std::vector<std::pair<std::string, int32_t>>;

class AchievementsTest : public gametest::GameTest {
 protected:
  // A save that went through the one-time clear already, so what a test puts in it stays.
  static SaveData ClearedSave() {
    SaveData save;
    save.StatisticData.IsAchievementWasCleared = true;
    return save;
  }

  // The save is written before the restart because Restart reads whatever is stored at that
  // moment.
  static void Start(const SaveData& save) {
    SaveController::SavePrefText("Data", engine::json::to_string(save));
    Restart();
  }
  // Another run over what is stored.
  static void Restart() {
    // Drops the state in memory while the stored text survives, so the load that follows behaves
    // like a new run of the game.
    ResetGame();
    PlayerData::LoadSaves();
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::IsInited());
    // The wrapper on its own: no watcher unlocks anything behind these tests.
    AchievementController::Destroy();
  }
  // Looks the wrapper up on each call, because a restart builds a new one and a reference taken
  // earlier would no longer fit.
  static Wrapper& Achievements() { return *PlayerData::DataAchievement; }

  // Every event of the wrapper with a short name.
  static std::vector<std::pair<std::string, engine::Event<int32_t>*>> AllEvents(Wrapper& w) {
    // An event missing from this list would go unnoticed by Listen. The disposal test expects 18
    // entries, so list and number have to change together.
    return {
        {"Clicks", &w.NumberOfClicksIsChangedEvent},
        {"Merges", &w.NumberOfMergesIsChangedEvent},
        {"PurchasedUpgrades", &w.NumberOfPurchasedUpgradesIsChangedEvent},
        {"MaxLevelUpgrades", &w.NumberOfMaxLevelUpgradesIsChangedEvent},
        {"ChoseWay", &w.ChoseWayOfEvolutionEvent},
        {"SuperCreature", &w.SuperCreatureIsOpenedEvent},
        {"Collection", &w.CreatureCollectionRefreshEvent},
        {"PurchaseCreature", &w.PurchaseCreatureEvent},
        {"PiggyBank", &w.CollectFromPiggyBankEvent},
        {"FullPiggyBank", &w.CollectFromFullPiggyBankEvent},
        {"Settings", &w.OpenSettingsEvent},
        {"Credits", &w.OpenCreditsEvent},
        {"EraSwitch", &w.EraSwitchEvent},
        {"Return", &w.ReturnToTheGameEvent},
        {"DidNothing", &w.PlayerDidNothing},
        {"SpaceMission", &w.SpaceMissionIsComplitedEvent},
        {"PurchasePlanet", &w.PurchasePlanetEvent},
        {"Unlock", &w.UnlockAchievementEvent},
    };
  }

  // Records every raise of every event, by name.
  void Listen() {
    // Handlers belong to the current wrapper, so Listen must be called again after a restart. The
    // name is captured by copy because the list it comes from is a temporary.
    for (auto& [name, event] : AllEvents(Achievements()))
      event->add([this, name](int32_t v) { raised.emplace_back(name, v); });
  }

  // Kept in the order of the raises, so the tests can also check which of two events came first.
  Raised raised;
};

// Every counter and its query, so a test can set and read all eleven.
struct Counter {
  const char* name;
  // A pointer to a member. In save.AchievementData.*c.field the plain dots bind first, so it reads
  // as the record on the left and c.field on the right.
  int32_t PlayerAchievementData::*field;
  // Calling through this needs parentheses, as in (w.*c.query)(), because the call would otherwise
  // bind before the member access.
  int32_t (Wrapper::*query)() const;
};
// Each row ties a stored field to the query that should read it. A counter left out here would not
// be covered by the tests that loop over the table.
const Counter counters[] = {
    {"Click", &PlayerAchievementData::AchievementClick, &Wrapper::GetNumberOfClicks},
    {"Merge", &PlayerAchievementData::AchievementMerge, &Wrapper::GetNumberOfMerges},
    {"PurchaseUpgrades", &PlayerAchievementData::AchievementPurchaseUpgrades,
     &Wrapper::GetNumberOfAchievementPurchaseUpgrades},
    {"PurchaseCreature", &PlayerAchievementData::AchievementPurchaseCreature, &Wrapper::GetNumberOfPurchasingCreatures},
    {"CollectFromPiggyBank", &PlayerAchievementData::AchievementCollectFromPiggyBank,
     &Wrapper::GetNumberOfCollectingFromPiggyBank},
    {"SwitchBetweenEras", &PlayerAchievementData::AchievementSwitchBetweenEras,
     &Wrapper::GetNumberOfSwitchingBetweenEras},
    {"ReturnToTheGame", &PlayerAchievementData::AchievementReturnToTheGame, &Wrapper::GetNumberOfReturnsToTheGame},
    {"SpaceMissions", &PlayerAchievementData::AchievementSpaceMissions, &Wrapper::GetNumberOfComplitedSpaceMission},
    {"PlanetPurchase", &PlayerAchievementData::AchievementPlanetPurchase, &Wrapper::GetNumberOfPurchasedPlanets},
    {"MaxLevelUpgrades", &PlayerAchievementData::AchievementMaxLevelUpgrades, &Wrapper::GetNumberOfMaxLevelUpgrades},
    {"IdleLength", &PlayerAchievementData::AchievementIdleLength, &Wrapper::GetIdleTimeLength},
};

// The flag lives in the statistics record, not with the achievements. The first start finds it
// unset, wipes levels and counters, and sets it; once that is saved, the second start leaves
// everything alone.
TEST_F(AchievementsTest, ASaveWithoutTheClearedFlagLosesItsAchievementsOnceAndKeepsLaterProgress) {
  SaveData save;  // the flag is not set
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(TypeAchievement::Merge, "merge_0"));
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(TypeAchievement::Click, "click_0"));
  // Starting at 3 means that no counter is zero beforehand, so each zero read later comes from the
  // wipe.
  int32_t value = 3;
  for (const Counter& c : counters) save.AchievementData.*c.field = value++;
  Start(save);

  EXPECT_EQ(Achievements().GetNumberOfUnlockAchievements(), 0);
  EXPECT_EQ(Achievements().GetAchievementItem("merge_0"), nullptr);
  for (const Counter& c : counters) EXPECT_EQ((Achievements().*c.query)(), 0) << c.name;
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().IsAchievementWasCleared);
  EXPECT_THAT(log.with("ClearedAllAchievements"), ElementsAre("ClearedAllAchievements"));

  // What the player does from now on survives the next start.
  Achievements().AddToValueOfClicks();
  Achievements().SetIdleTime(30);
  Achievements().AddAchievement(TypeAchievement::Click, "click_0");
  // Restart reads from storage, so without this save both the new progress and the flag would be
  // lost.
  PlayerData::Save(false);
  Restart();
  EXPECT_EQ(Achievements().GetNumberOfClicks(), 1);
  EXPECT_EQ(Achievements().GetMaxIdleTime(), 30);
  ASSERT_NE(Achievements().GetAchievementItem("click_0"), nullptr);
  // Still the single message of the first start: the second one did not clear anything.
  EXPECT_EQ(log.with("ClearedAllAchievements").size(), 1u);
}

TEST_F(AchievementsTest, ClearAllAchievementsEmptiesTheLevelsAndZeroesEveryCounter) {
  SaveData save = ClearedSave();
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(TypeAchievement::Merge, "merge_0"));
  // The counters get different values, 1 to 11, so a query that reads a wrong field is noticed.
  int32_t value = 1;
  for (const Counter& c : counters) save.AchievementData.*c.field = value++;
  Start(save);
  // Kept through the start: the flag was set.
  ASSERT_EQ(Achievements().GetNumberOfUnlockAchievements(), 1);
  for (const Counter& c : counters) EXPECT_EQ((Achievements().*c.query)(), save.AchievementData.*c.field) << c.name;
  // Shares ownership of the level, so it can still be read once the list has dropped it.
  auto old = Achievements().GetData().Achievements.front();

  Achievements().ClearAllAchievements();
  EXPECT_EQ(Achievements().GetNumberOfUnlockAchievements(), 0);
  for (const Counter& c : counters) EXPECT_EQ((Achievements().*c.query)(), 0) << c.name;
  EXPECT_EQ(old->Key, "merge_0");  // a holder of an old level keeps it intact
  EXPECT_THAT(log.with("ClearedAllAchievements"), ElementsAre("ClearedAllAchievements"));
}

// Each row names a report, the event it should raise and the query that shows its count. The first
// report runs without listeners and brings the counter to 1, so the two that follow are heard as 2
// and 3.
TEST_F(AchievementsTest, CounterReportsChangeTheirCounterFirstAndRaiseOnlyTheirOwnEvent) {
  struct Case {
    const char* name;
    void (Wrapper::*report)();
    engine::Event<int32_t> Wrapper::*event;
    int32_t (Wrapper::*query)() const;
  } cases[] = {
      {"Clicks", &Wrapper::AddToValueOfClicks, &Wrapper::NumberOfClicksIsChangedEvent, &Wrapper::GetNumberOfClicks},
      {"Merges", &Wrapper::AddToValueOfMerges, &Wrapper::NumberOfMergesIsChangedEvent, &Wrapper::GetNumberOfMerges},
      {"PurchaseCreature", &Wrapper::ComplitePurchasingCreature, &Wrapper::PurchaseCreatureEvent,
       &Wrapper::GetNumberOfPurchasingCreatures},
      {"PiggyBank", &Wrapper::CollectFromPiggyBank, &Wrapper::CollectFromPiggyBankEvent,
       &Wrapper::GetNumberOfCollectingFromPiggyBank},
      {"EraSwitch", &Wrapper::SwitchBetweenEras, &Wrapper::EraSwitchEvent, &Wrapper::GetNumberOfSwitchingBetweenEras},
      {"Return", &Wrapper::SayAboutReturnToTheGame, &Wrapper::ReturnToTheGameEvent,
       &Wrapper::GetNumberOfReturnsToTheGame},
      {"SpaceMission", &Wrapper::SayAboutComplitenessOfSpaceMission, &Wrapper::SpaceMissionIsComplitedEvent,
       &Wrapper::GetNumberOfComplitedSpaceMission},
      {"PurchasePlanet", &Wrapper::SayAboutPurchasedPlanet, &Wrapper::PurchasePlanetEvent,
       &Wrapper::GetNumberOfPurchasedPlanets},
  };
  for (auto& c : cases) {
    // A fresh start for each row sets the counters back to zero and removes the handlers of the
    // row before.
    Start(ClearedSave());
    // The recorded raises belong to the fixture and outlive the restart, so they are emptied by
    // hand.
    raised.clear();
    Wrapper& w = Achievements();
    (w.*c.report)();  // no handler yet: it counts all the same
    EXPECT_EQ((w.*c.query)(), 1) << c.name;

    Listen();
    // Collects what the query answers while the event is being raised. Had the event come before
    // the change, this would hold 1 and 2.
    std::vector<int32_t> readInHandler;
    (w.*c.event).add([&](int32_t) { readInHandler.push_back((w.*c.query)()); });
    (w.*c.report)();
    (w.*c.report)();
    // The record covers all the listed events, so one raised by mistake would appear here as an
    // extra entry.
    EXPECT_THAT(raised, ElementsAre(Pair(c.name, 2), Pair(c.name, 3))) << c.name;
    EXPECT_THAT(readInHandler, ElementsAre(2, 3)) << c.name;
  }
}

// One more step would overflow a signed 32-bit number, which is undefined in C++, so the counter
// holds its largest value. The event is raised all the same and carries that value.
TEST_F(AchievementsTest, ACounterAtItsTopStaysThere) {
  SaveData save = ClearedSave();
  save.AchievementData.AchievementMerge = std::numeric_limits<int32_t>::max();
  Start(save);
  Listen();
  Achievements().AddToValueOfMerges();
  EXPECT_EQ(Achievements().GetNumberOfMerges(), std::numeric_limits<int32_t>::max());
  EXPECT_THAT(raised, ElementsAre(Pair("Merges", std::numeric_limits<int32_t>::max())));
}

// With true, both counters are raised first, then the purchase event is sent and the max-level
// event after it. After one ordinary and one final upgrade the counts are 2 purchases and 1
// maximum.
TEST_F(AchievementsTest, AnUpgradeAtItsLastLevelAlsoCountsAsAMaxLevelUpgradeAfterThePurchase) {
  Start(ClearedSave());
  Listen();
  Achievements().PurchaseUpgrade(false);
  EXPECT_THAT(raised, ElementsAre(Pair("PurchasedUpgrades", 1)));
  raised.clear();
  // The purchase handler already sees both counters changed.
  int32_t maxSeenByPurchaseHandler = -1;
  // The starting value of -1 could not come from a counter here, so it would reveal a handler that
  // was never called.
  Achievements().NumberOfPurchasedUpgradesIsChangedEvent.add(
      [&](int32_t) { maxSeenByPurchaseHandler = Achievements().GetNumberOfMaxLevelUpgrades(); });
  Achievements().PurchaseUpgrade(true);
  EXPECT_THAT(raised, ElementsAre(Pair("PurchasedUpgrades", 2), Pair("MaxLevelUpgrades", 1)));
  EXPECT_EQ(maxSeenByPurchaseHandler, 1);
  EXPECT_EQ(Achievements().GetNumberOfAchievementPurchaseUpgrades(), 2);
  EXPECT_EQ(Achievements().GetNumberOfMaxLevelUpgrades(), 1);
}

// The two reports that take a race send it as a number, and the other three send 1. No stored
// counter may move.
TEST_F(AchievementsTest, ReportsWithoutACounterRaiseTheirValueAndCountNothing) {
  Start(ClearedSave());
  Listen();
  Wrapper& w = Achievements();
  w.ChooseWayOfEvolution(TypeRace::Robots);
  w.SayAboutOpenedSuperCreature(TypeRace::Templars);
  w.CollectFromFullPiggyBank();
  w.OpenSettings();
  w.OpenCredits();
  EXPECT_THAT(raised, ElementsAre(Pair("ChoseWay", static_cast<int32_t>(TypeRace::Robots)),
                                  Pair("SuperCreature", static_cast<int32_t>(TypeRace::Templars)),
                                  Pair("FullPiggyBank", 1), Pair("Settings", 1), Pair("Credits", 1)));
  for (const Counter& c : counters) EXPECT_EQ((w.*c.query)(), 0) << c.name;
}

// Only a strictly longer time replaces the stored one. With 12 stored, 8 and 12 change nothing and
// raise nothing, while 15 is kept and announced.
TEST_F(AchievementsTest, OnlyALongerIdleTimeIsKeptAndRaised) {
  SaveData save = ClearedSave();
  save.AchievementData.AchievementIdleLength = 12;
  Start(save);
  Listen();
  Wrapper& w = Achievements();
  w.SetIdleTime(8);
  w.SetIdleTime(12);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(w.GetMaxIdleTime(), 12);
  w.SetIdleTime(15);
  EXPECT_THAT(raised, ElementsAre(Pair("DidNothing", 15)));
  EXPECT_EQ(w.GetIdleTimeLength(), 15);

  // The limit is exclusive: a stored idle time of 10 does not count yet, 11 does.
  struct {
    int32_t stored;
    bool didNothing;
  } cases[] = {{0, false}, {10, false}, {11, true}};
  for (auto c : cases) {
    // Written into the record directly because SetIdleTime would refuse a value lower than the 15
    // already stored.
    w.GetData().AchievementIdleLength = c.stored;
    EXPECT_EQ(w.PlayerAlreadyDidNothing(), c.didNothing) << c.stored;
  }
}

// Adding compares kind and key together, so the four calls leave three entries. An achievement's
// level is the number of its stored entries, hence 2 for Merge and 0 for a kind without one.
// Looking up by key alone ignores the kind and answers the first match.
TEST_F(AchievementsTest, LevelsAreKeptOncePerKindAndKey) {
  Start(ClearedSave());
  Wrapper& w = Achievements();
  w.AddAchievement(TypeAchievement::Merge, "merge_0");
  w.AddAchievement(TypeAchievement::Merge, "merge_0");
  w.AddAchievement(TypeAchievement::Click, "merge_0");  // the same key under another kind is another level
  w.AddAchievement(TypeAchievement::Merge, "merge_1");
  ASSERT_EQ(w.GetNumberOfUnlockAchievements(), 3);
  EXPECT_EQ(w.GetNumberOfUnlockedAchievements(), 3);

  auto merges = w.GetAchievementsByType(TypeAchievement::Merge);
  ASSERT_EQ(merges.size(), 2u);
  EXPECT_EQ(merges[0]->Key, "merge_0");
  EXPECT_EQ(merges[1]->Key, "merge_1");
  EXPECT_FALSE(merges[0]->IsRewardGotten);
  EXPECT_EQ(w.GetLevelOfAchievement(TypeAchievement::Merge), 2);
  EXPECT_EQ(w.GetLevelOfAchievement(TypeAchievement::Click), 1);
  EXPECT_EQ(w.GetLevelOfAchievement(TypeAchievement::Credits), 0);
  EXPECT_EQ(w.GetAchievementItem("merge_0"), merges[0]);  // the first of the two with that key
  EXPECT_EQ(w.GetAchievementItem("none"), nullptr);

  EXPECT_EQ(w.GetNumberOfRewardedAchievements(), 0);
  // The result shares its items with the record, so setting the flag here changes the stored level
  // and the count of rewarded ones.
  merges[1]->IsRewardGotten = true;
  EXPECT_EQ(w.GetNumberOfRewardedAchievements(), 1);

  w.DeleteAchievements(TypeAchievement::Merge);
  EXPECT_EQ(w.GetNumberOfUnlockAchievements(), 1);
  // With the Merge levels gone, the same key now finds the Click entry that stood behind them.
  EXPECT_EQ(w.GetAchievementItem("merge_0")->TypeAchievement, TypeAchievement::Click);
}

// For the screen the value is -1 however many levels exist; otherwise it is their count, here 2.
// AddAchievement raises nothing by itself, which is why three raises are recorded and not five.
TEST_F(AchievementsTest, TheUnlockEventCarriesMinusOneForTheScreenElseTheNumberOfLevels) {
  Start(ClearedSave());
  Listen();
  Wrapper& w = Achievements();
  w.SayAboutUnlockAchievement(true);
  w.AddAchievement(TypeAchievement::Merge, "merge_0");
  w.AddAchievement(TypeAchievement::Click, "click_0");
  w.SayAboutUnlockAchievement(false);
  w.SayAboutUnlockAchievement(true);
  EXPECT_THAT(raised, ElementsAre(Pair("Unlock", -1), Pair("Unlock", 2), Pair("Unlock", -1)));
}

// Achieve is stricter than AddAchievement: it looks at the key alone, so Click with "merge_0" is
// refused although the wrapper would accept it. Refused calls raise no event, which leaves one
// raise for each of the two new levels.
TEST_F(AchievementsTest, AchieveSavesAKeyOnceAndAnnouncesTheNewNumberOfLevels) {
  Start(ClearedSave());
  Listen();
  AchievementController::Achieve(TypeAchievement::Merge, "merge_0");
  AchievementController::Achieve(TypeAchievement::Merge, "merge_0");
  AchievementController::Achieve(TypeAchievement::Click, "merge_0");  // a key unlocks once, whatever the kind
  AchievementController::Achieve(TypeAchievement::Click, "click_0");
  EXPECT_THAT(raised, ElementsAre(Pair("Unlock", 1), Pair("Unlock", 2)));
  EXPECT_EQ(Achievements().GetLevelOfAchievement(TypeAchievement::Merge), 1);
  EXPECT_EQ(Achievements().GetLevelOfAchievement(TypeAchievement::Click), 1);

  // The levels go to disk with the next save.
  PlayerData::Save(false);
  Restart();
  EXPECT_EQ(Achievements().GetNumberOfUnlockAchievements(), 2);
}

// Disposing empties the events but does not destroy the wrapper, so they can still be inspected
// through their pointers. A later report throws because the record is no longer attached, and no
// listener hears of it.
TEST_F(AchievementsTest, DisposeClearsEveryEventAndLetsGoOfTheRecord) {
  Start(ClearedSave());
  Listen();
  Wrapper& w = Achievements();
  w.Dispose();
  auto events = AllEvents(w);
  ASSERT_EQ(events.size(), 18u);
  for (auto& [name, event] : events) EXPECT_TRUE(event->empty()) << name;
  EXPECT_THROW(w.AddToValueOfClicks(), std::logic_error);
  EXPECT_TRUE(raised.empty());
}

// Start is not called, so no statistics wrapper exists. The constructor needs it for the cleared
// flag and throws without it, so the statistics have to be built first.
TEST_F(AchievementsTest, TheWrapperNeedsTheStatisticsWrapperFirst) {
  PlayerAchievementData data;
  // The braces matter: with parentheses the statement would declare a new variable named data
  // instead of building a wrapper from the existing one.
  EXPECT_THROW(PlayerAchievementDataWrapper{data}, std::logic_error);
}

}  // namespace
