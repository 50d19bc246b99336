// The mission boost as the missions popup opens it: its price by the running mission, its purchase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/PlayerData.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/sinks/MissionBoostPopup.h"
#include "engine/sdl/SdlImageCodec.h"
#include "kit/popups/PopupSystem.h"
#include "support/GameDriver.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::SetDiamonds;

// Opens the boost popup with a rare mission running and taps Buy twice, first with too few
// diamonds and then with enough. The price follows the mission held by DataResources, which is set
// before the popup opens. A refused purchase must leave the handler uncalled and the boost off.
TEST(MissionBoostPopupClicks, ARareMissionsBoostCostsFiveAndTellsTheMissions) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  auto mission = std::make_shared<MissionData>();
  mission->MissionType = MissionType::RareMission;
  PlayerData::DataResources->SetCurrentMissionData(mission);
  MissionBoostPopup::RegisterTemplate();
  MissionBoostPopup* popup = PopupSystem::Instance()->OpenPopup<MissionBoostPopup>();
  ASSERT_NE(popup, nullptr);
  int bought = 0;
  // Counts the calls, so a report after a refusal or a double report would show.
  popup->MissionBoostBuyHandler = [&] { ++bought; };
  game.Seconds(0.6);
  EXPECT_EQ(popup->priceText->text, "5");
  // A picture is saved only when the variable names a folder; the checks do not depend on it.
  if (const char* dir = std::getenv("GLIMMORA_SHOTS"))
    engine::SdlImageCodec::save_png(game.Screenshot(), std::string(dir) + "/mission-boost.png");

  SetDiamonds(4);
  ASSERT_TRUE(game.Click(game.InPopup<MissionBoostPopup>("Buy")));
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr) << "four diamonds are too few";
  EXPECT_EQ(bought, 0);
  EXPECT_FALSE(NewCurrencySinksHelper::IsMissionBoost());
  // Closed first, so that the boost popup's Buy can be tapped again.
  game.Popup<NoDiamondsPopup>()->PressNo();
  game.Seconds(1);

  SetDiamonds(6);
  ASSERT_TRUE(game.Click(game.InPopup<MissionBoostPopup>("Buy")));
  game.Seconds(1);
  // 6 - 5 = 1.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 1u);
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(NewCurrencySinksHelper::IsMissionBoost());
  EXPECT_EQ(game.Popup<MissionBoostPopup>(), nullptr) << "a bought boost closes the popup";
}

}  // namespace
