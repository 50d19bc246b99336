/*
 * Checks two wrappers that sit on saved records and repair old data as they are constructed. The
 * progress tests fill a plain record and the statistics, build a wrapper on them and look at both
 * the wrapper's answers and the record it writes through to. The collection tests do the same with
 * a list of shared items that the wrapper edits in place. Since the repairs happen in the
 * constructor, inputs have to be set before the wrapper is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/PlayerProgressData.h"
#include "core/data/PlayerStatisticData.h"
#include "core/wrappers/CreatureCollectionWrapper.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"

namespace {

class ProgressTest : public gametest::GameTest {
 protected:
  // The progress wrapper takes the session and hand merge counts from PlayerData, so the global
  // statistics are pointed at a record that the tests can change directly.
  ProgressTest() { PlayerData::DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(statistics); }

  PlayerStatisticData statistics;
  PlayerProgressData record;
};

TEST_F(ProgressTest, IndexCountersStartAtOneAndContinueFromTheSave) {
  PlayerProgressDataWrapper w(record);
  EXPECT_EQ(w.GetNextIndexCapsule(), 1);
  EXPECT_EQ(w.GetNextIndexCapsule(), 2);
  EXPECT_EQ(w.GetNextIndexStoreBox(), 1);
  EXPECT_EQ(record.NewIndexCapsule, 2);
  // A second wrapper on the same record stands for a restart: the counter lives in the record, so
  // 2 is followed by 3.
  PlayerProgressDataWrapper restarted(record);
  EXPECT_EQ(restarted.GetNextIndexCapsule(), 3);
}

TEST_F(ProgressTest, NarrativeStepsAreMadeSeenForPlayersFromBeforeTheNarrative) {
  struct Case {
    int32_t session;
    std::vector<bool> saved;
    bool firstStepSeen;
  } cases[] = {
      {0, {}, false},                     // a new player sees every step
      {3, {}, true},                      // an older player sees none
      {3, std::vector<bool>(15), false},  // flags already made are kept
  };
  for (const auto& c : cases) {
    statistics.Session = c.session;
    // A fresh record for each case, since the flags filled in by the case before would count as
    // already made and be kept.
    record = PlayerProgressData{};
    record.IsStepShown = c.saved;
    PlayerProgressDataWrapper w(record);
    ASSERT_EQ(record.IsStepShown.size(), 15u) << c.session;
    for (int32_t step = 0; step < 15; ++step) EXPECT_EQ(w.HasSeenNarrativeStep(step), c.firstStepSeen) << step;
  }
  // The record still holds the last case's fifteen false flags, so a true at step 14 can only come
  // from the call below.
  PlayerProgressDataWrapper w(record);
  w.SetNarrativeStepSeen(14);
  w.SetNarrativeStepSeen(15);  // beyond the steps: nothing
  EXPECT_TRUE(w.HasSeenNarrativeStep(14));
  EXPECT_EQ(record.IsStepShown.size(), 15u);
  // Reading is stricter than writing: the same index 15 that the setter ignores makes the getter
  // throw.
  EXPECT_THROW(w.HasSeenNarrativeStep(15), std::logic_error);
}

TEST_F(ProgressTest, MoreThanFifteenHandMergesUnlockAchievementsAtLoad) {
  // The limit is exclusive: 15 merges stay locked and 16 unlock.
  const std::pair<int32_t, bool> cases[] = {{0, false}, {15, false}, {16, true}};
  for (auto [merges, unlocked] : cases) {
    statistics.ValueOfHandMerges = merges;
    record = PlayerProgressData{};
    PlayerProgressDataWrapper w(record);
    EXPECT_EQ(w.HasUnlockedAchievements(), unlocked) << merges;
  }
  // Never locks again.
  statistics.ValueOfHandMerges = 0;
  record = PlayerProgressData{};
  // With the merges back at 0, only the saved flag can give the true answer.
  record.HasUnlockedAchievements = true;
  EXPECT_TRUE(PlayerProgressDataWrapper(record).HasUnlockedAchievements());
}

TEST_F(ProgressTest, OldRecordsAreRepairedAndScenariosCountEveryPass) {
  record.HasSeenSpaceMap = true;
  record.LevelsOfUniverses = {4, 9};
  PlayerProgressDataWrapper w(record);
  EXPECT_TRUE(w.HasSeenSpaceMapButton());
  EXPECT_EQ(w.GetLevelUniversity(), 4);
  // The temporary record lives until the end of the full expression, so the wrapper can still read
  // it here. A default record gives level 0.
  EXPECT_EQ(PlayerProgressDataWrapper(*std::make_unique<PlayerProgressData>()).GetLevelUniversity(), 0);

  EXPECT_FALSE(w.IsTypeTutorialScenarioPassed(TypeTutorialScenario::Merge));
  w.SetTypeTutorialScenarioAsPass(TypeTutorialScenario::Merge);
  w.SetTypeTutorialScenarioAsPass(TypeTutorialScenario::Merge);
  EXPECT_TRUE(w.IsTypeTutorialScenarioPassed(TypeTutorialScenario::Merge));
  // Passes are counted, not distinct scenarios: the same one passed twice gives 2.
  EXPECT_EQ(w.GetCountPassedTutorialScenarios(), 2);
}

}  // namespace

namespace {

using Items = CreatureCollectionWrapper::Items;

std::shared_ptr<CreatureCollectionItem> Item(int32_t id, TypeRace race, bool reward = false) {
  return std::make_shared<CreatureCollectionItem>(id, race, reward);
}

TEST(CreatureCollectionWrapper, LoadingMovesHighCreaturesOfTheFirstRacesToBiomass) {
  Items list = {Item(20, TypeRace::Hybrids), Item(18, TypeRace::Simple), Item(17, TypeRace::Simple),
                Item(20, TypeRace::Robots)};
  // Construction changes Race on the shared items themselves. Id 18 of Simple moves and 17 stays,
  // while Robots keep their race even at 20.
  CreatureCollectionWrapper collection(list);
  EXPECT_EQ(list[0]->Race, TypeRace::Biomass);
  EXPECT_EQ(list[1]->Race, TypeRace::Biomass);
  EXPECT_EQ(list[2]->Race, TypeRace::Simple);
  EXPECT_EQ(list[3]->Race, TypeRace::Robots);
}

TEST(CreatureCollectionWrapper, AddingAnExistingEntryMovesItLastAndKeepsItsReward) {
  Items list;
  // The wrapper works on this very list, so the additions below can be checked through it.
  CreatureCollectionWrapper collection(list);
  collection.TryAddCreatureToCollection(3, TypeRace::Simple, true);
  collection.TryAddCreatureToCollection(3, TypeRace::Robots, false);  // another race: another entry
  collection.TryAddCreatureToCollection(5, TypeRace::Simple, false);
  // The order goes from 3 Simple, 3 Robots, 5 Simple to 3 Robots, 5 Simple, 3 Simple. The count
  // stays 3, and the reward stays true although false is passed.
  collection.TryAddCreatureToCollection(3, TypeRace::Simple, false);
  ASSERT_EQ(collection.GetNumberOfCreaturesInColletion(), 3);
  EXPECT_EQ(list.back()->IdCreature, 3);
  EXPECT_EQ(list.back()->Race, TypeRace::Simple);
  EXPECT_TRUE(list.back()->HasReward);
  EXPECT_EQ(collection.GetCollectionItem(5, TypeRace::Simple), list[1]);
  EXPECT_EQ(collection.GetCollectionItem(5, TypeRace::Robots), nullptr);
  collection.ReplaceCreatureInCollection(9, TypeRace::Simple);  // none: nothing
  EXPECT_EQ(list.size(), 3u);

  // The getter hands out a copy of the list, so clearing it leaves the collection at 3 entries.
  Items copy = collection.GetCreatureCollectionItems();
  copy.clear();
  EXPECT_EQ(collection.GetNumberOfCreaturesInColletion(), 3);
}

}  // namespace
