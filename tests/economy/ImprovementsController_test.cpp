/*
 * Checks how shop improvements unlock and when the mark for new ones is on. A kind first becomes
 * accessible, through the number of opened creatures or a pair on the field, and is then shown
 * after three merges, while region bubbles skip the merges. The fixture holds the player records
 * and feeds a live controller through the planet's new-creature event and the static merge event.
 * Where a test changes the records directly or switches planet, it calls Refresh before it reads
 * the mark. The later tests cover restored saves and the controller's removal.
 */
#include "economy/ImprovementsController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "board/CatController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"

namespace {

class ImprovementsControllerTest : public gametest::GameTest {
 protected:
  // The wrappers stand on the fixture's own records, which as members are already constructed when
  // this body runs.
  ImprovementsControllerTest() {
    PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
    PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planetsRecord);
    PlayerData::DataPlanets->CreatePlanet(0);
    PlayerData::DataPlanets->SetCurrentPlanet(0);
  }
  // The controller goes first, while the planet data it listens to still exists. The merge event
  // is static, so a handler left in it would be called in the next test. The wrappers are dropped
  // before the records beneath them, since members are destroyed after this body.
  ~ImprovementsControllerTest() override {
    if (controller) engine::Object::destroy_immediate(controller->game_object());
    CatController::CatsMergedEvent.clear();
    PlayerData::DataPlanets.reset();
    PlayerData::DataProgress.reset();
  }

  // The game object owns the component and the fixture keeps a plain pointer. A test that destroys
  // the object itself must set `controller` to null, or the destructor would destroy it a second
  // time.
  ImprovementsController* Create() {
    controller = engine::GameObject::create("ImprovementsController")->add_component<ImprovementsController>();
    return controller;
  }
  PlanetItemWrapper& Planet(int32_t id = 0) { return *PlayerData::DataPlanets->GetPlanet(id); }
  ImprovementDataItemWrapper& Record(TypeImprovement type, int32_t id = 0) {
    return *Planet(id).PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
  }
  // Discovers creatures until the planet has `count` of them.
  void Open(int count, int32_t id = 0) { Planet(id).PlanetProgressData->CreatureIsAppeared(count - 1); }
  // The event carries a running total that goes on across calls: Merge(2) and then Merge() send 1,
  // 2 and 3.
  void Merge(int times = 1) {
    for (int i = 0; i < times; ++i) CatController::CatsMergedEvent.invoke(++merges);
  }
  // The result follows the order of ImprovementsController::improvements, not the order of
  // unlocking, so expected lists must be written that way: MergeScale stands before Magnet
  // although Magnet unlocks earlier.
  std::vector<TypeImprovement> Accessible(int32_t id = 0) {
    std::vector<TypeImprovement> kinds;
    for (TypeImprovement type : ImprovementsController::improvements)
      if (Record(type, id).IsAccessible()) kinds.push_back(type);
    return kinds;
  }

  PlayerProgressData progress;
  PlayerPlanetsData planetsRecord;
  ImprovementsController* controller = nullptr;
  int merges = 0;
};

TEST_F(ImprovementsControllerTest, TheFifthCreatureUnlocksCapsuleSpeedWhichShowsAfterThreeMerges) {
  // Opened before the controller exists, so its creation has to judge the planet as it stands.
  // Creature ids start at 0, so four creatures means ids 0 to 3.
  Open(4);
  Create();
  EXPECT_EQ(ImprovementsController::instance(), controller);
  EXPECT_TRUE(Accessible().empty()) << "4 opened creatures unlock nothing";
  Merge(3);
  // Despite its name the field counts upwards, from 0 to the three merges a kind needs.
  EXPECT_EQ(Record(TypeImprovement::CreatingCapsuleTime).GetData().mergesBeforeActivating, 0)
      << "merges count only once unlocked";

  Open(5);  // through the planet's new-creature event
  ImprovementDataItemWrapper& speed = Record(TypeImprovement::CreatingCapsuleTime);
  EXPECT_EQ(Accessible(), std::vector<TypeImprovement>{TypeImprovement::CreatingCapsuleTime});
  // Two merges leave the kind unlocked but not yet shown; the third below turns on both the kind
  // and the mark.
  Merge(2);
  EXPECT_FALSE(speed.IsAccessibleAndEnoughtMerges());
  EXPECT_FALSE(ImprovementsController::HasNewImprovements());
  Merge();
  EXPECT_TRUE(speed.IsAccessibleAndEnoughtMerges());
  EXPECT_TRUE(ImprovementsController::HasNewImprovements());
  Merge(5);
  // Three merges and then five more would make 8 if the counting went on.
  EXPECT_EQ(speed.GetData().mergesBeforeActivating, 3) << "counting stops once shown";

  speed.SetAsShowed();
  // SetAsShowed changes the record, and Refresh then works the mark out again from the records.
  ImprovementsController::Refresh();
  EXPECT_FALSE(ImprovementsController::HasNewImprovements()) << "seen in the shop";
}

TEST_F(ImprovementsControllerTest, EachKindUnlocksAtItsOwnNumberOfOpenedCreatures) {
  Create();
  using T = TypeImprovement;
  // Each row lists everything unlocked so far, so a row equal to the one before it proves that
  // nothing was added. The table fixes some thresholds only to a range: StartCatLevel comes
  // between 9 and 13 creatures, CapsuleRegion4 between 20 and 25.
  const std::map<int, std::vector<T>> unlocked = {
      {4, {}},
      {5, {T::CreatingCapsuleTime}},
      {6, {T::CreatingCapsuleTime, T::AutoCollectCoins}},
      {7, {T::CreatingCapsuleTime, T::AutoCollectCoins, T::Magnet}},
      {8, {T::CreatingCapsuleTime, T::AutoCollectCoins, T::MergeScale, T::Magnet, T::CapsuleRegion2}},
      {13,
       {T::CreatingCapsuleTime, T::AutoCollectCoins, T::StartCatLevel, T::MergeScale, T::Magnet, T::CapsuleRegion2}},
      {14,
       {T::CreatingCapsuleTime, T::AutoCollectCoins, T::StartCatLevel, T::MergeScale, T::Magnet, T::CapsuleRegion2,
        T::CapsuleRegion3}},
      {19,
       {T::CreatingCapsuleTime, T::AutoCollectCoins, T::StartCatLevel, T::MergeScale, T::Magnet, T::CapsuleRegion2,
        T::CapsuleRegion3}},
      // The auto-burst and the mutagen are never unlocked by a new game.
      {25,
       {T::CreatingCapsuleTime, T::AutoCollectCoins, T::StartCatLevel, T::MergeScale, T::Magnet, T::CapsuleRegion2,
        T::CapsuleRegion3, T::CapsuleRegion4}},
  };
  // One planet serves all rows and its creatures only accumulate. The map's ascending keys
  // therefore matter: a smaller number after a larger one would still find the later kinds
  // unlocked.
  for (const auto& [opened, kinds] : unlocked) {
    Open(opened);
    EXPECT_EQ(Accessible(), kinds) << opened << " opened creatures";
  }
  // No merge happens in this test, so an ordinary kind is unlocked with its count still at 0.
  EXPECT_EQ(Record(T::StartCatLevel).GetData().mergesBeforeActivating, 0);
  for (T region : {T::CapsuleRegion2, T::CapsuleRegion3, T::CapsuleRegion4})
    EXPECT_TRUE(Record(region).IsAccessibleAndEnoughtMerges()) << "a region's bubbles show at once";
  EXPECT_TRUE(ImprovementsController::HasNewImprovements());
}

TEST_F(ImprovementsControllerTest, APairOfARegionsFirstCreatureOnTheFieldUnlocksItsBubbles) {
  Create();
  PlanetResourceDataWrapper& field = *Planet().PlanetResourceData;
  // The pair must be exactly two of the region's first creature: one or three of creature 6 unlock
  // nothing, nor do two of creature 7. Six ids make a region, so creature 12 lies in region 12 / 6
  // = 2, whose bubbles are CapsuleRegion3.
  struct Case {
    int id;
    int count;
    TypeImprovement kind;
    bool unlocks;
  } cases[] = {
      {6, 1, TypeImprovement::CapsuleRegion2, false}, {6, 2, TypeImprovement::CapsuleRegion2, true},
      {6, 3, TypeImprovement::CapsuleRegion2, false}, {12, 2, TypeImprovement::CapsuleRegion3, true},
      {18, 2, TypeImprovement::CapsuleRegion4, true}, {7, 2, TypeImprovement::CapsuleRegion2, false},
  };
  for (const Case& c : cases) {
    // The field keeps the creatures of the case before, which would spoil the count.
    for (int region = 0; region < 4; ++region) field.RemoveAllCreaturesInRegion(region);
    for (int i = 0; i < c.count; ++i) field.AddNewCreature(std::make_shared<CreatureItem>(c.id, c.id / 6));
    for (TypeImprovement region :
         {TypeImprovement::CapsuleRegion2, TypeImprovement::CapsuleRegion3, TypeImprovement::CapsuleRegion4}) {
      // An unlock stays in the record once given. Without this reset the case with three creatures
      // 6 would still see the unlock from the case with two.
      Record(region).SetIsAccessible(false);
      Record(region).GetData().mergesBeforeActivating = 0;
    }
    ImprovementsController::Refresh();
    EXPECT_EQ(Record(c.kind).IsAccessibleAndEnoughtMerges(), c.unlocks) << c.count << " creatures " << c.id;
    // No creature was opened through the planet's progress here, so the bubbles are the only kinds
    // that could turn the mark on.
    EXPECT_EQ(ImprovementsController::HasNewImprovements(), c.unlocks) << c.count << " creatures " << c.id;
  }
  EXPECT_FALSE(Record(TypeImprovement::CreatingCapsuleTime).IsAccessible()) << "the field opens only bubbles";
}

TEST_F(ImprovementsControllerTest, OldSavesKeepTheirAutoBurstAndMutagen) {
  // Set before the controller is created, as a loaded save would have it. No opened creature
  // unlocks this kind, so the check proves that the controller leaves an existing flag alone.
  Record(TypeImprovement::Mutagen).SetIsAccessible(true);
  Create();
  // A kind from an old save goes through the same three merges as the others.
  Merge(3);
  EXPECT_TRUE(Record(TypeImprovement::Mutagen).IsAccessibleAndEnoughtMerges());
  EXPECT_FALSE(Record(TypeImprovement::AutoBurstBubble).IsAccessible());
  EXPECT_TRUE(ImprovementsController::HasNewImprovements());
}

TEST_F(ImprovementsControllerTest, MergesCountOnThePlanetOnScreen) {
  PlayerData::DataPlanets->CreatePlanet(1);
  // Both planets unlock the same kinds, so a difference in their merge counts can come only from
  // which planet is current.
  Open(6, 0);
  Open(6, 1);
  Create();
  PlayerData::DataPlanets->SetCurrentPlanet(1);
  // The controller was created with planet 0 current; Refresh lets it take up planet 1 before the
  // merges arrive.
  ImprovementsController::Refresh();
  Merge(3);
  EXPECT_TRUE(Record(TypeImprovement::AutoCollectCoins, 1).IsAccessibleAndEnoughtMerges());
  EXPECT_EQ(Record(TypeImprovement::AutoCollectCoins, 0).GetData().mergesBeforeActivating, 0);
}

TEST_F(ImprovementsControllerTest, AnEventPlanetsUnsoldKindKeepsNoMarkOn) {
  PlayerData::DataPlanets->CreatePlanet(5);  // sells no bubbles for its third region
  PlayerData::DataPlanets->SetCurrentPlanet(5);
  Open(14, 5);
  Create();
  // Everything else counts as seen, which leaves CapsuleRegion3 as the one kind that could still
  // raise the mark.
  for (TypeImprovement type : ImprovementsController::improvements)
    if (type != TypeImprovement::CapsuleRegion3) Record(type, 5).SetAsShowed();
  ImprovementsController::Refresh();
  // The record itself is unlocked and ready to show, so the mark has to leave out kinds the planet
  // does not sell.
  EXPECT_TRUE(Record(TypeImprovement::CapsuleRegion3, 5).IsAccessibleAndEnoughtMerges());
  EXPECT_FALSE(ImprovementsController::HasNewImprovements()) << "its row never shows, so it is never seen";
}

TEST_F(ImprovementsControllerTest, AfterARestoreEveryUnlockedKindOfEveryPlanetShows) {
  PlayerData::DataPlanets->CreatePlanet(2);
  Open(7, 0);
  Open(5, 2);
  Record(TypeImprovement::Mutagen, 2).SetIsAccessible(true);  // carried over by an old save
  Create();
  // Marked as seen for every kind, locked ones included. The reset below leaves these seen flags
  // alone, and the final check on the mark rests on them.
  for (TypeImprovement type : ImprovementsController::improvements) Record(type, 0).SetAsShowed();
  // A restored save: the flags went back to the cloud copy's.
  for (TypeImprovement type : ImprovementsController::improvements) {
    Record(type, 0).SetIsAccessible(false);
    Record(type, 0).GetData().mergesBeforeActivating = 0;
  }

  // Goes over every planet, not just the current one: the lost flags of planet 0 come back from
  // its 7 opened creatures, and planet 2 keeps its Mutagen.
  ImprovementsController::ShowAfterRestore();
  using T = TypeImprovement;
  EXPECT_EQ(Accessible(0), (std::vector<T>{T::CreatingCapsuleTime, T::AutoCollectCoins, T::Magnet}));
  EXPECT_EQ(Accessible(2), (std::vector<T>{T::CreatingCapsuleTime, T::Mutagen}));
  for (int32_t id : {0, 2})
    for (TypeImprovement type : ImprovementsController::improvements) {
      // Unlocked kinds get 4, one above the three merges needed, so they show without any merge;
      // locked kinds stay at 0.
      const int expected = Record(type, id).IsAccessible() ? 4 : 0;
      EXPECT_EQ(Record(type, id).GetData().mergesBeforeActivating, expected)
          << "planet " << id << " kind " << static_cast<int>(type);
    }
  EXPECT_FALSE(ImprovementsController::HasNewImprovements())
      << "the mark follows planet 0 on screen, whose rows were all seen, not planet 2 checked last";
}

TEST_F(ImprovementsControllerTest, ARestoreWithoutAControllerStillShowsTheUnlockedKinds) {
  Open(5);
  // No controller was created. The records are still updated, but the mark stays off although an
  // unlocked kind has not been seen, and a message is logged.
  ImprovementsController::ShowAfterRestore();
  EXPECT_TRUE(Record(TypeImprovement::CreatingCapsuleTime).IsAccessibleAndEnoughtMerges());
  EXPECT_FALSE(ImprovementsController::HasNewImprovements());
  EXPECT_FALSE(log.with("without a controller").empty());
}

TEST_F(ImprovementsControllerTest, AGoneControllerHearsNothingMore) {
  Open(5);
  Create();
  engine::Object::destroy_immediate(controller->game_object());
  controller = nullptr;
  EXPECT_EQ(ImprovementsController::instance(), nullptr);
  // The controller must take its handlers out of both events as it goes, or the next merge or new
  // creature would call into a destroyed object.
  EXPECT_TRUE(CatController::CatsMergedEvent.empty());
  EXPECT_TRUE(Planet().PlanetProgressData->OpenedNewCreatureEvent.empty());
  Merge(3);
  // Six creatures would unlock AutoCollectCoins if a controller were listening.
  Open(6);
  EXPECT_EQ(Record(TypeImprovement::CreatingCapsuleTime).GetData().mergesBeforeActivating, 0);
  EXPECT_FALSE(Record(TypeImprovement::AutoCollectCoins).IsAccessible());
  EXPECT_FALSE(ImprovementsController::HasNewImprovements());

  // Its planet wrapper may be dropped before it goes.
  Create();
  // The planet data is disposed before the controller here, the reverse of the fixture's order, so
  // its removal must cope with a planet that is already gone.
  PlayerData::DataPlanets->Dispose();
  engine::Object::destroy_immediate(controller->game_object());
  controller = nullptr;
  EXPECT_EQ(ImprovementsController::instance(), nullptr);
}

}  // namespace
