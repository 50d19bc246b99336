/*
 * Checks the two migrations that bring an older save up to date. The first turns the old board,
 * regions, improvements and race into planet 0; the second adds up what the bought upgrade levels
 * cost, reading them from the planets, so it runs after the first. Both work in place on the
 * fixture's one SaveData. A second run of either changes nothing, and the old lists that were
 * moved are left empty so that nothing exists in two places.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "core/data/SaveData.h"
#include "core/migrators/MigratorToAndroidCloudSaveFeature.h"
#include "core/migrators/MigratorToPlanetsFeature.h"

#include "engine/json/Record.h"

namespace {

class MigratorsTest : public ::testing::Test {
 protected:
  void MigratePlanets() { MigratorToPlanetsFeature(save.PlanetsData, save.ProgressData, save.ResourcesData).Migrate(); }
  void MigrateSpending(const ImprovementsDB& catalogue) {
    MigratorToAndroidCloudSaveFeature(save.ResourcesData, save.PlanetsData, catalogue).Migrate();
  }
  // Needs a planet in the list: at() throws when no migration has made one yet.
  PlanetProgressData& Planet() { return save.PlanetsData.PlanetsList.at(0)->PlanetProgressData; }
  // Older regions with that many opened creatures each.
  void OldRegions(const std::vector<int>& counts) {
    for (int count : counts) {
      auto region = std::make_shared<RegionInfo>();
      // Creatures 0, 2 and 4 get the first flag and creature 1 alone the second. The old-board
      // test reads them back as IsShowedInWiki and IsBoughtInStore.
      for (int i = 0; i < count; ++i) region->OpenedCats.push_back(std::make_shared<OpenedCatInfo>(i % 2 == 0, i == 1));
      save.ProgressData.OpenedCatsInRegion.push_back(region);
    }
  }

  SaveData save;
};

TEST_F(MigratorsTest, ANewSaveGetsExactlyTheStartingPlanet) {
  MigratePlanets();
  ASSERT_EQ(save.PlanetsData.PlanetsList.size(), 1u);
  const PlanetItem& item = *save.PlanetsData.PlanetsList[0];
  EXPECT_EQ(item.IdPlanet, 0);
  const PlanetProgressData& planet = item.PlanetProgressData;
  EXPECT_EQ(planet.ActualRace, TypeRace::Simple);
  EXPECT_TRUE(planet.CreatureShopInfoDatas.empty());
  EXPECT_FALSE(planet.IsChoosedWayOfEvolution);
  EXPECT_FALSE(planet.HasChoosenSecondWayOfEvolution);

  ASSERT_EQ(planet.Improvements.size(), 10u);
  for (std::size_t i = 0; i < planet.Improvements.size(); ++i) {
    const ImprovementData& record = *planet.Improvements[i];
    EXPECT_EQ(record.id, static_cast<int>(i));
    EXPECT_EQ(record.IsBoughtForUsing, i == 0) << i;
    // Record 0 alone starts as bought, with 4 merges to go. It is still not accessible, like the
    // other nine.
    EXPECT_EQ(record.mergesBeforeActivating, i == 0 ? 4 : 0) << i;
    EXPECT_FALSE(record.IsAccessible) << i;
    EXPECT_FALSE(record.IsShowed) << i;
    EXPECT_EQ(record.level, 0);
  }

  ASSERT_EQ(planet.OpenedRegions.size(), 1u);
  EXPECT_TRUE(planet.OpenedRegions[0]->IsShowedForPlayer);
  ASSERT_EQ(planet.OpenedRegions[0]->OpenedCreatures.size(), 1u);
  EXPECT_FALSE(planet.OpenedRegions[0]->OpenedCreatures[0]->IsShowedInWiki);
  EXPECT_FALSE(planet.OpenedRegions[0]->OpenedCreatures[0]->IsBoughtInStore);
  EXPECT_TRUE(save.ProgressData.IsRegionsShowingFixed);

  ASSERT_EQ(save.ProgressData.CreatureCollectionList.size(), 1u);
  const CreatureCollectionItem& first = *save.ProgressData.CreatureCollectionList[0];
  EXPECT_EQ(first.IdCreature, 0);
  EXPECT_EQ(first.Race, TypeRace::Simple);
  EXPECT_TRUE(first.HasReward);

  EXPECT_TRUE(item.PlanetResourceData.Capsules.empty());
  EXPECT_TRUE(item.PlanetResourceData.StoreBoxes.empty());
  EXPECT_TRUE(item.PlanetResourceData.Cretures.empty());
  EXPECT_TRUE(save.ProgressData.OpenedCatsInRegion.empty());
  EXPECT_TRUE(save.ProgressData.improvements.empty());

  // An empty catalogue prices nothing, so both totals stay 0, yet both flags are set and a later
  // run has nothing left to do.
  MigrateSpending(ImprovementsDB{});
  const SpendedResourcesForUpgrades& spent = save.ResourcesData.SpendedResourcesForUpgrades;
  EXPECT_EQ(spent.SpendDiamondsForUpgrades, 0u);
  EXPECT_EQ(spent.SpendMoneyForUpgrades, 0);
  EXPECT_TRUE(spent.IsCalculated);
  EXPECT_TRUE(spent.IsGivenBack);
}

TEST_F(MigratorsTest, BothMigrationsRunTwiceChangeNothingMore) {
  OldRegions({6, 3});
  MigratePlanets();
  ImprovementsDB catalogue;
  catalogue.AllImprovements = {ImprovementInfo{TypeImprovement::Magnet, {{0, 5, TypeMoney::Diamond}}}};
  // Record 4 has to be the Magnet one: it is the only kind with a price here, and its single level
  // accounts for the 5 diamonds expected at the end.
  Planet().Improvements[4]->level = 1;
  MigrateSpending(catalogue);
  const std::string once = nlohmann::json(save.PlanetsData).dump();

  // The leftover creature must stay in the old list. Were the planets migration to run again, it
  // would be moved and the list would be empty.
  save.ResourcesData.Cats.push_back(std::make_shared<CatItem>(4, 0));  // older fields are left alone now
  Planet().Improvements[4]->level = 3;                                 // bought further since
  MigratePlanets();
  MigrateSpending(catalogue);
  EXPECT_EQ(save.ResourcesData.Cats.size(), 1u);
  // Put back to the level it had when the snapshot was taken, so that the comparison shows only
  // what the second run changed. The spending lies outside PlanetsData and is checked separately:
  // 5 and not 10.
  Planet().Improvements[4]->level = 1;
  EXPECT_EQ(nlohmann::json(save.PlanetsData).dump(), once);
  EXPECT_EQ(save.ResourcesData.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades, 5u);
}

TEST_F(MigratorsTest, AnOldBoardMovesOntoPlanetZero) {
  OldRegions({6, 6, 1});
  save.ProgressData.ActualRace = TypeRace::Hybrids;
  save.ProgressData.MergeCount = 41;
  // The values are unlike any default, so a creature made anew instead of carried over would show.
  // The last argument comes back as IsShowedLight.
  auto cat = std::make_shared<CatItem>(13, 2, std::make_shared<MyVector3>(), false);
  cat->UniqueId = 77;
  save.ResourcesData.Cats.push_back(cat);
  save.ResourcesData.Capsules.push_back(CapsuleItem{3, nullptr});
  MigratePlanets();

  const PlanetItem& item = *save.PlanetsData.PlanetsList[0];
  // The old race is kept because only three regions hold creatures; a creature in the fourth would
  // override it.
  EXPECT_EQ(item.PlanetProgressData.ActualRace, TypeRace::Hybrids);
  EXPECT_TRUE(item.PlanetProgressData.IsChoosedWayOfEvolution) << "a creature in the third region";
  EXPECT_FALSE(item.PlanetProgressData.HasChoosenSecondWayOfEvolution);
  EXPECT_EQ(item.PlanetProgressData.MergeCount, 41);
  ASSERT_EQ(item.PlanetProgressData.OpenedRegions.size(), 3u);
  const auto& region1 = *item.PlanetProgressData.OpenedRegions[1];
  EXPECT_TRUE(region1.IsShowedForPlayer);
  ASSERT_EQ(region1.OpenedCreatures.size(), 6u);
  EXPECT_TRUE(region1.OpenedCreatures[0]->IsShowedInWiki);
  EXPECT_TRUE(region1.OpenedCreatures[1]->IsBoughtInStore);
  // 6 + 6 + 1 creatures from the old regions make 13 collection entries.
  EXPECT_EQ(save.ProgressData.CreatureCollectionList.size(), 13u);

  ASSERT_EQ(item.PlanetResourceData.Cretures.size(), 1u);
  const CreatureItem& moved = *item.PlanetResourceData.Cretures[0];
  EXPECT_EQ(moved.UniqueId, 77);
  EXPECT_EQ(moved.Id, 13);
  EXPECT_EQ(moved.IdRegion, 2);
  EXPECT_FALSE(moved.IsShowedLight);
  ASSERT_EQ(item.PlanetResourceData.Capsules.size(), 1u);
  EXPECT_EQ(item.PlanetResourceData.Capsules[0].Index, 3);
  // The old lists must end up empty, or the same creature would exist both on the old board and on
  // the planet.
  EXPECT_TRUE(save.ResourcesData.Cats.empty());
  EXPECT_TRUE(save.ResourcesData.Capsules.empty());
  EXPECT_EQ(save.ProgressData.ActualRace, TypeRace::Hybrids) << "the old race stays where it was";
  EXPECT_EQ(save.ProgressData.NumberOfOpenedCatsInRegion, std::vector<int32_t>{1});
}

TEST_F(MigratorsTest, ACreatureInTheFourthRegionMakesABiomassPlanet) {
  for (TypeRace race : {TypeRace::Simple, TypeRace::Hybrids, TypeRace::Robots}) {
    // Each pass needs a save that was never migrated, as a second migration of the same one does
    // nothing.
    save = SaveData{};
    OldRegions({6, 6, 6, 1});
    save.ProgressData.ActualRace = race;
    MigratePlanets();
    EXPECT_EQ(Planet().ActualRace, TypeRace::Biomass) << static_cast<int>(race);
    EXPECT_TRUE(Planet().HasChoosenSecondWayOfEvolution);
  }
  save = SaveData{};
  // The region is there but holds no creature. It is an opened creature that decides, not the
  // number of regions.
  OldRegions({6, 6, 6, 0});
  MigratePlanets();
  EXPECT_EQ(Planet().ActualRace, TypeRace::Simple) << "an empty fourth region";
}

TEST_F(MigratorsTest, TheCollectionTakesAtMost25Creatures) {
  // 6 + 6 + 6 + 6 + 8 makes 32 creatures, of which the first 25 are taken, with ids 0 to 24.
  OldRegions({6, 6, 6, 6, 8});
  MigratePlanets();
  const auto& collection = save.ProgressData.CreatureCollectionList;
  ASSERT_EQ(collection.size(), 25u);
  for (std::size_t i = 0; i < collection.size(); ++i) {
    EXPECT_EQ(collection[i]->IdCreature, static_cast<int>(i));
    EXPECT_EQ(collection[i]->Race, TypeRace::Simple);
    EXPECT_TRUE(collection[i]->HasReward);
  }
}

TEST_F(MigratorsTest, BoughtStoreEntriesAreShownOnlyWhenThePlainCountsLineUp) {
  struct Case {
    // The length of the plain list, set against the two entries of the money list. With one plain
    // count, entry 0 has a partner of its own and still stays hidden, so the lists are matched as
    // a whole and not entry by entry.
    std::size_t plainCounts;
    bool shown;
  } cases[] = {{2, true}, {1, false}, {0, false}};
  for (const auto& c : cases) {
    save = SaveData{};
    auto bought = std::make_shared<CountBoughtCats>();
    bought->ForCoins = 3;
    auto untouched = std::make_shared<CountBoughtCats>();
    save.ProgressData.CountOfBoughtCatsForMoney = {bought, untouched};
    save.ProgressData.CountOfBoughtCats.assign(c.plainCounts, 0);
    MigratePlanets();
    ASSERT_EQ(Planet().CreatureShopInfoDatas.size(), 2u);
    // The purchases are carried over in each case; only whether the entry is shown depends on the
    // list lengths.
    EXPECT_EQ(Planet().CreatureShopInfoDatas[0]->NumberOfPurchasesForCoins, 3);
    EXPECT_EQ(Planet().CreatureShopInfoDatas[0]->IsShowedInStore, c.shown) << c.plainCounts;
    // Lists that line up are not enough: an entry with no purchase stays hidden.
    EXPECT_FALSE(Planet().CreatureShopInfoDatas[1]->IsShowedInStore);
    EXPECT_TRUE(save.ProgressData.CountOfBoughtCatsForMoney.empty());
  }
}

TEST_F(MigratorsTest, OldImprovementsAreUnlockedByTheirLevel) {
  auto accessible = std::make_shared<ImprovementData>(TypeImprovement::Magnet);
  accessible->IsAccessible = true;
  accessible->mergesBeforeActivating = 1;
  auto levelled = std::make_shared<ImprovementData>(TypeImprovement::Mutagen);
  levelled->level = 2;
  auto speed = std::make_shared<ImprovementData>(TypeImprovement::CreatingCapsuleTime);
  speed->IsAccessible = true;
  speed->mergesBeforeActivating = 3;
  save.ProgressData.improvements = {accessible, levelled, speed};
  MigratePlanets();
  const auto& list = Planet().Improvements;
  // Three records were saved, and the migration fills the list up to ten.
  ASSERT_EQ(list.size(), 10u);
  // Comparing the pointers shows that the record itself moved, so the checks below can go on using
  // the local variables.
  EXPECT_EQ(list[0], accessible) << "the same records, in their saved order";
  // An accessible record gets 4 merges added: 1 + 4 = 5.
  EXPECT_EQ(accessible->mergesBeforeActivating, 5);
  EXPECT_FALSE(accessible->IsShowed);
  // This record was saved without IsAccessible. Its level of 2 is enough to mark it accessible,
  // bought and purchased before.
  EXPECT_TRUE(levelled->IsAccessible && levelled->IsBoughtForUsing && levelled->WasTheFirstPurchase);
  EXPECT_TRUE(levelled->IsShowed);
  EXPECT_EQ(levelled->mergesBeforeActivating, 4);
  EXPECT_TRUE(speed->IsBoughtForUsing);
  // 3 + 4 = 7; a second 4 on top would make 11.
  EXPECT_EQ(speed->mergesBeforeActivating, 7) << "enough merges once accessible: no extra 4";
}

TEST_F(MigratorsTest, SpendingCountsOnlyThePricedLevelsOfEveryPlanet) {
  save.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
  save.PlanetsData.CreateNewPlanetItem(3, TypeRace::Simple, false);
  // The planet is given by its place in the list, not by its id, so 1 means the planet with id 3.
  // Each call appends a record, which is how the duplicate below comes about.
  auto level = [&](int planet, TypeImprovement kind, int value) {
    auto record = std::make_shared<ImprovementData>(kind);
    record->level = value;
    save.PlanetsData.PlanetsList[static_cast<std::size_t>(planet)]->PlanetProgressData.Improvements.push_back(record);
  };
  level(0, TypeImprovement::Magnet, 5);  // beyond the table's two levels
  level(1, TypeImprovement::Magnet, 1);
  level(1, TypeImprovement::Magnet, 2);  // a later duplicate is not read
  level(0, TypeImprovement::Mutagen, 2);
  ImprovementsDB catalogue;
  catalogue.AllImprovements = {
      ImprovementInfo{TypeImprovement::Magnet, {{0, 100, TypeMoney::Coin}, {0, 7, TypeMoney::Diamond}}},
      ImprovementInfo{TypeImprovement::Mutagen, {{0, 9, TypeMoney::Free}, {0, 50, TypeMoney::Coin}}},
  };
  save.ResourcesData.SpendedResourcesForUpgrades.SpendMoneyForUpgrades = 1;  // added to
  MigrateSpending(catalogue);
  const SpendedResourcesForUpgrades& spent = save.ResourcesData.SpendedResourcesForUpgrades;
  // A record at level n has paid for entries 0 to n - 1. Only the first planet's Magnet reaches
  // the second entry, so its 7 diamonds count once.
  EXPECT_EQ(spent.SpendDiamondsForUpgrades, 7u);
  // 1 was there before, each planet's first Magnet entry adds 100, and Mutagen's second adds 50.
  // The 9 of the Free entry goes into neither total. Reading the duplicate Magnet record at level
  // 2 would have added another 100 coins and 7 diamonds.
  EXPECT_EQ(spent.SpendMoneyForUpgrades, 1 + 100 + 100 + 50);
  EXPECT_TRUE(spent.IsCalculated && spent.IsGivenBack);
}

}  // namespace
