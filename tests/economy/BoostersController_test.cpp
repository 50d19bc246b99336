#include "economy/BoostersController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "economy/StrangeChestController.h"

namespace {

class BoostersControllerTest : public gametest::GameTest {
 protected:
  BoostersControllerTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    TimeController::Instance().HardSetSyncTime(1000);
  }
  static std::shared_ptr<TimerObject> Add(TypeTimer kind, double end, std::vector<int32_t> properties = {}) {
    auto timer = std::make_shared<TimerObject>();
    timer->Initialize(kind, 500, end, std::move(properties));
    TimeController::Instance().AddTimer(timer);
    return timer;
  }
  PlayerTimersData timers;
};

TEST_F(BoostersControllerTest, OnlyARunningSavedBoosterTimerCounts) {
  struct Case {
    TypeTimer kind;
    double end;
    std::vector<int32_t> properties;
    bool active;
  };
  const Case cases[] = {
      {TypeTimer::BoosterTimer, 2000, {0}, true},
      {TypeTimer::BoosterTimer, 1000, {0}, false},  // ran out while the game was away
      {TypeTimer::BoosterTimer, 2000, {}, false},   // no kind: not a booster
      {TypeTimer::DoubleCoinsTimer, 2000, {0}, false},
  };
  for (const auto& c : cases) {
    timers.Timers.clear();
    auto timer = Add(c.kind, c.end, c.properties);
    BoostersController boosters;
    EXPECT_EQ(BoostersController::Instance(), &boosters);
    EXPECT_EQ(boosters.IsBoosterActive(TypeBooster::Money2xTimer), c.active)
        << static_cast<int>(c.kind) << " " << c.end;
    timer->IsDone = true;
    EXPECT_FALSE(boosters.IsBoosterActive(TypeBooster::Money2xTimer)) << "a completed timer ends the booster";
  }
  EXPECT_EQ(BoostersController::Instance(), nullptr);
}

TEST_F(BoostersControllerTest, TheStrangeChestCountsUntilItsTimerIsDoneThenDropsIt) {
  EXPECT_FALSE(StrangeChestController::IsActiveX2Coins()) << "nothing loaded";
  auto chest = Add(TypeTimer::StrangeChest, 4600);
  StrangeChestController::LoadTimer();
  EXPECT_TRUE(StrangeChestController::IsActiveX2Coins());
  EXPECT_EQ(StrangeChestController::GetTimeX2CoinsLeft(), 3600);
  chest->IsDone = true;
  EXPECT_FALSE(StrangeChestController::IsActiveX2Coins());
  EXPECT_TRUE(timers.Timers.empty());
  EXPECT_FALSE(StrangeChestController::IsActiveX2Coins());
}

}  // namespace
