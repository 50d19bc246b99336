/*
 * Checks how the running double-coins timer is found for a currency. One part sets up the time
 * service, a timers record and the global currency, then asks Current(); the other passes
 * hand-made lists straight to Find(), which needs no service. Current() reads global state, so the
 * clock, the wrapper and the currency have to be in place before it can answer with a timer.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerTimersDataWrapper.h"

namespace {

class DoubleCoinsTimerTest : public gametest::GameTest {
 protected:
  // Both are globals that outlive the test. The wrapper is built over record, and this body runs
  // before the members are destroyed, so the wrapper goes while record still exists.
  ~DoubleCoinsTimerTest() override {
    PlayerData::DataTimers.reset();
    CurrencyChangeController::Reset();
  }
  PlayerTimersData record;
};

TEST_F(DoubleCoinsTimerTest, FollowsTheCurrencyBeingPlayedAndAnswersNoneBeforeTheClock) {
  EXPECT_EQ(DoubleCoinsTimer::Current(), nullptr) << "the placeholder clock has no timers";

  TimeController::Init();
  PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(record);
  TimeController::Instance().HardSetSyncTime(1000);
  auto ocean = TimeController::Instance().CreateTimer<TimerObject>(
      TypeTimer::DoubleCoinsTimer, 60, {static_cast<int32_t>(TypeCoins::Ocean)});
  ASSERT_NE(ocean, nullptr);

  EXPECT_EQ(DoubleCoinsTimer::Current(), nullptr) << "the default coins have no timer";
  CurrencyChangeController::Currency = static_cast<int32_t>(TypeCoins::Ocean);
  EXPECT_EQ(DoubleCoinsTimer::Current(), ocean);
}

}  // namespace

namespace {

TEST(DoubleCoinsTimerFind, FindsTheFirstOfTheCurrency) {
  auto make = [](TypeTimer type, std::vector<int32_t> properties) {
    auto timer = std::make_shared<TimerObject>();
    timer->TypeTimer = type;
    timer->TimerProperties = std::move(properties);
    return timer;
  };
  const auto otherKind = make(TypeTimer::None, {});
  const auto bare = make(TypeTimer::DoubleCoinsTimer, {});
  const auto ocean = make(TypeTimer::DoubleCoinsTimer, {2, 7});
  const auto ocean2 = make(TypeTimer::DoubleCoinsTimer, {2});
  // Another kind and a null entry come first and must be passed over. {2, 7} answers for Ocean
  // despite its second number, and wins over ocean2 by standing earlier.
  const std::vector<std::shared_ptr<TimerObject>> timers{otherKind, nullptr, ocean, bare, ocean2};
  EXPECT_EQ(DoubleCoinsTimer::Find(timers, TypeCoins::Ocean), ocean);
  EXPECT_EQ(DoubleCoinsTimer::Find(timers, TypeCoins::Default), bare);  // no properties: the default coins
  EXPECT_EQ(DoubleCoinsTimer::Find(timers, TypeCoins::Bug), nullptr);
  EXPECT_EQ(DoubleCoinsTimer::Find({}, TypeCoins::Default), nullptr);
}

}  // namespace
