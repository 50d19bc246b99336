/*
 * Checks the rules for spending diamonds on the capsule boost, the roulette, the space store ship
 * and the mission boost. The tests write times and counts into the experiment's model, ask the
 * static helper, and read the model and the diamond balance back. Time rules are tested by placing
 * a stamp some seconds before a fixed clock, on the limit and just beyond it. The model has to
 * exist for any of this to work, and the last test removes it to check that the helper then
 * refuses and charges nothing.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/experiments/save/SaveManager.h"
#include "core/time/TimeController.h"
#include "economy/NewCurrencySinksHelper.h"

namespace {

// Large enough that a stamp more than a day back, such as kNow - 86400.5, stays positive. Half
// seconds are exact in a double, so the limits are hit precisely.
constexpr double kNow = 1'000'000;

// A new player enrolled in the diamond sinks, the synchronised clock standing at kNow.
class NewCurrencySinksHelperTest : public gametest::GameTest {
 protected:
  // The clock is set last, after the saves are loaded and the player data is initialised, so the
  // tests start from exactly kNow.
  NewCurrencySinksHelperTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    TimeController::Instance().HardSetSyncTime(kNow);
  }
  // Dereferences without a check, so it may be used only while the experiment's model exists; the
  // test without the model does not call it.
  static NewCurrencySinksModel& Model() { return *NewCurrencySinksHelper::Model(); }
  static PlayerResourcesDataWrapper& Money() { return *PlayerData::DataResources; }
  // Takes away whatever the player holds before adding, so the balance is exact whatever a new
  // player starts with.
  static void SetDiamonds(uint64_t diamonds) {
    Money().RemoveMoney(static_cast<double>(Money().Diamonds()), TypeMoney::Diamond, false, true);
    Money().AddMoney(static_cast<double>(diamonds), TypeMoney::Diamond, false);
  }
  // Stops as soon as the number is reached. Opened creatures are never taken back, so a smaller or
  // equal count changes nothing.
  static void OpenCreatures(int count) {
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    for (int id = 0; progress.GetNumberOpenedCreatures() < count; ++id) progress.CreatureIsAppeared(id);
  }
  // Adds to what is already on the field, so a caller that wants an exact number clears the field
  // first.
  static void PutCreaturesInRegion0(int count) {
    auto& field = PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData;
    for (int i = 0; i < count; ++i) field.Cretures.push_back(std::make_shared<CreatureItem>(0, 0));
  }
};

TEST_F(NewCurrencySinksHelperTest, ANewPlayerIsEnrolledAndItsFirstBoostIsFree) {
  ASSERT_NE(NewCurrencySinksHelper::Model(), nullptr);
  EXPECT_TRUE(NewCurrencySinksHelper::IsExperimentActive());
  EXPECT_TRUE(NewCurrencySinksHelper::HasFreeCapsuleProgressBoost());
  EXPECT_FALSE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
}

TEST_F(NewCurrencySinksHelperTest, TheBoostRunsThirtySecondsAndIsFreeAgainOnlyAfterADay) {
  // The boost runs while less than 30 s have passed: 29.5 is still running, 30 is not. It is free
  // again after more than 86400 s, so a full day to the second is not yet enough.
  struct Case {
    double sinceUse;
    bool running;
    bool free;
  } cases[] = {
      {0, true, false}, {29.5, true, false}, {30, false, false}, {86400, false, false}, {86400.5, false, true},
  };
  for (const Case& c : cases) {
    Model().LastUseCapsuleProgressBoostTimestamp = kNow - c.sinceUse;
    EXPECT_EQ(NewCurrencySinksHelper::IsCapsuleProgressBoostActive(), c.running) << c.sinceUse << " s after a use";
    EXPECT_EQ(NewCurrencySinksHelper::HasFreeCapsuleProgressBoost(), c.free) << c.sinceUse << " s after a use";
  }
}

TEST_F(NewCurrencySinksHelperTest, AFreeBoostCostsNothingAndALaterOneTwoDiamonds) {
  // Five diamonds would pay for a boost, so an unchanged balance proves that the free one was
  // used.
  SetDiamonds(5);
  ASSERT_TRUE(NewCurrencySinksHelper::GetCapsuleProgressBoost());
  EXPECT_EQ(Money().Diamonds(), 5u);
  EXPECT_EQ(Model().LastUseCapsuleProgressBoostTimestamp, kNow);
  EXPECT_EQ(Model().CountOfUseCapsuleBoost, 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().BubbleBoostActivatedDaily, 1);
  EXPECT_TRUE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());

  // 200 s later the first boost has run out, but the next free one is almost a day away. The price
  // of two applies: 5 - 2 = 3.
  TimeController::Instance().HardSetSyncTime(kNow + 200);
  ASSERT_TRUE(NewCurrencySinksHelper::GetCapsuleProgressBoost());
  EXPECT_EQ(Money().Diamonds(), 3u);
  EXPECT_EQ(Model().LastUseCapsuleProgressBoostTimestamp, kNow + 200);
  EXPECT_EQ(Model().CountOfUseCapsuleBoost, 2);
}

TEST_F(NewCurrencySinksHelperTest, WithoutTheDiamondsNothingIsChargedOrRecorded) {
  // 500 s is past the boost's run and well short of a day, so the boost is neither active nor
  // free, and one diamond does not cover its price.
  Model().LastUseCapsuleProgressBoostTimestamp = kNow - 500;
  SetDiamonds(1);
  EXPECT_FALSE(NewCurrencySinksHelper::GetCapsuleProgressBoost());
  EXPECT_EQ(Money().Diamonds(), 1u);
  EXPECT_EQ(Model().LastUseCapsuleProgressBoostTimestamp, kNow - 500);
  EXPECT_EQ(Model().CountOfUseCapsuleBoost, 0);
  EXPECT_FALSE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
}

TEST_F(NewCurrencySinksHelperTest, TheOfferWaitsForCreaturesRoomAndTheLastUseAndDecline) {
  // The offer needs 8 opened creatures, at most 10 items in region 0, more than 120 s since a use
  // and more than 90 s since a decline. Each failing case breaks one condition and meets the
  // others, so a failure points at a single rule.
  struct Case {
    const char* what;
    int opened;
    int items;
    double sinceUse;
    double sinceSkip;
    bool ready;
  } cases[] = {
      // Opened creatures only grow: the case with fewer comes first.
      {"seven opened creatures are not enough", 7, 0, 121, 91, false},
      {"all met", 8, 10, 121, 91, true},
      {"eleven items in region 0 leave too little room", 8, 11, 121, 91, false},
      {"exactly 120 s after a use", 8, 0, 120, 91, false},
      {"exactly 90 s after a decline", 8, 0, 121, 90, false},
  };
  for (const Case& c : cases) {
    // The items of the case before would otherwise add up: 10 and then 11 would make 21.
    PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Cretures.clear();
    OpenCreatures(c.opened);
    PutCreaturesInRegion0(c.items);
    Model().LastUseCapsuleProgressBoostTimestamp = kNow - c.sinceUse;
    Model().LastSkipCapsuleProgressBoostTimestamp = kNow - c.sinceSkip;
    EXPECT_EQ(NewCurrencySinksHelper::IsReadyCapsuleProgressBoost(), c.ready) << c.what;
  }
}

TEST_F(NewCurrencySinksHelperTest, ADeclineAndAnOpeningAreRecorded) {
  // A decline leaves a time, which the 90 s wait of the offer is measured from, while openings are
  // merely counted.
  NewCurrencySinksHelper::SkipCapsuleProgressBoost();
  NewCurrencySinksHelper::OpenedCapsuleBoostPopup();
  NewCurrencySinksHelper::OpenedCapsuleBoostPopup();
  EXPECT_EQ(Model().LastSkipCapsuleProgressBoostTimestamp, kNow);
  EXPECT_EQ(Model().CountOpenedCapsuleBoostPopup, 2);
}

TEST_F(NewCurrencySinksHelperTest, AFreshModelHasItsFreeSpinAndTheShipFromTheSecondSession) {
  EXPECT_TRUE(NewCurrencySinksHelper::HasFreeSpin());
  // The answer tells whether the first spin has been made, not whether the next one would be the
  // first: it is false here and turns true after HadFirstSpin. IsFirstUseSpaceStoreShip works the
  // same way round.
  EXPECT_FALSE(NewCurrencySinksHelper::IsFirstSpin()) << "no spin made yet";
  EXPECT_FALSE(NewCurrencySinksHelper::IsFirstUseSpaceStoreShip()) << "the free trade is still open";
  PlayerData::DataStatistic->GetData().Session = 1;
  EXPECT_FALSE(NewCurrencySinksHelper::CanStartSpaceStoreShip()) << "never in the first session";
  PlayerData::DataStatistic->GetData().Session = 2;
  EXPECT_TRUE(NewCurrencySinksHelper::CanStartSpaceStoreShip()) << "at once in the second";
}

TEST_F(NewCurrencySinksHelperTest, TheRulesChangeOnlyStrictlyAfterTheirTimes) {
  PlayerData::DataStatistic->GetData().Session = 2;
  // At 180 s the ship still waits and at 180.5 it may come; the free spin has the same strict
  // limit at 86400 s.
  struct Case {
    double since;
    bool freeSpin;
    bool ship;
  } cases[] = {
      {0, false, false}, {180, false, false}, {180.5, false, true}, {86400, false, true}, {86400.5, true, true},
  };
  for (const Case& c : cases) {
    Model().LastSpinTimestamp = kNow - c.since;
    // Set again in each pass, because HasFreeSpin does more than answer: when a free spin is due
    // it also sets this count to 0. That is why the count is checked after the question.
    Model().SpinsNumber = 4;
    Model().LastSpaceStoreShipAppeared = kNow - c.since;
    EXPECT_EQ(NewCurrencySinksHelper::HasFreeSpin(), c.freeSpin) << c.since << " s after the cycle's first spin";
    EXPECT_EQ(Model().SpinsNumber, c.freeSpin ? 0 : 4) << "a due free spin clears the cycle";
    EXPECT_EQ(NewCurrencySinksHelper::CanStartSpaceStoreShip(), c.ship) << c.since << " s after a flight";
  }
}

TEST_F(NewCurrencySinksHelperTest, SpinsStartACycleOnceAndADueFreeSpinStaysUntilTheNextSpin) {
  ASSERT_TRUE(NewCurrencySinksHelper::HasFreeSpin());
  // The first question may clear the count, and a second one must still find the spin free. The
  // free spin is used up by AddSpin, not by asking.
  EXPECT_TRUE(NewCurrencySinksHelper::HasFreeSpin()) << "asking again changes nothing";
  EXPECT_EQ(Model().SpinsNumber, 0);
  // With the count at 0 this spin opens a cycle and stamps its time. The one 100 s later is
  // counted without moving the stamp, so the day's wait runs from the first spin.
  NewCurrencySinksHelper::AddSpin();
  EXPECT_EQ(Model().LastSpinTimestamp, kNow);
  TimeController::Instance().HardSetSyncTime(kNow + 100);
  NewCurrencySinksHelper::AddSpin();
  EXPECT_EQ(Model().LastSpinTimestamp, kNow) << "the stamp is the cycle's first spin";
  EXPECT_EQ(Model().SpinsNumber, 2);
  EXPECT_EQ(Model().CountOfUseRoulette, 2);
  EXPECT_FALSE(NewCurrencySinksHelper::HasFreeSpin());

  // Each call leaves its own trace in the model, checked one by one below. The clock now stands at
  // kNow + 100, which is the time the ship's flight gets.
  NewCurrencySinksHelper::HadFirstSpin();
  NewCurrencySinksHelper::OpenedRoulettePopup();
  NewCurrencySinksHelper::StartSpaceStoreShip();
  NewCurrencySinksHelper::SetFirstUseSpaceStoreShip();
  NewCurrencySinksHelper::SetUseSpaceStoreShip();
  NewCurrencySinksHelper::OpenedSpaceStoreShipPopup();
  EXPECT_TRUE(NewCurrencySinksHelper::IsFirstSpin());
  EXPECT_EQ(Model().CountOpenedRoulettePopup, 1);
  EXPECT_EQ(Model().LastSpaceStoreShipAppeared, kNow + 100);
  EXPECT_TRUE(NewCurrencySinksHelper::IsFirstUseSpaceStoreShip());
  EXPECT_EQ(Model().CountOfUseSpaceStoreShipBoost, 1);
  EXPECT_EQ(Model().CountOpenedSpaceStoreShipPopup, 1);
}

TEST_F(NewCurrencySinksHelperTest, TheMissionBoostCostsThreeOrFiveAndStaysRecorded) {
  // A reference to the stored pointer, so the assignment below puts the mission into the player's
  // data and a later change of its type is seen by the helper.
  auto& mission = PlayerData::DataResources->GetData().CurrentMissionData;
  mission = std::make_shared<MissionData>();
  SetDiamonds(7);
  ASSERT_TRUE(NewCurrencySinksHelper::GetMissionBoost());
  // The default mission costs three: 7 - 3 = 4.
  EXPECT_EQ(Money().Diamonds(), 4u) << "a simple mission's boost";
  EXPECT_TRUE(NewCurrencySinksHelper::IsMissionBoost()) << "the bought boost is reported";
  EXPECT_EQ(Model().CountOfUseMissionBoost, 1);

  // Cleared so that the refused purchase below can be seen to leave it off. The four diamonds left
  // would pay for a simple mission but not for a rare one at five.
  NewCurrencySinksHelper::SetActiveMissionBoost(false);
  mission->MissionType = MissionType::RareMission;
  EXPECT_EQ(NewCurrencySinksHelper::MissionBoostPrice(), 5);
  EXPECT_FALSE(NewCurrencySinksHelper::GetMissionBoost()) << "four diamonds are not enough";
  EXPECT_EQ(Money().Diamonds(), 4u);
  EXPECT_FALSE(NewCurrencySinksHelper::IsMissionBoost());
  EXPECT_EQ(Model().CountOfUseMissionBoost, 1);
}

// Without the experiment's model every question answers false and nothing is charged or recorded.
TEST_F(NewCurrencySinksHelperTest, WithoutTheModelNothingAnswersOrCharges) {
  // Dropping the experiment saves takes the model away, while the other player data stays.
  ExperimentsSystemScripts::Save::SaveManager::Reset();
  ASSERT_EQ(NewCurrencySinksHelper::Model(), nullptr);
  // Twenty diamonds cover every price in these tests, and the session and mission would allow the
  // ship and the mission boost. The refusals below therefore come from the absent model alone.
  SetDiamonds(20);
  PlayerData::DataStatistic->GetData().Session = 3;
  PlayerData::DataResources->GetData().CurrentMissionData = std::make_shared<MissionData>();
  EXPECT_FALSE(NewCurrencySinksHelper::HasFreeSpin());
  EXPECT_FALSE(NewCurrencySinksHelper::IsFirstSpin());
  EXPECT_FALSE(NewCurrencySinksHelper::CanStartSpaceStoreShip());
  EXPECT_FALSE(NewCurrencySinksHelper::IsFirstUseSpaceStoreShip());
  EXPECT_FALSE(NewCurrencySinksHelper::HasFreeCapsuleProgressBoost());
  EXPECT_FALSE(NewCurrencySinksHelper::IsReadyCapsuleProgressBoost());
  EXPECT_FALSE(NewCurrencySinksHelper::GetCapsuleProgressBoost());
  EXPECT_FALSE(NewCurrencySinksHelper::GetMissionBoost());
  EXPECT_FALSE(NewCurrencySinksHelper::IsMissionBoost());
  // The recording calls must also do nothing without a model, where a careless write would go
  // through a null pointer.
  NewCurrencySinksHelper::AddSpin();
  NewCurrencySinksHelper::HadFirstSpin();
  NewCurrencySinksHelper::StartSpaceStoreShip();
  NewCurrencySinksHelper::SetActiveMissionBoost(true);
  EXPECT_EQ(Money().Diamonds(), 20u);
}

}  // namespace
