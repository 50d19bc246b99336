// The board's start and the store's purchases as a player meets them in the running game.
#include <gtest/gtest.h>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/StoreController.h"
#include "kit/popups/UpdatePopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// A player who saved before this version and has not seen its news.
void StoreOlderSave() {
  SaveData save;
  // The non-zero count tells this player from a new one: a start with a count of 0 brings no news.
  save.SaveCount = 7;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = false;
  // A failed ASSERT_TRUE leaves just this helper; the calling test carries on with whatever is
  // stored.
  ASSERT_TRUE(SaveController::SavePrefData("Data", save));
}

// Reads the stored save and not PlayerData, so it turns true after the flag has been written out.
// A save that can't be loaded counts as not seen.
bool StoredNoticeSeen() {
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  return save && save->StatisticData.IsUpdatePopupShowedVersion1p2;
}

TEST(GameStartClicks, AnOlderSaveShowsTheUpdateNewsOnceAndItsOkClosesItForGood) {
  GameDriver game;
  // Stored before StartGame, because the start decides about the news from the save it loads.
  StoreOlderSave();
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<UpdatePopup>() != nullptr; }, 180));
  game.Seconds(0.6);
  EXPECT_FALSE(PlayerData::DataStatistic->GetData().IsUpdatePopupShowedVersion1p2) << "seen only once closed";
  ASSERT_TRUE(game.Click(game.InPopup<UpdatePopup>("Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<UpdatePopup>(), nullptr);
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().IsUpdatePopupShowedVersion1p2);
  game.Seconds(3.5);  // the autosaver's run
  EXPECT_TRUE(StoredNoticeSeen());
}

// Nothing is stored first, so this start counts as new. The flag ends up true without a popup
// having been shown.
TEST(GameStartClicks, ANewGameHasNoUpdateNews) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  game.Seconds(2);
  EXPECT_EQ(game.Popup<UpdatePopup>(), nullptr);
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().IsUpdatePopupShowedVersion1p2);
}

TEST(GameStartClicks, BoughtDiamondsShowTheirGoodsWindowAndItsTakeClosesIt) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(GameController::Instance()->IsStarted());
  // The store's own purchase handler, the first to hear of it, credits the diamonds.
  const uint64_t before = PlayerData::DataResources->Diamonds();
  // Raised straight on the store's event, so no real purchase is needed. The handlers run inside
  // invoke, which is why the balance can be read on the next line.
  StoreController::Instance().BuyCompliteEvent.invoke(80, TypeMoney::Diamond, "diamonds_80");
  // Taken after the credit, to compare with once the window has closed: a second credit by the
  // window would give before + 160.
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  EXPECT_EQ(diamonds, before + 80);
  game.Seconds(0.6);
  auto* popup = game.Popup<TakeDiamondGoodsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetGoodsKey(), "diamonds_80");
  ASSERT_TRUE(game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<TakeDiamondGoodsPopup>(), nullptr);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds) << "the window only replays what was credited";

  StoreController::Instance().BuyCompliteEvent.invoke(5000, TypeMoney::Coin, "coins_5000");
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<TakeDiamondGoodsPopup>(), nullptr) << "coins bring no goods window";
}

}  // namespace
