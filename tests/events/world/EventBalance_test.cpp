/*
 * Checks the numbers behind an event world's economy: egg prices, amber for taps, amber per second
 * and restart bonuses. Balance is static and takes its coefficients from the remote settings in
 * Init, so a changed setting counts only after another Init, and Reset brings prices back to zero.
 * The last test goes one step up and lets AmberPerSecond sum these rates over a world record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/RemoteSettings.h"
#include "events/raptors/RaptorsWorldRow.h"
#include "events/world/AmberPerSecond.h"
#include "events/world/Balance.h"
#include "events/world/EventWorldTest.h"

namespace {

using EventWorld::Balance;
using eventworld::EventWorldTest;

class EventBalanceTest : public EventWorldTest {};

TEST_F(EventBalanceTest, EggPricesFollowThePolynomialOfTheRemoteCoefficients) {
  const std::vector<double> defaults = {2872, 3000, 3240, 3584, 4028, 4566, 5193, 5905, 6696, 7562, 8500};
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(Balance::GetPriceForEgg(n), defaults[n]) << n;
  EXPECT_EQ(Balance::GetPriceForEgg(20), 21021);

  // The constant term moves every price by the same amount; coefficients are floats, taken as they come.
  ASSERT_TRUE(engine::RemoteSettings::instance().apply(R"({"koef5Constant_wor_event": 6606})"));
  // A constant of 6606 lifts each price by exactly 1, so egg 1 goes from 3000 to 3001.
  Balance::Init();
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(Balance::GetPriceForEgg(n), defaults[n] + 1) << n;
  ASSERT_TRUE(engine::RemoteSettings::instance().apply(R"({"koef5Constant_wor_event": -100000})"));
  Balance::Init();
  // Prices have no lower bound at zero: a large enough negative constant makes them negative.
  EXPECT_LT(Balance::GetPriceForEgg(1), 0);

  // Nothing read yet: every price and bonus is 0.
  Balance::Reset();
  EXPECT_EQ(Balance::GetPriceForEgg(1), 0);
  EXPECT_EQ(Balance::GetBonusPercentsAmbersForRestart(), 0);
}

TEST_F(EventBalanceTest, TapAmberByLevelIsFourTimesAsMuchWhileTheTapBoostRuns) {
  const double plain[] = {1, 1, 1, 2, 2, 2, 2, 3};
  for (int level = 0; level < 8; ++level) EXPECT_EQ(Balance::GetAmbersForClick(level), plain[level]) << level;
  ITimeController& time = TimeController::Instance();
  auto boost = time.CreateTimer(TypeTimer::EventX2Click, 60);
  for (int level = 0; level < 8; ++level) EXPECT_EQ(Balance::GetAmbersForClick(level), 4 * plain[level]) << level;
  // Run out but not yet taken off the list: the plain amount.
  time.HardSetSyncTime(Now + 61);
  // The clock stands one second past the 60-second boost, so level 3 gives 2 again, not 8.
  EXPECT_EQ(Balance::GetAmbersForClick(3), 2);
  EXPECT_EQ(Balance::GetAmbersForClick(7), 3);
}

TEST_F(EventBalanceTest, RatesAndRestartBonuses) {
  // Each level earns twice the one below plus one: 1, 3, 7, up to 255 at level 7.
  const double perSecond[] = {1, 3, 7, 15, 31, 63, 127, 255};
  for (int level = 0; level < 8; ++level) EXPECT_EQ(Balance::GetAmbersPerSecond(level), perSecond[level]) << level;
  EXPECT_EQ(Balance::GetBonusAtomsForRestart(0), 1.0);
  EXPECT_EQ(Balance::GetBonusAmbersForRestart(0), 1.0);
  // The atom bonus carries a float 0.1 widened to double, hence the trailing digits; the amber
  // bonus is the plain double 1.1.
  EXPECT_EQ(Balance::GetBonusAtomsForRestart(1), 1.1000000014901161);
  EXPECT_EQ(Balance::GetBonusAmbersForRestart(1), 1.1);
  EXPECT_EQ(Balance::GetBonusAmbersForRestart(2), 1.2);
  EXPECT_EQ(Balance::GetBonusPercentsAmbersForRestart(), 0.1);
  EXPECT_EQ(EventWorld::Balance::MaxWorkingTimeAmberBox, 7200.0);
}

TEST_F(EventBalanceTest, TheBoardEarnsByLevelTimesTheSavedRestartBonus) {
  struct Case {
    std::vector<int> levels;
    int restarts;
    double rate;
  };
  // Levels 0, 0, 2 and 7 earn 1 + 1 + 7 + 255 = 264; one restart makes it 264 * 1.1 = 290.4, and
  // two level-6 creatures after two restarts earn 254 * 1.2 = 304.8.
  const Case cases[] = {{{0, 0, 2, 7}, 0, 264}, {{0, 0, 2, 7}, 1, 290.4}, {{}, 0, 0}, {{6, 6}, 2, 304.8}};
  for (const Case& c : cases) {
    WorldData record(RaptorsWorldRow::Traits);
    for (int level : c.levels) record.Creatures.push_back(Creature(level));
    record.AmountOfRestarts = c.restarts;
    record.Eggs.resize(3);  // eggs earn nothing
    AmberPerSecond rate(record);
    int told = 0;
    rate.OnAmberPerSecondChangedEvent.add([&told] { ++told; });
    EXPECT_EQ(rate.Value(), 0);  // nothing counted before the first calculation
    rate.Calculate();
    EXPECT_NEAR(rate, c.rate, 1e-9) << c.levels.size() << " creatures, " << c.restarts << " restarts";
    // One calculation tells its listeners exactly once, even for an empty board.
    EXPECT_EQ(told, 1);
    rate.Dispose();
    EXPECT_EQ(rate.Value(), 0);
  }
}

}  // namespace
