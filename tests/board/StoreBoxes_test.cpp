// Store boxes and creature-pack boxes: pooled on the board until a tap opens each into its creature.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "board/BoardBox.h"
#include "board/CapsuleBurst.h"
#include "board/ChangeRegionLogic.h"
#include "board/CreaturePackBoxController.h"
#include "board/StoreBoxesController.h"
#include "core/data/StoreBoxItem.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"

namespace {

using boardtest::BoardTest;

// The constructor starts the board, so each test body begins with a running game and filled pools.
// The accessors go through `game` on every call instead of keeping references of their own.
class StoreBoxesTest : public BoardTest {
 protected:
  StoreBoxesTest() { StartBoard(); }

  StoreBoxesController& Boxes() { return *game->storeBoxController; }
  CreaturePackBoxController& Packs() { return *game->creaturePackBoxController; }
  // Builds a loose record that is not added to Field().StoreBoxes. Tests that send one therefore
  // look just at the controller's active list and pools, not at the saved data.
  static StoreBoxItem Item(int index, bool premium) {
    StoreBoxItem item;
    item.Index = index;
    item.IsPremium = premium;
    item.Position = std::make_shared<MyVector3>(0.f, 0.f, 0.f);
    return item;
  }
  static void Tap(BoardBox& box) {
    engine::PointerEventData data;
    box.on_pointer_click(data);
  }
  // Offers the box's own object as the thing being dragged, then reports whether on_begin_drag
  // cleared it. True means the drag was refused.
  static bool StartDrag(BoardBox& box) {
    engine::PointerEventData data;
    data.pointer_drag = box.game_object()->handle();
    box.on_begin_drag(data);
    return !data.pointer_drag;
  }
  void Seconds(double seconds) { app.run_seconds(seconds); }
};

TEST_F(StoreBoxesTest, TenBoxesOfEachKindArePooledAtTheStartAndPackBoxesOnDemand) {
  EXPECT_EQ(Boxes().PooledCount(false), 10u);
  EXPECT_EQ(Boxes().PooledCount(true), 10u);
  EXPECT_EQ(Packs().PooledCount(), 0u);
}

TEST_F(StoreBoxesTest, ElevenPremiumBoxesGrowOnlyThePremiumPool) {
  // Ten of these boxes come out of the premium pool and the eleventh has to be made, leaving 0
  // pooled and 11 active. Returning them all then leaves 11 in the pool, as the extra box is kept.
  for (int i = 0; i < 11; ++i) Boxes().SendStoreBoxesController(Item(i, true));
  EXPECT_EQ(Boxes().GetActiveStoreBoxes().size(), 11u);
  EXPECT_EQ(Boxes().PooledCount(true), 0u);
  EXPECT_EQ(Boxes().PooledCount(false), 10u) << "the normal pool is untouched";
  Boxes().DeactivateAllStoreBoxes();
  EXPECT_EQ(Boxes().PooledCount(true), 11u) << "the pool grew by one";
  EXPECT_EQ(Boxes().PooledCount(false), 10u);
}

TEST_F(StoreBoxesTest, ATapAndADragStartOnOneBoxOpenItOnceIntoItsCreature) {
  game->CatBoughtHandler(3, false);
  ASSERT_EQ(Boxes().GetActiveStoreBoxes().size(), 1u) << "a region-0 creature's box shows in region 0";
  StoreBox* box = Boxes().GetActiveStoreBoxes()[0];
  ASSERT_EQ(Field().StoreBoxes.size(), 1u);
  // Copied by value before the tap, because opening the box removes its record from the list.
  const MyVector3 where = *Field().StoreBoxes[0]->Position;
  Tap(*box);
  // A drag start is the second input to reach the same box. It must not open it again, or there
  // would be two creatures and a second return to the pool.
  EXPECT_TRUE(StartDrag(*box)) << "the board drags nothing after the box opened";
  ASSERT_EQ(Field().Cretures.size(), 1u);
  EXPECT_EQ(Field().Cretures[0]->Id, 3);
  EXPECT_EQ(*Field().Cretures[0]->Position, where) << "where the box lay";
  EXPECT_TRUE(Field().StoreBoxes.empty());
  // The pointer is still usable here because an opened box is deactivated and pooled, not
  // destroyed.
  EXPECT_FALSE(box->game_object()->active_self());
  EXPECT_EQ(Boxes().PooledCount(false), 10u);
}

TEST_F(StoreBoxesTest, ABoxOfAnotherRegionIsSavedNotShownAndLaidOutWithItsRegion) {
  game->CatBoughtHandler(19, true);  // region 3
  // The purchase is recorded whatever region is on screen. The region decides just whether a box
  // object is shown for it, so the active list is empty while the record exists.
  EXPECT_EQ(Field().StoreBoxes.size(), 1u);
  EXPECT_TRUE(Boxes().GetActiveStoreBoxes().empty());
  game->CreateCreaturePackBox(20);
  EXPECT_TRUE(Packs().GetActiveBoxes().empty());
  Planet().SetIdCurrentRegion(3);
  game->ForceSetRegion(3);
  // The new region's boxes are looked for after 0.15 s of running time. On the way back no time is
  // run before the check, because a forced change must hide them at once.
  Seconds(0.15);
  ASSERT_EQ(Boxes().GetActiveStoreBoxes().size(), 1u);
  EXPECT_TRUE(Boxes().GetActiveStoreBoxes()[0]->IsPremium);
  ASSERT_EQ(Packs().GetActiveBoxes().size(), 1u);
  Planet().SetIdCurrentRegion(0);
  game->ForceSetRegion(0);
  EXPECT_TRUE(Boxes().GetActiveStoreBoxes().empty()) << "a forced change hides the boxes at once";
  EXPECT_TRUE(Packs().GetActiveBoxes().empty());
}

TEST_F(StoreBoxesTest, HidingBoxesReturnsThemOnlyOnceTheLastHasFaded) {
  Boxes().HideStoreBox(0.4f);  // nothing on the board: nothing happens
  Boxes().SendStoreBoxesController(Item(1, false));
  Boxes().SendStoreBoxesController(Item(2, true));
  Boxes().HideStoreBox(0.4f);
  // Halfway through the 0.4 s fade both boxes still count as active. The later 0.3 s brings the
  // total to 0.5 s, past the end of the fade.
  Seconds(0.2);
  EXPECT_EQ(Boxes().GetActiveStoreBoxes().size(), 2u) << "still fading";
  StoreBox* first = Boxes().GetActiveStoreBoxes()[0];
  // Opening one box in mid-fade takes it off the active list early. When the fade ends it must not
  // be returned a second time, which the final counts of 10 and 10 confirm.
  Tap(*first);
  EXPECT_EQ(Boxes().GetActiveStoreBoxes().size(), 1u) << "a fading box still opens";
  Seconds(0.3);
  EXPECT_TRUE(Boxes().GetActiveStoreBoxes().empty());
  EXPECT_EQ(Boxes().PooledCount(false), 10u);
  EXPECT_EQ(Boxes().PooledCount(true), 10u);
}

TEST_F(StoreBoxesTest, ABoxReturnedTwiceIsPooledOnce) {
  Boxes().SendStoreBoxesController(Item(1, false));
  StoreBox* box = Boxes().GetActiveStoreBoxes()[0];
  Boxes().DestroyStoreBox(box);
  // The second return has to do nothing. Were the box pooled twice, the count would be 11 and two
  // items could later be given the same box.
  Boxes().DestroyStoreBox(box);
  EXPECT_EQ(Boxes().PooledCount(false), 10u);
}

TEST_F(StoreBoxesTest, AnOpenedPackBoxBurstsExceptDuringARegionChange) {
  game->CreateCreaturePackBox(4);
  ASSERT_EQ(Packs().GetActiveBoxes().size(), 1u);
  Tap(*Packs().GetActiveBoxes()[0]);
  EXPECT_EQ(Packs().BurstCount(), 1u);
  ASSERT_EQ(Field().Cretures.size(), 1u);
  EXPECT_EQ(Field().Cretures[0]->Id, 4);
  EXPECT_TRUE(Field().CreaturePackBoxes.empty());

  game->CreateCreaturePackBox(5);
  // Set after the box is created, so the box appears as usual and just its opening falls within
  // the region change. The burst is skipped but the creature is still made, hence two creatures at
  // the end.
  game->GetChangeRegionLogic()->IsChangingRegion = true;
  Packs().OpenBox(Packs().GetActiveBoxes()[0]);
  EXPECT_EQ(Packs().BurstCount(), 1u) << "no new burst while the region changes";
  game->GetChangeRegionLogic()->IsChangingRegion = false;
  EXPECT_EQ(Field().Cretures.size(), 2u);
}

}  // namespace
