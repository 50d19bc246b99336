#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerTimersDataWrapper.h"
#include "ui/GameHelper.h"

namespace {

class DoubleCoinsTimerTest : public gametest::GameTest {
 protected:
  ~DoubleCoinsTimerTest() override {
    PlayerData::DataTimers.reset();
    CurrencyChangeController::Reset();
  }
  PlayerTimersData record;
};

TEST_F(DoubleCoinsTimerTest, FollowsTheCurrencyBeingPlayedAndAnswersNoneBeforeTheClock) {
  EXPECT_EQ(GameHelper::Get2xTimer(), nullptr) << "the placeholder clock has no timers";

  TimeController::Init();
  PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(record);
  TimeController::Instance().HardSetSyncTime(1000);
  auto ocean = TimeController::Instance().CreateTimer<TimerObject>(
      TypeTimer::DoubleCoinsTimer, 60, {static_cast<int32_t>(TypeCoins::Ocean)});
  ASSERT_NE(ocean, nullptr);

  EXPECT_EQ(GameHelper::Get2xTimer(), nullptr) << "the default coins have no timer";
  CurrencyChangeController::Currency = static_cast<int32_t>(TypeCoins::Ocean);
  EXPECT_EQ(GameHelper::Get2xTimer(), ocean);
}

}  // namespace
