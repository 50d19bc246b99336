/*
 * Checks which experiment values are added to the analytics properties. Each test starts the
 * experiments system with a chosen active list and passes it a property set that already holds one
 * entry, so additions and their order are visible.
 */
#include <gtest/gtest.h>

#include "ExperimentsTestSupport.h"
#include "services/ExperimentsSystem.h"

namespace {

using namespace experimentstest;

class ExperimentAnalyticsTest : public ExperimentsTest {
 protected:
  // The history entry, its actual version and the app version are all 1.0.0, so Init sees no
  // version change and the active list stands as given.
  UserProperties PropertiesWith(std::vector<std::string> active) {
    UseCatalogue({});
    auto history = History({{"1.0.0", std::move(active)}}, "1.0.0");
    UseVersion("1.0.0");
    ExperimentsSystem::Init(history, Save(3));
    UserProperties dic = {{"session", 4}};
    ExperimentsSystem::AddExperimentalParamentrsToAnalytics(dic);
    return dic;
  }
};

// The counters hold 11 to 18, so key n must read 10 + n, and two swapped fields would show. The
// two other active experiments add nothing and use up no number: 1 + 8 makes 9 keys.
TEST_F(ExperimentAnalyticsTest, TheDiamondSinksReportEightCountersUnderNumberedKeys) {
  auto* sinks = ExperimentsSystem::GetExperimentData<NewCurrencySinksModel>("NewCurrencySinks");
  sinks->CountOpenedCapsuleBoostPopup = 11;
  sinks->CountOfUseCapsuleBoost = 12;
  sinks->CountOpenedMissionBoostPopup = 13;
  sinks->CountOfUseMissionBoost = 14;
  sinks->CountOpenedSpaceStoreShipPopup = 15;
  sinks->CountOfUseSpaceStoreShipBoost = 16;
  sinks->CountOpenedRoulettePopup = 17;
  sinks->CountOfUseRoulette = 18;

  UserProperties dic = PropertiesWith({"Dummy", "SpaceAndDiamond", "NewCurrencySinks"});

  ASSERT_EQ(dic.size(), 9u);
  EXPECT_EQ(dic.begin().key(), "session") << "what was there stays first";
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(dic["experiment_parameter_" + std::to_string(n)], 10 + n) << n;
  EXPECT_FALSE(dic.contains("experiment_parameter_9"));
}

TEST_F(ExperimentAnalyticsTest, ExperimentsWithoutValuesAddNoKey) {
  EXPECT_EQ(PropertiesWith({"Quests", "RewardAds"}), (UserProperties{{"session", 4}}));
  EXPECT_EQ(PropertiesWith({"UnlimitedAds", "SpaceAndDiamond"}), (UserProperties{{"session", 4}}));
}

}  // namespace
