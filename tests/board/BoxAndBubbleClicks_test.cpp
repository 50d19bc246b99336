// Store boxes and the region-bubble indicator as a player meets them: clicks on the screen through the input path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/BoardBox.h"
#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/CreaturePackBoxController.h"
#include "board/GameController.h"
#include "board/GoldBubbleIndicator.h"
#include "board/IndicatorProgress.h"
#include "board/StoreBoxesController.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/ui/Text.h"
#include "screens/hud/AutoBurstBubbleController.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::OnScreen;

using gametest::Planet;
using gametest::Field;

// Two store boxes and a pack are put on the board with creatures 3, 4 and 5, so the id of the
// newest saved creature tells which box was opened.
TEST(BoxAndBubbleClicks, AClickOnABoughtCreaturesStoreBoxOpensItIntoTheCreature) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  GameController* board = GameController::Instance();
  board->CatBoughtHandler(3, false);
  board->CatBoughtHandler(4, true);
  board->CreateCreaturePackBox(5);
  game.Seconds(0.5);
  ASSERT_EQ(board->GetStoreBoxesController()->GetActiveStoreBoxes().size(), 2u);
  ASSERT_EQ(board->creaturePackBoxController->GetActiveBoxes().size(), 1u);
  gametest::KeepShot(game.Screenshot(), "boxes-on-the-board.png");

  StoreBox* box = board->GetStoreBoxesController()->GetActiveStoreBoxes()[0];
  // HitAt gives the object a click at that point would reach. Checking it first tells a covered
  // box apart from one that does not react.
  ASSERT_EQ(game.HitAt(OnScreen(*box->transform())), box->game_object()) << "nothing covers the box";
  const std::size_t before = Field().Cretures.size();
  game.ClickAt(OnScreen(*box->transform()));
  // Opening switches the box's object off, so the pointer can still be read here.
  EXPECT_FALSE(box->game_object()->active_self()) << "the box opened";
  ASSERT_EQ(Field().Cretures.size(), before + 1);
  EXPECT_EQ(Field().Cretures.back()->Id, 3);
  EXPECT_EQ(Field().StoreBoxes.size(), 1u) << "the premium box still waits";

  CreaturePackBox* pack = board->creaturePackBoxController->GetActiveBoxes()[0];
  // Creatures 1 to 3 were new on this planet: their popups come first, and the first creature 3 of the first
  // planet brings an interstitial (closed with its button).
  game.Seconds(0.5);
  // Clears whatever covers the pack, one thing a round, with a second after each for it to go away
  // and the next to come. The limit of 20 rounds ends the loop if something never closes, and the
  // check below then names it.
  for (int i = 0; i < 20 && game.HitAt(OnScreen(*pack->transform())) != pack->game_object(); ++i) {
    if (game.Popup<NewCreatureIsOpenedPopup>())
      game.Click(game.InPopup<NewCreatureIsOpenedPopup>("Ok"));
    else if (engine::GameObject* close = game.Find("LocalAd/Close"))
      game.Click(close);
    game.Seconds(1);
  }
  ASSERT_EQ(game.HitAt(OnScreen(*pack->transform())), pack->game_object())
      << "nothing covers the pack: " << game.HitAt(OnScreen(*pack->transform()))->name();
  game.ClickAt(OnScreen(*pack->transform()));
  EXPECT_TRUE(Field().CreaturePackBoxes.empty());
  EXPECT_EQ(Field().Cretures.back()->Id, 5);
}

// The bubble's charge, the region's saved capsules and the number on the indicator are followed
// through one click: the charge falls by one, one capsule is saved and shown, and the number
// catches up.
TEST(BoxAndBubbleClicks, AClickOnTheReadyBubbleIndicatorReleasesACapsuleOfTheRegion) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  // Region 1 open, its bubble improvement bought; the tick fills its charge.
  Planet().PlanetProgressData->AddNewCreatureInRegion(1, 6);
  // The improvement's name counts regions from one and the calls here count from zero, so
  // CapsuleRegion2 is what charges region 1.
  Planet()
      .PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CapsuleRegion2)
      ->SetAsBought();
  game.Seconds(0.2);
  // The size of the charge is not fixed by the test. It is read once, and the later checks compare
  // with it and with one less.
  const int charge = Planet().PlanetCapsuleData->GetBubblesLeft(1);
  ASSERT_GT(charge, 0);
  // The region is set in the planet's data first, then the board is told to lay that region out.
  Planet().SetIdCurrentRegion(1);
  GameController::Instance()->ForceSetRegion(1);
  game.Seconds(0.3);
  GoldBubbleIndicator* indicator = GameController::Instance()->bubbleIndicator.get();
  ASSERT_TRUE(indicator->game_object()->active_in_hierarchy()) << "shown in region 1";
  EXPECT_TRUE(indicator->IsReady());
  EXPECT_TRUE(indicator->badgeGameObject->active_self());
  EXPECT_EQ(indicator->countText->text, std::to_string(charge));
  // In region 1 the bubble indicator is shown in place of the capsule timer.
  EXPECT_FALSE(GameController::Instance()->capsuleIndicator->game_object()->active_self());
  gametest::KeepShot(game.Screenshot(), "bubble-indicator.png");

  ASSERT_TRUE(game.Click(game.Find("BoardHud/BubbleIndicator")));
  EXPECT_EQ(Planet().PlanetCapsuleData->GetBubblesLeft(1), charge - 1);
  ASSERT_EQ(Planet().PlanetCapsuleData->GetCapsules(1).size(), 1u) << "saved in region 1's bubbles";
  ASSERT_EQ(GameController::Instance()->capsuleController->GetActiveCapsules().size(), 1u) << "and dropping in";
  // The charge falls with the click itself, while the text is checked only after the indicator has
  // had time to refresh.
  game.Seconds(0.2);
  EXPECT_EQ(indicator->countText->text, std::to_string(charge - 1));
}

TEST(BoxAndBubbleClicks, TheAutoBurstSwitchShowsOnceBoughtAndAClickTurnsItOff) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  EXPECT_EQ(game.Find("AutoBurstSwitch"), nullptr) << "not bought";
  ImprovementDataItemWrapper* record =
      Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoBurstBubble);
  record->SetAsBought();
  // The record was changed directly, so the switch is brought up to date by hand.
  AutoBurstBubbleController::Refresh(false);
  game.Seconds(5);
  gametest::KeepShot(game.Screenshot(), "auto-burst-switch.png");
  ASSERT_TRUE(game.Click(game.Find("AutoBurstCanvas/AutoBurstSwitch")));
  // The switch changes only whether the improvement is active. It stays on screen after being
  // turned off, so a second click can turn it on again.
  EXPECT_FALSE(record->IsActive());
  ASSERT_TRUE(game.Click(game.Find("AutoBurstCanvas/AutoBurstSwitch")));
  EXPECT_TRUE(record->IsActive());
}

}  // namespace
