/*
 * Tests how the advertisement limits are chosen and how watched advertisements are counted. Remote
 * settings are read when the wrapper is constructed and are copied into the record only if the
 * player's quota allows it. After that CountShowedAd updates the per-placement lists, the overall
 * count, the daily statistics and the OnAdFinished event. The clock stands at 5000 until a test
 * moves it, so the waiting times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/PlayerStatisticData.h"
#include "core/data/PlayerVideoAdsData.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerVideoAdsDataWrapper.h"
#include "engine/services/RemoteSettings.h"

namespace {

class VideoAdsTest : public gametest::GameTest {
 protected:
  VideoAdsTest() {
    TimeController::Init();
    TimeController::Instance().HardSetSyncTime(5000);
    // CountShowedAd books the daily number through this global, which leads back to the fixture's
    // statistics.
    PlayerData::DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(statistics);
  }
  // The event is static and its handlers capture test locals by reference, so they must not
  // outlast the test.
  ~VideoAdsTest() override { PlayerVideoAdsDataWrapper::OnAdFinished.clear(); }

  static void Remote(const std::string& json) { ASSERT_TRUE(engine::RemoteSettings::instance().apply(json)); }

  PlayerStatisticData statistics;
  PlayerVideoAdsData record;
};

TEST_F(VideoAdsTest, AQuotaIsAdoptedOnlyByNewPlayersOrItsOwnMembers) {
  // A saved quota of 2 ignores the limits sent for 3 but takes those sent for 2 or for a negative
  // quota, and stays 2 itself. A new player who gets no quota is stored as -10, and that value
  // lets a later start adopt one, even quota 0.
  struct Case {
    const char* name;
    bool newPlayer;
    int32_t savedQuota;
    const char* remote;
    int32_t quotaAfter;
    int32_t maxShowsAfter;
    int32_t settingsVersionAfter;
  } cases[] = {
      {"new player adopts", true, -1, R"({"IdQuota":3,"SettingsVersion":7,"allMaxAllowedAdShows_v1.4.23":50})", 3, 50,
       7},
      {"other quota is kept", false, 2, R"({"IdQuota":3,"SettingsVersion":7,"allMaxAllowedAdShows_v1.4.23":50})", 2,
       1000, -1},
      {"own quota refreshes", false, 2, R"({"IdQuota":2,"SettingsVersion":7,"allMaxAllowedAdShows_v1.4.23":50})", 2, 50,
       7},
      {"negative remote quota refreshes", false, 2, R"({"IdQuota":-1,"allMaxAllowedAdShows_v1.4.23":50})", 2, 50, -1},
      {"no remote quota", true, -1, R"({"allMaxAllowedAdShows_v1.4.23":50})", -10, 1000, -1},
      {"waiting player adopts later", false, -10, R"({"IdQuota":0})", 0, 1000, -1},
  };
  for (const auto& c : cases) {
    record = PlayerVideoAdsData{};
    record.IdQuota = c.savedQuota;
    // Settings are applied before the wrapper is built, because it reads them in its constructor.
    // They replace the earlier set: the last case ends at 1000 and not at the 50 sent just before.
    Remote(c.remote);
    PlayerVideoAdsDataWrapper w(record, c.newPlayer);
    EXPECT_EQ(w.GetIdQuota(), c.quotaAfter) << c.name;
    EXPECT_EQ(record.AllMaxAllowedAdShows, c.maxShowsAfter) << c.name;
    EXPECT_EQ(w.GetSettingsVersion(), c.settingsVersionAfter) << c.name;
  }
  Remote(R"({"IdQuota":4,"allAdsTimerRechargeTime_v1.4.23":90.5})");
  record = PlayerVideoAdsData{};
  PlayerVideoAdsDataWrapper w(record, true);
  // 90.5 has an exact float value, so plain equality works.
  EXPECT_EQ(record.AllAdsTimerRechargeTime, 90.5f);
}

TEST_F(VideoAdsTest, CountingGrowsShortListsAndBooksTheAd) {
  PlayerVideoAdsDataWrapper w(record, false);
  int finished = 0;
  PlayerVideoAdsDataWrapper::OnAdFinished.add([&] { ++finished; });
  // This placement has index 14, so both lists must grow to 15 entries before it can be counted.
  w.CountShowedAd(TypeAdWarning::SkipTimerQuests);
  ASSERT_EQ(record.AdCounter.size(), 15u);
  ASSERT_EQ(record.AdLastUse.size(), 15u);
  EXPECT_EQ(record.AdCounter[14], 1);
  EXPECT_EQ(record.AdLastUse[14], 5000);
  EXPECT_EQ(record.AllAdLastUse, 5000);
  EXPECT_EQ(w.CountAllShowedAds(), 1);
  EXPECT_EQ(statistics.RewardADWatchedDaily, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(VideoAdsTest, PlacementsSevenToElevenStayOutOfTheOverallQuotaAndWait) {
  record.AllMaxAllowedAdShows = 2;
  record.AllAdsTimerRechargeTime = 60;
  PlayerVideoAdsDataWrapper w(record, false);
  w.CountShowedAd(TypeAdWarning::Mission);
  TimeController::Instance().HardSetSyncTime(5030);
  // These five get their own count and time, but the overall count stays 1 and the overall time
  // 5000. That leaves 2 - 1 = 1 show, while the daily statistics count all 1 + 5 = 6.
  for (int type = 7; type <= 11; ++type) w.CountShowedAd(static_cast<TypeAdWarning>(type));
  EXPECT_EQ(record.AdCounter[11], 1);
  EXPECT_EQ(record.AdLastUse[11], 5030);
  EXPECT_EQ(record.AllAdLastUse, 5000);
  EXPECT_EQ(w.CountAllShowedAds(), 1);
  EXPECT_EQ(w.GetAdsCountLeft(), 1);
  EXPECT_EQ(statistics.RewardADWatchedDaily, 6);

  // One wait for every placement.
  EXPECT_EQ(w.GetTimeLeft(TypeAdWarning::Mission), 30);
  EXPECT_EQ(w.GetTimeLeft(TypeAdWarning::RewardChest), 30);
  EXPECT_EQ(w.GetTimeLeft(TypeAdWarning::EventX2AmberClick), 30);

  w.CountShowedAd(TypeAdWarning::NoDiamond);
  w.CountShowedAd(TypeAdWarning::NoDiamond);
  // Two more make the overall count 3, and 2 - 3 = -1. A caller has to check the remainder before
  // showing an advertisement.
  EXPECT_EQ(w.GetAdsCountLeft(), -1);  // the wrapper itself never refuses

  // Recharging through one placement also clears the overall count and the counter of placement
  // 11, but the latter's last use time stays.
  w.RechargeTimer(TypeAdWarning::Mission);
  EXPECT_EQ(w.CountAllShowedAds(), 0);
  EXPECT_EQ(record.AdCounter[11], 0);
  EXPECT_EQ(record.AdLastUse[11], 5030);
  EXPECT_TRUE(w.IsAdAvailable(TypeAdWarning::SkipTimerQuests));
}

}  // namespace
