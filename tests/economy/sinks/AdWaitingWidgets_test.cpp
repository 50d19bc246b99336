// The widgets that tell how long until the next rewarded video: the locked popup and the video button's countdown.
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/sinks/VideoAdButton.h"
#include "kit/GameHelper.h"
#include "kit/popups/AdsLockedPopup.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Checks the waiting time where the player reads it. The popup is opened during a wait of three
// seconds, must show the time left, and must close without a tap; the button's text is checked
// through its static function, with no game started.
TEST(AdWaitingWidgets, TheLockedPopupCountsDownAndClosesItselfWhenTheWaitIsOver) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  PlayerVideoAdsData& ads = PlayerData::DataVideoAds->GetData();
  ads.AllAdsTimerRechargeTime = 3;
  // The wait counts from the last use, so it begins now.
  ads.AllAdLastUse = TimeController::Instance().GetCurrentTime();
  GuiController::Instance()->OpenAdsLockedPopup(TypeAdWarning::RewardChest);
  game.Seconds(0.6);
  AdsLockedPopup* popup = game.Popup<AdsLockedPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetType(), TypeAdWarning::RewardChest);
  const double left = PlayerData::DataVideoAds->GetTimeLeft(TypeAdWarning::RewardChest);
  ASSERT_GT(left, 0);
  EXPECT_EQ(popup->descriptionText->text, GameHelper::GetTimeStringLikeTimer(left, true, true));
  game.Seconds(1.5);
  EXPECT_NE(game.Popup<AdsLockedPopup>(), nullptr) << "still waiting";
  // The check above came 2.1 seconds after the opening and the next comes at 4.6, on either side
  // of the three.
  game.Seconds(2.5);
  EXPECT_EQ(game.Popup<AdsLockedPopup>(), nullptr) << "the wait is over";
}

TEST(AdWaitingWidgets, TheVideoButtonSwitchesToTheHourFormAboveAnHour) {
  // A full hour still has the minutes form; 3601 is the first value with hours.
  EXPECT_EQ(VideoAdButton::TimerString(3600), GameHelper::GetTimeStringMinutesSeconds(3600, true));
  EXPECT_EQ(VideoAdButton::TimerString(3601), GameHelper::GetTimeStringLikeTimer(3601, false, true));
  EXPECT_EQ(VideoAdButton::TimerString(59), GameHelper::GetTimeStringMinutesSeconds(59, true));
}

}  // namespace
