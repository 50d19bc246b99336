// The offer tab reaches over the board's right edge: what lies on the board under it takes the tap.
#include <gtest/gtest.h>

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/offers/FirstOfferPurchasePopup.h"
#include "engine/scene2d/Camera.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "screens/MainGameWindow.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Lays a capsule exactly under the offer tab and taps the same screen point twice, to settle which
// of the two takes the tap. TabTestCapsule gives the first active capsule that is not blocked, or
// null while there is no board or no such capsule, so it serves both as the condition to wait for
// and as the lookup. The first tap must burst the capsule and leave the popup closed; with the
// board cleared there, the second must open the offer.
Capsule* TabTestCapsule() {
  GameController* board = GameController::Instance();
  if (!board || !board->capsuleController) return nullptr;
  for (Capsule* capsule : board->capsuleController->GetActiveCapsules())
    if (!capsule->IsBlocked()) return capsule;
  return nullptr;
}

TEST(OfferTabOverTheBoard, ATapOnTheTabOpensTheOfferUnlessACapsuleLiesUnderIt) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  PlayerData::DataStatistic->GetData().fixOfferTimer = true;
  ASSERT_NE(TimeController::Instance().CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds, 3600), nullptr);
  GuiController::Instance()->GetMainGameWindow()->SetActiveOfferPurchaseButton(true);
  game.Seconds(0.6);
  engine::GameObject* tab = game.Find("MainCanvas/OfferTab");
  ASSERT_NE(tab, nullptr);
  const engine::Vector2 at = GameDriver::CentreOf(*tab);

  ASSERT_TRUE(game.RunUntil([] { return TabTestCapsule() != nullptr; }, 60 * 15));
  Capsule* capsule = TabTestCapsule();
  // The tab's centre is a screen point, so the camera turns it into a world point; the capsule
  // keeps its own z and with it its depth.
  const engine::Vector3 world = engine::Camera::main()->screen_to_world({at.x, at.y, 0});
  capsule->transform()->set_position({world.x, world.y, capsule->transform()->position().z});
  game.Step();
  // The hit test still names the tab, so the burst below shows that the tap is passed on to the
  // board.
  ASSERT_EQ(game.HitAt(at), tab) << "the tab covers the capsule";
  const std::size_t creatures = GameController::Instance()->catController->GetActiveCats().size();
  game.ClickAt(at);
  game.Seconds(1);
  EXPECT_EQ(GameController::Instance()->catController->GetActiveCats().size(), creatures + 1) << "the capsule burst";
  EXPECT_EQ(game.Popup<FirstOfferPurchasePopup>(), nullptr);

  // Nothing of the board under it now (the new creature moved off the tab): the tab's own tap.
  for (Cat* cat : GameController::Instance()->catController->GetActiveCats()) cat->transform()->set_position({0, 0, 0});
  game.Step();
  game.ClickAt(at);
  game.Seconds(1);
  EXPECT_NE(game.Popup<FirstOfferPurchasePopup>(), nullptr);
}

}  // namespace
