/*
 * Checks the wrapper around one planet's resource record: creatures, capsules, store boxes and
 * pack boxes go in through the add methods and come back by region, id or index. Adding a creature
 * also moves counters in the player's progress, which planets share, so the fixture first puts a
 * progress wrapper over its own record into the static PlayerData. The tests read that record
 * directly to see what was written. Lookups can take as well as look: with a true second argument
 * they remove what they find.
 */
#include "core/planets/PlanetResourceDataWrapper.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"

namespace {

class PlanetResourceDataWrapperTest : public gametest::GameTest {
 protected:
  // The body runs once the members are built, so progress can be wrapped although it is declared
  // further down.
  PlanetResourceDataWrapperTest() { PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress); }
  static std::shared_ptr<CreatureItem> Creature(int id, int region) {
    return std::make_shared<CreatureItem>(id, region);
  }
  static std::shared_ptr<StoreBoxItem> Box(int index, int region = 0) {
    auto box = std::make_shared<StoreBoxItem>();
    box->Index = index;
    box->IdRegion = region;
    return box;
  }

  PlayerProgressData progress;
  PlanetResourceData record;
};

TEST_F(PlanetResourceDataWrapperTest, CreatureSixAndTwelveCountOnEveryPlanet) {
  PlanetResourceData other;
  PlanetResourceDataWrapper first(record), second(other);
  int tutorialAsks = 0, newCreatures = 0;
  // This event is static and hears both wrappers, while OnNewCreature below belongs to the first
  // wrapper alone.
  PlanetResourceDataWrapper::ChestTutorialDueEvent.add([&] { ++tutorialAsks; });
  first.OnNewCreature.add([&] { ++newCreatures; });
  first.AddNewCreature(Creature(6, 1));
  EXPECT_EQ(tutorialAsks, 0);
  second.AddNewCreature(Creature(6, 1));
  EXPECT_EQ(tutorialAsks, 1) << "the second creature 6, on any planet";
  first.AddNewCreature(Creature(6, 1));
  first.AddNewCreature(Creature(12, 2));
  EXPECT_EQ(tutorialAsks, 1);
  // Creature 6 came three times over two planets, and creature 12 moves the other counter. The
  // second planet's creature is missing from newCreatures, which is why that is 3 and not 4.
  EXPECT_EQ(progress.LootboxUnlockCounter, 3);
  EXPECT_EQ(progress.CyborgsOpenedCounter, 1);
  EXPECT_EQ(newCreatures, 3);
}

TEST_F(PlanetResourceDataWrapperTest, CreaturesByRegionAndId) {
  PlanetResourceDataWrapper field(record);
  const auto kept = Creature(7, 1);
  for (auto c : {kept, Creature(6, 1), Creature(7, 1), Creature(7, 2)}) field.AddNewCreature(c);
  // Ids come in the order of adding, and repeats stay.
  EXPECT_EQ(field.GetListOfIdCreaturesInRegion(1), "7 | 6 | 7");
  EXPECT_EQ(field.GetListOfIdCreaturesInRegion(3), "");
  EXPECT_EQ(field.GetNumberOfCreaturesByRegion(1), 3);
  EXPECT_EQ(field.GetCountCreaturesById(7), 3);

  field.RemoveCreature(std::make_shared<CreatureItem>(*kept));  // equal, not the same record
  EXPECT_EQ(field.GetNumberOfCreaturesByRegion(1), 3);
  // Removal goes by pointer, so of the two creatures 7 in region 1 just this one leaves: "7 | 6 |
  // 7" becomes "6 | 7".
  field.RemoveCreature(kept);
  EXPECT_EQ(field.GetListOfIdCreaturesInRegion(1), "6 | 7");
  field.RemoveAllCreaturesInRegion(1);
  EXPECT_EQ(field.GetNumberOfCreaturesByRegion(1), 0);
  EXPECT_EQ(field.GetCreaturesInRegion(2).size(), 1u);
}

TEST_F(PlanetResourceDataWrapperTest, DuplicateIndexesGoTogetherAndMissingOnesAnswerDefaults) {
  PlanetResourceDataWrapper field(record);
  auto at = std::make_shared<MyVector3>();
  field.AddNewCapsule(CapsuleItem{5, at});
  field.AddNewCapsule(CapsuleItem{3, nullptr});
  field.AddNewCapsule(CapsuleItem{5, nullptr});
  // Taking index 5 removes both capsules that have it, so of 5, 3, 5 one is left.
  const CapsuleItem taken = field.GetCapsule(5, true);
  EXPECT_EQ(taken.Position, at) << "the first match";
  EXPECT_EQ(field.GetCountCapsules(), 1);
  const CapsuleItem missing = field.GetCapsule(9);
  EXPECT_EQ(missing.Index, 0);
  EXPECT_EQ(missing.Position, nullptr);

  const auto firstBox = Box(4, 1);
  for (auto b : {firstBox, Box(4, 2), Box(1, 1)}) field.AddNewStoreBox(b);
  EXPECT_EQ(field.GetStoreBox(4), firstBox);
  // Boxes 4 and 1 are in region 1, and the second box 4 is in region 2. Taking index 4 ignores the
  // region and removes both.
  EXPECT_EQ(field.GetCountStoreBoxesByRegion(1), 2);
  EXPECT_EQ(field.GetStoreBox(4, true), firstBox);
  EXPECT_EQ(field.GetStoreBox(4), nullptr);
  EXPECT_EQ(field.GetCountStoreBox(), 1);

  auto pack = std::make_shared<CreaturePackBoxElement>();
  pack->Index = 2;
  field.AddCreaturesPackBox(pack);
  field.AddCreaturesPackBox(std::make_shared<CreaturePackBoxElement>(*pack));
  EXPECT_EQ(field.GetCreaturesPackBox(2, true), pack);
  EXPECT_EQ(field.GetCountCreaturePackBoxBox(), 0);
  EXPECT_EQ(field.GetCreaturesPackBox(2), nullptr);
}

TEST_F(PlanetResourceDataWrapperTest, RandomPicksComeFromTheirOwnListOrAnswerIndexMinusOne) {
  PlanetResourceDataWrapper field(record);
  EXPECT_EQ(field.GetRandomCapsuleItem().Index, -1);
  field.AddNewStoreBox(Box(8));
  // An empty list still gives an object here, marked by index -1, where a lookup by index gives
  // null.
  EXPECT_EQ(field.GetRandomCreaturePackBoxItem()->Index, -1) << "store boxes are not pack boxes";
  EXPECT_EQ(field.GetRandomStoreBoxItem()->Index, 8);
  field.AddNewCapsule(CapsuleItem{1, nullptr});
  field.AddNewCapsule(CapsuleItem{2, nullptr});
  bool seen[3] = {};
  // The list holds capsules 1 and 2, so the index stays inside the three slots and slot 0 is never
  // set.
  for (int i = 0; i < 200; ++i) seen[field.GetRandomCapsuleItem().Index] = true;
  EXPECT_TRUE(seen[1] && seen[2]);
}

}  // namespace
