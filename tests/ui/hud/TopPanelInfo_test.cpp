/*
 * Checks the top bar in a running game: its balance texts, its buttons, its place above or below
 * the popups, and the short money box notice. The fixture starts the game and then puts a counter
 * in place of the store event's subscribers, so a tap on the store is recorded without a window
 * covering the bar. The tests click through the driver and let game time pass before they look at
 * the result.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "support/GameDriver.h"
#include "ui/GameHelper.h"
#include "ui/GuiController.h"
#include "ui/GuiEvents.h"
#include "ui/popups/NewLevelPopup.h"
#include "ui/settings/SettingsPopup.h"

namespace {

using gametest::GameDriver;

class TopPanelInfoTest : public ::testing::Test {
 protected:
  TopPanelInfoTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    // The store's counters are counted here instead of opening the store over the bar.
    GuiEvents::StoreCounterTappedEvent.clear();
    // Ten for coins and one for diamonds, so the sum tells both which counter was tapped and how
    // often: exactly 1 is a single tap for diamonds.
    GuiEvents::StoreCounterTappedEvent.add([this](bool toCoins) { stores += toCoins ? 10 : 1; });
    top = GuiController::Instance()->GetTopPanel();
  }
  ~TopPanelInfoTest() override { engine::Log::set_echo(true); }

  bool SettingsOpen() { return game.Popup<SettingsPopup>() != nullptr; }

  GameDriver game;
  TopPanelInfo* top = nullptr;
  int stores = 0;
};

TEST_F(TopPanelInfoTest, TheCountersShowTheBalanceAndTheButtonsOpenTheirWindows) {
  PlayerData::DataResources->AddMoney(1500, TypeMoney::Coin, true);
  // One frame lets the bar take over the new balance before its texts are read.
  game.Step();
  EXPECT_EQ(top->coinsText->get_text(), GameHelper::FormatPrice(PlayerData::DataResources->Coins(), true));
  EXPECT_EQ(top->diamondsText->get_text(), " " + GameHelper::FormatPrice(PlayerData::DataResources->Diamonds()));
  ASSERT_TRUE(game.Click(game.Find("TopBar/Store")));
  EXPECT_EQ(stores, 1) << "the store opens at its diamonds";
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  game.Seconds(0.5);
  EXPECT_TRUE(SettingsOpen());
}

TEST_F(TopPanelInfoTest, InFrontOfAPopupTheCountersShowButTheButtonsRest) {
  PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(2);
  game.Seconds(1);
  top->SetAsMain(true);
  // The repeated call is deliberate: a single popup close further down must still bring the bar
  // back, so the calls must not add up.
  top->SetAsMain(true);
  engine::GameObject* button = game.Find("TopBar/Settings");
  ASSERT_NE(button, nullptr);
  EXPECT_GT(top->canvas->sorting_order(), 100) << "over the popups' canvas";
  // The click's own result is left unchecked. What counts is that the settings stay closed, and
  // the same button is clicked again once the popup has gone.
  game.Click(button);
  game.Seconds(0.5);
  EXPECT_FALSE(SettingsOpen());
  game.Click(game.InPopup<NewLevelPopup>("Ok"));
  game.Seconds(1);
  EXPECT_FALSE(top->IsMain()) << "the last popup closed: back below the popups";
  game.Click(button);
  game.Seconds(0.5);
  EXPECT_TRUE(SettingsOpen());
}

TEST_F(TopPanelInfoTest, TheMoneyBoxNoticeRisesAndGoes) {
  top->ShowMoneyBoxInfo(2500);
  engine::GameObject* notice = game.Find("TopBarCanvas/MoneyBoxInfo");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->get_component<engine::Text>()->get_text(), "+" + GameHelper::FormatPrice(2500, true));
  // The notice removes itself, so after its time the lookup must find no object at all, not just
  // an invisible one.
  game.Seconds(2.2);
  EXPECT_EQ(game.Find("TopBarCanvas/MoneyBoxInfo"), nullptr);
}

}  // namespace
