// The bottom menu's quick-buy button: one tap buys the best creature for coins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "economy/Balance.h"
#include "kit/GameHelper.h"
#include "kit/GuiEvents.h"
#include "kit/popups/NoRoomPopup.h"
#include "screens/GuiController.h"
#include "screens/menu/BaseMainMenuButtons.h"
#include "screens/menu/QuickBuyButton.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Each test runs a whole game and checks a tap twice over: in what the button itself shows, and in
// the wallet, planet and statistics data that the tap should have changed.
class QuickBuyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    GuiController* gui = GuiController::Instance();
    button = gui->GetMainMenuButtonsController()->GetMainMenuButtons<BaseMainMenuButtons>()->GetQuickBuyButton();
    ASSERT_NE(button, nullptr);
    // The fixture is the listener's owner, so TearDown can take off exactly this one. Left on the
    // event, the lambda would count into a destroyed fixture.
    GuiEvents::QuickBuyDeactivatedEvent.add(this, [this] { ++deactivated; });
  }
  void TearDown() override { GuiEvents::QuickBuyDeactivatedEvent.remove_all_of(this); }
  PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // Goes on from the creatures already open, so a count already reached adds nothing. Ids fall six
  // to a region: id 5 gives region 0, id 6 region 1.
  void OpenCreatures(int count) {
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    for (int id = progress.GetNumberOpenedCreatures(); id < count; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  }
  // Coins through the visual path, as income and spending change them: the button hears of it.
  void SetCoins(double coins) {
    PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
    // Emptied first, so that the amount set is absolute. The removal passes false and stays quiet,
    // which makes one call count as one coin change for the deactivation event.
    money.HardRemoveMoney(money.Coins(), TypeMoney::Coin, false);
    money.AddMoney(coins, TypeMoney::Coin, true);
    game.Step();
  }
  bool Tap() {
    const bool clicked = game.Click(game.Find("MainMenuButtons/QuickBuy"));
    game.Step();
    return clicked;
  }
  double Price() const { return button->GetCurrentPrice(); }

  GameDriver game;
  QuickBuyButton* button = nullptr;
  int deactivated = 0;
};

TEST_F(QuickBuyTest, ATapBuysTheOfferedCreatureIntoAStoreBoxAndRaisesItsPrice) {
  OpenCreatures(2);
  SetCoins(10000);
  EXPECT_EQ(button->creatureIndex, 0) << "fewer than three store creatures: creature 0";
  EXPECT_EQ(button->priceText->text, GameHelper::FormatPrice(Balance::GetCreaturePrice(0, 0, 0), true));
  // Read before the tap, because the purchase raises the price the button returns.
  const double price = Price();
  const int boxes = Planet().PlanetResourceData->GetCountStoreBox();
  ASSERT_TRUE(Tap());
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 10000 - price);
  EXPECT_EQ(Planet().PlanetResourceData->GetCountStoreBox(), boxes + 1);
  EXPECT_EQ(Planet().PlanetProgressData->GetCountOfBoughtCreature(0, TypeMoney::Coin), 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfBoughtCatsForCoins, 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().StorePurchasesDaily, 0) << "the daily store count is the store's";
  // The last argument goes from 0 to 1 with the first purchase, which is where the raise comes
  // from.
  EXPECT_DOUBLE_EQ(Price(), Balance::GetCreaturePrice(0, 0, 1));
  EXPECT_EQ(button->priceText->text, GameHelper::FormatPrice(Price(), true));
}

TEST_F(QuickBuyTest, GlowsWhileAffordableForThreePurchasesThenOnlySaysWhenItGoesOutOfReach) {
  OpenCreatures(2);
  SetCoins(0);
  EXPECT_FALSE(button->IsImportant());
  EXPECT_FALSE(button->IsActivity());
  for (int purchase = 0; purchase < 3; ++purchase) {
    SCOPED_TRACE("purchase " + std::to_string(purchase));
    // A coin more: the obscured balance need not hold the price to the last bit.
    SetCoins(Price() + 1);
    EXPECT_TRUE(button->IsImportant());
    EXPECT_TRUE(button->IsActivity());
    if (purchase < 2) {
      // Checked before the tap, so in round 1 it also shows that spending the coins in round 0
      // raised no event.
      EXPECT_EQ(deactivated, 0);
    }
    ASSERT_TRUE(Tap());
    EXPECT_FALSE(button->IsImportant()) << "spent: out of reach";
    EXPECT_FALSE(button->IsActivity());
  }
  EXPECT_EQ(deactivated, 1) << "only the third purchase, which counted three, left it out of reach";
  // Twice the price is within reach, so the button is active and the count stays at 1; half the
  // price below is out of reach and takes it to 2.
  SetCoins(Price() * 2);
  EXPECT_FALSE(button->IsImportant()) << "no glow after three";
  EXPECT_TRUE(button->IsActivity());
  EXPECT_EQ(deactivated, 1);
  SetCoins(Price() / 2);
  EXPECT_FALSE(button->IsActivity());
  EXPECT_EQ(deactivated, 2) << "each coin change that leaves it out of reach says so";
}

TEST_F(QuickBuyTest, AFullRegionOpensTheNoRoomPopupAndSpendsNothing) {
  OpenCreatures(2);
  SetCoins(10000);
  // Sixteen creatures fill the region. The balance is the one that buys in the first test, so a
  // lack of room is the only reason left for refusing.
  for (int i = 0; i < 16; ++i) Planet().PlanetResourceData->AddNewCreature(std::make_shared<CreatureItem>(0, 0));
  ASSERT_TRUE(Tap());
  game.Seconds(0.8);
  EXPECT_NE(game.Popup<NoRoomPopup>(), nullptr);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 10000);
  EXPECT_EQ(Planet().PlanetProgressData->GetCountOfBoughtCreature(0, TypeMoney::Coin), 0);
}

}  // namespace
