/*
 * Verifies the record of what a planet has discovered, bought and shown to the player. Creature
 * ids count from 0 and fill regions in order, six to each of the early ones, so an id determines
 * both a region and a place within it. A discovery updates the planet's regions and shop list,
 * raises events and adds to the player-wide creature collection, which is why the fixture installs
 * global progress data first. Constructing a wrapper also migrates the save, so several tests only
 * build one and then inspect the record.
 */
#include "core/planets/PlanetProgressDataWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"

namespace {

class PlanetProgressDataWrapperTest : public gametest::GameTest {
 protected:
  // The new planet starts with one region holding creature 0. Wrappers are built by the tests
  // themselves, because construction is part of what they check.
  PlanetProgressDataWrapperTest() {
    PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
    planets.CreateNewPlanetItem(0, TypeRace::Simple, false);
  }
  // Returns a reference into the saved record, so tests see changes a wrapper makes to it.
  PlanetProgressData& Record() { return planets.PlanetsList[0]->PlanetProgressData; }
  // Regions with that many discovered creatures each.
  static PlanetProgressData WithRegions(const std::vector<int>& counts, TypeRace race = TypeRace::Simple) {
    PlanetProgressData record;
    record.ActualRace = race;
    for (int count : counts) {
      auto region = std::make_shared<RegionInfo>();
      for (int i = 0; i < count; ++i) region->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
      record.OpenedRegions.push_back(region);
    }
    return record;
  }

  PlayerProgressData progress;
  PlayerPlanetsData planets;
};

TEST_F(PlanetProgressDataWrapperTest, AHighCreatureDiscoversEveryLowerOneWithItsOwnEvent) {
  PlanetProgressDataWrapper wrapper(Record(), 0);
  EXPECT_EQ(wrapper.GetNumberOpenedCreatures(), 1);
  std::vector<int> opened;
  int regions = 0;
  wrapper.OpenedNewCreatureEvent.add([&](int id) { opened.push_back(id); });
  wrapper.NumberOfOpenedRegionChangedEvent.add([&] { ++regions; });

  // Creature 0 is already known, so 1, 2 and 3 are announced in ascending order. The shop list
  // grows to the highest id plus one, here 4.
  wrapper.CreatureIsAppeared(3);
  EXPECT_EQ(opened, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Record().CreatureShopInfoDatas.size(), 4u);
  EXPECT_EQ(regions, 0);

  // A creature that is already known raises no event; the list of ids would otherwise contain a
  // second 2. The jump to 7 then fills in 4 to 7, and passing from 5 to 6 opens region 1, which
  // ends up with creatures 6 and 7.
  wrapper.CreatureIsAppeared(2);  // already known
  wrapper.CreatureIsAppeared(7);
  EXPECT_EQ(opened, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(regions, 1);
  EXPECT_EQ(wrapper.GetNumberOpenedRegions(), 2);
  EXPECT_EQ(wrapper.GetNumberOpenedCreaturesInRegion(1), 2);
  EXPECT_FALSE(wrapper.IsRegionShowed(1)) << "a new region waits for its popup";
  EXPECT_EQ(Record().CreatureShopInfoDatas.size(), 8u);

  // The collection gets one entry per discovery, without duplicates. Creature 0 is absent because
  // it came with the planet and was not discovered through the wrapper.
  std::vector<int> collected;
  for (const auto& item : progress.CreatureCollectionList) collected.push_back(item->IdCreature);
  EXPECT_EQ(collected, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PlanetProgressDataWrapperTest, ACreatureIsOpenedOnceItsRegionHoldsIt) {
  // Seven creatures, ids 0 to 6. Id 7 belongs to an existing region that does not hold it yet, id
  // 12 to a region that does not exist, and id 0 is refused because of the invalid region passed
  // with it.
  PlanetProgressData record = WithRegions({6, 1});
  PlanetProgressDataWrapper wrapper(record, 0);
  struct Case {
    int id, region;
    bool opened;
  } before[] = {{5, 0, true}, {6, 1, true}, {7, 1, false}, {12, 2, false}, {0, -1, false}};
  for (const auto& c : before) EXPECT_EQ(wrapper.IsCreatureOpened(c.id, c.region), c.opened) << c.id;
  wrapper.CreatureIsAppeared(7);
  EXPECT_TRUE(wrapper.IsCreatureOpened(7, 1));
}

TEST_F(PlanetProgressDataWrapperTest, ReadsOutsideTheSavedListsAnswerTheMissingValue) {
  PlanetProgressDataWrapper wrapper(Record(), 0);
  // Only region 0 exists, so 1 is the first index past the end. The setter is called as well and
  // must ignore the index instead of adding a region.
  for (int region : {-1, 1, 9}) {
    EXPECT_EQ(wrapper.GetNumberOpenedCreaturesInRegion(region), 0) << region;
    EXPECT_FALSE(wrapper.IsRegionShowed(region)) << region;
    wrapper.SetRegionStatusAsShowed(region);
  }
  for (int id : {-1, 1, 30}) {
    EXPECT_FALSE(wrapper.IsCreatureShowedInWiki(id)) << id;
    wrapper.SetCreatureAsShowedInWiki(id);
    EXPECT_FALSE(wrapper.IsShowedInStore(id)) << id;
    wrapper.SetCreatureAsShowedInStore(id);
    wrapper.CreatureWasBought(id, TypeMoney::Coin);
  }
  // Only a negative id is asked for here, because this getter extends the shop list for an id
  // beyond its end, which would spoil the size check below.
  EXPECT_EQ(wrapper.GetCountOfBoughtCreature(-1, TypeMoney::Coin), 0);
  EXPECT_EQ(wrapper.GetNumberOpenedRegions(), 1) << "nothing was made by the reads";
  EXPECT_EQ(Record().CreatureShopInfoDatas.size(), 1u);
  EXPECT_EQ(wrapper.GetCountBoughtCreature(), 0);
}

TEST_F(PlanetProgressDataWrapperTest, StoreListsGrowOnlyWhereAsked) {
  PlanetProgressData record = WithRegions({6, 4});
  for (int i = 0; i < 10; ++i) record.CreatureShopInfoDatas.push_back(std::make_shared<CreatureShopInfoData>());
  PlanetProgressDataWrapper wrapper(record, 0);
  // Asking for creature 15 extends the list from 10 to 16 entries, although the call looks like a
  // plain read.
  EXPECT_EQ(wrapper.GetCountOfBoughtCreature(15, TypeMoney::Coin), 0);
  EXPECT_EQ(record.CreatureShopInfoDatas.size(), 16u);

  wrapper.CreatureWasBought(7, TypeMoney::Diamond);
  wrapper.CreatureWasBought(7, TypeMoney::Coin);
  wrapper.CreatureWasBought(7, TypeMoney::Coin);
  // A free creature changes neither counter, so the total stays at two coin purchases plus one
  // diamond purchase.
  wrapper.CreatureWasBought(7, TypeMoney::Free);
  EXPECT_EQ(wrapper.GetCountOfBoughtCreature(7, TypeMoney::Coin), 2);
  EXPECT_EQ(wrapper.GetCountOfBoughtCreature(7, TypeMoney::Diamond), 1);
  EXPECT_EQ(wrapper.GetCountOfBoughtCreature(7, TypeMoney::Free), 0);
  EXPECT_EQ(wrapper.GetCountBoughtCreature(), 3);
  // Creature 7 is at place 7 - 6 = 1 of region 1.
  EXPECT_TRUE(record.OpenedRegions[1]->OpenedCreatures[1]->IsBoughtInStore);

  wrapper.SetCreatureAsShowedInStore(2);
  // The result has 9 entries although the shop list has grown to 16: its length follows the number
  // of creatures on offer, not the length of the list.
  const std::vector<bool> states = wrapper.GetArrayStatesOfShowingCreaturesInStore();
  ASSERT_EQ(states.size(), 9u);  // 10 creatures known
  EXPECT_TRUE(states[2]);
  EXPECT_FALSE(states[3]);
}

TEST_F(PlanetProgressDataWrapperTest, TheStoreOffersOneCreatureFewerThanKnownWithinTheRacesLine) {
  struct Case {
    std::vector<int> regions;
    TypeRace race;
    int expected;
  } cases[] = {
      {{1}, TypeRace::Simple, 1},      {{2}, TypeRace::Simple, 1},
      {{6, 4}, TypeRace::Simple, 9},   {{6, 6, 6, 6, 8}, TypeRace::Simple, 24},
      {{6, 6, 3}, TypeRace::Bugs, 12}, {{6, 6, 1}, TypeRace::Avians, 12},
  };
  for (const auto& c : cases) {
    PlanetProgressData record = WithRegions(c.regions, c.race);
    PlanetProgressDataWrapper wrapper(record, 0);
    EXPECT_EQ(wrapper.GetNumberAvailableCreaturesInStore(), c.expected) << c.regions.size();
    const auto states = wrapper.GetArrayStatesOfShowingCreaturesInStore();
    EXPECT_EQ(static_cast<int>(states.size()), c.expected);
    // By now the shop list has one entry more than the offer, even where that exceeds the known
    // creatures: the first row ends with 2 entries.
    EXPECT_EQ(static_cast<int>(record.CreatureShopInfoDatas.size()), c.expected + 1);
  }
}

TEST_F(PlanetProgressDataWrapperTest, LoadingMovesOldFourthRegionPlanetsToTheSecondWay) {
  struct Case {
    std::vector<int> regions;
    TypeRace saved;
    TypeRace loaded;
    bool secondWay;
  } cases[] = {
      {{6, 6, 6, 1}, TypeRace::Hybrids, TypeRace::Biomass, true},
      {{6, 6, 6, 2}, TypeRace::Simple, TypeRace::Biomass, true},
      {{6, 6, 6, 1}, TypeRace::Robots, TypeRace::Robots, true},
      {{6, 6, 6, 0}, TypeRace::Hybrids, TypeRace::Hybrids, false},
      {{6, 6, 6}, TypeRace::Simple, TypeRace::Simple, false},
  };
  for (const auto& c : cases) {
    PlanetProgressData record = WithRegions(c.regions, c.saved);
    PlanetProgressDataWrapper wrapper(record, 0);
    EXPECT_EQ(record.ActualRace, c.loaded) << static_cast<int>(c.saved);
    EXPECT_EQ(record.HasChoosenSecondWayOfEvolution, c.secondWay) << static_cast<int>(c.saved);
  }
}

TEST_F(PlanetProgressDataWrapperTest, ASaveWithoutLevelGetsLevelOneWithTheOldMerges) {
  PlanetProgressData record = WithRegions({1});
  // All 37 old merges are carried over although the first target is 10, so none are lost in the
  // move.
  record.MergeCount = 37;
  PlanetProgressDataWrapper wrapper(record, 0);
  ASSERT_NE(record.PlanetLevelData, nullptr);
  EXPECT_EQ(record.PlanetLevelData->Level, 1);
  EXPECT_EQ(record.PlanetLevelData->Target, 10);
  EXPECT_EQ(record.PlanetLevelData->NumberOfMerges, 37);

  // The level is changed so that a second construction over the same record would be noticed if it
  // started again at level 1.
  record.PlanetLevelData->Level = 4;
  PlanetProgressDataWrapper again(record, 0);
  EXPECT_EQ(record.PlanetLevelData->Level, 4) << "an existing level is kept";
}

TEST_F(PlanetProgressDataWrapperTest, ClearProgressStartsThePlanetOver) {
  // With creatures in its fourth region this planet gets the second-way flag when loaded, so
  // ClearProgress has a flag to take back as well as a race and a choice.
  PlanetProgressData record = WithRegions({6, 6, 6, 2}, TypeRace::Chaos);
  record.IsChoosedWayOfEvolution = true;
  record.CreatureShopInfoDatas.push_back(std::make_shared<CreatureShopInfoData>());
  PlanetProgressDataWrapper wrapper(record, 0);
  std::vector<int> opened;
  wrapper.OpenedNewCreatureEvent.add([&](int id) { opened.push_back(id); });
  wrapper.ClearProgress();
  EXPECT_EQ(record.ActualRace, TypeRace::Simple);
  EXPECT_FALSE(record.IsChoosedWayOfEvolution);
  EXPECT_FALSE(record.HasChoosenSecondWayOfEvolution);
  EXPECT_EQ(wrapper.GetNumberOpenedRegions(), 1);
  EXPECT_EQ(wrapper.GetNumberOpenedCreatures(), 1);
  // The first region counts as shown at once, unlike regions opened later, which wait for their
  // popup.
  EXPECT_TRUE(wrapper.IsRegionShowed(0));
  EXPECT_TRUE(record.CreatureShopInfoDatas.empty());
  // Starting over announces creature 0 itself. Its collection entry carries the race Simple, so
  // the race must be reset before the creature is added again.
  EXPECT_EQ(opened, std::vector<int>{0});
  ASSERT_EQ(progress.CreatureCollectionList.size(), 1u);
  EXPECT_EQ(progress.CreatureCollectionList[0]->Race, TypeRace::Simple);
}

TEST_F(PlanetProgressDataWrapperTest, WikiFlagsCoverEveryDiscoveredCreature) {
  PlanetProgressData record = WithRegions({6, 2});
  PlanetProgressDataWrapper wrapper(record, 0);
  // Eight creatures are known, ids 0 to 7, and the last one is left out. It lies in the second
  // region, so a check that looked only at the first region would wrongly report that everything
  // has been shown.
  for (int id = 0; id < 7; ++id) wrapper.SetCreatureAsShowedInWiki(id);
  EXPECT_TRUE(wrapper.AreThereAnyNotShowedTypeCreatureInWiki());
  EXPECT_FALSE(wrapper.IsCreatureShowedInWiki(7));
  wrapper.SetCreatureAsShowedInWiki(7);
  EXPECT_TRUE(wrapper.IsCreatureShowedInWiki(7));
  EXPECT_FALSE(wrapper.AreThereAnyNotShowedTypeCreatureInWiki());
}

}  // namespace
