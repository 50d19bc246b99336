// The creatures' behaviours: timed coins, taps, drags, the last creature's walk and the grid places they hold.
#include <gtest/gtest.h>

#include "CatTestSupport.h"
#include "board/CatAI.h"
#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using boardtest::CatTest;

// A driver on a node of its own, counting its coin moments.
struct Driven {
  // Builds the driver without a Cat around it, so only its own timing is tested. The handler
  // captures this, so a Driven must stay where it was made: after a move, coins would still be
  // counted into the old object.
  explicit Driven(TypeAI kind) : node(engine::GameObject::create("Creature")) {
    ai = std::make_unique<CatAI>(&node->transform(), kind);
    ai->CatGivesCoinEvent.add([this](bool tap) { (tap ? taps : timed) += 1; });
  }
  engine::GameObject* node;
  std::unique_ptr<CatAI> ai;
  int timed = 0, taps = 0;
};

class CatBehaviourTest : public CatTest {};

TEST_F(CatBehaviourTest, ACreatureLeftAloneGivesACoinEveryOtherUpdate) {
  StartCats();
  Driven creature(TypeAI::Normal);
  creature.ai->StartAI();
  // Updates every 2 to 3 s: in 30 s 10 to 15 updates, a coin on every other.
  app.run_seconds(30);
  // Ten updates give 5 coins and fifteen give 7 or 8, depending on whether the first or the second
  // one pays.
  EXPECT_GE(creature.timed, 5);
  EXPECT_LE(creature.timed, 8);
}

TEST_F(CatBehaviourTest, ATapsCoinSkipsTheNextTimedOneAndThePauseEndsASecondLater) {
  StartCats();
  Driven creature(TypeAI::Normal);
  creature.ai->StartAI();
  // Pause, coin, resume is the order being tested here. The Resume does not end the pause, because
  // the tap's coin holds it for a second longer.
  creature.ai->Pause();
  creature.ai->StartGiveCoinAnimate(true);
  creature.ai->Resume();
  EXPECT_EQ(creature.taps, 1);
  EXPECT_TRUE(creature.ai->IsPause());
  // 0.9 s and then 0.2 s more bracket the 1 s pause from both sides.
  app.run_seconds(0.9);
  EXPECT_TRUE(creature.ai->IsPause());
  app.run_seconds(0.2);
  EXPECT_FALSE(creature.ai->IsPause()) << "resumed 1 s after the tap";
  // The first update after the tap (at most 3 s) gives no coin, the one after does.
  app.run_seconds(2);
  EXPECT_EQ(creature.timed, 0);
  // Updates 2 to 3 s apart put the second one 4 to 6 s after the start and the fourth no sooner
  // than 8 s, so by 7.1 s exactly one timed coin is due.
  app.run_seconds(4);
  EXPECT_EQ(creature.timed, 1);
}

TEST_F(CatBehaviourTest, ASquashDipsTheCreatureAndItsScaleComesBack) {
  StartCats();
  Driven creature(TypeAI::Normal);
  // The AI is never started here: the squash runs by itself, down to 0.9 of the height at 0.2 s
  // and back to exactly 1 by 0.7 s.
  creature.ai->StartGiveCoinAnimate(false);
  app.run_seconds(0.2);
  EXPECT_NEAR(creature.node->transform().local_scale().y, 0.9f, 0.02f);
  app.run_seconds(0.5);
  EXPECT_FLOAT_EQ(creature.node->transform().local_scale().y, 1);
}

TEST_F(CatBehaviourTest, AGreedyCreatureNeverSquashesOnItsOwnAndAPassiveOneNeverUpdates) {
  StartCats();
  Driven greedy(TypeAI::Greedy);
  Driven passive(TypeAI::PassiveBehaviour);
  greedy.ai->StartAI();
  passive.ai->StartAI();
  EXPECT_FALSE(passive.ai->IsRunning());
  bool wandered = false;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    app.step();
    // Sampled on every frame and latched, since a single look at the end could fall between two
    // states and miss the walking.
    wandered |= greedy.ai->GetLogic()->GetStateAI() != StateAI::None;
  }
  EXPECT_EQ(greedy.timed, 0);
  EXPECT_EQ(passive.timed, 0);
  EXPECT_TRUE(wandered) << "it still stands and walks";
}

TEST_F(CatBehaviourTest, StoppingReleasesTheGridPlaceAtOnce) {
  StartCats();
  Driven walker(TypeAI::Normal);
  // A baseline rather than zero, so places held by others do not disturb the check.
  const int held = CatGrid::CountHeld();
  CatGrid::GetTargetPosition(walker.ai->GetLogic());
  EXPECT_EQ(CatGrid::CountHeld(), held + 1);
  walker.ai->StopAI();
  EXPECT_EQ(CatGrid::CountHeld(), held);
}

TEST_F(CatBehaviourTest, TheLastCreatureWalksAtOnceDownFromAboveTheCentreAndBackUp) {
  StartCats();
  Planet().SetIdCurrentRegion(4);
  // Put off the centre line on purpose, so that the jump of x to the centre can be seen.
  Cat* mega = Put(24, 1.0f, 1.0f);
  ASSERT_TRUE(mega);
  ASSERT_EQ(mega->GetTypeAI(), TypeAI::MegaCat);
  EXPECT_FALSE(mega->tapDragLogic->IsDraggable());
  app.run_seconds(0.1);
  EXPECT_FLOAT_EQ(mega->GetPosition().x, CatsLifeZone::GetCenterOfZone().x) << "put on the centre line";
  EXPECT_LT(mega->GetPosition().y, 1.0f) << "walking down";
  const float bottom = CatsLifeZone::GetMinYPositionOfSafeLifeZone() * 0.8f;
  app.run_seconds(3.5);
  float lowest = mega->GetPosition().y;
  // The walk turns round at the bottom, so the lowest point is gathered frame by frame. One
  // reading could catch the creature already on its way up.
  for (int i = 0; i < 200; ++i) {
    app.step();
    lowest = std::min(lowest, mega->GetPosition().y);
  }
  EXPECT_NEAR(lowest, bottom, 0.05f);
}

TEST_F(CatBehaviourTest, DraggingPausesTheCreatureForTheWholeDrag) {
  StartCats();
  Cat* cat = Put(0, 0, 0);
  TapDragLogic& drag = *cat->tapDragLogic;
  drag.StartDragEvent.invoke();
  for (int i = 0; i < 10; ++i) drag.DragEvent.invoke();
  EXPECT_TRUE(cat->GetCatAI()->IsPause());
  EXPECT_EQ(cat->GetCatAI()->GetLogic()->GetStateAI(), StateAI::None) << "the walk it was doing ends";
  // Longer than the 1 s pause after a tap and the 3 s between updates, so a pause that ended by
  // itself would show here.
  app.run_seconds(5);
  EXPECT_TRUE(cat->GetCatAI()->IsPause()) << "still held";
}

TEST_F(CatBehaviourTest, ACreatureOfAnotherRegionFliesToItsButtonAndItsRecordStays) {
  StartCats();
  answers.RegionButtonPosition = [](int) { return engine::Vector3{2, 4, 0}; };
  // Handed over again after the change, before the creature that will ask for the button's
  // position exists.
  CatServices::Set(answers);
  Planet().SetIdCurrentRegion(0);
  // Calls CreateCat directly because Put would first switch the planet to the creature's own
  // region, and then nothing would have to fly away.
  Cat* visitor = game->GetCreateGameItemsLogic()->CreateCat(7, {0, 0, 0}, false, false, -1);
  ASSERT_TRUE(visitor);
  EXPECT_TRUE(visitor->IsMergingCat()) << "out of play";
  EXPECT_EQ(visitor->GetTypeAI(), TypeAI::None);
  app.run_seconds(1.2);
  EXPECT_TRUE(Shown().empty()) << "it left the board";
  EXPECT_EQ(SavedOf(7), 1);
}

TEST_F(CatBehaviourTest, AnObjectTakenBackWhileItFlewIsNotSentAwayLater) {
  StartCats();
  Planet().SetIdCurrentRegion(0);
  game->GetCreateGameItemsLogic()->CreateCat(7, {0, 0, 0}, false, false, -1);
  // Stops in mid flight: the test above gives the whole flight 1.2 s to finish.
  app.run_seconds(0.3);
  game->catController->DeactivateAllCats();
  // The new creature may be given the object that was flying, so an end of flight still pending
  // would take the wrong creature off the board. The 1.5 s below outlast that flight.
  Cat* local = Put(1, 0, 0);
  app.run_seconds(1.5);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], local);
  EXPECT_EQ(local->GetId(), 1);
}

}  // namespace
