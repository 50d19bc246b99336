// What a finished mission pays, and the boost that doubles one flight.
#include "planets/missions/MissionPayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/sinks/MissionBoostPopup.h"
#include "kit/GameHelper.h"
#include "planets/missions/MissionsFixture.h"

namespace {

using missiontest::MissionsTest;

// Opens creatures in id order, six to a region, so id 7 goes to region 1. It goes on from the
// number already open, so a count at or below that number changes nothing.
void OpenCreatures(PlanetItemWrapper& planet, int count) {
  PlanetProgressDataWrapper& progress = *planet.PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < count; ++id) progress.AddNewCreatureInRegion(id / 6, id);
}

int CreaturesWithId(PlanetItemWrapper& planet, int id) { return planet.PlanetResourceData->GetCountCreaturesById(id); }

struct PayCase {
  const char* name;
  int opened;         // creatures opened on the last main planet
  bool secondPlanet;  // planet 1 bought and played
  int creature;       // the creature paid
  bool onTheBoard;    // as a new creature at the board's centre, else as one more opened in its region
};

class PayoutTable : public MissionsTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayoutTable, CoinsGoToPlanetIndexZeroAndTheCreatureToTheLastMainPlanet) {
  const PayCase& c = GetParam();
  if (c.secondPlanet) {
    PlayerData::DataPlanets->CreatePlanet(1);
    PlayerData::DataPlanets->SetCurrentPlanet(1);
  }
  // The creature goes to the newest main planet, while the coins are checked on planet index zero
  // even when planet 1 is the current one.
  PlanetItemWrapper& last = *PlayerData::DataPlanets->GetPlanet(c.secondPlanet ? 1 : 0);
  OpenCreatures(last, c.opened);
  // Asked before the payment, because paying can open one more creature and so change the answer.
  // The expected id is one below the number opened: 24 opened gives 23.
  EXPECT_EQ(MissionPayout::CreatureRewardId(), c.creature);

  const int openedBefore = last.PlanetProgressData->GetNumberOpenedCreatures();
  const int onBoardBefore = CreaturesWithId(last, c.creature);
  // No frame runs between these readings and the checks, so the creatures earn nothing in between
  // and the coins can be compared without a tolerance for income.
  const double coins = CoinsOfPlanetIndexZero(), diamonds = Diamonds(), safe = Safe();
  // The coin value is a finished amount here, not seconds of income: 777 adds 777. The 5 diamonds
  // go in full both to the balance and to the safe.
  MissionPayout::Pay({{MissionRewardType::Diamonds, 5}, {MissionRewardType::Coins, 777}, {MissionRewardType::Creature, 0}},
                     false);
  EXPECT_DOUBLE_EQ(CoinsOfPlanetIndexZero(), coins + 777);
  EXPECT_EQ(Diamonds(), diamonds + 5);
  EXPECT_EQ(Safe(), safe + 5);
  // One of the two counts rises by one and the other stays. A creature placed on the board does
  // not count as newly opened, and one opened in its region does not appear on the board.
  EXPECT_EQ(CreaturesWithId(last, c.creature), onBoardBefore + (c.onTheBoard ? 1 : 0));
  EXPECT_EQ(last.PlanetProgressData->GetNumberOpenedCreatures(), openedBefore + (c.onTheBoard ? 0 : 1));
  if (c.onTheBoard) {
    const auto creatures = last.PlanetResourceData->GetCreaturesInRegion(CreaturesDB::GetCreatureInfo(c.creature)->IdRegion);
    ASSERT_FALSE(creatures.empty());
    // A new creature is appended to its region's list, so the last entry is the one just paid. It
    // must have a position and its light must not be marked as shown yet.
    const auto& paid = creatures.back();
    EXPECT_EQ(paid->Id, c.creature);
    EXPECT_FALSE(paid->IsShowedLight);
    ASSERT_NE(paid->Position, nullptr);
  }
}

// The third case is the turning point: with 25 opened, creature 24 is due, and it is opened in its
// region instead of being placed on the board. With 24 opened, creature 23 still goes to the
// board. The last case has planet 1 bought and current, with its own six creatures.
INSTANTIATE_TEST_SUITE_P(Creatures, PayoutTable,
                         ::testing::Values(PayCase{"FirstCreature", 1, false, 0, true},
                                           PayCase{"BelowTheLast", 24, false, 23, true},
                                           PayCase{"TheRacesLast", 25, false, 24, false},
                                           PayCase{"AnotherPlanetPlayed", 6, true, 5, true}),
                         [](const ::testing::TestParamInfo<PayCase>& info) { return std::string(info.param.name); });

TEST(MissionOffersTable, WithoutIncomeTheCoinRewardsAreZero) {
  for (const MissionOffer& offer : MissionOffers::Regular(0))
    for (const MissionRewardData& reward : offer.Rewards)
      if (reward.RewardType == MissionRewardType::Coins) {
        EXPECT_EQ(reward.Value, 0);
      }
  EXPECT_EQ(MissionOffers::Tutorial(0).Rewards.at(1).Value, 0);
  // The tutorial's coin reward is 1200 seconds of income, so an income of 2 gives 2400. It has to
  // stay second in the list, where both checks look for it.
  EXPECT_EQ(MissionOffers::Tutorial(2).Rewards.at(1).Value, 2400);
}

TEST_F(MissionsTest, ABoughtBoostDoublesTheRunningFlightAloneAndTheSafeGetsThePlainCount) {
  ASSERT_TRUE(NewCurrencySinksHelper::IsExperimentActive());
  MissionPopup* popup = OpenAndStartTheTutorialFlight();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->boostButton->active_self()) << "no boost before a first finished mission";
  // The boost button and the regular offers both need one finished mission, so the tutorial flight
  // is flown and paid first.
  EndTheFlight();
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Mission/Take")));
  CloseRewards();

  // The first regular flight: 2 diamonds and 600 s of income.
  const auto rows = popup->OfferRows();
  ASSERT_EQ(rows.size(), 3u);
  popup->OpenListOfMissionsWindow();
  ASSERT_TRUE(game.Click(rows[0]->startButton.get()));
  game.Frames(2);
  ASSERT_TRUE(popup->boostButton->active_self());
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("ActivePanel/Boost")));
  // Gives the boost popup time to open before it is looked up; the wait after the purchase does
  // the same for the button and the glow.
  game.Seconds(0.8);
  ASSERT_NE(game.Popup<MissionBoostPopup>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<MissionBoostPopup>("Buy")));
  game.Seconds(1);
  ASSERT_TRUE(NewCurrencySinksHelper::IsMissionBoost());
  EXPECT_FALSE(popup->boostButton->active_self()) << "bought: the button goes";
  EXPECT_TRUE(popup->boostGlowRocket->enabled()) << "and the glow runs";
  // The list keeps the views of the first flight, destroyed since.
  MoneyMissionReward* diamondsView = nullptr;
  for (const auto& view : popup->activeMission->missionRewards.moneyMissionRewardList)
    if (view && !diamondsView) diamondsView = view.get();
  ASSERT_NE(diamondsView, nullptr);
  EXPECT_EQ(diamondsView->moneyText->get_text(), GameHelper::FormatPrice(4, false));
  EXPECT_EQ(diamondsView->moneyText->color, MoneyMissionReward::BoostColor);
  Shot("missions-boosted");

  EndTheFlight();
  // Read after the flight and before the take, so the differences are the payment alone: the
  // balance gets 2 * 2 = 4 diamonds, the safe the plain 2.
  const double diamonds = Diamonds(), safe = Safe();
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Mission/Take")));
  EXPECT_EQ(Diamonds(), diamonds + 4);
  EXPECT_EQ(Safe(), safe + 2);
  EXPECT_FALSE(NewCurrencySinksHelper::IsMissionBoost()) << "cleared once paid";
  RewardPopup* rewards = game.Popup<RewardPopup>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->rewardItem->rewardCount->get_text(), "+" + GameHelper::FormatPrice(4, false));
  EXPECT_EQ(rewards->rewardItem->rewardCount->color, Rewards::RewardItem::BoostColor);
  CloseRewards();

  // The next flight starts and pays plain.
  popup->OpenListOfMissionsWindow();
  // The rows are asked for again instead of using the earlier vector, whose pointers belong to the
  // list as it was before the payout.
  ASSERT_TRUE(game.Click(popup->OfferRows()[0]->startButton.get()));
  game.Frames(2);
  EXPECT_TRUE(popup->boostButton->active_self());
  EndTheFlight();
  const double before = Diamonds();
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Mission/Take")));
  EXPECT_EQ(Diamonds(), before + 2);
}

}  // namespace
