/*
 * Exercises the data wrapper behind the event worlds: amber, score, eggs, creatures, collection,
 * amber box, ranks and saves. The wrapper keeps live values such as amber and restarts apart from
 * its WorldData record and copies them over on saving, so most checks go through getters.
 * StartNewSeason and RebuildPlanet both lay a new board, but the second counts as a restart and
 * raises later score gains. EventTrail notes the wrapper's events as short strings in order, which
 * lets a test state exactly what fires and when. An event that came before the trail was created
 * or cleared is not in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "engine/json/Json.h"
#include "events/world/EventWorldTest.h"

namespace {

using eventworld::EventTrail;
using eventworld::EventWorldTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class EventDataWrapperTest : public EventWorldTest {
 protected:
  // Levels open on the board, in collection order.
  static std::vector<int> OpenLevels(EventDataWrapper& world) {
    std::vector<int> open;
    for (const WorldCollectionItem& entry : world.GetData()->CreaturesCollectionList)
      if (entry.IsOpened) open.push_back(entry.Id);
    return open;
  }
  // Eggs are told apart by their Index, not by their place in the list, so the tests compare these
  // numbers in stored order.
  static std::vector<int> EggIndexes(EventDataWrapper& world) {
    std::vector<int> indexes;
    for (const WorldEggItem& egg : *world.GetEggs()) indexes.push_back(egg.Index);
    return indexes;
  }
};

TEST_F(EventDataWrapperTest, AmberComesAndGoesOnlyInAmountsAboveZeroAndWithinTheBalance) {
  EventDataWrapper& world = Raptors();
  ASSERT_EQ(world.Amber(), 2000);
  // Leaves 500 of the 2000, the balance that the cases below start from. The trail is created
  // afterwards, so this removal is not in it.
  ASSERT_TRUE(world.RemoveAmber(1500));
  EventTrail events(world);
  world.AddAmber(0, false);
  world.AddAmber(-5, false);
  EXPECT_EQ(world.Amber(), 500);
  struct Case {
    double amount;
    bool removed;
    double left;
  };
  // An amount is taken whole or not at all: 500.5 out of 500 is refused and changes nothing, while
  // exactly 500 empties the balance.
  for (const Case& c :
       {Case{0, false, 500}, Case{-1, false, 500}, Case{500.5, false, 500}, Case{500, true, 0}, Case{0.5, false, 0}}) {
    EXPECT_EQ(world.RemoveAmber(c.amount), c.removed) << c.amount;
    EXPECT_EQ(world.Amber(), c.left) << c.amount;
  }
  world.AddAmber(10, true);
  static_cast<BaseGameEventDataWrapper&>(world).AddAmber(2.5);  // the amber box pays without the bonus flag
  // Of the five removals above only one succeeded, and refused or non-positive amounts raise no
  // event. The two additions to an empty balance then make 12.5.
  EXPECT_THAT(events.trail, ElementsAre("remove(500)", "add(10)", "add(2.5)"));
  EXPECT_EQ(world.Amber(), 12.5);
  EXPECT_TRUE(world.IsEnoughtAmbersForRemove(12.5));
  EXPECT_FALSE(world.IsEnoughtAmbersForRemove(12.6));
}

TEST_F(EventDataWrapperTest, ANewSeasonRecordsItselfAndLaysAFreshBoardInItsOrder) {
  ITimeController& time = TimeController::Instance();
  struct Offers {
    TypeGameEvent world;
    TypeTimer first, second;
  };
  const Offers offers[] = {
      {TypeGameEvent::WorldOfRaptors, TypeTimer::RaptorEventFirstOfferPurchase,
       TypeTimer::RaptorEventSecondOfferPurchase},
      {TypeGameEvent::BugsWorld, TypeTimer::BugEventFirstOfferPurchase, TypeTimer::BugEventSecondOfferPurchase},
      {TypeGameEvent::Ocean, TypeTimer::OceanEventFirstOfferPurchase, TypeTimer::OceanEventSecondOfferPurchase},
      {TypeGameEvent::Avian, TypeTimer::AvianEventFirstOfferPurchase, TypeTimer::AvianEventSecondOfferPurchase}};
  for (const Offers& o : offers) {
    SCOPED_TRACE(TypeGameEventName(o.world));
    for (const Offers& every : offers) {
      // Each world's new season removes its own two offer timers, so the ones missing since the
      // previous pass are created again before this world's turn.
      if (!time.GetTimer(every.first)) time.CreateTimer(every.first, 3600);
      if (!time.GetTimer(every.second)) time.CreateTimer(every.second, 3600);
    }
    statistics.HideEventPlanetBug_bugCatch = 3;
    statistics.HideEventPlanetBug_haveAutorisation = 2;
    EventDataWrapper& world = World(o.world);
    WorldData& record = *world.GetData();
    // The record is filled with values that differ from a fresh season's, so that every reset
    // checked below is visible.
    record.StatisticData.EventBoughtFirstOffer = record.StatisticData.EventBoughtSecondOffer = true;
    record.StatisticData.EventOpenCount = 9;
    record.GlobalStatisticData.SeasonsCount = 4;
    record.IsEventEndsSoonPopup = true;
    world.RebuildPlanet();
    world.AddScore(50);
    world.AddAmber(700, false);
    ASSERT_EQ(world.GetAmountOfRestartsEvent(), 1);

    EventTrail events(world);
    world.StartNewSeason(Season(3));
    // The balance drops from 3700 (3000 after the restart plus 700) to 2000, yet the amber events
    // report a change of 0. A listener must therefore read the new balance from the wrapper and
    // not add up the events. The \"again\" event comes last, after the item, rate and amber
    // events.
    EXPECT_THAT(events.trail, ElementsAre("items", "items", "rate", "add(0)", "items", "add(0)", "items", "again"));
    ASSERT_EQ(record.SeasonsData.size(), 1u);
    EXPECT_EQ(record.SeasonsData[0].IdSeason, 3);
    // A rank of -1 marks a season that has no rank; GetMaxRank and GetRanksRange pass over such
    // records.
    EXPECT_EQ(record.SeasonsData[0].Rank, -1);
    EXPECT_EQ(world.Amber(), 2000);
    EXPECT_EQ(world.GetScoreInfo(), 0);
    EXPECT_EQ(world.GetAmountOfRestartsEvent(), 0);
    EXPECT_THAT(EggIndexes(world), ElementsAre(0, 1));
    // The getter reads 1 while the global record goes on from 4 to 5, so these are separate
    // counts.
    EXPECT_EQ(world.GetStatiscticData()->GetSeasonsCount(), 1);
    EXPECT_EQ(record.GlobalStatisticData.SeasonsCount, 5);
    EXPECT_EQ(record.StatisticData.EventOpenCount, 0);
    EXPECT_FALSE(world.GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
    EXPECT_FALSE(world.GetStatiscticData()->GetDwEventSecondOfferBuyStatus());
    EXPECT_FALSE(record.IsEventEndsSoonPopup);
    EXPECT_EQ(statistics.HideEventPlanetBug_bugCatch, 0);
    EXPECT_EQ(statistics.HideEventPlanetBug_haveAutorisation, 0);
    for (const Offers& every : offers) {
      // Only the started world's timers may be gone; the other worlds' offers keep running.
      const bool own = every.world == o.world;
      EXPECT_EQ(time.GetTimer(every.first) == nullptr, own) << TypeGameEventName(every.world);
      EXPECT_EQ(time.GetTimer(every.second) == nullptr, own) << TypeGameEventName(every.world);
    }

    // The same season again changes nothing at all.
    world.AddAmber(1, false);
    // AddAmber has just left an entry, which has to go before the trail can be expected to stay
    // empty.
    events.trail.clear();
    const std::string before = engine::json::to_string(record);
    world.StartNewSeason(Season(3));
    EXPECT_THAT(events.trail, ::testing::IsEmpty());
    EXPECT_EQ(engine::json::to_string(record), before);
    // The live balance needs its own check, because the record compared above does not follow it
    // between saves.
    EXPECT_EQ(world.Amber(), 2001);
  }
}

TEST_F(EventDataWrapperTest, ARestartLaysTheBoardAnewForThreeThousandAmber) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(0));
  for (int level : {0, 1, 2, 3}) world.AddNewCreature(Creature(level));
  // Adding the difference brings the balance to exactly 12345, whatever the season gave, so that
  // the 3000 below can't be a leftover.
  world.AddAmber(12345 - world.Amber(), false);
  world.AddABoughtOfEgg();
  world.AddTimeOfWorkingAmberBox(100);
  world.AddAmberInAmberBox(40);
  world.UseX2();
  world.SetShowCompliteEvolutionPopup(true);
  // The all-seasons count and the completions outlive a restart, so their values are noted now and
  // compared afterwards.
  const int allSeasonsFirst = world.GetStatiscticData()->GetDwEventFirstCreatureCount(true);
  const int completions = world.GetTimesOfCompletion();

  EventTrail events(world);
  world.RebuildPlanet();
  EXPECT_THAT(events.trail, ElementsAre("items", "items", "rate", "add(0)", "items", "again"));
  // A restart sets the balance instead of adding to it: 3000 is 1000 more than a new season's
  // 2000, and the 12345 is lost.
  EXPECT_EQ(world.Amber(), 3000);
  EXPECT_EQ(world.GetAmountOfRestartsEvent(), 1);
  EXPECT_EQ(world.GetStatiscticData()->GetDwEventRestartCount(true), 1);
  EXPECT_THAT(EggIndexes(world), ElementsAre(0, 1));
  EXPECT_TRUE(world.GetCreatures()->empty());
  // Laying an egg counts as a first creature, so the two starting eggs bring the new board's count
  // to 2 and add 2 to the all-seasons count.
  EXPECT_EQ(world.GetAmountOfFirstCreatures(), 2);
  EXPECT_EQ(world.GetStatiscticData()->GetDwEventFirstCreatureCount(true), allSeasonsFirst + 2);
  EXPECT_EQ(world.AmountOfBoughtEggs(), 0);
  EXPECT_THAT(OpenLevels(world), ElementsAre(0));
  EXPECT_EQ(world.GetAmountCreaturesInCollection(), 4);  // closed, never removed
  EXPECT_EQ(world.GetTimeOfWorkingAmberBox(), 0);
  EXPECT_EQ(world.GetAmberInAmberBox(), 0);
  EXPECT_FALSE(world.IsX2Used());
  EXPECT_FALSE(world.IsShowCompliteEvolutionPopup());
  EXPECT_EQ(world.GetTimesOfCompletion(), completions);
  // The rate comes from creatures on the board, and the new board has only eggs.
  EXPECT_EQ(world.GetAmberPerSecondValue(), 0);
}

TEST_F(EventDataWrapperTest, ScoreGainsGrowWithTheRestartsAndALevelPaysOnceOnEachBoard) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(0));
  world.RebuildPlanet();
  world.RebuildPlanet();
  // Two restarts stand behind this factor. It comes to 1.2, which is why 15 points become 18
  // below.
  const double factor = EventWorld::Balance::GetBonusAtomsForRestart(2);
  EventTrail events(world);
  world.AddScore(15);
  EXPECT_DOUBLE_EQ(world.GetScoreInfo(), 15 * factor);
  EXPECT_NEAR(world.GetScoreInfo(), 18, 1e-6);

  // A level opened on a board where its entry was closed: event, then 400 x factor, once.
  world.TryAddCreatureToCollection(0);  // open already: nothing
  // Puts level 3 into the state a restart leaves behind: known to the collection but closed.
  world.GetData()->CreaturesCollectionList.push_back({3, false});
  events.trail.clear();
  world.TryAddCreatureToCollection(3);
  world.TryAddCreatureToCollection(3);
  // Both entries come from the first call; the second finds the level open and adds none. Level 3
  // pays 400 x 1.2 = 480, which with the earlier 18 makes 498.
  ASSERT_EQ(events.trail.size(), 2u);
  EXPECT_EQ(events.trail[0], "level(3)");
  EXPECT_DOUBLE_EQ(world.GetScoreInfo(), 15 * factor + 400 * factor);
  EXPECT_TRUE(world.GetCreatureFromCollection(3)->IsOpened);
}

TEST_F(EventDataWrapperTest, TheTopLevelCountsACompletionOnEveryBoardThatReachesIt) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(0));
  for (int level = 1; level <= 6; ++level) world.TryAddCreatureToCollection(level);
  EXPECT_FALSE(world.IsComplited());
  EXPECT_EQ(world.GetTimesOfCompletion(), 0);
  // No call to TryAddCreatureToCollection is needed for level 7, because putting its creature on
  // the board opens the level as well.
  world.AddNewCreature(Creature(7));
  EXPECT_TRUE(world.IsComplited());
  EXPECT_TRUE(world.IsEvolutionOnPlanetFinished());
  EXPECT_EQ(world.GetTimesOfCompletion(), 1);
  // The eight levels pay (1 + ... + 7 + 1) x 100 but level 0, open from the start.
  EXPECT_EQ(world.GetScoreInfo(), (2 + 3 + 4 + 5 + 6 + 7 + 8) * 100);

  world.RebuildPlanet();
  // IsComplited remembers that the top level was reached once, while IsEvolutionOnPlanetFinished
  // asks about the present board only and falls back to false.
  EXPECT_TRUE(world.IsComplited());
  EXPECT_FALSE(world.IsEvolutionOnPlanetFinished());
  world.TryAddCreatureToCollection(7);
  EXPECT_EQ(world.GetTimesOfCompletion(), 2);
  // Opening level 7 again reuses its closed entry, so the list stays at eight.
  EXPECT_EQ(world.GetAmountCreaturesInCollection(), 8);
}

TEST_F(EventDataWrapperTest, EggIndexesStayUniqueSoOpeningEveryEggLeavesNoRecordBehind) {
  EventDataWrapper& world = Raptors();
  EventTrail events(world);
  // The Index of 0 passed in is ignored: the wrapper picks the number itself and returns it.
  auto lay = [&world] { return world.AddNewEgg(WorldEggItem{0, std::make_shared<MyVector3>(1, 2, 0)}); };
  EXPECT_EQ(lay(), 0);
  EXPECT_EQ(lay(), 1);
  EXPECT_EQ(lay(), 2);
  world.RemoveEgg(1);
  // With eggs 0 and 2 left, the next number is one past the largest. Numbering by the list's size
  // would give 2 a second time, and RemoveEgg could no longer tell the two apart.
  EXPECT_EQ(lay(), 3);
  EXPECT_EQ(world.GetAmountOfFirstCreatures(), 4);
  // Four eggs were laid and one was removed, so the removal raises no \"items\" event.
  EXPECT_EQ(std::count(events.trail.begin(), events.trail.end(), "items"), 4);
  std::vector<int> indexes = EggIndexes(world);
  EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()).size(), indexes.size());
  // The indexes are a copy, so removing eggs does not disturb this loop.
  for (int index : indexes) {
    const std::size_t before = world.GetEggs()->size();
    world.RemoveEgg(index);
    EXPECT_EQ(world.GetEggs()->size(), before - 1) << index;
  }
  EXPECT_TRUE(world.GetEggs()->empty());
  EXPECT_EQ(lay(), 0);

  // Sixteen items fill the board.
  for (int i = 0; i < 14; ++i) world.AddNewCreature(Creature(0));
  // One egg and fourteen creatures make fifteen items, which leaves a single place.
  EXPECT_TRUE(world.CanCreateItem());
  lay();
  EXPECT_EQ(world.GetAmountGameItems(), 16);
  EXPECT_FALSE(world.CanCreateItem());
  EXPECT_EQ(world.GetCountCreatures(0), 14);
  // Taking a copy of the pointer keeps the creature alive and avoids passing a reference into the
  // list that is about to change.
  auto one = (*world.GetCreatures())[3];
  world.RemoveCreature(one);
  EXPECT_EQ(world.GetCountCreatures(0), 13);
  EXPECT_TRUE(world.CanCreateItem());
}

TEST_F(EventDataWrapperTest, TheFirstCreatureCapIsReachedAtOneHundredAndTwentyEight) {
  EventDataWrapper& world = Raptors();
  for (int i = 0; i < 127; ++i) world.AddAmountOfFirstCreatures();
  EXPECT_FALSE(world.IsAmountOfBoughtFirstCreaturesMax());
  world.AddAmountOfFirstCreatures();
  EXPECT_TRUE(world.IsAmountOfBoughtFirstCreaturesMax());
  // The argument chooses the count: false reads the present season, true reads all seasons.
  EXPECT_EQ(world.GetStatiscticData()->GetDwEventFirstCreatureCount(false), 128);
}

TEST_F(EventDataWrapperTest, TheAmberBoxFillsUpToTwoHoursAndDoublesOnce) {
  EventDataWrapper& world = Raptors();
  // Zero and negative amounts are ignored for both the working time and the amber.
  for (double bad : {0.0, -10.0}) {
    world.AddTimeOfWorkingAmberBox(bad);
    world.AddAmberInAmberBox(bad);
  }
  EXPECT_EQ(world.GetTimeOfWorkingAmberBox(), 0);
  EXPECT_EQ(world.GetAmberInAmberBox(), 0);
  world.AddTimeOfWorkingAmberBox(5000);
  EXPECT_EQ(world.GetTimeOfWorkingAmberBox(), 5000);
  world.AddTimeOfWorkingAmberBox(5000);
  // The sum of 10000 seconds is cut to 7200, which is two hours.
  EXPECT_EQ(world.GetTimeOfWorkingAmberBox(), 7200);
  world.AddAmberInAmberBox(300);
  world.UseX2();
  EXPECT_EQ(world.GetAmberInAmberBox(), 600);
  EXPECT_TRUE(world.IsX2Used());
  world.ClearOnlyAmberInAmberBox();
  EXPECT_EQ(world.GetAmberInAmberBox(), 0);
  // Emptying the box also gives the doubling back, but the working time stays until ClearAmberBox.
  EXPECT_FALSE(world.IsX2Used());
  EXPECT_EQ(world.GetTimeOfWorkingAmberBox(), 7200);
  world.ClearAmberBox();
  EXPECT_EQ(world.GetTimeOfWorkingAmberBox(), 0);
}

TEST_F(EventDataWrapperTest, TheRewardPlanetBarIsLowerOnlyInTheRaptorsShortSeason) {
  struct Case {
    TypeGameEvent world;
    const char* schedule;  // empty: no schedule at all
    double score;
    bool reached;
  };
  // The two schedules differ only in their first day, so that day alone decides between the bars
  // of 5370 and 10000.
  const char* shortSeason = "s,16.8.2019,30.8.2019";
  const char* otherSeason = "s,17.8.2019,30.8.2019";
  const Case cases[] = {
      {TypeGameEvent::WorldOfRaptors, shortSeason, 5370, true},
      {TypeGameEvent::WorldOfRaptors, shortSeason, 5369, false},
      {TypeGameEvent::WorldOfRaptors, otherSeason, 5370, false},
      {TypeGameEvent::WorldOfRaptors, otherSeason, 10000, true},
      {TypeGameEvent::WorldOfRaptors, "", 9999, false},
      {TypeGameEvent::WorldOfRaptors, "", 10000, true},
      {TypeGameEvent::BugsWorld, shortSeason, 5370, false},
      {TypeGameEvent::BugsWorld, shortSeason, 10000, true},
      {TypeGameEvent::Ocean, shortSeason, 6000, false},
      {TypeGameEvent::Avian, shortSeason, 6000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TypeGameEventName(c.world)) + " " + c.schedule + " " + std::to_string(c.score));
    // Every case starts from a new game, since a score or schedule left from the one before would
    // change the result. The season is started without a restart, so AddScore adds the case's
    // number unscaled.
    ResetGame();
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    EventWorld::Balance::Init();
    GameEventSystem::LoadSaves();
    if (*c.schedule) Schedule(c.world, c.schedule);
    EventDataWrapper& world = World(c.world);
    world.StartNewSeason(Season(0));
    world.AddScore(c.score);
    EXPECT_EQ(world.CanGetRewardPlanet(), c.reached);
  }
}

TEST_F(EventDataWrapperTest, RanksOverTheSeasonRecords) {
  // The best rank is the smallest number that is not -1, so {-1, 4, 2} gives 2. The range includes
  // both ends and keeps order and duplicates. No records at all give {-1}, while records without a
  // rank give an empty list.
  struct Case {
    std::vector<int> ranks;
    int best;
    std::vector<int> range03;
  };
  const Case cases[] = {{{-1, 4, 2}, 2, {2}},
                        {{-1}, -1, {}},
                        {{-1, 4, 2, 0}, 0, {2, 0}},
                        {{}, -1, {-1}},
                        {{2147483647, -1}, 2147483647, {}},
                        {{3, 0, 3}, 0, {3, 0, 3}}};
  EventDataWrapper& world = Raptors();
  for (const Case& c : cases) {
    world.GetData()->SeasonsData.clear();
    for (std::size_t i = 0; i < c.ranks.size(); ++i)
      world.GetData()->SeasonsData.push_back({0, static_cast<int>(i), c.ranks[i], 0});
    EXPECT_EQ(world.GetMaxRank(), c.best) << ::testing::PrintToString(c.ranks);
    EXPECT_THAT(world.GetRanksRange(0, 3), ElementsAreArray(c.range03)) << ::testing::PrintToString(c.ranks);
  }
}

TEST_F(EventDataWrapperTest, EachSaveCopiesTheLiveValuesIntoTheRecordFirst) {
  EventDataWrapper& world = Raptors();
  world.StartNewSeason(Season(2));
  world.RebuildPlanet();
  world.AddABoughtOfEgg();
  world.AddAmber(50, false);
  world.AddScore(10);
  WorldData& record = *world.GetData();
  // The record still holds the balance from the season's start, although the wrapper has 3000 from
  // the restart plus 50. Only Save brings 3050 into it.
  EXPECT_EQ(record.Amber, 2000);  // stale between saves
  EXPECT_EQ(record.AmountOfRestarts, 0);
  GameEventSystem::Save();
  const auto stored = engine::json::parse_ordered(*SaveController::LoadPrefText(GameEventSystem::SaveKey));
  const auto& raptors = stored["WorldOfRaptors"];
  EXPECT_EQ(raptors["Amber"], 3050);
  EXPECT_EQ(raptors["AmountOfRestarts"], 1);
  EXPECT_EQ(raptors["AmountOfBoughtEggs"], 1);
  // The creature keys carry the world's own name, Raptors here and Bugs in the loading test. The 2
  // comes from the restart's two starting eggs.
  EXPECT_EQ(raptors["AmountOfBoughtFirstRaptors"], 2);
  EXPECT_EQ(raptors["SeasonsData"][0]["Score"], 10 * EventWorld::Balance::GetBonusAtomsForRestart(1));
  EXPECT_EQ(raptors["Eggs"].size(), 2u);
  EXPECT_EQ(raptors["Raptors"].size(), 0u);

  // A disposed wrapper writes nothing more and has no score.
  world.Dispose();
  EXPECT_THROW(world.GetScoreInfo(), std::logic_error);
  // The 7 acts as a marker: if the disposed wrapper still copied its values, PreSavingProcess
  // would overwrite it.
  record.Amber = 7;
  world.PreSavingProcess();
  EXPECT_EQ(record.Amber, 7);
}

TEST_F(EventDataWrapperTest, ALoadedBoardKeepsItsCreaturesAndTheirIdentity) {
  ASSERT_TRUE(SaveController::SavePrefText(
      GameEventSystem::SaveKey,
      R"({"BugsWorld":{"Amber":77,"AmountOfBoughtFirstBugs":5,"Bugs":[{"Id":2,"Position":{"x":1,"y":2,"z":0}},)"
      R"({"Id":2,"Position":{"x":3,"y":4,"z":0}}],"Eggs":[{"Index":4,"Position":{"x":0,"y":1,"z":0}}]}})"));
  GameEventSystem::LoadSaves();
  EventDataWrapper& world = World(TypeGameEvent::BugsWorld);
  EXPECT_EQ(world.Amber(), 77);
  EXPECT_EQ(world.GetAmountOfFirstCreatures(), 5);
  EXPECT_EQ(world.GetCountCreatures(2), 2);
  // Both loaded creatures have Id 2, so removal has to go by the object and not by the level. The
  // one left must be the first, at x = 1.
  auto second = (*world.GetCreatures())[1];
  world.RemoveCreature(second);
  ASSERT_EQ(world.GetCreatures()->size(), 1u);
  EXPECT_EQ((*world.GetCreatures())[0]->Position.x, 1);
  EXPECT_EQ(world.AddNewEgg(WorldEggItem{}), 5);  // past the saved index
}

}  // namespace
