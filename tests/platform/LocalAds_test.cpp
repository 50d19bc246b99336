/*
 * Runs the started game against the local ad network and asks for ads through the plugin, as the
 * game would. Without an adsOutcome setting an ad opens an overlay that lives on played frames, so
 * the tests step time and look up its objects by path; with the setting the outcome comes without
 * the countdown. The reward and close callbacks append to one list, which lets a test compare
 * their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Config.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAdOverlay.h"
#include "services/QorvexaLocator.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class LocalAdsTest : public ::testing::Test {
 protected:
  LocalAdsTest() {
    engine::Log::set_echo(false);
    // EXPECT rather than ASSERT, since the fatal assertions of GoogleTest return from the function
    // and cannot be used in a constructor.
    EXPECT_TRUE(game.StartGame());
    plugin = QorvexaLocator::getPlugin();
  }
  ~LocalAdsTest() override {
    // The config is one instance for the whole process, so an adsOutcome left here would decide
    // the ads of the next test.
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  void Setting(const std::string& json) { engine::Config::instance().load_text(json, "test settings"); }
  // What the game hears of one rewarded video, in order.
  void ShowRewarded() {
    plugin->ShowRewardedVideoAd([this] { heard.push_back("reward"); }, [this] { heard.push_back("close"); });
  }

  GameDriver game;
  IQorvexa* plugin = nullptr;
  std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, ARewardedVideoWatchedToTheEndPaysThenCloses) {
  ASSERT_TRUE(plugin->IsRewardedVideoLoaded());
  const int before = PlayerData::DataStatistic->GetData().ValueOfWatchedReward;
  ShowRewarded();
  EXPECT_TRUE(plugin->IsRewardedVideoShowing());
  ASSERT_NE(game.Find("LocalAd/Countdown"), nullptr) << "the overlay is on screen";
  EXPECT_FALSE(plugin->IsRewardedVideoLoaded()) << "one at a time";
  // The two waits bracket the end of the countdown: nothing is heard at 4 s, everything by 5.5 s.
  game.Seconds(4);
  EXPECT_TRUE(heard.empty()) << "not yet at the end of the countdown";
  game.Seconds(1.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
  EXPECT_FALSE(plugin->IsRewardedVideoShowing());
  EXPECT_EQ(game.Find("LocalAd"), nullptr);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfWatchedReward, before + 1);
}

TEST_F(LocalAdsTest, AClickOnCloseEndsTheVideoWithoutTheReward) {
  ShowRewarded();
  game.Seconds(1);
  ASSERT_TRUE(game.Click(game.Find("LocalAd/Close")));
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
  EXPECT_EQ(game.Find("LocalAd"), nullptr);
}

TEST_F(LocalAdsTest, AnInterstitialCoversTheGameUntilItsCountdownEnds) {
  const int before = platform::LocalAdNetwork::instance().InterstitialsShown();
  ASSERT_TRUE(plugin->IsInterstitialLoaded());
  plugin->ShowInterstitial(true);
  EXPECT_EQ(platform::LocalAdNetwork::instance().InterstitialsShown(), before + 1);
  engine::GameObject* backdrop = game.Find("LocalAd/Backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(game.HitAt(GameDriver::ScreenSize() / 2), backdrop) << "the game behind takes no click";
  // No tap is sent, so the overlay has to go by itself within these 6 s.
  game.Seconds(6);
  EXPECT_EQ(game.Find("LocalAd"), nullptr);
}

TEST_F(LocalAdsTest, TheSettingDecidesEveryAdHeadless) {
  // "watch" gives reward then close, "close" gives close alone, and "none" leaves nothing loaded,
  // so that showing a video calls neither callback.
  Setting(R"({"adsOutcome": "watch"})");
  ShowRewarded();
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
  heard.clear();
  Setting(R"({"adsOutcome": "close"})");
  ShowRewarded();
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
  heard.clear();
  Setting(R"({"adsOutcome": "none"})");
  EXPECT_FALSE(plugin->IsRewardedVideoLoaded());
  EXPECT_FALSE(plugin->IsInterstitialLoaded());
  ShowRewarded();
  game.Step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(LocalAdsTest, AnUnforcedInterstitialWaitsForTheMinimalDelay) {
  // With this outcome no overlay has to be waited for, so only the delay can hold back an
  // interstitial.
  Setting(R"({"adsOutcome": "close"})");
  auto& network = platform::LocalAdNetwork::instance();
  const int before = network.InterstitialsShown();
  plugin->ShowInterstitial(false);
  plugin->ShowInterstitial(false);
  EXPECT_EQ(network.InterstitialsShown(), before + 1) << "the second one is too soon";
  plugin->ShowInterstitial(true);
  EXPECT_EQ(network.InterstitialsShown(), before + 2) << "a forced one ignores the delay";
  // The unforced call that was refused a moment ago passes once 5.5 s have gone by, which makes
  // three shown in all: first, forced, and this one.
  game.Seconds(5.5);
  plugin->ShowInterstitial(false);
  EXPECT_EQ(network.InterstitialsShown(), before + 3);
}

}  // namespace
