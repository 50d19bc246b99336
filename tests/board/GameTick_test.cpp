/*
 * Drives the board's tick with a chosen clock and chosen frame lengths, and checks the income, the
 * capsule timer with its indicator, the pause and the reward for a new region. Two kinds of time
 * are at work: income runs on the frame length given to the tick, while capsules compare the world
 * time with the saved time of the last capsule. The fixture starts the board and opens creature 1
 * before each test, since capsules on the first planet wait for it. Tests that put creatures
 * straight into the saved list recalculate the income before they tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardEvents.h"
#include "board/IndicatorProgress.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/GameObject.h"

namespace {

using boardtest::BoardTest;

class GameTickTest : public BoardTest {
 protected:
  GameTickTest() {
    StartBoard();
    OpenCreature1();
  }
  // The planet table is shared by the tests, so a changed duration would carry over into the next
  // one.
  ~GameTickTest() override { PlanetsDB::Current().Planets[0].BubbleRechargeDuration = savedDuration; }

  // The capsule timer started at 1000 s; the tick sees `elapsed` seconds later.
  void TimerAfter(double elapsed) {
    // Each call puts the start back to 1000, so calls don't add up: TimerAfter(10.5) twice means
    // 10.5 s both times.
    Planet().PlanetProgressData->SetLastIssuedBubbleFirstWorldTime(1000);
    SetNow(1000 + elapsed);
    Tick();
  }
  // Level 0 leaves the planet's duration as it is; level 3 brings 30 s down to 21 s.
  static void SetCapsuleSpeedLevel(int level) {
    Planet()
        .PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CreatingCapsuleTime)
        ->HardSetLevel(level);
  }
  static void FillRegion0(int items) {
    for (int i = 0; i < items; ++i)
      Field().Cretures.push_back(std::make_shared<CreatureItem>(0, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
  }
  IndicatorProgress& Indicator() { return *game->capsuleIndicator; }

  // Member initialisers run before the constructor's body, so this holds the value from before the
  // test changes it.
  float savedDuration = PlanetsDB::Current().Planets[0].BubbleRechargeDuration;
};

TEST_F(GameTickTest, ALongFramePaysOneSecondAndTheCountdownStartsAgainAtExactlyOneSecond) {
  Field().Cretures.push_back(std::make_shared<CreatureItem>(5, 0));
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  const double income = PlayerData::DataResources->CoinsPerSecond()[0];
  ASSERT_GT(income, 0);
  const double before = PlayerData::DataResources->GetCoins(TypeCoins::Default);
  // The 1.5 s beyond the first second are dropped: one income is paid and the countdown is back at
  // a full second.
  Tick(2.5f);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->GetCoins(TypeCoins::Default), before + income) << "one second, not 2.5";
  EXPECT_EQ(game->SecondsToNextPayout(), 1.f);
  Tick(0.5f);
  // 0.5 and 0.4 leave about 0.1 s of the countdown, so nothing is paid until the next tick uses
  // that up.
  Tick(0.4f);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->GetCoins(TypeCoins::Default), before + income);
  Tick(0.1f);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->GetCoins(TypeCoins::Default), before + 2 * income)
      << "the next second is paid when it has run out";
}

TEST_F(GameTickTest, EveryPlanetEarnsInItsOwnCurrency) {
  PlayerData::DataPlanets->CreatePlanet(5);  // an event-reward planet with coins of its own
  // The index is the place in the player's list and not the planet's id: planet 5 was added
  // second, so it is at 1. CoinsPerSecond is read by the same index below.
  auto& other = PlayerData::DataPlanets->GetPlanetByIndex(1)->GetData().PlanetResourceData;
  other.Cretures.push_back(std::make_shared<CreatureItem>(3, 0));
  Field().Cretures.push_back(std::make_shared<CreatureItem>(2, 0));
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  const TypeCoins otherCurrency = PlanetsDB::Current().GetPlanetByID(5).PlanetCurrency;
  // With one shared currency both incomes would land in the same balance and the checks below
  // could not tell them apart.
  ASSERT_NE(otherCurrency, TypeCoins::Default);
  const double mine = PlayerData::DataResources->GetCoins(TypeCoins::Default);
  const double theirs = PlayerData::DataResources->GetCoins(otherCurrency);
  Tick(1.f);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->GetCoins(TypeCoins::Default),
                   mine + PlayerData::DataResources->CoinsPerSecond()[0]);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->GetCoins(otherCurrency),
                   theirs + PlayerData::DataResources->CoinsPerSecond()[1]);
}

TEST_F(GameTickTest, TheCapsuleTimer) {
  // Past twice the interval the missed capsules are counted from the interval without the boost:
  // 42.5 s over 21 s gives 2, where 10.5 s would give 4. At exactly twice, 20 s over 10 s, there
  // is still just one. The room in region 0 caps the number: it holds 16, so 12 items leave room
  // for 4 of the 10 due.
  struct Case {
    const char* what;
    float duration;
    int level;
    bool boost;
    int itemsInRegion0;
    double elapsed;
    int newCapsules;
    bool timerRestarts;
    bool full;
  };
  // Level 3 of a 30 s planet: 21 s, with the boost 10.5 s.
  const std::vector<Case> cases = {
      {"level 3, 30 s planet: not yet", 30, 3, false, 0, 20.9, 0, false, false},
      {"level 3, 30 s planet: just past the interval", 30, 3, false, 0, 21.001, 1, true, false},
      {"level 3 with the boost: half the interval", 30, 3, true, 0, 10.6, 1, true, false},
      {"exactly twice the interval is the normal path", 10, 0, false, 0, 20, 1, true, false},
      {"missed capsules are counted without the boost", 30, 3, true, 0, 42.5, 2, true, false},
      {"ten intervals with 12 items in region 0", 10, 0, false, 12, 100.5, 4, true, false},
      {"region 0 full: no capsule, the timer starts again", 10, 0, false, 16, 100.5, 0, true, true},
      {"region 0 full within the interval", 10, 0, false, 16, 5, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both lists are emptied so that a row counts its own capsules and starts with just the items
    // it asks for.
    Field().Cretures.clear();
    Field().Capsules.clear();
    PlanetsDB::Current().Planets[0].BubbleRechargeDuration = c.duration;
    SetCapsuleSpeedLevel(c.level);
    BoardServices::Answers answers;
    // The flag is copied into the answer, so the answer doesn't depend on the row after the loop
    // has moved on.
    answers.IsCapsuleProgressBoostActive = [boost = c.boost] { return boost; };
    BoardServices::Set(answers);
    FillRegion0(c.itemsInRegion0);
    TimerAfter(c.elapsed);
    EXPECT_EQ(Capsules(), c.newCapsules);
    // A restart takes the current time, and the part of an interval already gone is dropped: after
    // 42.5 s the timer starts at 1042.5, not at 1042.
    EXPECT_EQ(Planet().PlanetProgressData->LastIssuedBubbleFirstWorldTime(), c.timerRestarts ? 1000 + c.elapsed : 1000);
    // The full label and the timer take turns, and the label depends on the room alone: with 16
    // items it shows after 5 s, before any capsule is due.
    EXPECT_EQ(Indicator().fullTextImage->active_self(), c.full);
    EXPECT_EQ(Indicator().timerGameObject->active_self(), !c.full);
  }
}

TEST_F(GameTickTest, TheIndicatorFillsWithTheWholeSecondsLeft) {
  PlanetsDB::Current().Planets[0].BubbleRechargeDuration = 10;
  int regionRowChecks = 0;
  // The counter's address serves as the key. The handler refers to a local variable, so it has to
  // be removed before the test ends.
  BoardEvents::FirstRegionMayBeFullEvent.add(&regionRowChecks, [&] { ++regionRowChecks; });
  TimerAfter(2.5);
  EXPECT_EQ(regionRowChecks, 1) << "the region row looks at region 0's room as the timer runs";
  BoardEvents::FirstRegionMayBeFullEvent.remove_all_of(&regionRowChecks);
  // 2.5 s of 10 fill a quarter; the 7.5 s left are shown as 8.
  EXPECT_FLOAT_EQ(Indicator().FillAmount(), 0.25f);
  EXPECT_EQ(Indicator().TimerText(), "8");
  EXPECT_EQ(IndicatorProgress::SecondsLeft(1, 10), 0);
  EXPECT_EQ(IndicatorProgress::SecondsLeft(0, 10), 10);
}

TEST_F(GameTickTest, OnTheFirstPlanetCapsulesWaitForCreatureOne) {
  // Keeps just the entry of creature 0, which undoes the fixture's opening of creature 1.
  Planet().GetData().PlanetProgressData.OpenedRegions[0]->OpenedCreatures.resize(1);
  ASSERT_FALSE(Planet().PlanetProgressData->IsCreatureOpened(1, 0));
  TimerAfter(10.5);
  EXPECT_EQ(Capsules(), 0) << "an empty board and still no capsule";
  EXPECT_TRUE(Indicator().fullTextImage->active_self());
  OpenCreature1();
  // The same 10.5 s as before, so the opened creature is the one thing that has changed.
  TimerAfter(10.5);
  EXPECT_EQ(Capsules(), 1);
}

TEST_F(GameTickTest, WhilePausedNothingIsPaidOrShownButThePausedTimeCountsForTheCapsules) {
  PlanetsDB::Current().Planets[0].BubbleRechargeDuration = 10;
  Field().Cretures.push_back(std::make_shared<CreatureItem>(5, 0));
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  // Gives the indicator a fill of its own, so that a change during the pause would be seen.
  TimerAfter(2);
  const float fill = Indicator().FillAmount();
  const double coins = PlayerData::DataResources->GetCoins(TypeCoins::Default);
  game->SetPauseGame(true);
  SetNow(1008);
  // A frame of 3 s at 1008 would pay an income and move the fill if the board were running.
  engine::Time::state().delta_time = 3;
  game->OnUpdateTimeController();
  EXPECT_EQ(PlayerData::DataResources->GetCoins(TypeCoins::Default), coins);
  EXPECT_EQ(Indicator().FillAmount(), fill);
  EXPECT_EQ(Capsules(), 0);
  EXPECT_EQ(Planet().PlanetProgressData->LastIssuedBubbleFirstWorldTime(), 1000);
  // The timer still starts at 1000, so 10.5 s have passed against an interval of 10.
  SetNow(1010.5);
  Tick();
  EXPECT_EQ(Capsules(), 1) << "the paused seconds counted";
}

TEST_F(GameTickTest, ARegionSeenForTheFirstTimeGivesFiveDiamondsAndFiveToTheSafeOnce) {
  std::vector<int> newAges;
  GameController::NewAgeReachedEvent.add([&](int region) { newAges.push_back(region); });
  // Marks region 0 as unseen, so the first call below is the one that earns the reward.
  Planet().PlanetProgressData->GetData().OpenedRegions[0]->IsShowedForPlayer = false;
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  const uint64_t safe = PlayerData::DataResources->DiamondsInSafe();
  game->CallChangeRegionFinishedEvent();
  const uint64_t safeAfter = PlayerData::DataResources->DiamondsInSafe();
  // The safe's share is 5 times the multiplier, with any fraction cut off by the cast.
  EXPECT_EQ(safeAfter, safe + static_cast<uint64_t>(5 * PlayerResourcesDataWrapper::DiamondSafeMultiplier));
  // The second call must change nothing: the diamonds stay at 5 more, the safe keeps its value and
  // region 0 is reported once.
  game->CallChangeRegionFinishedEvent();
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 5);
  EXPECT_EQ(PlayerData::DataResources->DiamondsInSafe(), safeAfter);
  EXPECT_EQ(newAges, std::vector<int>{0});
  EXPECT_TRUE(Planet().PlanetProgressData->IsRegionShowed(0));
}

}  // namespace
