// Double coins for a video: the shop's video button, the heads-up widget, its popup and the offer to continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/PlayerData.h"
#include "core/experiments/ExperimentsState.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimeController.h"
#include "economy/DoubleCoinsInfoTimer.h"
#include "economy/UpgradeShopPopup.h"
#include "engine/services/Config.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/popups/DoubleCoinsPopup.h"
#include "kit/popups/PopupSystem.h"
#include "platform/LocalAdOverlay.h"
#include "screens/GuiController.h"
#include "services/QorvexaLocator.h"
#include "services/ads/AdsWarningPopup.h"
#include "services/ads/OfferContinueX2Popup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;
using gametest::KeepShot;

// Fixture for a started game with seven creatures opened and videos scripted to finish. Tests
// obtain the x2 either through the real shop or widget and its video, or directly with StartTimer,
// then compare the timer, the income factor and what the widget shows.
class DoubleCoinsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    // Videos are watched to the end at once.
    engine::Config::instance().load_text(R"({"AdsScript": "finish finish finish finish"})", "test settings");
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    // Tops the count up to 7 from whatever the new game has opened; id 6 is the first that falls
    // into region 1.
    for (int id = progress.GetNumberOpenedCreatures(); id < 7; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    PlayerData::DataStatistic->SetCountChangeRegions(1);
  }
  void TearDown() override { engine::Config::instance().clear(); }

  // Takes the player out of the experiment by editing the active version info in place, which is
  // why the const is cast away. Every entry with the name is erased, and nothing happens if there
  // is none. Call it before the frame whose widget state is checked.
  static void LeaveSpaceAndDiamond() {
    auto* actual = const_cast<VersionInfo*>(ExperimentsState::GetActualVersionInfo());
    ASSERT_NE(actual, nullptr);
    auto& names = actual->ActiveExperiments;
    names.erase(std::remove(names.begin(), names.end(), "SpaceAndDiamond"), names.end());
  }
  // Looks the widget up again on each call and gives null when its object is not found.
  DoubleCoinsInfoTimer* Widget() {
    engine::GameObject* object = game.Find("DoubleCoinsInfoTimer");
    return object ? object->get_component<DoubleCoinsInfoTimer>() : nullptr;
  }
  // Reads the active flag of the body and not of the widget's own object, because the widget has
  // to keep refreshing while its body is hidden. A missing widget or body counts as not shown.
  bool WidgetShown() {
    DoubleCoinsInfoTimer* widget = Widget();
    return widget && widget->body && widget->body->active_self();
  }
  // Income multiplier of the temporary bonus: 1 without a running x2, 2 with one.
  static double Factor() { return CoinsPerSecond::GetTempBonusFactor(); }
  // Starts the x2 without a shop or a video. The timer carries the active currency as its
  // property, just as the one granted by the video does.
  static std::shared_ptr<TimerObject> StartTimer(double seconds) {
    return TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, seconds,
                                                  {CurrencyChangeController::Currency});
  }
  void WaitVideo() {
    // Returns as soon as the overlay is closed, with an upper bound on the wait. The 0.8 s after
    // it give the popup that follows the video time to open.
    game.RunUntil([] { return !platform::LocalAdOverlay::IsOpen(); }, 20 * 60);
    game.Seconds(0.8);
  }

  GameDriver game;
};

TEST_F(DoubleCoinsTest, TheShopsVideoGrantsTwentyMinutesOfTheActiveCurrencyConfirmedByItsPopup) {
  GuiController::Instance()->Refresh(false);
  game.Step();
  ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/Upgrades")));
  game.Seconds(0.8);
  ASSERT_NE(game.Popup<UpgradeShopPopup>(), nullptr);
  // The shop's button depends on the timer, so this and the factor of 1 confirm the starting state
  // before the purchase.
  ASSERT_TRUE(game.InPopup<UpgradeShopPopup>("DoubleCoins")) << "a video is loaded and no x2 runs";
  EXPECT_DOUBLE_EQ(Factor(), 1);

  ASSERT_TRUE(game.Click(game.InPopup<UpgradeShopPopup>("DoubleCoins")));
  game.Seconds(0.8);
  ASSERT_NE(game.Popup<AdsWarningPopup>(), nullptr) << "the first video of the placement is announced";
  ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>("Watch")));
  WaitVideo();

  std::shared_ptr<TimerObject> timer = DoubleCoinsTimer::Current();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->TimerProperties, std::vector<int32_t>{CurrencyChangeController::Currency});
  // Twenty minutes are 20 * 60 = 1200 s, measured between the timer's own ends so that the frames
  // since the grant do not count.
  EXPECT_NEAR(timer->TimeEnd - timer->TimeStart, 1200, 1e-6);
  EXPECT_DOUBLE_EQ(Factor(), 2) << "the income doubles";
  // The flag that a reward is being shown must be down again once the video is over, and the
  // placement's warning must be recorded as seen.
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(PlayerData::DataStatistic->IsTypeAdWarningShowed(TypeAdWarning::x2BenefitUpgrade));
  ASSERT_NE(game.Popup<DoubleCoinsPopup>(), nullptr);
  EXPECT_EQ(game.Popup<UpgradeShopPopup>(), nullptr) << "the shop closed for the popup";
  EXPECT_TRUE(WidgetShown()) << "the countdown shows";
  KeepShot(game.Screenshot(), "double-coins-popup.png");

  ASSERT_TRUE(game.Click(game.InPopup<DoubleCoinsPopup>("Ok")));
  // Long enough for the confirmation to close and the shop to open again after it.
  game.Seconds(1.2);
  EXPECT_EQ(game.Popup<DoubleCoinsPopup>(), nullptr);
  UpgradeShopPopup* again = game.Popup<UpgradeShopPopup>();
  ASSERT_NE(again, nullptr) << "its OK opens the shop again";
  EXPECT_FALSE(again->doubleCoinsBuyButton->active_self()) << "no second video while x2 runs";
}

TEST_F(DoubleCoinsTest, WithoutTheExperimentTheWidgetShowsOnlyARunningCountdown) {
  LeaveSpaceAndDiamond();
  game.Step();
  EXPECT_FALSE(WidgetShown());
  // The half second keeps the check away from a whole-second edge: one frame later about 59.48 s
  // remain, which must read as 59 and not be rounded up to a minute.
  StartTimer(59.5);
  game.Step();
  ASSERT_TRUE(WidgetShown());
  std::string text = Widget()->timeText->text;
  // The separator between minutes and seconds can hold a blank, so blanks are turned into colons
  // before comparing. For example \"00 59\" becomes \"00:59\" and \"00: 59\" becomes \"00::59\",
  // which are the two accepted forms.
  std::replace(text.begin(), text.end(), ' ', ':');
  EXPECT_TRUE(text == "00:59" || text == "00::59") << text;
  EXPECT_FALSE(Widget()->getObject->active_self());
  KeepShot(game.Screenshot(), "double-coins-widget.png");
}

TEST_F(DoubleCoinsTest, ADoneTimerStillDoublesUntilTheWidgetRemovesItThenTheContinueOfferIsQueued) {
  LeaveSpaceAndDiamond();
  StartTimer(1);
  game.Step();
  EXPECT_DOUBLE_EQ(Factor(), 2);
  // The clock marks it done; the widget's refresh of the same frame removes it and counts the income again.
  ASSERT_TRUE(game.RunUntil([] { return DoubleCoinsTimer::Current() == nullptr; }, 4 * 60));
  // The factor is back to 1 as soon as the timer is gone, with no further frame needed.
  EXPECT_DOUBLE_EQ(Factor(), 1);
  EXPECT_FALSE(WidgetShown());
  game.Seconds(1);
  EXPECT_EQ(game.Popup<OfferContinueX2Popup>(), nullptr) << "the offer waits 2 s in the queue";
  // Together with the second before it, 2.5 s have passed since the timer was removed, which is
  // past the 2 s delay.
  game.Seconds(1.5);
  EXPECT_NE(game.Popup<OfferContinueX2Popup>(), nullptr);
}

TEST_F(DoubleCoinsTest, WithTheExperimentTheWidgetSellsTheVideoOnceTheShopWasOpened) {
  // The test relies on a new player being in the experiment, so that is confirmed first.
  ASSERT_TRUE(ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond));
  game.Step();
  EXPECT_FALSE(WidgetShown()) << "hidden until the upgrades shop has been opened";
  // Stands for a visit to the shop without opening it; the widget picks the count up in its next
  // frame.
  PlayerData::DataStatistic->SetCountOpenedUpgradeShop(1);
  game.Step();
  ASSERT_TRUE(WidgetShown());
  // The body shows one of two contents: the offer of a video while no x2 runs, or the countdown
  // text while it does.
  EXPECT_TRUE(Widget()->getObject->active_self());
  EXPECT_FALSE(Widget()->timeText->game_object()->active_in_hierarchy());

  // Two popups open before its first warning: a tap does nothing.
  IPopupController* popups = PopupSystem::Instance();
  popups->OpenPopup<CreditsPopup>();
  popups->OpenPopup<CreditsPopup>();
  // Called directly instead of clicking, since the two popups are open over the board.
  Widget()->BuyDoubleCoins();
  game.Seconds(0.8);
  EXPECT_EQ(game.Popup<AdsWarningPopup>(), nullptr);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  popups->CloseAll();
  // Gives the popups time to close. The same purchase then works by a real click, which shows that
  // only the open popups held it back.
  game.Seconds(1);

  ASSERT_TRUE(game.Click(game.Find("DoubleCoinsInfoTimer/Body")));
  game.Seconds(0.8);
  ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>("Watch")));
  WaitVideo();
  ASSERT_NE(DoubleCoinsTimer::Current(), nullptr);
  EXPECT_NE(game.Popup<DoubleCoinsPopup>(), nullptr);
  EXPECT_FALSE(Widget()->getObject->active_self());
  EXPECT_TRUE(Widget()->timeText->game_object()->active_in_hierarchy()) << "hours and minutes now";
  // A tap while it runs does nothing.
  ASSERT_TRUE(game.Click(game.InPopup<DoubleCoinsPopup>("Ok")));
  game.Seconds(1);
  // The x2 is still running here, so a second purchase must not open another video.
  Widget()->BuyDoubleCoins();
  EXPECT_FALSE(platform::LocalAdOverlay::IsOpen());
}

}  // namespace
