/*
 * Tests the statistics kept on a player: session length and count, days played, taps, missions and
 * advertisement warnings. Time comes from a clock that the tests set by hand, which makes the
 * expected durations exact. The wrapper writes straight into the record, so the checks read the
 * fields without a save step. Session starts hang on the static OnSynchronized event and
 * IsTimeSynced flag, which outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/data/PlayerStatisticData.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PeriodsOfAnalytics.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"

namespace {

class StatisticsTest : public gametest::GameTest {
 protected:
  StatisticsTest() {
    // The clock must exist before SetNow can reach its instance. Tests begin at second 1000.
    TimeController::Init();
    SetNow(1000);
  }
  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }

  PlayerStatisticData record;
};

TEST_F(StatisticsTest, SessionTimeAddsUpBetweenSavesAndIgnoresAClockStepBack) {
  PlayerStatisticDataWrapper w(record);
  record.LastSessionDuration = 77;
  // Without a check point there is no earlier session to close; the call only sets the check point
  // to now.
  w.CompliteLastSession();  // first run: no check point yet, last duration kept
  EXPECT_EQ(record.LastSessionDuration, 77);
  EXPECT_EQ(record.SaveTimeCheckPoint, 1000);

  SetNow(1030);
  w.RefreshSessionDuration();
  EXPECT_EQ(record.NowSessionDuration, 30);
  SetNow(1010);  // the clock went back
  // A step back from 1030 to 1010 adds nothing but still moves the check point. The next call can
  // therefore add 1015 - 1010 = 5 and reach 35; with the old check point these seconds would be
  // lost.
  w.RefreshSessionDuration();
  EXPECT_EQ(record.NowSessionDuration, 30);
  EXPECT_EQ(record.SaveTimeCheckPoint, 1010);
  SetNow(1015);
  w.RefreshSessionDuration();
  EXPECT_EQ(record.NowSessionDuration, 35);

  // The next start closes this session.
  record.LastSessionsAdsCount = 4;
  SetNow(5000);
  // The time between 1015 and 5000 is not played time. The closed session keeps its 35 seconds,
  // and the new one starts from 5000.
  w.CompliteLastSession();
  EXPECT_EQ(record.LastSessionDuration, 35);
  EXPECT_EQ(record.NowSessionDuration, 0);
  EXPECT_EQ(record.LastSessionsAdsCount, 0);
  EXPECT_EQ(record.SaveTimeCheckPoint, 5000);
}

TEST_F(StatisticsTest, WithoutATimeControllerSessionBookkeepingWaits) {
  // The fixture has just created the clock, so it is removed again to check that the three calls
  // below leave the record as it is.
  TimeController::Destroy();
  PlayerStatisticDataWrapper w(record);
  record.SaveTimeCheckPoint = 10;
  w.RefreshSessionDuration();
  w.CompliteLastSession();
  w.NewSession();
  EXPECT_EQ(record.SaveTimeCheckPoint, 10);
  EXPECT_EQ(record.NowSessionDuration, 0);
  EXPECT_EQ(record.Session, 0);
}

TEST_F(StatisticsTest, ASessionStartsOncePerRunAtTheFirstSynchronisation) {
  record.spendCoinsAtLastSession = 5;
  record.spendCrystalsAtLastSession = 6;
  PlayerStatisticDataWrapper w(record);
  SynchronizedTime::IsTimeSynced = false;
  w.SubscribeNewSession();
  EXPECT_EQ(w.GetNowSession(), 0);
  // The subscription is used up by the first signal, so the second one does not start another
  // session.
  SynchronizedTime::OnSynchronized.invoke();
  SynchronizedTime::OnSynchronized.invoke();
  EXPECT_EQ(w.GetNowSession(), 1);
  EXPECT_EQ(record.spendCoinsAtLastSession, 0);
  EXPECT_EQ(record.spendCrystalsAtLastSession, 0);

  SynchronizedTime::IsTimeSynced = true;  // already synchronised: at once
  // The start happens during this call and leaves nothing subscribed, which is why the signal
  // after it keeps the count at 2.
  w.SubscribeNewSession();
  SynchronizedTime::OnSynchronized.invoke();
  EXPECT_EQ(w.GetNowSession(), 2);
  // The flag is static and would carry over into later tests.
  SynchronizedTime::IsTimeSynced = false;
}

TEST_F(StatisticsTest, CurrentDayCountsWholeDaysFromTheFirstUse) {
  PlayerStatisticDataWrapper w(record);
  // The first call stores the present time as day zero, so later results count from 1000 and not
  // from midnight. 1.9 days still give day 1.
  EXPECT_EQ(w.CurrentDay(), 0);
  EXPECT_EQ(record.FirstDayTimestamp, 1000);
  SetNow(1000 + 1.9 * 86400);
  EXPECT_EQ(w.CurrentDay(), 1);
  SetNow(1000 + 2 * 86400);
  EXPECT_EQ(w.CurrentDay(), 2);
}

// Reaching the threshold is enough to double it: with 100 saved, tap 100 sets 200 and tap 200 sets
// 400. A saved 0 is treated as 20, and after tap 320 the next threshold, 640, lies beyond the
// loop.
TEST_F(StatisticsTest, TapThresholdsDoubleWhenReached) {
  struct Case {
    int32_t savedThreshold;
    std::vector<int32_t> doublingTaps;
  } cases[] = {{100, {100, 200, 400}}, {0, {20, 40, 80, 160, 320}}};  // 0: a record from before the threshold
  for (const auto& c : cases) {
    record = PlayerStatisticData{};
    record.NextCountTappedCatsForSendToAmplitude = c.savedThreshold;
    PlayerStatisticDataWrapper w(record);
    std::vector<int32_t> doubledAt;
    std::vector<int32_t> tapped;
    w.TapOnCatEvent.add([&](int32_t id) { tapped.push_back(id); });
    for (int tap = 1; tap <= 400; ++tap) {
      // Comparing the threshold before and after a tap finds the exact tap that doubled it.
      const int32_t before = record.NextCountTappedCatsForSendToAmplitude;
      w.AddGlobalTap(tap % 7);
      if (record.NextCountTappedCatsForSendToAmplitude != before) doubledAt.push_back(tap);
    }
    EXPECT_EQ(doubledAt, c.doublingTaps) << c.savedThreshold;
    EXPECT_EQ(record.ClicksDaily, 400);
    EXPECT_EQ(w.CountGlobalTappedCats(), 400);
    ASSERT_EQ(tapped.size(), 400u);
    // The seventh tap passes 7 % 7 = 0, so a cat id of 0 is reported like the others.
    EXPECT_EQ(tapped[6], 0);
  }
}

TEST_F(StatisticsTest, MissionsAndTheX2TapCounter) {
  PlayerStatisticDataWrapper w(record);
  int x2 = 0;
  w.x2TapCatEvent.add([&] { ++x2; });
  w.SetCountGotX2Effect(3);
  EXPECT_EQ(w.CountGotX2Effect(), 3);
  // The event is raised once for the call, not once for each of the 3 effects.
  EXPECT_EQ(x2, 1);
  w.AddCompletedMission();
  w.AddCompletedMission();
  EXPECT_EQ(record.NumberOfMissionsCompleted, 2);
  EXPECT_EQ(record.MissionsCompletedDaily, 2);
}

TEST_F(StatisticsTest, AdWarningItemsAreCompletedAndASecondItemKeepsAWarningSeen) {
  record.ShowedRewardItemsInfo = {std::make_shared<AdsRewardTypeItem>(TypeAdWarning::NoDiamond, 0, 4)};
  PlayerStatisticDataWrapper w(record);
  auto& items = record.ShowedRewardItemsInfo;
  // The one saved item stays in front and the 14 missing types are added behind it.
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(items[0]->AdsType, TypeAdWarning::NoDiamond);
  EXPECT_EQ(items[1]->AdsType, TypeAdWarning::Mission);
  EXPECT_EQ(items[14]->AdsType, TypeAdWarning::SkipTimerQuests);

  EXPECT_FALSE(w.IsTypeAdWarningShowed(TypeAdWarning::NoDiamond));
  // The first showing appends a second item for the type instead of counting on the existing one,
  // which makes 16. That extra item is what keeps the warning seen later.
  w.SetAdWarningAsShowed(TypeAdWarning::NoDiamond);
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[15]->NumberOfWatching, 1);
  EXPECT_EQ(items[15]->LastSessionsWatched, 1);
  EXPECT_TRUE(w.IsTypeAdWarningShowed(TypeAdWarning::NoDiamond));

  w.SetAdWarningAsShowed(TypeAdWarning::NoDiamond);  // later watches count on the first item
  EXPECT_EQ(items[0]->NumberOfWatching, 1);
  EXPECT_EQ(items[0]->LastSessionsWatched, 5);
  items[0]->NumberOfWatching = 0;  // what the daily report does
  // The first item is back at 0, but the appended one still holds 1, so the answer remains true.
  // Merging the two would lose this.
  EXPECT_TRUE(w.IsTypeAdWarningShowed(TypeAdWarning::NoDiamond));
  EXPECT_EQ(items.size(), 16u);
}

TEST(PeriodsOfAnalytics, DayRanges) {
  // The pairs test the edges: 4 to 7 give period 4, 8 to 14 give 5, 15 to 30 give 6, and from 31
  // on it is 7.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {1, 1},  {3, 3},  {4, 4},  {7, 4},  {8, 5},
                                               {14, 5}, {15, 6}, {30, 6}, {31, 7}, {400, 7}};
  for (auto [day, period] : cases) EXPECT_EQ(PeriodsOfAnalytics::GetNeededPeriods(day), period) << day;
}

}  // namespace

namespace {

TEST(StatisticsWrapper, APendingSessionStartGoesWithTheWrapper) {
  SynchronizedTime::IsTimeSynced = false;
  PlayerStatisticData record;
  // Counted relative to the start, since other subscribers may already be present.
  const std::size_t before = SynchronizedTime::OnSynchronized.count();
  {
    PlayerStatisticDataWrapper w(record);
    w.SubscribeNewSession();
    EXPECT_EQ(SynchronizedTime::OnSynchronized.count(), before + 1);
  }
  // The wrapper takes its waiting subscription with it. Left behind, a later signal would call
  // into a destroyed object.
  EXPECT_EQ(SynchronizedTime::OnSynchronized.count(), before);
}

}  // namespace
