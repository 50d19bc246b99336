/*
 * Checks that a restored save gets back the coins and diamonds it had spent on upgrades, and gets
 * them only once. Each test writes a save with chosen spending totals and then starts the game, in
 * that order, because the start is what reads the save and settles the refund. The results are
 * read in three places: the popup, the live balances and the save stored again under the same key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/cloud/CloudRestoreRefund.h"
#include "core/save/SaveController.h"
#include "engine/ui/Text.h"
#include "kit/GameHelper.h"
#include "kit/popups/GiveBackLostMoneyPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// A restored save waiting for its refund: the spending totals as the cloud copy recorded them.
void StoreRestoredSave(double coins, uint64_t diamonds) {
  // The base balance of 100 coins and 3 diamonds is what the tests add their refunds to, for
  // example 100 + 5000 = 5100 coins and 3 + 12 = 15 diamonds.
  SaveData save;
  save.SaveCount = 12;
  save.ResourcesData.Money = 100;
  save.ResourcesData.Diamonds = 3;
  auto& spent = save.ResourcesData.SpendedResourcesForUpgrades;
  spent.IsCalculated = true;
  spent.SpendMoneyForUpgrades = coins;
  spent.SpendDiamondsForUpgrades = diamonds;
  // Together with the calculated totals, this flag marks the refund as still open.
  spent.IsGivenBack = false;
  ASSERT_TRUE(SaveController::SavePrefData("Data", save));
}

// Reads the save from storage again, so the checks see what the next start would load and not the
// state in memory.
std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }

TEST(GiveBackLostMoney, HalfACoinIsNothingDueTheGameStartsAtOnceAndTheTotalsStay) {
  GameDriver game;
  StoreRestoredSave(0.5, 0);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  EXPECT_EQ(game.Popup<GiveBackLostMoneyPopup>(), nullptr);
  EXPECT_EQ(PlayerData::DataResources->Coins(), 100);
  EXPECT_EQ(PlayerData::DataResources->SpendedCoinsForUpgrades(), 0.5);
  auto save = Stored();
  // The refund is marked as settled even though nothing was paid, while the total keeps its 0.5. A
  // paid refund resets the total to 0 instead.
  EXPECT_TRUE(save->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack);
  EXPECT_EQ(save->ResourcesData.SpendedResourcesForUpgrades.SpendMoneyForUpgrades, 0.5);
}

TEST(GiveBackLostMoney, CoinsAreCreditedWhenThePopupOpensAndItsCloseOnlyReplaysTheGain) {
  GameDriver game;
  StoreRestoredSave(5000, 0);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  auto* popup = game.Popup<GiveBackLostMoneyPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->moneyInfo->active_self());
  EXPECT_FALSE(popup->diamondInfo->active_self());
  EXPECT_EQ(popup->moneyText->text, GameHelper::FormatPrice(5000.0, true));
  // The coins are in the balance while the popup is still open, and the save already says so.
  // Ending the game at this point neither loses the refund nor pays it twice.
  EXPECT_EQ(PlayerData::DataResources->Coins(), 5100);
  EXPECT_EQ(PlayerData::DataResources->SpendedCoinsForUpgrades(), 0);
  auto save = Stored();
  EXPECT_TRUE(save->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack);
  EXPECT_EQ(save->ResourcesData.SpendedResourcesForUpgrades.SpendMoneyForUpgrades, 0);

  // The back key does not close it.
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(0.5);
  ASSERT_NE(game.Popup<GiveBackLostMoneyPopup>(), nullptr);
  EXPECT_FALSE(GameController::Instance()->IsStarted()) << "the board waits for the refund";

  std::vector<double> gains;
  // The listener is added after the credit, so it records only what closing the popup reports. One
  // gain of 5000 must arrive while the balance stays at 5100.
  PlayerData::DataResources->AddMoneyEvent.add([&](double count, TypeMoney type) {
    if (type == TypeMoney::Coin) gains.push_back(count);
  });
  ASSERT_TRUE(game.Click(game.InPopup<GiveBackLostMoneyPopup>("Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<GiveBackLostMoneyPopup>(), nullptr);
  EXPECT_TRUE(GameController::Instance()->IsStarted());
  EXPECT_EQ(PlayerData::DataResources->Coins(), 5100);
  EXPECT_THAT(gains, ::testing::ElementsAre(5000));
}

TEST(GiveBackLostMoney, DiamondsAloneHideTheCoinCounter) {
  GameDriver game;
  StoreRestoredSave(0, 12);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  auto* popup = game.Popup<GiveBackLostMoneyPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->moneyInfo->active_self());
  EXPECT_TRUE(popup->diamondInfo->active_self());
  EXPECT_EQ(popup->diamondText->text, GameHelper::FormatPrice(12.0, true));
  // 3 diamonds from the save plus the 12 refunded.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 15u);
}

TEST(GiveBackLostMoney, AGivenBackSaveStartsTheGameAtOnce) {
  GameDriver game;
  StoreRestoredSave(5000, 12);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  ASSERT_NE(game.Popup<GiveBackLostMoneyPopup>(), nullptr);
  // The next start reads what this one saved.
  ASSERT_TRUE(Stored()->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack);
  int started = 0;
  // Runs the start step again in the same session. The callback must have been called by the time
  // this returns, with no popup to wait for, and the balance stays at 5100 because nothing is
  // credited a second time.
  CloudRestoreRefund::StartGame([&] { ++started; });
  EXPECT_EQ(started, 1);
  game.Seconds(1);
  EXPECT_EQ(PlayerData::DataResources->Coins(), 5100);
}

}  // namespace
