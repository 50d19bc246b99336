/*
 * Drives the achievement watchers through the events they listen to and checks which levels they
 * save, and in what order. A test sets the targets of the types it is about in a quiet catalogue,
 * starts the watchers, raises events on the player data and reads the saved keys. Some watchers
 * follow a counter, while others look at the planets, the creature collection or the saved records
 * when told to. State changed without an event is seen only at the next event or after Restart,
 * and several tests rely on that difference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/planets/PlanetProgressDataWrapper.h"
#include "goals/AchievementController.h"
#include "goals/achievements/AchievementWatchers.h"
#include "goals/achievements/AchievementWatchersFactory.h"
#include "goals/achievements/AchievementsTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using gametest::Key;
using gametest::QuietCatalogue;
using gametest::SetTargets;
using T = TypeAchievement;

// Targets are stored as doubles, so a level that waits for a race holds the number of that race as
// its target.
constexpr double Race(TypeRace race) { return static_cast<double>(race); }

class WatchersTest : public gametest::AchievementWatchersTest {
 protected:
  // A new planet of that race; the race is set before the choice is told, as the game does.
  static void PlanetOfRace(int32_t id, TypeRace race) {
    if (!PlayerData::DataPlanets->IsPlanetCreated(id)) PlayerData::DataPlanets->CreatePlanet(id);
    PlayerData::DataPlanets->GetPlanet(id)->PlanetProgressData->SetActualRace(race);
  }
  // Sets the race first and tells the choice second. The completion levels read the races of the
  // planets when the choice is told, so the other order would make them miss this planet.
  static void Choose(int32_t planet, TypeRace race) {
    PlanetOfRace(planet, race);
    Data().ChooseWayOfEvolution(race);
  }
};

TEST_F(WatchersTest, AMergeJumpFrom9To35UnlocksLevels0To2InOrderInOneEvent) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Merge, {10, 20, 30});
  SaveData save = ClearedSave();
  save.AchievementData.AchievementMerge = 9;
  Start(save, db);
  // A jump of the counter (a save edited, many merges counted at once) comes as one event.
  Data().GetData().AchievementMerge = 34;
  Data().AddToValueOfMerges();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Merge, 0), Key(T::Merge, 1), Key(T::Merge, 2)));
  EXPECT_EQ(Achievements::AchievementWatchersFactory::GetWatcher(T::Merge), nullptr) << "stopped after the last";
  Data().AddToValueOfMerges();
  EXPECT_EQ(SavedKeys().size(), 3u);
}

TEST_F(WatchersTest, OpeningTheSettingsOnceUnlocksOnlyLevel0EvenWhenLevel1AlsoAsksForOne) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Settings, {1, 1});
  Start(db);
  // The count of 1 meets both targets, but this type unlocks one level per event, so the second
  // level needs a second opening. A merge counter in the same position would go on to the next
  // level.
  Data().OpenSettings();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Settings, 0)));
  Data().OpenSettings();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Settings, 0), Key(T::Settings, 1)));
}

TEST_F(WatchersTest, RobotsThenBiomassOnTwoPlanetsUnlocksBothRaceLevelsAndAtTheSecondTheLast) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::ChooseRobotBiomass, {Race(TypeRace::Robots), Race(TypeRace::Biomass), -1});
  Start(db);
  Choose(0, TypeRace::Robots);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::ChooseRobotBiomass, 0)));
  // Biomass unlocks its own level, and with Robots on planet 0 both races now exist, so the
  // completion level follows in the same event. That was the last level, hence the progress of -1.
  Choose(1, TypeRace::Biomass);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::ChooseRobotBiomass, 0), Key(T::ChooseRobotBiomass, 1),
                                       Key(T::ChooseRobotBiomass, 2)));
  EXPECT_EQ(AchievementController::GetProgress(T::ChooseRobotBiomass), -1.f);
}

TEST_F(WatchersTest, OneRacePlanetMarksOneRaceOnlySoTheLastLevelWaitsForTheSecondPlanet) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::ChooseTemplarsAndChaos, {Race(TypeRace::Templars), Race(TypeRace::Chaos), -1});
  Start(db);
  Choose(0, TypeRace::Templars);
  // Told Chaos while no planet is Chaos: the race level comes, the completion does not.
  Data().ChooseWayOfEvolution(TypeRace::Chaos);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::ChooseTemplarsAndChaos, 0), Key(T::ChooseTemplarsAndChaos, 1)));
  // The level for Chaos is saved already, so the third record can only be the completion level,
  // now that a planet of each race exists.
  Choose(1, TypeRace::Chaos);
  EXPECT_EQ(SavedKeys().size(), 3u);
}

TEST_F(WatchersTest, AllLastWaysAreCheckedOnlyWithMoreThanThreePlanets) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::ChooseAllTypes, {-1});
  Start(db);
  Choose(0, TypeRace::Robots);
  Choose(1, TypeRace::Biomass);
  Choose(2, TypeRace::Templars);
  EXPECT_THAT(SavedKeys(), IsEmpty());
  PlanetOfRace(3, TypeRace::Chaos);
  EXPECT_THAT(SavedKeys(), IsEmpty()) << "checked at the next choice, not when the planet comes";
  // The choice only sets off the check. Simple is not one of the last ways: the level comes from
  // the races that the four planets already have.
  Data().ChooseWayOfEvolution(TypeRace::Simple);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::ChooseAllTypes, 0)));
}

TEST_F(WatchersTest, FourPlanetsWithEveryLastWayAtStartCompleteTheGroupInValidate) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::ChooseAllTypes, {-1});
  Start(db);
  PlanetOfRace(0, TypeRace::Robots);
  PlanetOfRace(1, TypeRace::Biomass);
  PlanetOfRace(2, TypeRace::Templars);
  PlanetOfRace(3, TypeRace::Chaos);
  EXPECT_THAT(SavedKeys(), IsEmpty());
  // The races were set without telling a choice, so nothing has been checked so far. Starting
  // again on the same data runs the check, and no further event is needed.
  Restart(db);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::ChooseAllTypes, 0)));
}

TEST_F(WatchersTest, ATemplarsSuperCreatureAlreadyInTheCollectionUnlocksItsLevelAtStart) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::SuperCreature,
             {Race(TypeRace::Robots), Race(TypeRace::Chaos), Race(TypeRace::Biomass), Race(TypeRace::Templars), -1,
              -1});
  Start(db);
  PlayerData::DataProgress->CreatureCollection().TryAddCreatureToCollection(24, TypeRace::Templars, false);
  EXPECT_THAT(SavedKeys(), IsEmpty());
  // Adding to the collection unlocks nothing by itself; the start looks through it. Templars is
  // the target of level 3, so that level is saved first: race levels are matched by race, not
  // taken in turn.
  Restart(db);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::SuperCreature, 3)));
  // The second race unlocks the summary level before the last.
  Data().SayAboutOpenedSuperCreature(TypeRace::Robots);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::SuperCreature, 3), Key(T::SuperCreature, 0), Key(T::SuperCreature, 4)));
  Data().SayAboutOpenedSuperCreature(TypeRace::Robots);
  EXPECT_EQ(SavedKeys().size(), 3u) << "a race seen again unlocks nothing";
  // Three records exist here. Chaos adds level 1 and Biomass level 2, which makes five, and with
  // those five the last level unlocks too.
  Data().SayAboutOpenedSuperCreature(TypeRace::Chaos);
  Data().SayAboutOpenedSuperCreature(TypeRace::Biomass);
  EXPECT_EQ(SavedKeys().size(), 6u) << "the fifth level brings the last";
  EXPECT_EQ(SavedKeys().back(), Key(T::SuperCreature, 5));
}

TEST_F(WatchersTest, FinishEraAtLevel1CountsRegion1AndOneMoreWhenRegion2IsOpen) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::FinishEra, {7, 7, 7});
  SaveData save = ClearedSave();
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(T::FinishEra, Key(T::FinishEra, 0)));
  Start(save, db);
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData;
  // Regions 0 and 1 full (six each).
  progress.CreatureIsAppeared(2 * PlanetProgressDataWrapper::CreaturesInRegion - 1);
  Data().CreatureCollectionRefresh();
  // Only region 1 counts at level 1: the value is 6 and not 12, one short of the target of 7.
  EXPECT_EQ(Achievements::AchievementWatchersFactory::GetWatcher(T::FinishEra)->GetCurrentValue(), 6);
  EXPECT_EQ(Data().GetLevelOfAchievement(T::FinishEra), 1);
  progress.GetData().OpenedRegions.push_back(std::make_shared<RegionInfo>());
  // The opened region adds one: 6 + 1 = 7 reaches the target. Level 2 also asks for 7 but stays
  // locked.
  Data().CreatureCollectionRefresh();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::FinishEra, 0), Key(T::FinishEra, 1)));
}

TEST_F(WatchersTest, UnlockAchievementsIgnoresCountsAtLevel0ThenCountsAndTheLastNeedsEveryLevel) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::UnlockAchievements, {1, 2, 3});
  SetTargets(db, T::Merge, {1, 2, 3, 4});
  Start(db);
  Data().AddToValueOfMerges();
  Data().AddToValueOfMerges();
  EXPECT_EQ(Data().GetLevelOfAchievement(T::UnlockAchievements), 0) << "ordinary counts do not open level 0";
  EXPECT_EQ(AchievementController::GetProgress(T::UnlockAchievements), -1.f);
  // Level 0 makes the third record. The count of 3 then meets the target of 2 for level 1, which
  // leaves four records and the type at level 2.
  Data().SayAboutUnlockAchievement(true);
  // -1 opens level 0 (three records), whose unlock count then reaches level 1.
  EXPECT_EQ(Data().GetLevelOfAchievement(T::UnlockAchievements), 2);
  const int all = AchievementDataBase::Current().GetNumberOfAchievements();
  // The last level ignores the 3 set above and asks for the number of levels in the whole
  // catalogue.
  EXPECT_EQ(AchievementController::GetTargetValue(T::UnlockAchievements, 2), static_cast<float>(all));
  // These two merges bring the records to six, more than the 3 set above, and the last level still
  // does not open.
  Data().AddToValueOfMerges();
  Data().AddToValueOfMerges();
  EXPECT_EQ(Data().GetLevelOfAchievement(T::UnlockAchievements), 2) << "the last level needs itself too";
}

TEST_F(WatchersTest, UpgradeMaxLevelChecksEveryLevelWithItsPlanet) {
  EXPECT_EQ(Achievements::AchievementWatcherUpgradeLevel::PlanetOfLevel(0), -1);
  EXPECT_EQ(Achievements::AchievementWatcherUpgradeLevel::PlanetOfLevel(1), 0);
  EXPECT_EQ(Achievements::AchievementWatcherUpgradeLevel::PlanetOfLevel(2), 0);
  EXPECT_EQ(Achievements::AchievementWatcherUpgradeLevel::PlanetOfLevel(3), 1);
  EXPECT_EQ(Achievements::AchievementWatcherUpgradeLevel::PlanetOfLevel(4), 2);
  AchievementDataBase db = QuietCatalogue();
  // The levels are judged separately: level 1 is held back by its huge target, yet level 2 behind
  // it opens. Level 3 needs a count of 1 from planet 1 and gets 0.
  SetTargets(db, T::UpgradeMaxLevel, {0, 1e9, 0, 1});
  Start(db);
  // Nothing at its top yet, but targets of 0 are reached by any count; planet 1 does not exist.
  Data().PurchaseUpgrade(true);
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::UpgradeMaxLevel, 0), Key(T::UpgradeMaxLevel, 2)));
  // A planet that does not exist counts as 0 and is not an error.
  EXPECT_EQ(Achievements::AchievementWatcherUpgradeLevel::CountAtMaxLevel(7), 0);
}

TEST_F(WatchersTest, OnceOnlyTypesUnlockOneLevelPerEvent) {
  AchievementDataBase db = QuietCatalogue();
  SetTargets(db, T::Credits, {1, 1});
  SetTargets(db, T::FullPiggyBank, {1, 1});
  Start(db);
  // The first event already meets both targets of 1, but only one level may come from it. Progress
  // reads -1 for these types even though a level is still left.
  Data().OpenCredits();
  Data().CollectFromFullPiggyBank();
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Credits, 0), Key(T::FullPiggyBank, 0)));
  EXPECT_EQ(AchievementController::GetProgress(T::Credits), -1.f);
  EXPECT_EQ(AchievementController::GetProgress(T::FullPiggyBank), -1.f);
}

TEST_F(WatchersTest, CountersFollowTheirOwnEvents) {
  AchievementDataBase db = QuietCatalogue();
  for (T type : {T::Click, T::PurchaseCreature, T::CollectFromPiggyBank, T::SwitchBetweenEras, T::ReturnToTheGame,
                 T::SpaceMissions, T::PlanetPurchase, T::PurchaseUpgrades})
    SetTargets(db, type, {1});
  SetTargets(db, T::DoNothing, {10, 25});
  Start(db);
  Data().AddToValueOfClicks();
  Data().ComplitePurchasingCreature();
  Data().CollectFromPiggyBank();
  Data().SwitchBetweenEras();
  Data().SayAboutReturnToTheGame();
  Data().SayAboutComplitenessOfSpaceMission();
  Data().SayAboutPurchasedPlanet();
  Data().PurchaseUpgrade(false);
  Data().SetIdleTime(10);
  // The keys stand in the order of the calls above, one for each. A watcher that heard a foreign
  // event would show up as a key in the wrong place.
  EXPECT_THAT(SavedKeys(), ElementsAre(Key(T::Click, 0), Key(T::PurchaseCreature, 0), Key(T::CollectFromPiggyBank, 0),
                                       Key(T::SwitchBetweenEras, 0), Key(T::ReturnToTheGame, 0),
                                       Key(T::SpaceMissions, 0), Key(T::PlanetPurchase, 0),
                                       Key(T::PurchaseUpgrades, 0), Key(T::DoNothing, 0)));
  // 25 meets the second target exactly, so both levels are saved and the type stands at level 2.
  Data().SetIdleTime(25);
  EXPECT_EQ(Data().GetLevelOfAchievement(T::DoNothing), 2);
}

}  // namespace
