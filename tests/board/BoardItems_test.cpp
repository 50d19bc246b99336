/*
 * Checks how saved creatures, capsules and store boxes turn into objects on the board, and how
 * newly made ones reach the save. Field() and Planet() are the saved side, while Shown() and
 * ShownCapsules() read what the controllers have active, and the tests compare the two. StartBoard
 * lays the board out from the saved data, so whatever should stand there at the start has to be
 * written before that call. It leaves the game controller paused, so later changes come from the
 * calls a test makes or the time it runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BoardTestSupport.h"
#include "board/BoardEvents.h"
#include "board/Capsule.h"
#include "board/Cat.h"
#include "board/CreateGameItemsLogic.h"
#include "core/planets/ImprovementsDB.h"

namespace {

using boardtest::BoardTest;

std::shared_ptr<CreatureItem> Saved(int id, int region, float x) {
  return std::make_shared<CreatureItem>(id, region, std::make_shared<MyVector3>(x, 0.f, 0.f));
}

class BoardItemsTest : public BoardTest {
 protected:
  std::vector<Cat*> Shown() const { return game->catController->GetActiveCats(); }
  std::vector<Capsule*> ShownCapsules() const { return game->capsuleController->GetActiveCapsules(); }
  CreateGameItemsLogic& Items() { return *game->GetCreateGameItemsLogic(); }
};

// Three creatures are saved: 3 in region 0 of the current planet, 7 in its region 1 and 2 on
// planet 2. Only the first matches both planet and region.
TEST_F(BoardItemsTest, OnlyTheItemsOfThePlanetAndRegionOnScreenAreLaidOut) {
  PlayerData::DataPlanets->CreatePlanet(2);
  Field().Cretures = {Saved(3, 0, 0.5f), Saved(7, 1, 0.f)};
  PlayerData::DataPlanets->GetPlanet(2)->GetData().PlanetResourceData.Cretures = {Saved(2, 0, 0.f)};
  Planet().GetData().PlanetCapsuleData.RegionData[1]->Capsules.push_back({9, std::make_shared<MyVector3>()});
  StartBoard();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->GetSavesCreatureItem()->Id, 3);
  EXPECT_FLOAT_EQ(Shown()[0]->transform()->local_position().x, 0.5f);
  EXPECT_TRUE(ShownCapsules().empty()) << "region 1's bubbles wait for region 1";
}

TEST_F(BoardItemsTest, ACreatureTheDatabaseLacksIsLoggedAndLeftInTheSave) {
  // The test database holds ids 0 to 24, so 99 and -4 are both unknown and give one log line each.
  Field().Cretures = {Saved(99, 0, 0.f), Saved(-4, 0, 0.f), Saved(1, 0, 0.f)};
  StartBoard();
  ASSERT_EQ(Shown().size(), 1u) << "the good one is shown, the board goes on";
  EXPECT_EQ(log.with("which the creature database lacks").size(), 2u);
  PlayerData::Save(false);
  ASSERT_EQ(Field().Cretures.size(), 3u);
  EXPECT_EQ(Field().Cretures[0]->Id, 99) << "never removed";
}

TEST_F(BoardItemsTest, ACapsuleMadeWhileRegionTwoIsShownIsSavedAndShownWhenRegionZeroIsLaidOut) {
  StartBoard();
  OpenCreature1();
  // This changes the region in the planet's data only; the board is laid out anew by
  // ForceSetRegion further down.
  Planet().SetIdCurrentRegion(2);
  game->CreateNewCapsule();
  EXPECT_EQ(Capsules(), 1);
  EXPECT_TRUE(ShownCapsules().empty());
  Planet().SetIdCurrentRegion(0);
  game->ForceSetRegion(0);
  EXPECT_TRUE(ShownCapsules().empty()) << "laid out a tenth of a second later";
  app.run_seconds(0.15);
  ASSERT_EQ(ShownCapsules().size(), 1u);
  EXPECT_FALSE(ShownCapsules()[0]->IsBlocked()) << "a saved capsule is shown without the drop";
}

TEST_F(BoardItemsTest, ACapsuleOpenedInRegionTwoGivesItsFirstCreatureFromRegionTwosBubbles) {
  StartBoard();
  Planet().SetIdCurrentRegion(2);
  auto& bubbles = Planet().GetData().PlanetCapsuleData.RegionData[2]->Capsules;
  bubbles.push_back({77, std::make_shared<MyVector3>(0.25f, 0.5f, 0.f)});
  // The record of capsule 77 says (0.25, 0.5) and the call says (9, 9). They differ on purpose, so
  // the position checked below shows that the record wins.
  Items().CreateCatFromCapsule(&Planet(), 77, {9, 9, 0});
  EXPECT_TRUE(bubbles.empty());
  ASSERT_EQ(Field().Cretures.size(), 1u);
  // Regions hold six creatures each, so region 2 begins at id 2 * 6 = 12.
  EXPECT_EQ(Field().Cretures[0]->Id, 12);
  EXPECT_EQ(Field().Cretures[0]->IdRegion, 2);
  EXPECT_EQ(*Field().Cretures[0]->Position, MyVector3(0.25f, 0.5f, 0.f));
}

TEST_F(BoardItemsTest, ACapsuleWithoutARecordStillGivesItsCreatureWhereItWas) {
  StartBoard();
  Items().CreateCatFromCapsule(&Planet(), 404, {0.5f, -0.5f, 0});
  ASSERT_EQ(Field().Cretures.size(), 1u);
  EXPECT_EQ(*Field().Cretures[0]->Position, MyVector3(0.5f, -0.5f, 0.f));
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(BoardItemsTest, TheStartLevelImprovementDecidesTheCreatureUpToSix) {
  StartBoard();
  // Points into the improvements database itself, because the cases below change its first level
  // value; the shipped value is put back at the end.
  ImprovementInfo* kind = nullptr;
  for (auto& info : ImprovementsDB::Current().AllImprovements)
    if (info.Type == TypeImprovement::StartCatLevel) kind = &info;
  ASSERT_TRUE(kind && !kind->InfoLevels.empty());
  const float shipped = kind->InfoLevels[0].Value;
  auto* start = Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::StartCatLevel);
  struct Case {
    bool bought;
    float value;
    int creature;
  } cases[] = {{false, 3, 0}, {true, 3, 3}, {true, 9, 6}};
  for (const Case& c : cases) {
    kind->InfoLevels[0].Value = c.value;
    start->GetData().IsBoughtForUsing = c.bought;
    // Level 0 makes the improvement read InfoLevels[0], the entry changed just above.
    start->HardSetLevel(0);
    Field().Cretures.clear();
    Field().Capsules.push_back({5, std::make_shared<MyVector3>()});
    Items().CreateCatFromCapsule(&Planet(), 5, {});
    ASSERT_EQ(Field().Cretures.size(), 1u);
    EXPECT_EQ(Field().Cretures[0]->Id, c.creature) << c.bought << " " << c.value;
  }
  kind->InfoLevels[0].Value = shipped;
}

TEST_F(BoardItemsTest, ACreatureMadeForAnotherPlanetIsSavedThereAndNotShown) {
  PlayerData::DataPlanets->CreatePlanet(2);
  StartBoard();
  // The planet on screen is not planet 2, so the creature only goes into that planet's save and
  // there is no board object to return.
  EXPECT_EQ(Items().CreateCat(4, {}, false, false, 2), nullptr);
  EXPECT_EQ(PlayerData::DataPlanets->GetPlanet(2)->GetData().PlanetResourceData.Cretures.size(), 1u);
  EXPECT_TRUE(Shown().empty());
  EXPECT_NE(Items().CreateCat(4, {}, true, true, 2), nullptr) << "from a box it is shown whatever the planet";
}

TEST_F(BoardItemsTest, ABoughtCreatureArrivesInAStoreBoxOfItsRegion) {
  StartBoard();
  int badgeRefreshes = 0;
  // The counter's address is the subscriber's key. The handler holds a reference to this local, so
  // it has to be removed before the test ends.
  BoardEvents::StoreBoxesChangedEvent.add(&badgeRefreshes, [&] { ++badgeRefreshes; });
  game->CatBoughtHandler(19, true);
  EXPECT_EQ(badgeRefreshes, 1) << "the region buttons show the box waiting in region 3";
  BoardEvents::StoreBoxesChangedEvent.remove_all_of(&badgeRefreshes);
  ASSERT_EQ(Field().StoreBoxes.size(), 1u);
  EXPECT_EQ(Field().StoreBoxes[0]->IdCat, 19);
  // 19 / 6 = 3 in whole numbers, the region the test database gives creature 19.
  EXPECT_EQ(Field().StoreBoxes[0]->IdRegion, 3);
  EXPECT_TRUE(Field().StoreBoxes[0]->IsPremium);
  EXPECT_TRUE(Field().StoreBoxes[0]->Position);
}

}  // namespace
