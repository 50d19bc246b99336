/*
 * Checks that the top bar shows the balance, that its buttons open their windows, and that it can
 * stand in front of a popup and go back when the popup closes. It also follows the money box
 * notice, first to its end and then, at several window sizes, for its place among the bar, the
 * popups and the counters. The first fixture swaps the store's listeners for a counter, so a tap
 * on the store leaves the bar uncovered.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "kit/GameHelper.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "kit/settings/SettingsPopup.h"
#include "screens/GuiController.h"
#include "screens/popups/NewLevelPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

class TopPanelInfoTest : public ::testing::Test {
 protected:
  TopPanelInfoTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    // The store's counters are counted here instead of opening the store over the bar.
    GuiEvents::StoreCounterTappedEvent.clear();
    // One number tells which counter was tapped and how often: a diamond tap adds 1 and a coin tap
    // 10, so 11 would mean one of each.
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
  // A second call must change nothing: closing the one popup still has to bring the bar back, as
  // IsMain shows below.
  top->SetAsMain(true);
  engine::GameObject* button = game.Find("TopBar/Settings");
  ASSERT_NE(button, nullptr);
  EXPECT_GT(top->canvas->sorting_order(), 100) << "over the popups' canvas";
  // The click's result is not asserted, since the button is expected not to answer. The same
  // button opens the settings once the popup is gone, which shows that the popup held it back.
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
  engine::GameObject* notice = game.Find("MoneyBoxInfoPlace/MoneyBoxInfo");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->get_component<engine::Text>()->get_text(), "+" + GameHelper::FormatPrice(2500, true));
  // Just past the notice's end: 2 s of rising and 0.1 s of staying make 2.1 s.
  game.Seconds(2.2);
  EXPECT_EQ(game.Find("MoneyBoxInfoPlace/MoneyBoxInfo"), nullptr);
}

// The money box pays as its popup closes, while the bar may still stand in front of a popup: the notice rises to
// just under the bar, clear of the counters, inside the screen and under a popup's dimming, on the screens players
// have.
class MoneyBoxNoticeScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  MoneyBoxNoticeScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  ~MoneyBoxNoticeScreens() override { engine::Log::set_echo(true); }
  GameDriver game;
};

TEST_P(MoneyBoxNoticeScreens, TheNoticeRisesUnderTheBarAndUnderAnOpenPopup) {
  ASSERT_TRUE(game.StartGame());
  TopPanelInfo* top = GuiController::Instance()->GetTopPanel();
  PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(2);
  game.Seconds(1);
  // The popup is open before the bar comes forward, which sets up the order checked below: the
  // notice under the popups' canvas, the bar over it.
  top->SetAsMain(true);
  top->ShowMoneyBoxInfo(1150000);
  engine::GameObject* notice = game.Find("MoneyBoxInfoPlace/MoneyBoxInfo");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->get_component<engine::Text>()->get_text(), "+" + GameHelper::FormatPrice(1150000, true));
  const engine::Canvas* drawnIn = notice->get_component_in_parent<engine::Canvas>();
  ASSERT_NE(drawnIn, nullptr);
  EXPECT_TRUE(drawnIn->override_sorting);
  EXPECT_LT(drawnIn->sorting_order(), PopupSystem::Controller()->canvas->sorting_order()) << "under the dimming";
  EXPECT_GT(top->canvas->sorting_order(), PopupSystem::Controller()->canvas->sorting_order()) << "the bar in front";

  const engine::Rect bar = GameDriver::ScreenRect(*game.Find("TopBarCanvas/TopBar"));
  const engine::Vector2 screen = GameDriver::ScreenSize();
  // As it shows, half-way and near its end.
  for (const double wait : {0.0, 1.0, 0.9}) {
    SCOPED_TRACE(wait);
    // The waits add up to 0, 1 and 1.9 s, all inside the notice's 2.1 s, so the notice pointer is
    // still good on each pass.
    game.Seconds(wait);
    const engine::Rect shown = GameDriver::ScreenRect(*notice);
    EXPECT_LE(shown.y_max(), bar.y + 1) << "under the bar, off its counters";
    EXPECT_GE(shown.x, 0);
    EXPECT_LE(shown.x_max(), screen.x);
    EXPECT_GE(shown.y, 0);
    // Nor on the capsule timer under the bar's left end.
    for (const char* counter : {"TopBar/Coins", "TopBar/Income", "BoardHud/CapsuleIndicator"})
      if (engine::GameObject* c = game.Find(counter)) {
        const engine::Rect r = GameDriver::ScreenRect(*c);
        // Rectangles overlap only if they do so on both axes. The strict comparisons let edges
        // touch: a counter from 10 to 110 and a notice starting at 110 count as apart.
        EXPECT_FALSE(r.x < shown.x_max() && shown.x < r.x_max() && r.y < shown.y_max() && shown.y < r.y_max())
            << counter;
      }
    // The value comes unchanged from the list above, so the equality is exact. The width in the
    // file name keeps the shots of the different screens apart.
    if (wait == 1.0)
      gametest::KeepShot(game.Screenshot(),
                         ("money-box-notice-" + std::to_string(static_cast<int>(GetParam().x)) + ".png").c_str());
  }
}

// These sizes are all close to 9:16 (540/960 is 0.5625, 506/900 about 0.562), so the runs vary the
// scale more than the shape.
INSTANTIATE_TEST_SUITE_P(Screens, MoneyBoxNoticeScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
