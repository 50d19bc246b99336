// The auto-burst: on its countdown a pin pricks a capsule of region 0, or a saved one opens unseen.
#include "screens/hud/AutoBurstBubbleController.h"

#include <gtest/gtest.h>

#include "board/BoardScreenEvents.h"
#include "board/BoardTestSupport.h"
#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kit/helpers/ButtonSwitcher.h"

namespace {

using boardtest::BoardTest;

// Sets up a board with creature 1 opened and the auto-burst built on it. The tests move the
// countdown with Update instead of waiting, put capsules straight into the save or drop them on
// the board, and read the results from the saved records and the statistics.
class AutoBurstTest : public BoardTest {
 protected:
  AutoBurstTest() {
    StartBoard();
    OpenCreature1();
    burst = AutoBurstBubbleController::Build(*game);
    app.step();  // its start
  }

  // A reference into the current planet's own record, so buying or switching through it is what
  // the controller sees.
  static ImprovementDataItemWrapper& Record() {
    return *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoBurstBubble);
  }
  static int Bursts() { return PlayerData::DataStatistic->GetData().ValueOfAutoBurstBubbles; }
  // One update of the time controller with that frame time; between updates the board stays paused.
  void Update(float frame) {
    // The pause is lifted only around the call. Since the board is paused again afterwards,
    // app.run_seconds can play drops and pricks without using up the countdown.
    game->SetPauseGame(false);
    // The frame time is overwritten, so one call can count for any length: Update(31) outruns the
    // 30 s countdown at once.
    engine::Time::state().delta_time = frame;
    burst->TimerTillBurstBubble();
    game->SetPauseGame(true);
  }
  // Writes only the record; nothing appears on the board until the region is set again.
  static void SaveCapsule(int index, float x) {
    Field().Capsules.push_back({index, std::make_shared<MyVector3>(x, 0.f, 0.f)});
  }

  AutoBurstBubbleController* burst = nullptr;
};

TEST_F(AutoBurstTest, TheSwitchShowsOnceBoughtAndTurnsTheBurstOnAndOff) {
  EXPECT_FALSE(burst->autoBurstBubbleButton->game_object()->active_self());
  // 100 s would run the countdown out more than three times over, so an unchanged 30 shows that it
  // was not counted at all.
  Update(100);
  EXPECT_EQ(burst->TimeLeft(), 30.f) << "not bought: the countdown stands";
  Record().SetAsBought();
  // The purchase only changes the record; this call brings the button in line with it.
  AutoBurstBubbleController::Refresh(false);
  EXPECT_TRUE(burst->autoBurstBubbleButton->game_object()->active_self());
  EXPECT_TRUE(burst->autoBurstBubbleButton->IsOn());
  burst->Switch();
  EXPECT_FALSE(Record().IsActive());
  EXPECT_FALSE(burst->autoBurstBubbleButton->IsOn());
  Update(100);
  EXPECT_EQ(burst->TimeLeft(), 30.f) << "switched off";
  burst->Switch();
  // 30 less 10 leaves 20: the countdown goes on from where the switch had frozen it.
  Update(10);
  EXPECT_EQ(burst->TimeLeft(), 20.f);
}

TEST_F(AutoBurstTest, OffScreenItTakesARegionZeroRecordAndLeavesRegionTwoAlone) {
  Record().SetAsBought();
  SaveCapsule(41, 0.5f);
  SaveCapsule(42, 0.5f);
  // With region 2 on screen the two capsules of region 0 have no objects, so the burst has to work
  // on the records alone.
  Planet().SetIdCurrentRegion(2);
  auto& regionTwo = Planet().GetData().PlanetCapsuleData.RegionData[2]->Capsules;
  regionTwo.push_back({77, std::make_shared<MyVector3>(0.f, 0.f, 0.f)});
  // Put in before the burst, so the creature from the capsule is appended behind it: front is this
  // one and back the new one.
  Field().Cretures.push_back(std::make_shared<CreatureItem>(12, 2, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));

  Update(31);
  EXPECT_EQ(Capsules(), 1) << "one region-0 record opened";
  ASSERT_EQ(Field().Cretures.size(), 2u);
  EXPECT_EQ(Field().Cretures.back()->Id, 0);
  EXPECT_EQ(Field().Cretures.back()->IdRegion, 0);
  EXPECT_EQ(*Field().Cretures.back()->Position, MyVector3(0.5f, 0.f, 0.f)) << "where the capsule lay";
  EXPECT_EQ(regionTwo.size(), 1u) << "region 2's bubbles untouched";
  EXPECT_EQ(Field().Cretures.front()->Id, 12);
  EXPECT_EQ(Bursts(), 1);
  EXPECT_EQ(burst->TimeLeft(), 30.f) << "the countdown starts again";
}

TEST_F(AutoBurstTest, WithNothingToBurstTheCountdownWaitsAndBurstsAtTheFirstCapsule) {
  Record().SetAsBought();
  Update(31);
  // 30 less 31 is -1, and it stays there, so each later update tries again without a new wait.
  EXPECT_LE(burst->TimeLeft(), 0.f) << "no capsule: not restarted";
  game->CreateNewCapsule();
  Update(0.1f);
  EXPECT_FALSE(burst->IsBursting()) << "a dropping capsule is blocked";
  // Lets the capsule finish its drop, after which it may be pricked.
  app.run_seconds(1.2);
  Update(0.1f);
  ASSERT_TRUE(burst->IsBursting());
  // The countdown starts anew when the prick begins, not when it ends.
  EXPECT_EQ(burst->TimeLeft(), 30.f);
  ASSERT_TRUE(burst->pinObject->game_object()->active_self());
  // Longer than the prick, so the pin is hidden again and the capsule is open.
  app.run_seconds(1.1);
  EXPECT_FALSE(burst->pinObject->game_object()->active_self());
  EXPECT_EQ(Capsules(), 0);
  EXPECT_EQ(Field().Cretures.size(), 1u) << "the pricked capsule gave its creature";
  EXPECT_EQ(Bursts(), 1);
}

TEST_F(AutoBurstTest, ARegionChangeDuringThePrickOpensTheCapsuleAtOnce) {
  Record().SetAsBought();
  SaveCapsule(5, -0.5f);
  // Shows the region again so that the record saved above becomes a capsule on the board, which
  // the pin needs.
  game->ForceSetRegion(0);
  app.run_seconds(0.2);
  ASSERT_EQ(game->capsuleController->GetActiveCapsules().size(), 1u);
  Update(31);
  ASSERT_TRUE(burst->IsBursting());
  // No frame runs after this, so the handler itself has to end the prick, hide the pin and open
  // the capsule.
  BoardScreenEvents::StartChangeRegionEvent.invoke(1);
  EXPECT_FALSE(burst->IsBursting());
  EXPECT_FALSE(burst->pinObject->game_object()->active_self());
  EXPECT_EQ(Capsules(), 0);
  ASSERT_EQ(Field().Cretures.size(), 1u);
  EXPECT_EQ(*Field().Cretures[0]->Position, MyVector3(-0.5f, 0.f, 0.f)) << "the saved place";
  EXPECT_EQ(Bursts(), 1);
}

}  // namespace
