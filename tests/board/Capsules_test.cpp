/*
 * Drives the board's capsules from creation to their end: a new one is blocked while it drops and
 * lands, then a tap or a drag opens it into a creature at the saved place, or a fade sends it back
 * to the pool. The fixture starts the board in its constructor, so every test begins with a full
 * pool and no capsule shown. Tests then move time on with Seconds, and 1.2 s is the usual wait
 * because the drop and landing take 1.1 s. Saved records and shown objects are checked apart,
 * since hiding a capsule or opening one during a region change touches only one side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BoardTestSupport.h"
#include "board/Capsule.h"
#include "board/CapsuleBurst.h"
#include "board/ChangeRegionLogic.h"
#include "board/ConversionButton.h"
#include "board/CreateGameItemsLogic.h"
#include "board/IndicatorProgress.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using boardtest::BoardTest;

class CapsulesTest : public BoardTest {
 protected:
  CapsulesTest() { StartBoard(); }

  CapsuleController& Controller() { return *game->capsuleController; }
  // Reads the active list anew on each call, so an index may name another capsule once one has
  // been opened or hidden. Past the end it gives null, which the tests assert on before they use
  // the pointer.
  Capsule* Shown(std::size_t i = 0) {
    auto shown = Controller().GetActiveCapsules();
    return i < shown.size() ? shown[i] : nullptr;
  }
  // Calls the handler directly with blank event data, so the tap reaches the capsule even while it
  // is blocked or already opened, and ignoring it is the capsule's own work.
  static void Tap(Capsule& capsule) {
    engine::PointerEventData data;
    capsule.on_pointer_click(data);
  }
  // Whether the capsule let go of the pointer's drag.
  static bool StartDrag(Capsule& capsule) {
    engine::PointerEventData data;
    // Set first, so that an empty handle afterwards can only mean the capsule cleared it while
    // handling the drag.
    data.pointer_drag = capsule.game_object()->handle();
    capsule.on_begin_drag(data);
    return !data.pointer_drag;
  }
  void Seconds(double seconds) { app.run_seconds(seconds); }
  // Counts saved records and not creatures on screen, so it rises even when the new creature is
  // not shown yet.
  static int Creatures() { return static_cast<int>(Field().Cretures.size()); }
};

TEST_F(CapsulesTest, TenCapsulesAndTenBurstsArePooledAtTheStart) {
  EXPECT_EQ(Controller().PooledCount(), 10u);
  EXPECT_EQ(Controller().BurstCount(), 10u);
  EXPECT_TRUE(Controller().GetActiveCapsules().empty());
}

TEST_F(CapsulesTest, ATapDuringTheDropAndLandingDoesNothingAndOpensNothingLater) {
  game->CreateNewCapsule();
  Capsule* capsule = Shown();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(Capsules(), 1) << "saved at once";
  EXPECT_TRUE(capsule->IsBlocked());
  Tap(*capsule);
  // 0.9 s after creation: the 0.8 s drop is over and the landing is under way. The 0.3 s below
  // make 1.2 s, just past the end of both at 1.1 s.
  Seconds(Capsule::DropTime + 0.1);
  EXPECT_TRUE(capsule->IsBlocked()) << "still landing";
  Tap(*capsule);
  Seconds(0.3);
  EXPECT_FALSE(capsule->IsBlocked()) << "0.8 s drop and 0.3 s landing";
  EXPECT_EQ(Creatures(), 0) << "the taps while it fell were not kept";
  Tap(*capsule);
  EXPECT_EQ(Creatures(), 1);
  EXPECT_EQ(Field().Cretures[0]->Id, 0);
  EXPECT_EQ(Capsules(), 0) << "the capsule's record became the creature";
  EXPECT_TRUE(Controller().GetActiveCapsules().empty());
}

TEST_F(CapsulesTest, ALandedCapsuleWobblesItsScaleAndFallsAtItsSceneScale) {
  game->CreateNewCapsule();
  Capsule* capsule = Shown();
  ASSERT_NE(capsule, nullptr);
  ASSERT_TRUE(capsule->buble);
  engine::Transform& picture = *capsule->buble->transform();
  const engine::Vector3 scene{1, 1, 1};
  Seconds(Capsule::DropTime / 2);
  EXPECT_FALSE(capsule->buble->enabled()) << "no wobble while it falls";
  EXPECT_EQ(picture.local_scale(), scene);
  // 0.4 + 0.4 + 0.6 = 1.4 s since creation, well past the 1.1 s at which the capsule unblocks and
  // its wobble is switched on.
  Seconds(Capsule::DropTime / 2 + 0.6);
  ASSERT_FALSE(capsule->IsBlocked());
  EXPECT_TRUE(capsule->buble->enabled());
  // Over a second both axes swing round 1.05 by up to 0.05, and the picture never turns.
  float low = 10, high = 0;
  for (int frame = 0; frame < 60; ++frame) {
    app.step();
    low = std::min(low, picture.local_scale().x);
    high = std::max(high, picture.local_scale().x);
    EXPECT_EQ(picture.local_rotation_z(), 0);
  }
  // The full swing is 1.0 to 1.1, a spread of 0.1. Asking for 0.08 leaves room for frames that
  // miss the very peaks, and the bounds below allow a thousandth for rounding.
  EXPECT_GT(high - low, 0.08f);
  EXPECT_GE(low, 0.999f);
  EXPECT_LE(high, 1.101f);
  capsule->buble->SetPause(true);
  app.step();
  EXPECT_EQ(picture.local_scale(), scene) << "paused, back to its scene scale";
}

TEST_F(CapsulesTest, ATapAndTheStartOfADragOpenTheCapsuleOnce) {
  game->CreateNewCapsule();
  Capsule* capsule = Shown();
  ASSERT_NE(capsule, nullptr);
  Seconds(1.2);
  Tap(*capsule);
  EXPECT_FALSE(StartDrag(*capsule)) << "an opened capsule ignores the drag";
  Tap(*capsule);
  EXPECT_EQ(Creatures(), 1);

  game->CreateNewCapsule();
  Seconds(1.2);
  Capsule* dragged = Shown();
  ASSERT_NE(dragged, nullptr);
  // Clearing pointer_drag matters because a handle left on the opened capsule would keep the board
  // dragging an object that is no longer in play.
  EXPECT_TRUE(StartDrag(*dragged)) << "opened by the drag, it lets go so the board drags nothing";
  Tap(*dragged);
  EXPECT_EQ(Creatures(), 2);
}

TEST_F(CapsulesTest, TheCreatureComesWhereTheCapsuleWasSavedWithABurstThere) {
  game->CreateNewCapsule();
  Capsule* capsule = Shown();
  ASSERT_NE(capsule, nullptr);
  // Copied by value before the tap, because opening takes the record out of Field().Capsules and
  // the reference into it would be gone.
  const MyVector3 saved = *Field().Capsules[0].Position;
  Seconds(1.2);
  Tap(*capsule);
  ASSERT_EQ(Creatures(), 1);
  EXPECT_EQ(*Field().Cretures[0]->Position, saved);
  int bursting = 0;
  // active_self() adds 0 or 1, so the sum is the number of bursts playing now among the whole
  // pool.
  for (CapsuleBurst* burst : Controller().Bursts()) bursting += burst->game_object()->active_self();
  EXPECT_EQ(bursting, 1);
  Seconds(CapsuleBurst::Duration + 0.1);
  bursting = 0;
  for (CapsuleBurst* burst : Controller().Bursts()) bursting += burst->game_object()->active_self();
  EXPECT_EQ(bursting, 0) << "a burst switches itself off when it has played";
}

TEST_F(CapsulesTest, OpenedDuringARegionChangeThereIsNoBurstButTheCreatureComes) {
  game->CreateNewCapsule();
  Seconds(1.2);
  Capsule* capsule = Shown();
  ASSERT_NE(capsule, nullptr);
  // Raised only after the capsule has landed, so the opening is the one step that meets the region
  // change.
  game->GetChangeRegionLogic()->IsChangingRegion = true;
  Tap(*capsule);
  for (CapsuleBurst* burst : Controller().Bursts()) EXPECT_FALSE(burst->game_object()->active_self());
  EXPECT_EQ(Creatures(), 1) << "saved, to be shown when the region is laid out";
  EXPECT_TRUE(game->catController->GetActiveCats().empty());
}

TEST_F(CapsulesTest, HidingFadesEveryShownCapsuleAndPoolsThemWhenTheLastFadeEnds) {
  Controller().HideCapsules(0.5f);  // none shown: nothing happens
  for (int i = 0; i < 3; ++i) game->CreateNewCapsule();
  Seconds(1.2);
  ASSERT_EQ(Controller().GetActiveCapsules().size(), 3u);
  Controller().HideCapsules(0.5f);
  // Blocking starts with the fade, so a tap cannot open a capsule that is on its way out.
  for (Capsule* c : Controller().GetActiveCapsules()) EXPECT_TRUE(c->IsBlocked());
  // 0.3 s into a 0.5 s fade all three are still listed as active. The next 0.3 s make 0.6 s, past
  // the end, when they leave together.
  Seconds(0.3);
  EXPECT_EQ(Controller().GetActiveCapsules().size(), 3u);
  Seconds(0.3);
  EXPECT_TRUE(Controller().GetActiveCapsules().empty());
  EXPECT_EQ(Controller().PooledCount(), 10u);
  EXPECT_EQ(Capsules(), 3) << "hiding keeps the saved capsules";
}

TEST_F(CapsulesTest, ARandomCapsuleIsNeverABlockedOne) {
  EXPECT_EQ(Controller().GetRandomCapsule(), nullptr);
  game->CreateNewCapsule();
  game->CreateNewCapsule();
  EXPECT_EQ(Controller().GetRandomCapsule(), nullptr) << "both still falling";
  Seconds(1.2);
  // Blocking one of the two landed capsules leaves a single candidate, which makes the random
  // choice certain and the test repeatable.
  Shown(0)->BlockCapsule();
  EXPECT_EQ(Controller().GetRandomCapsule(), Shown(1));
}

TEST_F(CapsulesTest, SavedCapsulesAreLaidOutWithoutTheDropAndAnUnplacedOneGetsAPlaceItKeeps) {
  // The records go straight into the save, with the unplaced one in the middle so that its move
  // shows: 41, 42, 43 becomes 41, 43, 42.
  Field().Capsules.push_back({41, std::make_shared<MyVector3>(0.5f, 0.5f, 0.f)});
  Field().Capsules.push_back({42, nullptr});
  Field().Capsules.push_back({43, std::make_shared<MyVector3>(-0.5f, 0.5f, 0.f)});
  game->GetCreateGameItemsLogic()->LoadCreatedCapsules();
  ASSERT_EQ(Controller().GetActiveCapsules().size(), 3u);
  for (Capsule* c : Controller().GetActiveCapsules()) EXPECT_FALSE(c->IsBlocked()) << "no drop";
  ASSERT_EQ(Capsules(), 3);
  EXPECT_EQ(Field().Capsules[2].Index, 42) << "moved to the end with its new place";
  EXPECT_TRUE(Field().Capsules[2].Position);
}

TEST_F(CapsulesTest, TheIntervalUpgradeShowsTheOldIntervalThenTheNewOne) {
  // The texts fit a tenth of the base interval off for each level past the first: at level 3 of 30
  // s that is 30 - 2 x 3 = 24, then 30 - 3 x 3 = 21 for the next level. From level 1 of 10 s the
  // next is 10 - 1 = 9.
  EXPECT_EQ(IndicatorProgress::OldIntervalText(3, 30), "24s");
  EXPECT_EQ(IndicatorProgress::NewIntervalText(3, 30), "21s");
  EXPECT_EQ(IndicatorProgress::NewIntervalText(1, 10), "9s");

  // On the board's own indicator: a 30 s planet at level 3.
  PlanetData& planet = PlanetsDB::Current().Planets[0];
  // The planet belongs to the shared database, so its duration is kept here and put back on the
  // last line. The checks in between are EXPECTs, which do not leave the test early and skip that
  // step.
  const float duration = planet.BubbleRechargeDuration;
  planet.BubbleRechargeDuration = 30;
  Planet()
      .PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CreatingCapsuleTime)
      ->HardSetLevel(3);
  IndicatorProgress& indicator = *game->capsuleIndicator;
  indicator.ShowAnimation();
  engine::GameObject* text = indicator.timeTextImage->game_object();
  EXPECT_TRUE(text->active_self());
  EXPECT_EQ(indicator.timeTextImage->text, "24s");
  Seconds(2.0);  // the text has grown in
  EXPECT_EQ(indicator.timeTextImage->text, "21s");
  Seconds(3.0);
  EXPECT_FALSE(text->active_self()) << "shine and text go when it ends";
  EXPECT_FALSE(indicator.shineImage->game_object()->active_self());
  planet.BubbleRechargeDuration = duration;
}

}  // namespace
