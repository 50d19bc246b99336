/*
 * Runs the started game with the mediation SDK behind the plugin and follows ads through their
 * whole cycle: load, show, callbacks, statistics and reload. Loading takes time here, so a test
 * that needs a further ad first plays frames until one is in. AdsScript and adsOutcome choose the
 * results; without them a rewarded video lasts 15 s and an interstitial gets its close button
 * after 3 s. The last test runs in window mode, where an interstitial stays until it is tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/services/Config.h"
#include "platform/LocalAdOverlay.h"
#include "platform/LocalMediationSdk.h"
#include "services/QorvexaLocator.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// The real game with the local mediation SDK behind the plugin.
class LocalMediationTest : public ::testing::Test {
 protected:
  LocalMediationTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    plugin = QorvexaLocator::getPlugin();
    // Ads are not there at the start, so frames are played until both kinds are in; the tests
    // below show one straight away.
    WaitLoaded();
  }
  ~LocalMediationTest() override {
    // The config outlives the fixture, and a script left in it would reach the next test's ads.
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  void Setting(const std::string& json) { engine::Config::instance().load_text(json, "test settings"); }
  bool WaitLoaded(double seconds = 3) {
    // Both kinds must be in at the same moment. The limit is turned into frames at 60 a second, so
    // 1.5 s gives 90 frames, and false means they ran out.
    return game.RunUntil([this] { return plugin->IsRewardedVideoLoaded() && plugin->IsInterstitialLoaded(); },
                         static_cast<int>(seconds * 60));
  }
  // What the game hears of one rewarded video, in order.
  void ShowRewarded() {
    plugin->ShowRewardedVideoAd([this] { heard.push_back("reward"); }, [this] { heard.push_back("close"); });
  }
  // Hands out a reference to the live data, so a test copies the number it wants to compare before
  // it shows an ad.
  static PlayerStatisticData& Statistics() { return PlayerData::DataStatistic->GetData(); }

  GameDriver game;
  IQorvexa* plugin = nullptr;
  std::vector<std::string> heard;
};

TEST_F(LocalMediationTest, ARewardedVideoWatchedToTheEndPaysThenClosesAndBooksItsRevenue) {
  ASSERT_TRUE(plugin->IsRewardedVideoLoaded());
  const int before = Statistics().ValueOfWatchedReward;
  const double revenue = Statistics().RewardedAdRevenue;
  ShowRewarded();
  EXPECT_TRUE(plugin->IsRewardedVideoShowing());
  ASSERT_NE(game.Find("LocalAd/Countdown"), nullptr) << "the overlay is on screen";
  EXPECT_NE(game.Find("LocalAd/Close"), nullptr) << "the close button is there from the start";
  // The revenue is booked when the video opens, not when it ends. The difference of two doubles
  // need not be exactly 0.01, hence the tolerance.
  EXPECT_NEAR(Statistics().RewardedAdRevenue - revenue, 0.01, 1e-9) << "the impression";
  game.Seconds(14);
  EXPECT_TRUE(heard.empty()) << "not yet at the end of the countdown";
  game.Seconds(1.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
  EXPECT_FALSE(plugin->IsRewardedVideoShowing());
  EXPECT_EQ(game.Find("LocalAd"), nullptr);
  EXPECT_EQ(Statistics().ValueOfWatchedReward, before + 1);
  EXPECT_FALSE(plugin->IsRewardedVideoLoaded()) << "the next video is loading";
  EXPECT_TRUE(WaitLoaded(1.5)) << "and loads in a second";
}

TEST_F(LocalMediationTest, AClickOnCloseEndsTheVideoWithoutTheReward) {
  const int before = Statistics().ValueOfWatchedReward;
  ShowRewarded();
  game.Seconds(1);
  engine::GameObject* close = game.Find("LocalAd/Close");
  ASSERT_NE(close, nullptr);
  // Only the horizontal place is compared, after the layout point (485, 905) is mapped to the
  // screen.
  EXPECT_EQ(GameDriver::CentreOf(*close).x, GameDriver::ToScreen({485, 905}).x);
  ASSERT_TRUE(game.Click(close));
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
  EXPECT_EQ(game.Find("LocalAd"), nullptr);
  EXPECT_EQ(Statistics().ValueOfWatchedReward, before);
}

TEST_F(LocalMediationTest, AnInterstitialCoversTheGameAndHeadlessClosesWhenItsCloseComes) {
  const int before = platform::LocalMediationSdk::instance().InterstitialsShown();
  const int watched = Statistics().ValueOfWatchedInterstitial;
  plugin->ShowInterstitial(true);
  EXPECT_EQ(platform::LocalMediationSdk::instance().InterstitialsShown(), before + 1);
  // The statistic goes up on showing, while the overlay is still open.
  EXPECT_EQ(Statistics().ValueOfWatchedInterstitial, watched + 1);
  engine::GameObject* backdrop = game.Find("LocalAd/Backdrop");
  ASSERT_NE(backdrop, nullptr);
  engine::GameObject* hit = game.HitAt(GameDriver::ScreenSize() / 2);
  ASSERT_NE(hit, nullptr);
  // The object hit may be any part of the overlay, so its root is compared instead of the backdrop
  // itself.
  EXPECT_EQ(hit->transform().root()->game_object()->name(), "LocalAd") << "the game behind takes no click";
  EXPECT_EQ(game.Find("LocalAd/Close"), nullptr) << "no close before 3 s";
  // Still open after 2.5 s and gone after 3.5 s: without a window the ad ends by itself when its
  // close button would come.
  game.Seconds(2.5);
  EXPECT_NE(game.Find("LocalAd"), nullptr);
  game.Seconds(1);
  EXPECT_EQ(game.Find("LocalAd"), nullptr);
}

TEST_F(LocalMediationTest, TheScriptPicksEachVideosOutcomeInTurn) {
  // Words may be parted by commas or spaces, and each video shown takes the next one.
  Setting(R"({"AdsScript": "close, fail finish"})");
  struct Case {
    const char* word;
    double seconds;
    std::vector<std::string> heard;
    bool overlay;
  };
  // A video that fails to show opens no overlay but still reports close, so a game waiting for
  // that callback goes on. Only "finish" needs the full 15 s.
  for (const Case& c : {Case{"close", 1.5, {"close"}, true}, Case{"fail", 0.1, {"close"}, false},
                        Case{"finish", 15.5, {"reward", "close"}, true}}) {
    SCOPED_TRACE(c.word);
    heard.clear();
    // Each video shown uses up the loaded one, so the next case has to wait for a reload.
    ASSERT_TRUE(WaitLoaded());
    ShowRewarded();
    EXPECT_EQ(game.Find("LocalAd") != nullptr, c.overlay);
    game.Seconds(c.seconds);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(game.Find("LocalAd"), nullptr);
  }
}

TEST_F(LocalMediationTest, NoFillFailsTheNextLoadAndTheNetworkTriesAgain30sLater) {
  Setting(R"({"AdsScript": "nofill"})");
  // This video was loaded before the script was set, so it plays to its end as usual and the word
  // is left for the load that follows.
  ShowRewarded();
  game.Seconds(15.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"})) << "nofill waits for a load";
  game.Seconds(2);
  EXPECT_FALSE(plugin->IsRewardedVideoLoaded()) << "the reload failed";
  // The video ends at about 15 s and its reload fails about a second later, at 16 s. The checks
  // fall at 17.5 s and 44.5 s, before the retry at about 46 s, and at 48 s, when the retried load
  // is done.
  game.Seconds(27);
  EXPECT_FALSE(plugin->IsRewardedVideoLoaded());
  game.Seconds(3.5);
  EXPECT_TRUE(plugin->IsRewardedVideoLoaded()) << "the retry 30 s later loaded";
}

TEST_F(LocalMediationTest, BadSettingsAreLoggedAndTheDefaultsApply) {
  gametest::LogLines log;
  // A misspelt word and a length of zero: each gets one log line, and the video then runs its
  // usual 15 s to the reward.
  Setting(R"({"AdsScript": "finsh", "AdsRewardedSeconds": 0})");
  ShowRewarded();
  EXPECT_EQ(log.with("unknown word").size(), 1u);
  EXPECT_EQ(log.with("\"AdsRewardedSeconds\" must be above 0").size(), 1u);
  game.Seconds(14);
  EXPECT_TRUE(heard.empty()) << "15 s, and the viewer decides";
  game.Seconds(1.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
}

TEST_F(LocalMediationTest, TheOlderOutcomeSettingStillDecidesEveryAd) {
  Setting(R"({"adsOutcome": "watch"})");
  ShowRewarded();
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
  heard.clear();
  ASSERT_TRUE(WaitLoaded());
  // Set only after the reload, because the outcome is read again for each ad.
  Setting(R"({"adsOutcome": "close"})");
  ShowRewarded();
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
  Setting(R"({"adsOutcome": "none"})");
  // A load takes about a second, so 2 s are enough to tell a failed one from one still under way.
  game.Seconds(2);
  EXPECT_FALSE(plugin->IsRewardedVideoLoaded()) << "the reload fails";
}

// A reward reported from the SDK's own thread reaches the game on the main thread in the next frame, after the
// bookkeeping every watched video gets.
TEST_F(LocalMediationTest, AWorkerThreadsRewardRunsOnTheMainThreadAfterTheBookkeeping) {
  Setting(R"({"AdsScript": "finish"})");
  platform::LocalMediationSdk::instance().SetReportsFromWorker(true);
  const std::thread::id main = std::this_thread::get_id();
  const int before = Statistics().ValueOfWatchedReward;
  // A default id belongs to no thread and the count starts at -1, so both checks below fail if the
  // reward callback does not run.
  std::thread::id rewardedOn;
  int countedWhenRewarded = -1;
  plugin->ShowRewardedVideoAd(
      [&] {
        rewardedOn = std::this_thread::get_id();
        countedWhenRewarded = Statistics().ValueOfWatchedReward;
      },
      {});
  // 16 * 60 frames are 16 s, one more than the video lasts.
  game.RunUntil([] { return !platform::LocalAdOverlay::IsOpen(); }, 16 * 60);
  // One more frame, since a report handed over by the worker runs on the main thread only when the
  // next frame is played.
  game.Step();
  EXPECT_EQ(rewardedOn, main);
  EXPECT_EQ(countedWhenRewarded, before + 1);
}

}  // namespace

namespace {

// In a window someone is there: an interstitial waits for its close button, which comes after 3 s.
TEST(LocalMediationWindowTest, AnInterstitialInAWindowWaitsForATapOnItsClose) {
  engine::Log::set_echo(false);
  {
    // The game lives in an inner scope, so it is gone before the log echo is switched on again.
    GameDriver game(GameDriver::Options{.mode = GameDriver::Mode::Window});
    ASSERT_TRUE(game.StartGame());
    IQorvexa* plugin = QorvexaLocator::getPlugin();
    ASSERT_TRUE(game.RunUntil([plugin] { return plugin->IsInterstitialLoaded(); }, 180));
    plugin->ShowInterstitial(true);
    game.Seconds(2);
    EXPECT_EQ(game.Find("LocalAd/Close"), nullptr);
    // Six seconds in all, well past the 3 s at which the same ad would have ended without a
    // window.
    game.Seconds(4);
    ASSERT_NE(game.Find("LocalAd"), nullptr) << "still there after its close came";
    ASSERT_TRUE(game.Click(game.Find("LocalAd/Close")));
    game.Step();
    EXPECT_EQ(game.Find("LocalAd"), nullptr);
  }
  engine::Log::set_echo(true);
}

}  // namespace
