/*
 * Drives the ad plugin of a started game through a fake mediation SDK and checks what it shows,
 * counts and calls back. A test asks the plugin for an ad, lets the fake report a reward, close,
 * dismissal or load, and compares the fake's counters, the player statistics and the callbacks in
 * heard. Reports about a rewarded video take effect in a later frame, so a step of the game has to
 * come between the report and the check of its callback. Interstitial counts and impression
 * revenue are checked without such a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/FakeMediationSdk.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/save/HistorySaveData.h"
#include "engine/core/World.h"
#include "platform/LocalMediationSdk.h"
#include "platform/QorvexaNativeLibraryStandIn.h"
#include "services/AdsBehaviour.h"
#include "services/QorvexaLocator.h"
#include "services/QorvexaPlugin.h"
#include "services/ads/QorvexaAds.h"
#include "services/ads/QorvexaRewardedWrapper.h"
#include "services/analytics/AnalyticsSdkLoader.h"
#include "support/GameDriver.h"

namespace {

using adstest::FakeMediationSdk;
using gametest::GameDriver;

// The real game, its plugin's mediation network answered by a fake SDK the test drives.
class QorvexaPluginTest : public ::testing::Test {
 protected:
  QorvexaPluginTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    plugin = QorvexaPlugin::Instance();
    // The local SDK's loads of the start are over before the fake takes its place.
    EXPECT_TRUE(game.RunUntil([this] { return plugin->IsRewardedVideoLoaded() && plugin->IsInterstitialLoaded(); }));
    // Loads requested from here on merely raise the fake's counters. They start at zero, which the
    // retry test relies on when it expects exactly one load after the first close.
    MediationSdk::Set(&sdk);
    sdk.Loaded();
  }
  ~QorvexaPluginTest() override { engine::Log::set_echo(true); }

  // The tag is captured by value because the callbacks run in a later frame, when the parameter no
  // longer exists.
  void ShowRewarded(const std::string& tag) {
    plugin->ShowRewardedVideoAd([this, tag] { heard.push_back(tag + " reward"); },
                                [this, tag] { heard.push_back(tag + " close"); });
  }
  static PlayerStatisticData& Statistics() { return PlayerData::DataStatistic->GetData(); }

  gametest::LogLines log;
  GameDriver game;
  FakeMediationSdk sdk;
  QorvexaPlugin* plugin = nullptr;
  std::vector<std::string> heard;
};

TEST_F(QorvexaPluginTest, TheLocatorFindsTheOnePluginAndTheLoadingSceneAttachedThePacingOnce) {
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(QorvexaLocator::getPlugin(), static_cast<IQorvexa*>(plugin));
  EXPECT_EQ(QorvexaLocator::getPlugin(), QorvexaLocator::getPlugin());
  engine::GameObject* object = plugin->GetGameObject();
  EXPECT_EQ(object->name(), QorvexaAds::GAME_OBJECT_NAME);
  EXPECT_TRUE(plugin->IsInitialized());
  // Exactly one of each: a second pacing or loader component on the same object would fail here.
  EXPECT_EQ(object->get_components<AdsBehaviour>().size(), 1u);
  EXPECT_EQ(object->get_components<AnalyticsSdkLoader>().size(), 1u);
  EXPECT_EQ(AdsBehaviour::Current(), object->get_component<AdsBehaviour>());
  EXPECT_EQ(log.with("GDPR personalized allowed: True").size(), 1u);

  // A second plugin gives way to the first.
  engine::GameObject* second = engine::GameObject::create("Another");
  second->add_component<QorvexaPlugin>();
  // One frame is enough for the duplicate to go, and its whole object goes with it, not just the
  // component.
  game.Step();
  EXPECT_EQ(engine::GameObject::find("Another"), nullptr);
  EXPECT_EQ(QorvexaPlugin::Instance(), plugin);
}

TEST_F(QorvexaPluginTest, TheMinimalDelayLetsTheFirstUnforcedInterstitialPassAndForcedOnesAlways) {
  AdsBehaviour* pacing = AdsBehaviour::Current();
  plugin->InterstitialMinimalDelay = 5;  // a new player may be in "SpaceAndDiamond", tested below
  plugin->ShowInterstitial(false);
  EXPECT_EQ(sdk.interstitialShows, 1) << "the first unforced one passes at any time";
  // The next ad has to be loaded again before the refusal below proves anything: with no ad ready
  // the count would stay at 1 whatever the pacing decided.
  sdk.Dismissed();
  sdk.Loaded();
  const double first = plugin->LastTimeInterstitialShown();
  game.Seconds(4);
  plugin->ShowInterstitial(false);
  EXPECT_EQ(sdk.interstitialShows, 1) << "too soon";
  const float cooling = pacing->NowTimer();
  plugin->ShowInterstitial(true);
  EXPECT_EQ(sdk.interstitialShows, 2) << "forced";
  EXPECT_EQ(plugin->LastTimeInterstitialShown(), first) << "a forced one moves no clock";
  EXPECT_EQ(pacing->NowTimer(), cooling);
  sdk.Dismissed();
  sdk.Loaded();
  // 4 + 1.5 = 5.5 s since the unforced show, more than the delay of 5. Had the forced show moved
  // the clock, just 1.5 s would have passed and this request would be refused.
  game.Seconds(1.5);
  plugin->ShowInterstitial(false);
  EXPECT_EQ(sdk.interstitialShows, 3) << "more than 5 s later";
}

TEST_F(QorvexaPluginTest, SpaceAndDiamondMakesTheMinimalDelay300Seconds) {
  auto* actual = const_cast<VersionInfo*>(ExperimentsState::GetActualVersionInfo());
  ASSERT_NE(actual, nullptr);
  auto& active = actual->ActiveExperiments;
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    // Erased in both passes, so the name is absent in the first and present exactly once in the
    // second, whatever the new player was given.
    std::erase(active, std::string(Experiment::SpaceAndDiamond));
    if (on) active.push_back(Experiment::SpaceAndDiamond);
    // A plugin made again (the locator finds none once it is gone) reads the experiment at its start.
    engine::Object::destroy(QorvexaPlugin::Instance()->GetGameObject());
    // The old plugin is gone after this frame. The locator is asked afterwards, so that it has to
    // make a new one.
    game.Step();
    ASSERT_EQ(QorvexaPlugin::Instance(), nullptr);
    auto* fresh = dynamic_cast<QorvexaPlugin*>(QorvexaLocator::getPlugin());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsInitialized()) << "it starts itself";
    EXPECT_EQ(fresh->InterstitialMinimalDelay, on ? 300 : 5);
  }
}

TEST_F(QorvexaPluginTest, ASecondRewardedRequestIsRefusedAndOnlyTheRunningShowsCallbacksRun) {
  ShowRewarded("first");
  ASSERT_TRUE(plugin->IsRewardedVideoShowing());
  ShowRewarded("second");
  EXPECT_EQ(sdk.rewardedShows, 1);
  sdk.Reward();
  sdk.Closed();
  EXPECT_TRUE(heard.empty()) << "the reports wait for the plugin's frame";
  game.Step();
  // Neither of the second request's callbacks appears: they are dropped, not kept for the next
  // show.
  EXPECT_EQ(heard, (std::vector<std::string>{"first reward", "first close"}));
}

TEST_F(QorvexaPluginTest, ARewardAloneOrACloseAloneRunsOnlyItsOwnCallback) {
  const int before = Statistics().ValueOfWatchedReward;
  ShowRewarded("a");
  sdk.Reward();
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a reward"}));
  // The reward is enough to end the show; no close has been reported.
  EXPECT_FALSE(plugin->IsRewardedVideoShowing());
  EXPECT_EQ(Statistics().ValueOfWatchedReward, before + 1);

  heard.clear();
  // The first video is used up, so another load is reported before the next show.
  sdk.Loaded();
  ShowRewarded("b");
  sdk.Closed();
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"b close"}));
  // Still the one reward from the first video: a close without a reward adds nothing.
  EXPECT_EQ(Statistics().ValueOfWatchedReward, before + 1);
}

TEST_F(QorvexaPluginTest, WithoutACompletionCallbackTheBookkeepingStillRuns) {
  const int before = Statistics().ValueOfWatchedReward;
  const double sessionAds = Statistics().LastSessionsAdsCount;
  // Both callbacks are empty functions, so calling either unchecked would throw.
  plugin->ShowRewardedVideoAd({}, {});
  sdk.Reward();
  game.Step();
  EXPECT_EQ(Statistics().ValueOfWatchedReward, before + 1);
  EXPECT_EQ(Statistics().LastSessionsAdsCount, sessionAds + 1.0);
}

TEST_F(QorvexaPluginTest, AWorkerThreadsRewardRunsInTheNextFrameOnTheMainThread) {
  std::thread::id rewardedOn;
  // No real count is negative, so -1 means that the callback has not run.
  int counted = -1;
  const int before = Statistics().ValueOfWatchedReward;
  plugin->ShowRewardedVideoAd(
      [&] {
        rewardedOn = std::this_thread::get_id();
        counted = Statistics().ValueOfWatchedReward;
      },
      {});
  std::thread worker([this] { sdk.Reward(); });
  // Joining first makes sure that the reward has been reported, so the unchanged value below shows
  // a deferred callback and not a slow thread. It also lets this thread read the variables without
  // a race.
  worker.join();
  EXPECT_EQ(counted, -1) << "nothing ran yet";
  game.Step();
  EXPECT_EQ(rewardedOn, std::this_thread::get_id());
  EXPECT_EQ(counted, before + 1) << "after the bookkeeping";
}

TEST_F(QorvexaPluginTest, AShowThatNeverReportsBackIsReleasedAfter10Seconds) {
  ShowRewarded("silent");
  ASSERT_TRUE(plugin->IsRewardedVideoShowing());
  game.Seconds(9.8);
  EXPECT_TRUE(plugin->IsRewardedVideoShowing());
  // 9.8 + 0.4 = 10.2 s, just past the limit of 10.
  game.Seconds(0.4);
  EXPECT_FALSE(plugin->IsRewardedVideoShowing());
  ShowRewarded("next");
  EXPECT_EQ(sdk.rewardedShows, 2) << "the next video may start";
  // Releasing the silent show runs neither its reward nor its close callback.
  EXPECT_TRUE(heard.empty());
}

TEST_F(QorvexaPluginTest, ImpressionsBookTheirRevenueByFormat) {
  struct Case {
    const char* format;
    std::optional<double> revenue;
    double rewarded;
    double interstitial;
  };
  // Both spellings of rewarded book as rewarded, while "INTER" and an empty format book as
  // interstitial. An impression without a revenue books nothing. The amounts are exact binary
  // fractions.
  for (const Case& c : {Case{"REWARDED", 0.5, 0.5, 0}, Case{"Rewarded_Video", 0.25, 0.25, 0},
                        Case{"INTER", 0.125, 0, 0.125}, Case{"", 1, 0, 1}, Case{"REWARDED", std::nullopt, 0, 0}}) {
    SCOPED_TRACE(c.format);
    // A copy, not a reference: Statistics() returns the live data, and a reference would make each
    // difference zero.
    PlayerStatisticData before = Statistics();
    // The unit is the rewarded one in each case, so the format text alone decides where the
    // revenue goes.
    MediationSdk::ImpressionEvent.invoke({FakeMediationSdk::Rewarded(), c.format, "USD", "LocalMediation", c.revenue});
    EXPECT_DOUBLE_EQ(Statistics().RewardedAdRevenue - before.RewardedAdRevenue, c.rewarded);
    EXPECT_DOUBLE_EQ(Statistics().RewardedAdRevenueDaily - before.RewardedAdRevenueDaily, c.rewarded);
    EXPECT_DOUBLE_EQ(Statistics().InterstitialAdRevenue - before.InterstitialAdRevenue, c.interstitial);
    EXPECT_DOUBLE_EQ(Statistics().InterstitialAdRevenueDaily - before.InterstitialAdRevenueDaily, c.interstitial);
    EXPECT_DOUBLE_EQ(Statistics().RevenueOverall - before.RevenueOverall, c.rewarded + c.interstitial);
    EXPECT_DOUBLE_EQ(Statistics().RevenueDaily - before.RevenueDaily, c.rewarded + c.interstitial);
  }
}

TEST_F(QorvexaPluginTest, AFailedLoadRetries30sLaterUnlessAnotherLoadSucceededOrIsRunning) {
  // The rewarded unit is loaded: a close starts the next load.
  ShowRewarded("x");
  sdk.Closed();
  ASSERT_EQ(sdk.rewardedLoads, 1);
  MediationSdk::RewardedFailedEvent.invoke(FakeMediationSdk::Rewarded(), "no fill");
  // 29.5 s is short of the 30 s wait; one more second makes 30.5 and brings the retry.
  game.Seconds(29.5);
  EXPECT_EQ(sdk.rewardedLoads, 1);
  game.Seconds(1);
  EXPECT_EQ(sdk.rewardedLoads, 2) << "the retry";
  // Two failures while the retry's load runs: their retries find it still loading, then loaded.
  MediationSdk::RewardedFailedEvent.invoke(FakeMediationSdk::Rewarded(), "no fill");
  sdk.Closed();  // a load starts again before the retry comes
  sdk.Loaded();
  const int loads = sdk.rewardedLoads;
  // Longer than the 30 s wait, so the retry of the last failure has come due by the check.
  game.Seconds(31);
  EXPECT_EQ(sdk.rewardedLoads, loads) << "a retry after a success does nothing";
}

TEST_F(QorvexaPluginTest, WithBothNetworksReadyTheMediationNetworkShowsAndOnlyItCounts) {
  Statistics().ValueOfWatchedInterstitial = 0;
  Statistics().ValueOfWatchedInterstitialQorvexa = 0;
  auto& house = platform::QorvexaNativeLibraryStandIn::instance();
  const int houseBefore = house.HouseAdsShown();
  ASSERT_TRUE(house.isAdReady());
  plugin->ShowInterstitial(true);
  EXPECT_EQ(sdk.interstitialShows, 1);
  EXPECT_EQ(house.HouseAdsShown(), houseBefore);
  EXPECT_EQ(Statistics().ValueOfWatchedInterstitial, 1);
  EXPECT_EQ(Statistics().ValueOfWatchedInterstitialQorvexa, 0);

  // The mediation network has none while its next one loads: the maker's house ad comes instead.
  sdk.Dismissed();
  plugin->ShowInterstitial(true);
  EXPECT_EQ(sdk.interstitialShows, 1);
  EXPECT_EQ(house.HouseAdsShown(), houseBefore + 1);
  EXPECT_EQ(Statistics().ValueOfWatchedInterstitial, 1);
  EXPECT_EQ(Statistics().ValueOfWatchedInterstitialQorvexa, 1);
}

}  // namespace

namespace {
TEST_F(QorvexaPluginTest, ADelayedCallRunsOnceAfterItsGameSeconds) {
  int calls = 0;
  plugin->ExecuteWithDelay(2, [&] { ++calls; });
  // An empty call falls due at 1 s, before the first check, and must neither throw nor disturb the
  // other one.
  plugin->ExecuteWithDelay(1, {});
  game.Seconds(1.9);
  EXPECT_EQ(calls, 0);
  // 1.9 + 0.2 = 2.1 s, past the delay of 2.
  game.Seconds(0.2);
  EXPECT_EQ(calls, 1);
  game.Seconds(3);
  EXPECT_EQ(calls, 1);
}
}  // namespace
