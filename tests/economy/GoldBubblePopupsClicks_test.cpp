// The region-bubble popups as a player meets them: a tap on the recharging indicator, the skip video.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/GameController.h"
#include "board/GoldBubbleIndicator.h"
#include "board/RegionBubbleServices.h"
#include "core/PlayerData.h"
#include "core/experiments/SpaceAndDiamondBubbles.h"
#include "core/time/TimeController.h"
#include "economy/GoldBubbleFreeCreaturePopup.h"
#include "economy/GoldBubbleInfoPopup.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "services/ads/AdsWarningPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::Planet;
// Planet() comes from the driver's support code, so this needs a started game; every test calls
// Play first.
PlanetCapsulesDataWrapper& Bubbles() { return *Planet().PlanetCapsuleData; }
double Now() { return TimeController::Instance().GetCurrentTime(); }

// Keeps the digits alone, so a check does not depend on the label's separators or other text:
// "00:59:59" becomes "005959".
std::string Digits(std::string text) {
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return text;
}

// Drives a whole game through the driver. Each test calls Play for the starting state, then sets
// its experiment flag before the tap that decides which popup opens.
class GoldBubblePopupsClicks : public ::testing::Test {
 protected:
  // Region 1 on screen, its bubbles used up, the recharge `left` seconds away.
  void Play(double left) {
    // Set before the game starts, so that a tap on a video button ends as a watched video without
    // a real ad.
    engine::Config::instance().load_text(R"({"adsOutcome": "watch"})");
    ASSERT_TRUE(game.StartGame());
    Planet().PlanetProgressData->AddNewCreatureInRegion(1, 6);
    // The improvement's name counts regions from one and the index from zero, so CapsuleRegion2
    // belongs to region 1.
    Planet()
        .PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CapsuleRegion2)
        ->SetAsBought();
    PlanetCapsuleRegionData& slot = Bubbles().GetCapsulesRegionData(1);
    slot.BubblesCount = 0;
    // Activation time plus charge time gives Now() + left: with left = 3600 the bubbles are due in
    // an hour.
    slot.LastActivationTime = Now() - slot.ChargeTime + left;
    Planet().SetIdCurrentRegion(1);
    GameController::Instance()->ForceSetRegion(1);
    game.Seconds(0.3);
    // The 0.3 s just played count against `left`, so a caller has to pass more than that.
    ASSERT_FALSE(GameController::Instance()->bubbleIndicator->IsReady());
  }
  // The configuration is one shared instance, so the video outcome set in Play would otherwise
  // reach later tests.
  ~GoldBubblePopupsClicks() override { engine::Config::instance().clear(); }

  GameDriver game;
};

TEST_F(GoldBubblePopupsClicks, TheSkipVideoBringsTheRechargeHalfAnHourSoonerAndTheTimerJumpsAtOnce) {
  // An ASSERT inside Play only leaves Play, so this wrapper is what ends the test when the setup
  // fails.
  ASSERT_NO_FATAL_FAILURE(Play(3600));
  SpaceAndDiamondBubbles::SetCanSkipBubbleTimer(true, 0, 1);
  ASSERT_TRUE(game.Click(game.Find("BoardHud/BubbleIndicator")));
  game.Seconds(1);
  GoldBubbleInfoPopup* popup = game.Popup<GoldBubbleInfoPopup>();
  ASSERT_NE(popup, nullptr) << "no free creature was earned by a tap: the info";
  const std::string before = Digits(popup->timerText->text);
  // The second on the label depends on how the clock falls against the frames played, so both
  // sides of the hour pass.
  EXPECT_TRUE(before == "005959" || before == "010000") << before;
  // Kept from before the video, so that the shift can be compared exactly and not against a moving
  // clock.
  const double recharge = Bubbles().GetRechargeTimestamp(1);
  gametest::KeepShot(game.Screenshot(), "bubble-info-popup.png");

  ASSERT_TRUE(game.Click(game.InPopup<GoldBubbleInfoPopup>("Skip")));
  game.Seconds(1);
  ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>("Watch"))) << "the first video of the placement warns";
  game.Step();
  EXPECT_EQ(Bubbles().GetRechargeTimestamp(1), recharge - GoldBubbleInfoPopup::SkipSeconds);
  game.Step();
  const std::string after = Digits(popup->timerText->text);
  // About an hour less the skipped half hour leaves 29 minutes and some seconds, or 30 minutes
  // flat. The popup is the one opened before the video, still on screen.
  EXPECT_TRUE(after.starts_with("0029") || after == "003000") << after;
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(PlayerData::DataStatistic->IsTypeAdWarningShowed(TypeAdWarning::SkipBubbleTime));
}

TEST_F(GoldBubblePopupsClicks, WithoutTheFlagTheInfoHasNoSkipAndClosesByItselfOnceOpenWhenTheRechargeComes) {
  // Play uses up 0.3 s of the 0.5, so the recharge falls due while the popup is still opening.
  ASSERT_NO_FATAL_FAILURE(Play(0.5));
  ASSERT_TRUE(game.Click(game.Find("BoardHud/BubbleIndicator")));
  game.Frames(3);
  GoldBubbleInfoPopup* popup = game.Popup<GoldBubbleInfoPopup>();
  ASSERT_NE(popup, nullptr) << "still opening: it stays although the recharge is due";
  EXPECT_EQ(game.InPopup<GoldBubbleInfoPopup>("Skip"), nullptr);
  game.Seconds(2);
  EXPECT_EQ(game.Popup<GoldBubbleInfoPopup>(), nullptr);
}

TEST_F(GoldBubblePopupsClicks, AFreeCreatureIsReleasedForAVideoAfterANormalTap) {
  ASSERT_NO_FATAL_FAILURE(Play(3600));
  SpaceAndDiamondBubbles::SetCanGetCreatureFromBubble(true, 0, 1);
  // With the warning already marked as shown, Watch leads straight to the video; in the skip test
  // the first video stops at AdsWarningPopup.
  PlayerData::DataStatistic->SetAdWarningAsShowed(TypeAdWarning::FreeBubblesCreature);
  ASSERT_TRUE(game.Click(game.Find("BoardHud/BubbleIndicator")));
  game.Seconds(1);
  ASSERT_NE(game.Popup<GoldBubbleFreeCreaturePopup>(), nullptr);
  gametest::KeepShot(game.Screenshot(), "bubble-free-creature-popup.png");
  // Counted just before the video, so the check asks for one more capsule whatever region 1
  // already holds.
  const std::size_t before = Bubbles().GetCapsules(1).size();
  ASSERT_TRUE(game.Click(game.InPopup<GoldBubbleFreeCreaturePopup>("Watch")));
  game.Seconds(1);
  EXPECT_EQ(Bubbles().GetCapsules(1).size(), before + 1) << "a capsule of region 1";
  EXPECT_EQ(game.Popup<GoldBubbleFreeCreaturePopup>(), nullptr);
}

}  // namespace
