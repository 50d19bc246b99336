/*
 * Checks when the attribution SDK is started and what is sent to it afterwards. The session number
 * at Init decides whether it runs, and a mark in the preferences keeps it on in later runs.
 * Rewarded milestones and impression revenue go out only once it is enabled, so most tests call
 * InitIn before anything else and then read the recorder.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "engine/services/Config.h"
#include "engine/services/Preferences.h"
#include "platform/AttributionRoute.h"
#include "support/CommaLocale.h"

namespace {

using analyticstest::AnalyticsTest;

// InitIn sets the session before calling Init, which decides from it. MilestonesUpTo sets the
// watch counter itself before each call, since OnRewardedWatched reads the count from the
// statistics. It returns every event name recorded so far, not just its own.
class AttributionTest : public AnalyticsTest {
 protected:
  void InitIn(int32_t session) {
    Statistics().Session = session;
    AttributionController::Instance().Init();
  }
  std::vector<std::string> MilestonesUpTo(int32_t watches) {
    for (int32_t n = 1; n <= watches; ++n) {
      Statistics().ValueOfWatchedReward = n;
      AttributionController::OnRewardedWatched();
    }
    return attribution.Names();
  }
};

// Session 7 alone would be too late to start the SDK. The second half therefore proves that the
// stored mark decides, as it outlives ResetGame.
TEST_F(AttributionTest, TheFirstTwoSessionsStartTheSdkWithTheDeveloperKeyAndKeepItOnAfterwards) {
  InitIn(1);
  EXPECT_TRUE(AttributionController::IsEnabled());
  EXPECT_EQ(attribution.developerKey, platform::AttributionRoute::DeveloperKey);
  EXPECT_EQ(attribution.startedWith, platform::AttributionRoute::DeveloperKey);
  EXPECT_EQ(attribution.appId, "com.vontaro.glimmora");
  EXPECT_EQ(attribution.callbackObject, "AttributionController");
  EXPECT_FALSE(attribution.debug);
  EXPECT_EQ(engine::Preferences::get_int(AttributionController::IsAFUserKey), 1);
  EXPECT_EQ(log.with("GetCountSaves=0").size(), 1u);

  // A later run of the same install: "isAFUser" keeps it on.
  ResetGame();
  PlayerData::LoadSaves();
  PlayerData::Init();
  AnalyticsTest::SetNow(Day0);
  AttributionController::SetSdk(&attribution);
  // Emptied so that a value found later can come only from the second Init.
  attribution.startedWith.clear();
  InitIn(7);
  EXPECT_TRUE(AttributionController::IsEnabled());
  EXPECT_FALSE(attribution.startedWith.empty());
}

TEST_F(AttributionTest, AnExistingPlayerUpdatingInSessionFiveNeverStartsIt) {
  InitIn(5);
  EXPECT_FALSE(AttributionController::IsEnabled());
  EXPECT_EQ(log.with("Disable AF").size(), 1u);
  EXPECT_TRUE(attribution.startedWith.empty());
  EXPECT_FALSE(engine::Preferences::has_key(AttributionController::IsAFUserKey));
  AttributionController::TrackRevenue("LocalMediation", 0.01, "usd", "reward");
  // Ten watches pass the milestones 1, 3 and 10. The empty list also covers the TrackRevenue call
  // above, as it holds all recorded names.
  EXPECT_TRUE(MilestonesUpTo(10).empty());
}

// Running to 301 goes one past the last milestone and shows that each is sent on its exact count,
// once.
TEST_F(AttributionTest, RewardedMilestonesAtOneThreeTenTwentyHundredAndThreeHundred) {
  InitIn(0);
  EXPECT_EQ(MilestonesUpTo(301), (std::vector<std::string>{"rew_shown_1", "rew_shown_3", "rew_shown_10", "rew_shown_20",
                                                           "rew_shown_100", "rew_shown_300"}));
  attribution.events.clear();
  Statistics().ValueOfWatchedReward = 11;
  AttributionController::OnRewardedWatched();
  EXPECT_TRUE(attribution.events.empty()) << "the eleventh sends nothing";
}

TEST_F(AttributionTest, ImpressionRevenueHasSixDecimalsInAnyLocaleAndAnUpperCaseCurrency) {
  InitIn(0);
  const bool comma = testsupport::UseCommaCLocale();
  AttributionController::TrackRevenue("LocalMediation", 0.01, "usd", "reward");
  AttributionController::TrackRevenue("", 1234.5, "eur", "interstitial");
  // The locale belongs to the whole process, so it is put back before the assertions, the first of
  // which may leave the test early.
  std::setlocale(LC_ALL, "C");
  if (!comma) GTEST_LOG_(INFO) << "no ',' locale here: checked in the C locale only";
  ASSERT_EQ(attribution.events.size(), 2u);
  EXPECT_EQ(attribution.events[0].name, "af_reward");
  EXPECT_EQ(attribution.events[0].values, (std::map<std::string, std::string>{{"af_content_id", "LocalMediation"},
                                                                              {"af_content_type", "impression"},
                                                                              {"af_revenue", "0.010000"},
                                                                              {"af_currency", "USD"}}));
  EXPECT_EQ(attribution.events[1].name, "af_interstitial");
  // An empty network name is sent as the text "Null" and not as an empty value.
  EXPECT_EQ(attribution.events[1].values.at("af_content_id"), "Null");
  EXPECT_EQ(attribution.events[1].values.at("af_revenue"), "1234.500000");
}

// The configured key takes the place of the built-in one and must be loaded before Init. Neither
// of the two may appear in a log line.
TEST_F(AttributionTest, TheDeveloperKeyIsASettingAndNeverLogged) {
  engine::Config::instance().load_text(R"({"AttributionDevKey": "abcdefghij0123456789KL"})");
  InitIn(0);
  EXPECT_EQ(attribution.startedWith, "abcdefghij0123456789KL");
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("abcdefghij0123456789KL"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(platform::AttributionRoute::DeveloperKey), std::string::npos) << line.text;
  }
}

}  // namespace
