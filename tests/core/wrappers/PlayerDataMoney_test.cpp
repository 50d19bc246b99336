/*
 * Runs a save and restart cycle on PlayerData: the balances change in memory, Save writes them
 * under the key "Data", and the stored copy is read back raw. ResetGame then drops the running
 * state so that a second LoadSaves and Init must take the balances from the store. LoadSaves comes
 * before Init in both runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/settings/CurrencyChangeController.h"

namespace {

class PlayerDataMoneyTest : public gametest::GameTest {
 protected:
  PlayerDataMoneyTest() { CurrencyChangeController::Reset(); }
};

// Balances live in the obscured holders; only a save brings them back into the record and the store.
TEST_F(PlayerDataMoneyTest, ASaveCopiesTheMoneyBackAndTheNextRunReadsIt) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  ASSERT_TRUE(PlayerData::IsInited());
  auto& money = *PlayerData::DataResources;
  EXPECT_EQ(money.Coins(), 1000);  // a new save's starting coins
  EXPECT_EQ(money.Diamonds(), 5u);
  money.AddMoney(234.5, TypeMoney::Coin);
  money.HardRemoveMoney(2, TypeMoney::Diamond);
  money.AddDiamondsInSafe(2);
  EXPECT_EQ(money.GetData().SpecialMoney[0], 1000);
  PlayerData::Save(false);

  auto stored = SaveController::LoadPrefData<SaveData>("Data");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->ResourcesData.SpecialMoney[0], 1234.5);
  EXPECT_EQ(stored->ResourcesData.Money, 0);
  EXPECT_EQ(stored->ResourcesData.Diamonds, 3u);
  EXPECT_EQ(stored->ResourcesData.DiamondsInSafe, 2u);
  EXPECT_EQ(stored->ResourcesData.MoneyBoxes.size(), 5u);

  ResetGame();
  PlayerData::LoadSaves();
  PlayerData::Init();
  ASSERT_TRUE(PlayerData::IsInited());
  EXPECT_EQ(PlayerData::DataResources->Coins(), 1234.5);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 3u);
  // The store keeps the number put in the safe, 2, while the getter shows its worth: 2 x 3.5 = 7.
  EXPECT_EQ(PlayerData::DataResources->DiamondsInSafe(), 7u);
}

}  // namespace
