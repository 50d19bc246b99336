/*
 * Checks purchases that run on saved timers, the mega tap and the doubled coins, together with the
 * badges that announce mega taps and creature packs in the store. The fixture sets up two planets
 * and a clock moved by hand, and the tests compare the controllers' answers with the plain records
 * beneath the wrappers. A repeated purchase extends one saved timer and adds no second one. On an
 * event-reward planet the effect is off while the time runs on.
 */
#include "economy/MegaTapController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "economy/CreaturePackController.h"
#include "economy/StrangeChestController.h"

namespace {

// Planet 0 is a normal planet, planet 1 an event-reward planet; the clock is set by hand.
class BoughtTimersTest : public gametest::GameTest {
 protected:
  BoughtTimersTest() {
    // The planet list is shared by the whole process, so it is saved here and put back in the
    // destructor.
    savedPlanets = PlanetsDB::Current().Planets;
    PlanetsDB::Current().Planets = {PlanetData(0, TypeCoins::Default, TypeRace::Simple, false),
                                    PlanetData(1, TypeCoins::Bug, TypeRace::Bugs, true)};
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planets);
    PlayerData::DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(statistic);
    PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
    PlayerData::DataPlanets->CreatePlanet(1);
    PlayerData::DataPlanets->CreatePlanet(0);
    PlayerData::DataPlanets->SetCurrentPlanet(0);
    // All clock values in these tests count from 10000: a mega tap bought now ends at 10000 +
    // 14400 = 24400.
    TimeController::Instance().HardSetSyncTime(10000);
  }
  ~BoughtTimersTest() override { PlanetsDB::Current().Planets = savedPlanets; }

  // Setting the time alone would not run what happens on a tick, so one update follows, in which a
  // timer that has reached its end can complete.
  static void ClockAt(double now) {
    TimeController::Instance().HardSetSyncTime(now);
    static_cast<TimeController&>(TimeController::Instance()).update();
  }

  std::vector<PlanetData> savedPlanets;
  PlayerTimersData timers;
  PlayerPlanetsData planets;
  PlayerStatisticData statistic;
  PlayerProgressData progress;
};

TEST_F(BoughtTimersTest, AMegaTapPurchaseAddsFourHoursToWhatIsLeft) {
  EXPECT_FALSE(MegaTapController::IsActive());
  MegaTapController::Activate();
  ASSERT_EQ(timers.Timers.size(), 1u);
  EXPECT_EQ(timers.Timers[0]->TypeTimer, TypeTimer::MegaTapTimer);
  EXPECT_TRUE(timers.Timers[0]->TimerProperties.empty());
  EXPECT_EQ(MegaTapController::GetTimeLeft(), 14400);

  ClockAt(10000 + 14400 - 600);  // ten minutes left
  // 600 s are left at clock 23800, so the new purchase gives 600 + 14400 = 15000 s.
  MegaTapController::Activate();
  EXPECT_EQ(MegaTapController::GetTimeLeft(), 4 * 3600 + 600) << "4 h 10 min";
  EXPECT_EQ(timers.Timers.size(), 1u) << "still the one timer";

  // Back from a start: the board loads the saved timer again.
  MegaTapController::Reset();
  MegaTapController::LoadTimer();
  EXPECT_TRUE(MegaTapController::IsActive());
  EXPECT_EQ(MegaTapController::GetTimeLeft(), 4 * 3600 + 600);
}

TEST_F(BoughtTimersTest, AMegaTapBoughtAfterItsTimerWasCompletedStartsAfresh) {
  MegaTapController::Activate();
  // One second past the end. IsActive is deliberately not called, since asking would drop the done
  // timer before the purchase meets it.
  ClockAt(10000 + 14401);  // the clock completes it; nothing asked yet
  MegaTapController::Activate();
  EXPECT_TRUE(MegaTapController::IsActive()) << "the purchase is not lost to the done timer";
  EXPECT_EQ(MegaTapController::GetTimeLeft(), 14400);
  EXPECT_EQ(timers.Timers.size(), 1u);
}

TEST_F(BoughtTimersTest, OnAnEventRewardPlanetTheMegaTapIsOffWhileItsTimerRunsOn) {
  MegaTapController::Activate();
  PlayerData::DataPlanets->SetCurrentPlanet(1);
  // 2000 s after the purchase, well before the end at 24400.
  ClockAt(12000);
  EXPECT_FALSE(MegaTapController::IsActive());
  EXPECT_EQ(timers.Timers.size(), 1u) << "kept";
  PlayerData::DataPlanets->SetCurrentPlanet(0);
  EXPECT_TRUE(MegaTapController::IsActive());
  EXPECT_EQ(MegaTapController::GetTimeLeft(), 14400 - 2000) << "it ran on meanwhile";
  // Past the end at 24400, so the next question finds a finished timer and removes its record.
  ClockAt(30000);
  EXPECT_FALSE(MegaTapController::IsActive());
  EXPECT_TRUE(timers.Timers.empty()) << "a done timer is dropped at the first ask";
}

TEST_F(BoughtTimersTest, TheMegaTapIsNewInTheStoreAfterTheFirstSessionUntilSeen) {
  struct Case {
    int32_t session;
    bool seen;
    bool news;
  };
  // Sessions 0 and 1 show no news even when unseen; from session 2 the seen flag decides.
  for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{2, true, false}}) {
    statistic.Session = c.session;
    statistic.FirstSeenMegaTapInStore = c.seen;
    EXPECT_EQ(MegaTapController::IsChestFirstAppearedInStore(), c.news) << c.session << " " << c.seen;
  }
}

// The first planet with that many opened creatures, six a region.
void OpenCreatures(int count) {
  auto& regions = PlayerData::DataPlanets->GetPlanetByIndex(0)->GetData().PlanetProgressData.OpenedRegions;
  regions.clear();
  // Fills regions of six and puts the rest in the last one: 13 creatures give regions of 6, 6 and
  // 1. The records are written directly, so no new-creature event is raised.
  for (int left = count; left > 0; left -= 6) {
    regions.push_back(std::make_shared<RegionInfo>());
    for (int i = 0; i < std::min(left, 6); ++i)
      regions.back()->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  }
}

TEST_F(BoughtTimersTest, TheStoreBadgeAsksForTheNextPackOnceEnoughCreaturesAreOpenedUntilItsTileWasSeen) {
  struct Case {
    int level, opened;
    bool seen, news;
  };
  // The pairs sit on both sides of each threshold: level 0 needs 9 opened creatures, level 1 needs
  // 11, level 2 needs 13 and level 3 needs 16. Levels 4 and -1 have no next pack, so even 30
  // creatures bring no badge.
  const Case cases[] = {
      {0, 8, false, false}, {0, 9, false, true},   {0, 9, true, false},    {1, 10, false, false},
      {1, 11, false, true}, {2, 12, false, false}, {2, 13, false, true},   {3, 15, false, false},
      {3, 16, false, true}, {4, 30, false, false}, {-1, 30, false, false},
  };
  for (const Case& c : cases) {
    progress.InAppPackCreaturesLevel = c.level;
    OpenCreatures(c.opened);
    statistic.FirstSeenCreaturePackInStore = std::vector<bool>(4, false);
    // There are seen flags for levels 0 to 3 only. Without the range check, 4 would index past the
    // end and -1 would turn into a huge index.
    if (c.level >= 0 && c.level < 4) statistic.FirstSeenCreaturePackInStore[static_cast<std::size_t>(c.level)] = c.seen;
    EXPECT_EQ(CreaturePackController::IsCreaturePackAppearedInStore(), c.news) << c.level << " " << c.opened;
  }
}

TEST_F(BoughtTimersTest, ChestsAddFortyEightHoursEachAndTheFactorStaysTwo) {
  StrangeChestController::ActivateX2Coins();
  StrangeChestController::ActivateX2Coins();
  ASSERT_EQ(timers.Timers.size(), 1u);
  EXPECT_EQ(timers.Timers[0]->TypeTimer, TypeTimer::StrangeChest);
  // Two chests of 48 hours share one timer and their time adds up, but the bonus does not
  // multiply: the factor stays 2, not 4.
  EXPECT_EQ(StrangeChestController::GetTimeX2CoinsLeft(), 96 * 3600.0);
  EXPECT_EQ(CoinsPerSecond::GetStrangeChestBonusFactor(), 2);
  EXPECT_EQ(CoinsPerSecond::GetFullBonusFactor(), 2);
  PlayerData::DataPlanets->SetCurrentPlanet(1);
  EXPECT_EQ(CoinsPerSecond::GetFullBonusFactor(), 1) << "not on an event-reward planet";
  EXPECT_TRUE(StrangeChestController::IsActiveX2Coins()) << "while its timer runs on";
}

TEST_F(BoughtTimersTest, TheChestRewardPopupWithoutAChestInThisRunOpensNothing) {
  StrangeChestController::OpenStrangeChestPopup();
  // Exactly one message is expected, for a popup asked for with no granted chest behind it.
  EXPECT_EQ(log.with("no strange chest was granted in this run").size(), 1u);
}

}  // namespace
