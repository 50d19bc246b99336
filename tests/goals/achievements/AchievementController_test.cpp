/*
 * Checks the achievement catalogue, and then the way from a player event to a saved and reported
 * level. The catalogue tests read the shipped groups or small hand-made ones, without starting any
 * watcher. The controller tests prepare a catalogue and often a save, hand both to Start, raise
 * events through the player data or call Achieve directly, and then compare the saved keys, the
 * platform's reports and the unlock events. Targets and saved records have to be set before Start,
 * since the watchers are created from them there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "goals/AchievementController.h"
#include "goals/achievements/AchievementDataBase.h"
#include "goals/achievements/AchievementWatchersFactory.h"
#include "goals/achievements/AchievementsTestSupport.h"

namespace {

using ::testing::ElementsAre;
using gametest::Key;
using gametest::QuietCatalogue;
using gametest::SetTargets;
using T = TypeAchievement;

TEST(AchievementCatalogue, TheShippedCatalogueHasOneGroupPerTypeUniqueKeysTextsAndTheExpectedShapes) {
  const AchievementDataBase& db = AchievementDataBase::Current();
  ASSERT_EQ(db.GetNumberOfGroups(), NumberOfAchievementTypes);
  std::set<std::string> keys;
  int levels = 0;
  for (int type = 0; type < NumberOfAchievementTypes; ++type) {
    const GroupAchievements* group = db.GetGroupOfAchivements(static_cast<T>(type));
    ASSERT_NE(group, nullptr) << type;
    // Comparing addresses proves that the group of a type sits at the index equal to the type's
    // number, not merely that an equal group exists somewhere.
    EXPECT_EQ(group, &db.All[static_cast<size_t>(type)]) << "groups in type order";
    ASSERT_GT(group->GetNumberOfAchievements(), 0) << type;
    for (int level = 0; level < group->GetNumberOfAchievements(); ++level) {
      const AchievementDBItem& item = (*group)[level];
      // One set collects the keys of all groups, so a key repeated in another group fails too.
      // Saved records are found by key alone, and two levels sharing a key would count as one.
      EXPECT_TRUE(keys.insert(item.GetKey()).second) << "duplicate key " << item.GetKey();
      EXPECT_EQ(group->GetLevelByKey(item.GetKey()), level);
      // A text without a translation comes back as its own key, so a name equal to the key means
      // that the translation is missing. The description is checked in the same way.
      EXPECT_NE(group->GetNameOfAchievment(level), fmt::format("achievement_{}_{}_name",
                                                               TypeAchievementName(static_cast<T>(type)), level));
      EXPECT_NE(group->GetDescriptionOfAchievment(level),
                fmt::format("achievement_{}_{}_description", TypeAchievementName(static_cast<T>(type)), level));
      // Reward levels count from 1, as level n reads entry n - 1 of the rewards. 0 or a number
      // above the size of the list would find no reward.
      EXPECT_GE(item.RewardLevel, 1);
      EXPECT_LE(item.RewardLevel, static_cast<int>(db.RewardsByLevel.size()));
      EXPECT_FALSE(item.Icon.empty());
      ++levels;
    }
    EXPECT_EQ(group->GetLevelByKey("no such key"), -1);
  }
  EXPECT_EQ(db.GetNumberOfAchievements(), levels);

  // Lists a group's targets in level order, so the expectations below check both the values and
  // their places. The group must exist, as the pointer is used unchecked.
  auto targets = [&](T type) {
    std::vector<double> out;
    for (const auto& item : db.GetGroupOfAchivements(type)->Achievements) out.push_back(item.TargetValue);
    return out;
  };
  // The evolution choices: two race levels and a completion level; all the last ways: one level.
  EXPECT_THAT(targets(T::ChooseHybridsCyborgs), ElementsAre(1, 2, -1));
  EXPECT_THAT(targets(T::ChooseRobotBiomass), ElementsAre(2, 4, -1));
  EXPECT_THAT(targets(T::ChooseTemplarsAndChaos), ElementsAre(5, 3, -1));
  EXPECT_EQ(targets(T::ChooseAllTypes).size(), 1u);
  // Four super creatures, then the second-race and the all-races levels, which match no race.
  EXPECT_THAT(targets(T::SuperCreature), ElementsAre(2, 3, 4, 5, -1, -1));
  // Level 0 of the unlock count is opening the screen.
  EXPECT_EQ(targets(T::UnlockAchievements).front(), -1);
  for (T once : {T::Settings, T::Credits, T::FullPiggyBank}) EXPECT_EQ(targets(once).size(), 1u);
  // Ascending targets for the counters.
  for (T counter : {T::Click, T::Merge, T::UnlockCreatures, T::PurchaseUpgrades, T::PurchaseCreature,
                    T::CollectFromPiggyBank, T::SwitchBetweenEras, T::DoNothing, T::ReturnToTheGame, T::SpaceMissions,
                    T::PlanetPurchase}) {
    auto t = targets(counter);
    // Equal neighbours pass as well; only a target lower than the one before it fails.
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << TypeAchievementName(counter);
  }
}

TEST(AchievementCatalogue, TheTextKeysUseTheMemberNameAndTheLevel) {
  GroupAchievements group;
  group.TypeAchievement = T::SwitchBetweenEras;
  group.Achievements.resize(1);
  // An untranslated key comes back as itself.
  AchievementDataBase db;
  EXPECT_EQ(TypeAchievementName(T::SwitchBetweenEras), "SwitchBetweenEras");
  // The group has a single level, yet level 5 still gets its text key: the key is made from the
  // type's name and the number, without needing a stored level.
  EXPECT_EQ(group.GetNameOfAchievment(5), "achievement_SwitchBetweenEras_5_name");
  EXPECT_EQ(group.GetDescriptionOfAchievment(5), "achievement_SwitchBetweenEras_5_description");
}

class RewardLevelTest : public gametest::GameTest {};

// Three rewards make levels 1 to 3 valid. Level 1 reads entry 0 and level 3 reads entry 2, while
// levels 0 and 4 lead to entries -1 and 3, which are logged by entry number and answered with Free
// and 0.
TEST_F(RewardLevelTest, RewardLevelNIsEntryNMinusOneElseLoggedAndEmpty) {
  AchievementDataBase db;
  db.RewardsByLevel = {{TypeMoney::Coin, 10}, {TypeMoney::Diamond, 20}, {TypeMoney::Diamond, 30}};
  const struct {
    int level;
    TypeMoney money;
    double amount;
    const char* logged;
  } cases[] = {
      {0, TypeMoney::Free, 0, "No such reward level -1"},
      {1, TypeMoney::Coin, 10, nullptr},
      {3, TypeMoney::Diamond, 30, nullptr},
      {4, TypeMoney::Free, 0, "No such reward level 3"},
  };
  for (const auto& c : cases) {
    // The log keeps the lines of earlier cases, so each case compares with the count just before
    // its own call.
    const size_t before = log.with("No such reward level").size();
    AchievementReward reward = db.GetRewardByLevel(c.level);
    EXPECT_EQ(reward.MoneyType, c.money) << c.level;
    EXPECT_EQ(reward.Amount, c.amount) << c.level;
    auto lines = log.with("No such reward level");
    if (c.logged) {
      ASSERT_EQ(lines.size(), before + 1) << c.level;
      EXPECT_EQ(lines.back(), c.logged);
    } else {
      EXPECT_EQ(lines.size(), before) << c.level;
    }
  }
}

class ControllerTest : public gametest::AchievementWatchersTest {};

// The second call finds the level already recorded, so it adds no record, sends no report and
// raises no event.
TEST_F(ControllerTest, AchieveTwiceSavesOneRecordAndReportsOnceWhileSignedIn) {
  Start(QuietCatalogue(), true);
  AchievementController::Achieve(T::Merge, Key(T::Merge, 0));
  AchievementController::Achieve(T::Merge, Key(T::Merge, 0));
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Merge, 0)));
  ASSERT_EQ(platform.reports.size(), 1u);
  EXPECT_EQ(platform.reports[0].second, 100.0);
  // The test answers the report itself, here with a failure. The record was saved before the
  // answer came and must outlive it, as the save and not the platform decides what is unlocked.
  platform.answers[0](false);
  EXPECT_EQ(log.with("Achieve result is: ").back(), "Achieve result is: False");
  EXPECT_NE(Data().GetAchievementItem(Key(T::Merge, 0)), nullptr) << "a failed report keeps the level";
  EXPECT_EQ(unlockEvents, std::vector<int32_t>{1});
}

TEST_F(ControllerTest, AllLevelsSavedMeansNoWatcherAndMinusOneForProgressAndTarget) {
  SaveData save = ClearedSave();
  // One saved record covers the whole Click group of this catalogue, which leaves its watcher
  // nothing to wait for. Without a watcher, progress and target both read -1.
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::Click, Key(T::Click, 0)));
  Start(save, QuietCatalogue());
  EXPECT_EQ(Achievements::AchievementWatchersFactory::GetWatcher(T::Click), nullptr);
  EXPECT_EQ(AchievementController::GetProgress(T::Click), -1.f);
  EXPECT_EQ(AchievementController::GetTargetValue(T::Click, 0), -1.f);
  EXPECT_NE(Achievements::AchievementWatchersFactory::GetWatcher(T::Merge), nullptr);
  // Merge still has a level to reach, so its real target comes back. 1e9 is exact as a float,
  // which makes the plain comparison hold.
  EXPECT_EQ(AchievementController::GetTargetValue(T::Merge, 0), 1e9f);
}

// The level of a type is the number of its saved records, whatever their keys. Two old records
// therefore put Merge and FinishEra at level 2, while each group has only level 0. Any use of that
// level as an index has to be guarded.
TEST_F(ControllerTest, MoreSavedRecordsThanLevelsKeepAWatcherThatUnlocksNothing) {
  SaveData save = ClearedSave();
  for (const char* key : {"old_0", "old_1"})
    save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::Merge, key));
  save.AchievementData.AchievementMerge = 50;
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Merge, {1});
  SetTargets(db, T::FinishEra, {0});
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::FinishEra, "era_old_0"));
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::FinishEra, "era_old_1"));
  Start(save, db);
  ASSERT_NE(Achievements::AchievementWatchersFactory::GetWatcher(T::Merge), nullptr);
  // The counter goes from 50 to 51, far past the only target of 1, and the refresh makes the
  // FinishEra watcher check as well. Neither may add a record, so both levels stay at 2.
  Data().AddToValueOfMerges();
  Data().CreatureCollectionRefresh();
  EXPECT_EQ(Data().GetLevelOfAchievement(T::Merge), 2);
  EXPECT_EQ(Data().GetLevelOfAchievement(T::FinishEra), 2) << "its check reads no level outside the group";
  EXPECT_EQ(AchievementController::GetTargetValue(T::Merge, 2), -1.f);
  EXPECT_EQ(AchievementController::GetProgress(T::Merge), 1.f);
}

TEST_F(ControllerTest, ATypeWithoutAGroupIsLoggedAndNotWatched) {
  AchievementDataBase db = QuietCatalogue();
  // Erasing by the type's number works because the groups lie in type order. The groups behind it
  // move down one place.
  db.All.erase(db.All.begin() + static_cast<int>(T::Credits));
  Start(db);
  EXPECT_EQ(Achievements::AchievementWatchersFactory::GetWatcher(T::Credits), nullptr);
  EXPECT_FALSE(log.with("the catalogue has no group for Credits").empty());
  Data().OpenCredits();
  EXPECT_TRUE(SavedKeys().empty());
}

TEST_F(ControllerTest, ACascadeUnlocksEachLevelOnceInOrderAndEveryEventCarriesTheFinalCount) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Merge, {10, 20, 30});
  // Three unlocks reach the second level of the unlock count.
  SetTargets(db, T::UnlockAchievements, {-1, 3, 1e9});
  SaveData save = ClearedSave();
  // One more merge makes 35, which passes 10, 20 and 30 in a single event.
  save.AchievementData.AchievementMerge = 34;
  save.AchievementData.Achievements.push_back(
      std::make_shared<AchievementItem>(T::UnlockAchievements, Key(T::UnlockAchievements, 0)));
  Start(save, db, true);
  Data().AddToValueOfMerges();
  // The level for three unlocks comes last, although the second merge level already made three
  // records. The merge watcher saves all its levels before the first count is told, and that count
  // is 4.
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::UnlockAchievements, 0), Key(T::Merge, 0), Key(T::Merge, 1),
                                       Key(T::Merge, 2), Key(T::UnlockAchievements, 1)));
  EXPECT_THAT(platform.ReportedKeys(), ElementsAre(Key(T::Merge, 0), Key(T::Merge, 1), Key(T::Merge, 2),
                                                   Key(T::UnlockAchievements, 1)));
  // The merge levels' events come as their calls return, each with the count then (5). The last merge level's
  // event was already raised with 4 when the unlock-count watcher, heard first, unlocked its level inside it.
  EXPECT_THAT(unlockEvents, ElementsAre(5, 4, 5, 5));
}

// The merge makes 10, which meets the first target exactly. Progress is then measured against the
// next level: 10 / 20 = 0.5.
TEST_F(ControllerTest, MergesFrom9To10UnlockLevel0Only) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Merge, {10, 20, 30});
  SaveData save = ClearedSave();
  save.AchievementData.AchievementMerge = 9;
  Start(save, db);
  Data().AddToValueOfMerges();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Merge, 0)));
  EXPECT_FLOAT_EQ(AchievementController::GetProgress(T::Merge), 0.5f);
  EXPECT_TRUE(platform.reports.empty()) << "signed out: only saved";
}

TEST_F(ControllerTest, SignedOutThereIsNoSyncAndUnlocksAreOnlySaved) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Merge, {1, 2});
  Start(db);
  // Each merge reaches one target, 1 and then 2. Both levels must be in the save although the
  // platform is neither asked for its list nor sent a report.
  Data().AddToValueOfMerges();
  Data().AddToValueOfMerges();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Merge, 0), Key(T::Merge, 1)));
  EXPECT_EQ(platform.loads, 0);
  EXPECT_TRUE(platform.reports.empty());
}

TEST_F(ControllerTest, ASignedInStartReportsTheSavedLevelsThePlatformListsAsNotDone) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Merge, {1, 2});
  SaveData save = ClearedSave();
  // Both merge levels are saved already, so the start has nothing new to unlock, and a report seen
  // below can only come from the sync.
  save.AchievementData.AchievementMerge = 2;
  for (int level : {0, 1})
    save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::Merge, Key(T::Merge, level)));
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::Click, Key(T::Click, 0)));
  // The platform knows the first as done already and does not list the click level at all.
  platform.list = {{Key(T::Merge, 0), true}, {Key(T::Merge, 1), false}};
  Start(save, db, true);
  EXPECT_GE(platform.loads, 1);
  // Only a level that is both saved here and listed as not done is sent. One listed as done needs
  // no report, and one that the platform does not list is left out.
  EXPECT_THAT(platform.ReportedKeys(), ElementsAre(Key(T::Merge, 1)));
}

}  // namespace
