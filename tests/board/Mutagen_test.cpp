// The mutagen: its countdown sends a flask onto region 0; the creature it is given to pays a coin every tenth of a
// second for five seconds, on the board or from its record, and hands the effect on through a merge.
#include <gtest/gtest.h>

#include "CatTestSupport.h"
#include "board/CatAI.h"
#include "board/ChangeRegionLogic.h"
#include "board/Mutagen.h"
#include "board/MutagenController.h"
#include "core/data/CreatureItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using boardtest::CatTest;

// Drives the running board through the current controller and the flask it owns. The tests either
// send and tap the flask or hand the effect to a creature directly through CreatureBecameMutant,
// which needs no flask.
class MutagenTest : public CatTest {
 protected:
  MutagenTest() {
    StartCats();
    OpenCreature1();
    game->SetPauseGame(false);
    mutagen = MutagenController::Current();
    // Left null when there is no controller, so that the first test reports it as a failed
    // assertion.
    flask = mutagen ? mutagen->mutagenObject.get() : nullptr;
  }

  static ImprovementDataItemWrapper& Record() {
    return *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Mutagen);
  }
  // The countdown bought and run out: the flask is sent at the next update.
  void SendFlask() {
    // Both steps are needed: a countdown that is not bought sends nothing, and a run-out one is
    // noticed only in an update, which the single step provides.
    Record().SetAsBought();
    MutagenController::TestSetTimerToZero();
    app.step();
  }
  // A little longer than the fall, so that the frame that ends it has surely run.
  void Land() { app.run_seconds(Mutagen::FallSeconds + 0.1); }
  // The flask put where a creature's centre (the middle of its touch circle) is.
  void PutFlaskOn(Cat& creature) {
    // Reach is measured from the middle of the touch circle, not from the creature's own position.
    // The flask keeps its depth.
    const engine::Vector3 centre = creature.GetCenterPosition();
    flask->transform()->set_position({centre.x, centre.y, flask->transform()->position().z});
  }
  // Raises the click event directly, so the result does not depend on where the flask lies on the
  // screen.
  void Tap() { flask->tapDragLogic->ClickEvent.invoke(); }

  MutagenController* mutagen = nullptr;
  Mutagen* flask = nullptr;
};

TEST_F(MutagenTest, TheFlaskFallsOntoTheBoardAndATapWithNoCreatureInReachLeavesItUsable) {
  ASSERT_NE(flask, nullptr);
  app.run_seconds(2);
  EXPECT_FALSE(flask->IsActive()) << "not bought: nothing is sent";
  SendFlask();
  EXPECT_TRUE(flask->IsActive());
  EXPECT_TRUE(flask->IsFalling());
  // LastPosition is the landing point, already known while the flask is still above it.
  EXPECT_GT(flask->transform()->local_position().y, flask->LastPosition().y) << "from above the board";
  EXPECT_FALSE(flask->IsUsable()) << "not while it falls";
  Land();
  EXPECT_TRUE(flask->IsUsable());
  EXPECT_NEAR(flask->transform()->local_position().y, flask->LastPosition().y, 1e-4f);
  EXPECT_EQ(mutagen->TimeLeft(), 0.f) << "full until the waiting flask is used";

  Cat* far = Put(2, 0, 0);
  Planet().SetIdCurrentRegion(0);
  const engine::Vector3 centre = far->GetCenterPosition();
  // Just out of reach: 0.55² = 0.3025 > 0.28985506.
  flask->transform()->set_position({centre.x + 0.55f, centre.y, 0});
  Tap();
  EXPECT_TRUE(flask->IsActive());
  EXPECT_TRUE(flask->IsUsable()) << "it waits where it is";
  EXPECT_FALSE(far->GetSavesCreatureItem()->IsMutant);
  // Just within reach: 0.53² = 0.2809 is below 0.28985506. The same tap now uses the flask up.
  flask->transform()->set_position({centre.x + 0.53f, centre.y, 0});
  Tap();
  EXPECT_FALSE(flask->IsActive());
  EXPECT_TRUE(far->GetSavesCreatureItem()->IsMutant);
  EXPECT_EQ(mutagen->TimeLeft(), mutagen->FullTime()) << "the countdown starts again";
  // The flask stops being active at once, but its object stays visible until the fade is over.
  app.run_seconds(Mutagen::HideSeconds + 0.1);
  EXPECT_FALSE(flask->game_object()->active_self()) << "used, it fades away";
}

// The flask is put halfway between the two centres, so distance cannot decide and the drawing
// order has to: the smaller z is in front.
TEST_F(MutagenTest, OfTwoCreaturesUnderTheFlaskTheOneInFrontGetsIt) {
  SendFlask();
  Land();
  Cat* back = Put(2, 0, 0.2f);
  Cat* front = Put(2, 0, 0);
  Planet().SetIdCurrentRegion(0);
  app.step();  // their drawing orders
  ASSERT_LT(front->GetZPosition(), back->GetZPosition()) << "the lower one stands in front";
  const engine::Vector3 a = front->GetCenterPosition(), b = back->GetCenterPosition();
  flask->transform()->set_position({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
  Tap();
  EXPECT_TRUE(front->GetSavesCreatureItem()->IsMutant);
  EXPECT_FALSE(back->GetSavesCreatureItem()->IsMutant);
  EXPECT_EQ(mutagen->MutantObject(), front);
}

// The flask is active, meaning sent and not yet used, while its object is hidden. The two states
// are separate, so waiting in another region does not lose it.
TEST_F(MutagenTest, AFlaskSentWhileRegionTwoShowsWaitsHiddenAndLandsWithoutTheFallInRegionZero) {
  Planet().SetIdCurrentRegion(2);
  SendFlask();
  EXPECT_TRUE(flask->IsActive());
  EXPECT_FALSE(flask->game_object()->active_self()) << "hidden while region 2 shows";
  app.run_seconds(5);
  EXPECT_TRUE(flask->IsActive()) << "it keeps waiting";
  Planet().SetIdCurrentRegion(0);
  game->GetChangeRegionLogic()->SetActiveRegion(0, false);
  // The objects of the region are laid out only after this delay, so checking earlier would find
  // the flask still hidden.
  app.run_seconds(ChangeRegionLogic::LayOutDelay + 0.05);
  EXPECT_TRUE(flask->game_object()->active_self());
  EXPECT_FALSE(flask->IsFalling());
  EXPECT_TRUE(flask->IsUsable());
  const engine::Vector3 at = flask->transform()->local_position();
  EXPECT_FLOAT_EQ(at.x, flask->LastPosition().x);
  EXPECT_FLOAT_EQ(at.y, flask->LastPosition().y);
}

TEST_F(MutagenTest, AFlaskHiddenInItsFallWaitsAtItsLandingPointNotAboveTheBoard) {
  SendFlask();
  app.run_seconds(0.3);
  ASSERT_TRUE(flask->IsFalling());
  // Copied before hiding, to compare with the place where the flask reappears.
  const engine::Vector2 landing = flask->LastPosition();
  MutagenController::HideMutagen();
  app.run_seconds(Mutagen::HideSeconds + 0.1);
  EXPECT_FALSE(flask->game_object()->active_self());
  EXPECT_TRUE(flask->IsActive());
  // Showing the flask again does not resume the fall: it is at its landing point and usable at
  // once.
  MutagenController::ShowMutagen();
  const engine::Vector3 at = flask->transform()->local_position();
  EXPECT_FLOAT_EQ(at.x, landing.x);
  EXPECT_FLOAT_EQ(at.y, landing.y) << "where it was to land";
  EXPECT_TRUE(flask->IsUsable());
}

TEST_F(MutagenTest, AMutantPaysACoinEveryTenthOfASecondOnTheBoardAndFromItsRecordOffIt) {
  Cat* creature = Put(4, 0, 0);
  Planet().SetIdCurrentRegion(0);
  mutagen->CreatureBecameMutant(creature);
  // The record is held here because the effect lives on in it after the creature's object has left
  // the board.
  const std::shared_ptr<CreatureItem> record = creature->GetSavesCreatureItem();
  EXPECT_TRUE(record->IsMutant);
  int popped = 0;
  creature->GetCatAI()->CatGivesCoinEvent.add([&](bool) { ++popped; });
  app.run_seconds(1.02);
  // About ten payments fit into 1.02 s; one either way is allowed for where the frames fall.
  EXPECT_GE(popped, 9);
  EXPECT_LE(popped, 11);

  // Off the board (a region change hides it) the raw income comes from the record, 5 a tenth of a second; the
  // paused board pays nothing else meanwhile.
  game->SetPauseGame(true);
  game->catController->HideAllCat(0);
  // With its object gone, the mutant is known by its record alone.
  EXPECT_EQ(mutagen->MutantObject(), nullptr);
  const double before = Coins();
  app.run_seconds(1.0);
  // Ten tenths of a second at 5 coins make 50, give or take one payment.
  EXPECT_NEAR(Coins() - before, 10 * 5.0, 5.0 + 1e-6);
  // The total is now 1.02 + 1.0 + 3.1 = 5.12 s, just past the five seconds of the effect. Leaving
  // the board did not restart them.
  app.run_seconds(3.1);
  EXPECT_FALSE(record->IsMutant) << "five seconds are over";
  EXPECT_EQ(mutagen->MutantRecord(), nullptr);
  const double after = Coins();
  app.run_seconds(1);
  EXPECT_EQ(Coins(), after) << "no more mutant coins";
}

// The merged creature takes over the remaining time and not a fresh five seconds. The checks fall
// at 3.5 s, 4.8 s and 5.2 s after the start; a restarted effect would still be running at the last
// one.
TEST_F(MutagenTest, AMutantMergedAtSecondThreeMakesTheMergedCreatureTheMutantForTwoSecondsMore) {
  PassMergeTutorial();
  Cat* a = Put(2, 0, 0);
  Cat* b = Put(2, 0.5f, 0);
  Planet().SetIdCurrentRegion(0);
  mutagen->CreatureBecameMutant(a);
  const std::shared_ptr<CreatureItem> parent = a->GetSavesCreatureItem();
  app.run_seconds(3);
  a->MergeWithSimiliarCat(b);
  // Gives the merge time to finish, so that the new creature of id 3 is on the board.
  app.run_seconds(0.5);
  const std::shared_ptr<CreatureItem> merged = mutagen->MutantRecord();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->Id, 3);
  EXPECT_TRUE(merged->IsMutant);
  EXPECT_FALSE(parent->IsMutant) << "the effect moved on";
  ASSERT_NE(mutagen->MutantObject(), nullptr) << "the merged creature on the board is the mutant";
  EXPECT_EQ(mutagen->MutantObject()->GetSavesCreatureItem(), merged);
  app.run_seconds(1.3);
  EXPECT_TRUE(merged->IsMutant) << "at 4.8 s";
  app.run_seconds(0.4);
  EXPECT_FALSE(merged->IsMutant) << "at 5.2 s neither record is a mutant";
  EXPECT_FALSE(parent->IsMutant);
}

TEST_F(MutagenTest, APausedGameStopsTheCountdownButNotARunningMutant) {
  Record().SetAsBought();
  app.run_seconds(1);
  const float left = mutagen->TimeLeft();
  EXPECT_LT(left, mutagen->FullTime());
  Cat* creature = Put(4, 0, 0);
  Planet().SetIdCurrentRegion(0);
  mutagen->CreatureBecameMutant(creature);
  game->catController->DeactivateAllCats();
  game->SetPauseGame(true);
  // Read after the pause began, so any change in the next two seconds would be the countdown
  // running on while paused.
  const float countdown = mutagen->TimeLeft();
  const double before = Coins();
  app.run_seconds(2);
  EXPECT_EQ(mutagen->TimeLeft(), countdown) << "the countdown stands";
  EXPECT_GT(Coins(), before) << "the mutant still pays";
}

}  // namespace
