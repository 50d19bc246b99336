#include <gtest/gtest.h>

#include <string>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/store/NoGoodsInformationPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreElem.h"
#include "engine/services/Config.h"
#include "platform/LocalPurchaseDialog.h"
#include "platform/LocalPurchasingService.h"
#include "support/GameDriver.h"
#include "ui/popups/TakeDiamondGoodsPopup.h"

namespace {

using gametest::GameDriver;

// A player who saved before, with a few diamonds.
void StoreSave(uint64_t diamonds, uint64_t safe = 0) {
  SaveData save;
  save.SaveCount = 7;
  save.ResourcesData.Diamonds = diamonds;
  save.ResourcesData.DiamondsInSafe = safe;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  ASSERT_TRUE(SaveController::SavePrefData("Data", save));
}

std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }

class DiamondStoreClicks : public ::testing::Test {
 protected:
  // The store opened from the top bar's store button, as a player opens it.
  StoreDiamondPopup* OpenStore() {
    if (!game.Click(game.Find("Store"))) return nullptr;
    game.Seconds(1);
    return game.Popup<StoreDiamondPopup>();
  }
  engine::GameObject* TileButton(const std::string& nameKey, const char* button = "Buy") {
    return game.InPopup<StoreDiamondPopup>("Tile " + nameKey + "/" + button);
  }
  GameDriver game;
};

TEST_F(DiamondStoreClicks, BuyInTheDialogAddsTheDiamondsAndSavesThemCancelGivesNothing) {
  StoreSave(3, 2);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  StoreDiamondPopup* store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->diamondsInSafe->text, "7") << "2 in the safe are worth 7";
  engine::GameObject* buy = TileButton("diamonds.pack.1");
  ASSERT_NE(buy, nullptr) << "the tile is usable once the store started";
  auto* tile = buy->transform().parent()->game_object()->get_component<StoreElem>();
  EXPECT_EQ(tile->price->text, "$0.99 USD");
  EXPECT_EQ(tile->title->text, "Small pouch of diamonds ");
  EXPECT_EQ(tile->moneyVisual->text, "20");

  ASSERT_TRUE(game.Click(buy));
  ASSERT_TRUE(platform::LocalPurchaseDialog::IsOpen());
  EXPECT_TRUE(StoreElem::IsPurchaseProcess);
  ASSERT_TRUE(game.Click(TileButton("diamonds.pack.2"))) << "a tap under the dialog";
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
  game.Seconds(0.5);
  EXPECT_FALSE(platform::LocalPurchaseDialog::IsOpen());
  EXPECT_FALSE(StoreElem::IsPurchaseProcess);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u) << "one pack, the tap under the dialog bought nothing";
  EXPECT_EQ(Stored()->ResourcesData.Diamonds, 23u) << "saved with the purchase";
  EXPECT_TRUE(platform::LocalPurchasingService::instance().Pending().Data().Transactions.empty());

  // The goods window, when the board shows one, is closed first.
  for (int i = 0; i < 3 && game.Popup<TakeDiamondGoodsPopup>(); ++i) {
    game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes"));
    game.Seconds(1);
  }
  ASSERT_NE(game.Popup<StoreDiamondPopup>(), nullptr);
  ASSERT_TRUE(game.Click(TileButton("diamonds.pack.3")));
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Cancel")));
  game.Seconds(0.5);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u);
  EXPECT_FALSE(StoreElem::IsPurchaseProcess) << "the next tap works";
}

TEST_F(DiamondStoreClicks, WhileNoSaveCanBeWrittenAPaidTileSaysPurchasesAreUnavailable) {
  StoreSave(3);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  PlayerData::CanSaving = false;
  ASSERT_NE(OpenStore(), nullptr);
  ASSERT_TRUE(game.Click(TileButton("diamonds.pack.1")));
  game.Seconds(1);
  EXPECT_FALSE(platform::LocalPurchaseDialog::IsOpen());
  auto* info = game.Popup<NoGoodsInformationPopup>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->message->text, "Purchases are not available right now. Please try again later.");
}

}  // namespace
