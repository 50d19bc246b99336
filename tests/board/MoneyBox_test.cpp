// Offline earnings: the absence measured on the synchronised clock fills the money boxes, which pay at once
// when small or wait for their collect popup.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "BoardTestSupport.h"
#include "board/AutoCollectMoneyController.h"
#include "board/BoardEvents.h"
#include "board/MoneyBoxServices.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/SynchronizedTime.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/QuitPopup.h"
#include "kit/popups/StartCollectFailedPopup.h"

namespace {

using boardtest::BoardTest;

// The saved moment, in seconds on the synchronised clock. AwayFor sets both the last save and the
// present from it, so an absence of 600 s puts the clock at 1 000 600.
constexpr double kSaved = 1'000'000;

// The callbacks registered here count what the board announces instead of opening popups, and they
// capture this fixture. The destructor therefore has to unhook them before the counters go.
class MoneyBoxTest : public BoardTest {
 protected:
  MoneyBoxTest() {
    StartBoard();
    game->SetPauseGame(false);
    MoneyBoxServices::Set({
        .OfferMoneyBox = [this] { ++offers; },
    });
    BoardEvents::DoubleCoinsRanOutAwayEvent.add(this, [this] { ++continueOffers; });
    BoardEvents::AbsenceCountedEvent.add(this, [this](double seconds) { amber += seconds; });
    // The creature has to be in the field before the recalculation below, so that Base() includes
    // its income.
    Field().Cretures.push_back(std::make_shared<CreatureItem>(5, 0));
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    SynchronizedTime::IsTimeSynced = true;
  }
  // The services and events are reached through static calls and outlive a single test. A handler
  // left behind would write into a destroyed fixture.
  ~MoneyBoxTest() override {
    MoneyBoxServices::Set({});
    BoardEvents::DoubleCoinsRanOutAwayEvent.remove_all_of(this);
    BoardEvents::AbsenceCountedEvent.remove_all_of(this);
  }

  // Sets the level outright, so it can also lower a box bought earlier, which the capacity test
  // relies on.
  static void BuyMoneyBox(PlanetItemWrapper& planet, int level) {
    ImprovementDataItemWrapper* box =
        planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoCollectCoins);
    box->SetAsBought();
    box->HardSetLevel(level);
  }
  static MoneyBoxDataWrapper& Box() { return *PlayerData::DataResources->MoneyBox(); }
  // The income of planet 0 with no doubler applied. Expected payouts are this rate times seconds,
  // times 2 or 4 where doublers ran.
  static double Base() { return PlayerData::DataResources->CoinsPerSecond().GetCoinsPerSecondInPlanetWithoutBonus(0); }
  static double Coins() { return PlayerData::DataResources->GetCoins(TypeCoins::Default); }
  // A saved timer that, at the saved moment, had `left` seconds to run.
  static void TimerLeftAtSave(TypeTimer type, double left) {
    // The clock goes to the saved moment first, because the duration counts from the moment of
    // creation. A negative duration gives a timer that had already ended at the save. The clock
    // stays at kSaved until AwayFor moves it.
    SetNow(kSaved);
    TimeController::Instance().CreateTimer(type, left);
  }
  // Plays one absence: the save time is put back to kSaved, the clock is moved and the board
  // resumes. Calls do not add up, so AwayFor(45) followed by AwayFor(60) is a second absence of 60
  // s, not one of 105 s. Negative seconds put the clock behind the save.
  void AwayFor(double seconds) {
    PlayerData::SetSyncTimeOfLastSave(kSaved);
    SetNow(kSaved + seconds);
    game->GameContinue();
  }

  int offers = 0;
  int continueOffers = 0;
  double amber = 0;
};

// While both doublers run a second pays four times the base rate, with one of them twice, and
// otherwise once. The count stops at the capacity of the level: at level 2, 36000 s away still
// give only 10800 s of work.
TEST_F(MoneyBoxTest, WhatTheBoxGathersWhileThePlayerIsAway) {
  struct Case {
    const char* what;
    int level;
    double away;
    double abilityLeft;  // 0: no timer; below 0: it ended before the save
    double chestLeft;
    double fourFold, twoFold, plain;  // seconds paid at each rate
    double worked;
    bool full;
  } cases[] = {
      {"10 h with a capacity of 3 h", 2, 36000, 0, 0, 0, 0, 10800, 10800, true},
      {"1 h, the ability left 600 s, the chest 1800 s", 0, 3600, 600, 1800, 600, 1200, 1800, 3600, false},
      {"both doublers over the whole absence", 0, 3600, 7200, 5000, 3600, 0, 0, 3600, false},
      {"the chest alone", 0, 1000, 0, 400, 0, 400, 600, 1000, false},
      {"both timers ended before the save", 0, 1000, -500, -300, 0, 0, 1000, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& timer : TimeController::Instance().GetAllTimers()) TimeController::Instance().DestroyTimer(timer);
    // An uncollected box keeps its coins and worked seconds, so without this a case would start
    // with the fill of the one before.
    Box().ClearMoneyBox();
    BuyMoneyBox(Planet(), c.level);
    // The timers have to exist before AwayFor, since the helper moves the clock back to the save.
    if (c.abilityLeft != 0) TimerLeftAtSave(TypeTimer::DoubleCoinsTimer, c.abilityLeft);
    if (c.chestLeft != 0) TimerLeftAtSave(TypeTimer::StrangeChest, c.chestLeft);
    continueOffers = offers = 0;
    const double before = Coins();

    AwayFor(c.away);

    // In the second case both doublers run for 600 s, the chest alone until 1800 s and neither for
    // the last 1800 s: 600 * 4 + 1200 * 2 + 1800 = 6600 seconds' worth of base income for 3600 s
    // of work.
    EXPECT_DOUBLE_EQ(Box().GetCoinsInMoneyBox(), Base() * (c.fourFold * 4 + c.twoFold * 2 + c.plain));
    EXPECT_DOUBLE_EQ(Box().GetTimeOfWorkingMoneyBox(), c.worked);
    EXPECT_EQ(game->MoneyBox().IsMoneyBoxFull(), c.full);
    EXPECT_EQ(offers, 1) << "offered in the collect popup";
    EXPECT_EQ(Coins(), before) << "nothing paid before the popup";
    // An ability that ended before the save counts as run out too: -500 <= 1000. One with 7200 s
    // left outlasts an absence of 3600 s, so its timer stays and no continuation is offered. The
    // chest running out raises no such offer.
    const bool abilityRanOut = c.abilityLeft != 0 && c.abilityLeft <= c.away;
    EXPECT_EQ(TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer) == nullptr,
              c.abilityLeft == 0 || abilityRanOut);
    EXPECT_EQ(continueOffers, abilityRanOut ? 1 : 0);
  }
}

TEST_F(MoneyBoxTest, TheOnlyBoxOnADefaultPlanetOtherThanTheFirstGathersNothing) {
  PlayerData::DataPlanets->CreatePlanet(1);
  ASSERT_EQ(PlanetsDB::Current().GetPlanetByID(1).PlanetCurrency, TypeCoins::Default);
  BuyMoneyBox(*PlayerData::DataPlanets->GetPlanet(1), 3);
  // A box counts as available whichever planet owns it, so the zeros below do not come from a
  // missing box.
  ASSERT_TRUE(AutoCollectMoneyController::IsMoneyBoxAvailable());
  AwayFor(36000);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 0);
  EXPECT_EQ(offers, 0);
}

// The limit is 60 s of work. At 45 s the coins go straight to the player and the box is emptied;
// at exactly 60 s they stay in it until the popup collects them.
TEST_F(MoneyBoxTest, ABoxThatWorkedLessThanAMinuteIsPaidAtOnceFromAMinuteOnItIsOffered) {
  BuyMoneyBox(Planet(), 0);
  const double before = Coins();
  AwayFor(45);
  EXPECT_DOUBLE_EQ(Coins(), before + Base() * 45);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 0);
  EXPECT_EQ(offers, 0);

  AwayFor(60);
  EXPECT_DOUBLE_EQ(Coins(), before + Base() * 45);
  EXPECT_DOUBLE_EQ(Box().GetCoinsInMoneyBox(), Base() * 60);
  EXPECT_EQ(offers, 1);
}

TEST_F(MoneyBoxTest, UnderASecondAwayAFilledBoxIsOfferedAgainAndAnEmptyOneIsLeftAlone) {
  BuyMoneyBox(Planet(), 0);
  AwayFor(0.5);
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);

  AwayFor(600);
  ASSERT_EQ(offers, 1);
  const double gathered = Box().GetCoinsInMoneyBox();
  // No time has passed, so coins and worked seconds must stay as they are, but a box with
  // something in it still has to be offered or its coins would be stuck.
  AwayFor(0);
  EXPECT_EQ(offers, 2) << "the box still waits for its popup";
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), gathered);
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 600);
}

TEST_F(MoneyBoxTest, AServerClockBehindTheSaveCountsNothingAndTakesNothing) {
  BuyMoneyBox(Planet(), 0);
  AwayFor(600);
  // Doubling makes the coins differ from worked seconds times rate. A pass that recounted the box
  // or added negative seconds would show up as a changed amount.
  Box().UseX2();
  const double gathered = Box().GetCoinsInMoneyBox();
  const double before = Coins();
  ASSERT_GT(gathered, 0);
  offers = 0;
  amber = 0;
  // Created before the pass so that the warning about the clock is among the captured lines.
  gametest::LogLines log;

  AwayFor(-3600);

  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), gathered) << "a doubled box must not lose coins to a negative count";
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 600);
  EXPECT_EQ(amber, 0);
  EXPECT_EQ(offers, 1) << "the box that already worked is offered as after no absence";
  EXPECT_EQ(PlayerData::GetSyncTimeOfLastSave(), kSaved - 3600) << "the next absence counts from the server's time";
  EXPECT_FALSE(log.with("behind the last save").empty());

  // An empty box behind the clock: nothing at all.
  Box().ClearMoneyBox();
  offers = 0;
  AwayFor(-120);
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(Coins(), before);
}

// The box holds 10800 worked seconds when its capacity drops to 7200. The room left would be -3600
// s, which must count as none and not be taken out of the coins.
TEST_F(MoneyBoxTest, ABoxPastItsCapacityCountsNothingBackOutOfItself) {
  BuyMoneyBox(Planet(), 2);
  AwayFor(36000);
  Box().UseX2();
  const double gathered = Box().GetCoinsInMoneyBox();
  // The capacity is counted again from a lower level (a restored or migrated save).
  BuyMoneyBox(Planet(), 0);
  AwayFor(600);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), gathered);
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 10800);
}

TEST_F(MoneyBoxTest, TheFirstRunPaysNothingAndStoresTheTime) {
  BuyMoneyBox(Planet(), 0);
  // -1 marks that no save time is stored yet. Taken as a real time, it would make an absence of 1
  // 000 001 s.
  PlayerData::SetSyncTimeOfLastSave(-1);
  SetNow(kSaved);
  const double before = Coins();
  game->GameContinue();
  EXPECT_EQ(PlayerData::GetSyncTimeOfLastSave(), kSaved);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(offers, 0);
}

TEST_F(MoneyBoxTest, WithoutASynchronisedClockTheBoardWaitsBehindTheFailedPopup) {
  PopupSystem::Init();
  // Looks the popup up afresh on each call, so the same check serves before it opens and while it
  // is open.
  const auto failed = [] { return PopupSystem::Instance()->GetActivePopup<StartCollectFailedPopup>(); };
  SynchronizedTime::IsTimeSynced = false;
  AwayFor(3600);
  EXPECT_FALSE(game->IsGamePaused()) << "no money box: nothing to wait for";
  EXPECT_FALSE(failed());

  BuyMoneyBox(Planet(), 0);
  AwayFor(3600);
  EXPECT_TRUE(game->IsGamePaused());
  ASSERT_TRUE(failed());
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(PlayerData::GetSyncTimeOfLastSave(), kSaved) << "the absence waits for a synchronised pass";
  // Closing the popup is what lets the board run again; the absence itself is still uncounted.
  failed()->OnCloseWindowComplete();
  EXPECT_FALSE(game->IsGamePaused());

  SynchronizedTime::IsTimeSynced = true;
  // The save time was left at kSaved and the clock still stands 3600 s later, so this pass counts
  // the whole hour that the failed one put off.
  game->GameContinue();
  EXPECT_DOUBLE_EQ(Box().GetTimeOfWorkingMoneyBox(), 3600);
}

// In both cases the pass moves the save time on without paying, so the skipped hour cannot be
// counted by a later pass either.
TEST_F(MoneyBoxTest, AnOpenPopupOrAVideoCountsTheAbsenceAwayWithoutFillingTheBox) {
  BuyMoneyBox(Planet(), 0);
  game->SetPauseGame(false);
  PopupSystem::Init();
  ASSERT_TRUE(PopupSystem::Instance()->OpenPopup<QuitPopup>());
  AwayFor(3600);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(PlayerData::GetSyncTimeOfLastSave(), kSaved + 3600);

  // Without the popup, only the video flag can hold the box back in the second half. The pass
  // clears that flag itself, so it covers a single return.
  PopupSystem::Controller()->Reset();
  PlayerData::IsRewardShowing = true;
  AwayFor(3600);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_EQ(offers, 0);
}

// The checked levels lie 1800 s apart per level: 7200 + 5 * 1800 = 16200. GetFullTime is 0 until
// the box is bought, while GetMaxFullTime goes by the level alone.
TEST_F(MoneyBoxTest, CapacitiesInSinglePrecision) {
  EXPECT_EQ(AutoCollectMoneyController::CapacityOfLevel(0), 7200);
  EXPECT_EQ(AutoCollectMoneyController::CapacityOfLevel(2), 10800);
  EXPECT_EQ(AutoCollectMoneyController::GetFullTime(0), 0) << "not bought";
  EXPECT_EQ(AutoCollectMoneyController::GetMaxFullTime(0), 7200) << "not bought still counts its level";
  BuyMoneyBox(Planet(), 5);
  EXPECT_EQ(AutoCollectMoneyController::GetFullTime(0), 16200);
  EXPECT_EQ(AutoCollectMoneyController::GetMaxFullTime(0), 16200);
}

TEST_F(MoneyBoxTest, TheChestsSecondsOfAnAbsenceAreWholeSecondsPast16777216) {
  struct Case {
    double left;
    double away;
    int seconds;
  };
  // A float holds no odd whole number above 2^24; the 16 777 217th second and its coins must not be lost.
  const std::vector<Case> cases = {
      {16'777'217, 16'777'218, 16'777'217},  // the chest ran out first: its own time left
      {16'777'300, 16'777'217, 16'777'217},  // still running: the whole absence
      {16'777'300, 16'777'217.75, 16'777'217},
      {10, -5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " left, " << c.away << " away");
    TimerLeftAtSave(TypeTimer::StrangeChest, c.left);
    // The result is the smaller of the time left and the time away, cut to whole seconds and not
    // below zero: 16 777 217.75 s away give 16 777 217, and -5 s give 0.
    EXPECT_EQ(AutoCollectMoneyController().GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(kSaved, c.away),
              c.seconds);
    // The next case needs a chest timer with its own time left.
    TimeController::Instance().DestroyTimer(TimeController::Instance().GetTimer(TypeTimer::StrangeChest));
  }
}

}  // namespace
