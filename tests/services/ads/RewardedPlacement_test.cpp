/*
 * Plays rewarded video placements through a running game, with real popups, clicks and a local
 * video overlay. A press either shows a one-time warning, starts the video or is refused; the end
 * of the video then decides between grant and close. The game's reward flag, the warning record
 * and the watch counter in the player data are checked after each path. The second fixture repeats
 * this for the double-coins offer, starting from the developer panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/data/TypeTimer.h"
#include "core/time/TimeController.h"
#include "engine/services/Config.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/popups/DoubleCoinsPopup.h"
#include "platform/LocalAdOverlay.h"
#include "services/QorvexaLocator.h"
#include "services/ads/AdsAnimationButton.h"
#include "services/ads/AdsWarningPopup.h"
#include "services/ads/OfferContinueX2Popup.h"
#include "services/ads/RewardedPlacement.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using Result = RewardedPlacement::Result;

// Starts a fresh game for each test and counts the grants and cancels of the placements it builds.
class RewardedPlacementTest : public ::testing::Test {
 protected:
  // `settings`: what the game's configuration file holds at its start.
  explicit RewardedPlacementTest(const char* settings = nullptr) {
    engine::Log::set_echo(false);
    // Settings go in before the start, because some of them are read while the game starts; a test
    // may still load others later.
    if (settings) Setting(settings);
    EXPECT_TRUE(game.StartGame());
  }
  ~RewardedPlacementTest() override {
    // The configuration is one shared instance, so settings left here would leak into the next
    // test.
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  void Setting(const std::string& json) { engine::Config::instance().load_text(json, "test settings"); }
  // The callbacks hold this fixture, not the placement, so a returned copy counts into the same
  // fields. A placement must not outlive the fixture.
  RewardedPlacement Placement(TypeAdWarning key) {
    RewardedPlacement placement;
    placement.key = key;
    placement.grant = [this] { ++granted; };
    placement.cancelled = [this] { ++cancelled; };
    return placement;
  }
  bool HasRecord(TypeAdWarning key) { return PlayerData::DataStatistic->IsTypeAdWarningShowed(key); }
  // The counters are indexed by the enum's value and the list may be shorter than the enum; a
  // missing entry counts as 0.
  int Counter(TypeAdWarning key) {
    const auto& counters = PlayerData::DataVideoAds->GetData().AdCounter;
    const auto i = static_cast<std::size_t>(key);
    return i < counters.size() ? counters[i] : 0;
  }
  // Returns null at once if no such popup exists. Otherwise it waits until the popup accepts the
  // back key, the sign that its opening is over and clicks will count. The wait is limited and its
  // outcome is not reported.
  template <class P>
  P* WaitOpen() {
    P* popup = game.Popup<P>();
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  void WaitVideoEnd() {
    game.RunUntil([] { return !platform::LocalAdOverlay::IsOpen(); }, 20 * 60);
    // Two more frames let the work that follows the closing overlay run before counts are read.
    game.Frames(2);
  }

  GameDriver game;
  int granted = 0;
  int cancelled = 0;
};

TEST_F(RewardedPlacementTest, TheWarningComesOnceACancelLeavesNoRecordAndAWatchStartsTheNextAtOnce) {
  const TypeAdWarning key = TypeAdWarning::CreaturesStore;
  ASSERT_FALSE(HasRecord(key));
  RewardedPlacement placement = Placement(key);

  // Cancelled: no video, no record, the reward flag clear.
  EXPECT_EQ(placement.Press(), Result::Warned);
  ASSERT_NE(WaitOpen<AdsWarningPopup>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>("Cancel")));
  // Time for the popup to close; a press made while it is still there would meet a different
  // state.
  game.Seconds(1);
  EXPECT_EQ(cancelled, 1);
  // A flag left set would make later presses look as if a video were still running.
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_FALSE(platform::LocalAdOverlay::IsOpen());
  EXPECT_FALSE(HasRecord(key));

  // The warning comes again; confirmed, the video plays to its end and pays.
  EXPECT_EQ(placement.Press(), Result::Warned);
  ASSERT_NE(WaitOpen<AdsWarningPopup>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>("Watch")));
  // The flag is up in the same step as the video, so no second press can slip in between.
  EXPECT_TRUE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(platform::LocalAdOverlay::IsOpen());
  WaitVideoEnd();
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  // The earlier cancel left no record and the warning returned; now the record stands and the next
  // press skips it.
  EXPECT_TRUE(HasRecord(key));
  EXPECT_EQ(Counter(key), 1);

  // Once passed, the next press starts the video at once.
  game.RunUntil([] { return QorvexaLocator::getPlugin()->IsRewardedVideoLoaded(); }, 120);
  EXPECT_EQ(placement.Press(), Result::Started);
  EXPECT_EQ(game.Popup<AdsWarningPopup>(), nullptr);
}

TEST_F(RewardedPlacementTest, APressWhileAnotherPlacementsVideoIsOnScreenDoesNothing) {
  RewardedPlacement first = Placement(TypeAdWarning::Mission);
  // Without a warning the press goes straight to the video, which keeps the popups out of this
  // test.
  first.hasWarning = false;
  ASSERT_EQ(first.Press(), Result::Started);
  RewardedPlacement second = Placement(TypeAdWarning::SkipTimerQuests);
  second.hasWarning = false;
  EXPECT_EQ(second.Press(), Result::Refused);
  // The money box asks the plugin, not the game's flag: the video on screen refuses it too.
  RewardedPlacement moneyBox = Placement(TypeAdWarning::MoneyBox);
  moneyBox.asksPluginShowing = true;
  moneyBox.hasWarning = false;
  EXPECT_EQ(moneyBox.Press(), Result::Refused);
  WaitVideoEnd();
  // All three placements add to the same counter, so 1 shows that the refused presses were dropped
  // and not kept for later.
  EXPECT_EQ(granted, 1);
}

TEST_F(RewardedPlacementTest, APlacementWhoseWarningNeedsFewPopupsDoesNothingWhileOthersAreOpen) {
  RewardedPlacement hud = Placement(TypeAdWarning::x2BenefitUpgrade);
  // The limit is 1 and at least two popups are open, so the warning that this placement still owes
  // cannot be shown and the press ends there.
  hud.warningMaxOpenPopups = 1;
  PopupSystem::Instance()->OpenPopup<CreditsPopup>();
  PopupSystem::Instance()->OpenPopup<OfferContinueX2Popup>();
  game.Seconds(1);
  ASSERT_GE(PopupSystem::Instance()->GetAmountActivePopups(), 2);
  EXPECT_EQ(hud.Press(), Result::Refused);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
}

TEST_F(RewardedPlacementTest, AClosedVideoGrantsNothingAndCountsNothing) {
  // This setting is loaded after the start and still takes effect, because the script is consulted
  // for the video itself.
  Setting(R"({"AdsScript": "close"})");
  RewardedPlacement placement = Placement(TypeAdWarning::RewardChest);
  placement.hasWarning = false;
  int closes = 0;
  // The closed callback reports a video left early; cancelled belongs to the warning and plays no
  // part here.
  placement.closed = [&] { ++closes; };
  ASSERT_EQ(placement.Press(), Result::Started);
  WaitVideoEnd();
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Counter(TypeAdWarning::RewardChest), 0);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
}

// The double-coins offer as the player meets it: the DEV panel opens it; its video button, the warning and the
// video's own close button are clicked where they are on screen.
class OfferContinueX2Test : public RewardedPlacementTest {
 protected:
  // Passed to the base constructor because the developer panel must be enabled before the game
  // starts.
  OfferContinueX2Test() : RewardedPlacementTest(R"({"DeveloperControls": true})") {}
  // A failed ASSERT leaves just this helper, and the test then carries on with its next line.
  void OpenOffer() {
    ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Dev")));
    ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Panel/VideoOffer")));
    ASSERT_NE(WaitOpen<OfferContinueX2Popup>(), nullptr);
  }
  // Gives null while no double-coins timer exists, which the tests use as the sign that nothing
  // was granted.
  static std::shared_ptr<TimerObject> DoubleCoins() {
    return TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer);
  }
};

TEST_F(OfferContinueX2Test, AVideoWatchedToTheEndGives20MinutesOfDoubleCoinsAndClosesTheOffer) {
  OpenOffer();
  ASSERT_EQ(DoubleCoins(), nullptr);
  EXPECT_NE(game.InPopup<OfferContinueX2Popup>("Video")->get_component<AdsAnimationButton>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<OfferContinueX2Popup>("Video")));
  ASSERT_NE(WaitOpen<AdsWarningPopup>(), nullptr) << "the first video of the placement is announced";
  ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>("Watch")));
  ASSERT_TRUE(platform::LocalAdOverlay::IsOpen());
  // Ten seconds in, the video is still running, so a grant at this point would have come too
  // early.
  game.Seconds(10);
  EXPECT_EQ(DoubleCoins(), nullptr) << "not before the end";
  WaitVideoEnd();
  auto timer = DoubleCoins();
  ASSERT_NE(timer, nullptr);
  // 20 minutes are 20 x 60 = 1200 seconds; the small tolerance covers rounding in the two time
  // values.
  EXPECT_NEAR(timer->TimeEnd - timer->TimeStart, 1200, 1e-6);
  // The timer is bound to one currency, so other currencies are not doubled by it.
  EXPECT_EQ(timer->TimerProperties, std::vector<int32_t>{CurrencyChangeController::Currency});
  EXPECT_EQ(Counter(TypeAdWarning::x2BenefitUpgrade), 1);
  EXPECT_TRUE(HasRecord(TypeAdWarning::x2BenefitUpgrade));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<OfferContinueX2Popup>(), nullptr);
  EXPECT_NE(game.Popup<DoubleCoinsPopup>(), nullptr) << "the grant is confirmed as every double-coins grant is";
}

TEST_F(OfferContinueX2Test, AVideoClosedEarlyByItsCloseButtonGivesNothing) {
  // The stored record lets the offer's button lead straight to the video.
  PlayerData::DataStatistic->SetAdWarningAsShowed(TypeAdWarning::x2BenefitUpgrade);
  OpenOffer();
  ASSERT_TRUE(game.Click(game.InPopup<OfferContinueX2Popup>("Video")));
  EXPECT_EQ(game.Popup<AdsWarningPopup>(), nullptr) << "the warning was passed before";
  ASSERT_TRUE(platform::LocalAdOverlay::IsOpen());
  // By now the close button can be clicked, and the end is far off: the test above finds no reward
  // even after ten seconds.
  game.Seconds(2);
  ASSERT_TRUE(game.Click(game.Find("LocalAd/Close")));
  game.Frames(2);
  EXPECT_FALSE(platform::LocalAdOverlay::IsOpen());
  EXPECT_EQ(DoubleCoins(), nullptr);
  EXPECT_EQ(Counter(TypeAdWarning::x2BenefitUpgrade), 0);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_NE(game.Popup<OfferContinueX2Popup>(), nullptr) << "the offer stays";
}

}  // namespace
