// The diamond store's sections and coins shop as a player meets them, opened and tapped through the top bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/BuyingCoinsDataBase.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/shops/CoinsShopContainer.h"
#include "economy/store/BoostersInappContainer.h"
#include "economy/store/SaleInappsContainer.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreElem.h"
#include "engine/sdl/SdlImageCodec.h"
#include "kit/GameHelper.h"
#include "platform/LocalPurchaseDialog.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::StoreSave;

// Fixture with a running game and the steps the tests share. Start has to come first, since it
// writes the save and brings the game up; changes to progress or income belong between it and
// OpenStore, so that the store is laid out from them.
class StoreSectionsClicks : public ::testing::Test {
 protected:
  // A second-session player of planet 0 with four regions and nine creatures: every section tile is offered.
  void Start(uint64_t diamonds = 50) {
    // The save has to be there before StartGame, which loads it; the session, regions and
    // creatures below are then changed in the loaded data.
    StoreSave(diamonds);
    ASSERT_TRUE(game.StartGame());
    game.Seconds(1);
    // In session 1 neither the mega tap nor the strange chest is offered, so the count is raised
    // before the store is opened.
    PlayerData::DataStatistic->GetData().Session = 2;
    auto& opened = PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData->GetData().OpenedRegions;
    while (opened.size() < 4) opened.push_back(std::make_shared<RegionInfo>());
    // Six creatures go to a region: c / 6 is 0 for the first six and 1 for the other three.
    // Regions 2 and 3 get none from this loop but still count as open. The loop above has made
    // sure of four entries, so the index stays in range.
    for (std::size_t c = 0; c < 9; ++c)
      opened[c / 6]->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  }
  // Null means that the tap found no target or that no store popup was there a second later.
  // Callers assert on the result before they use it.
  StoreDiamondPopup* OpenStore(const char* from = "TopBar/Store") {
    if (!game.Click(game.Find(from))) return nullptr;
    game.Seconds(1);
    return game.Popup<StoreDiamondPopup>();
  }
  // The assertions end only this helper when they fail, not the test that called it.
  void CloseStore() {
    ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>("Close")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<StoreDiamondPopup>(), nullptr);
  }
  // A creature that earns on the board, so the coins offers have something to sell.
  void GiveIncome() {
    PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Cretures.push_back(
        std::make_shared<CreatureItem>(5, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
    // The creature was put straight into the planet's data, so the income is worked out again
    // here; the offers' amounts depend on it.
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  }
  // Builds the object path of one offer: the key coinsOfferSmall with the default part gives
  // "CoinsOffer coinsOfferSmall/Buy".
  engine::GameObject* Offer(const char* key, const char* part = "Buy") {
    return game.InPopup<StoreDiamondPopup>(std::string("CoinsOffer ") + key + "/" + part);
  }
  GameDriver game;
};

// Opens the store twice with the same progress. The first opening shows the attention marks and
// records the tiles as seen; the second must show the same mega tap tile without its mark.
TEST_F(StoreSectionsClicks, NewTilesAreMarkedAtTheirFirstSightOnly) {
  Start();
  StoreDiamondPopup* store = OpenStore();
  ASSERT_NE(store, nullptr);
  BoostersInappContainer* boosters = store->boostersInappContainer.get();
  SaleInappsContainer* sales = store->saleInappsContainer.get();
  EXPECT_TRUE(boosters->megaTapStoreElement->game_object()->active_self());
  EXPECT_TRUE(boosters->creaturesPackElement->game_object()->active_self());
  EXPECT_EQ(boosters->creaturesPackElement->GetItem()->Name, "creatures.pack.1");
  EXPECT_TRUE(boosters->megaTapAttention->active_self());
  EXPECT_TRUE(boosters->creaturesPackAttention->active_self());
  EXPECT_TRUE(sales->game_object()->active_self()) << "the strange chest";
  EXPECT_FALSE(sales->offerStoreElement->game_object()->active_self()) << "no sale runs";
  EXPECT_TRUE(sales->strangeChestAttention->active_self());
  // A reference to the live statistics, read while the first store is still open: the seen flags
  // are already set although the marks are still showing. Index 0 of the pack flags goes with
  // creatures.pack.1.
  const PlayerStatisticData& seen = PlayerData::DataStatistic->GetData();
  EXPECT_TRUE(seen.FirstSeenMegaTapInStore && seen.FirstSeenStrangeChestInStore &&
              seen.FirstSeenCreaturePackInStore[0]);
  gametest::KeepShot(game.Screenshot(), "store-sections.png");
  CloseStore();

  store = OpenStore();
  ASSERT_NE(store, nullptr);
  // The pointers from the first opening are not used again, as that popup has been closed; the
  // containers are reached anew through the second one.
  EXPECT_FALSE(store->boostersInappContainer->megaTapAttention->active_self());
  EXPECT_FALSE(store->boostersInappContainer->creaturesPackAttention->active_self());
  EXPECT_FALSE(store->saleInappsContainer->strangeChestAttention->active_self());
  EXPECT_TRUE(store->boostersInappContainer->megaTapStoreElement->game_object()->active_self());
}

TEST_F(StoreSectionsClicks, NoAdsBoughtInTheStoreTakesItsBoughtLookAtTheNextPopupChange) {
  Start();
  StoreDiamondPopup* store = OpenStore();
  ASSERT_NE(store, nullptr);
  BoostersInappContainer* boosters = store->boostersInappContainer.get();
  EXPECT_FALSE(boosters->noAdsBoughtButton->active_self());
  ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>("Tile noads/Buy")));
  // The tile's button only brings up the local purchase sheet. The purchase is made by the second
  // tap, on the sheet's own button.
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
  game.Seconds(1);
  ASSERT_TRUE(PlayerData::DataResources->NoAds());
  // Any popup opening or closing lays the section out again.
  NoDiamondsPopup::Open();
  game.Seconds(0.5);
  // Of the three looks of the no-ads button only the bought one may be active, and the tile as a
  // whole no longer takes taps.
  EXPECT_TRUE(boosters->noAdsBoughtButton->active_self());
  EXPECT_FALSE(boosters->noAdsStoreButton->active_self());
  EXPECT_FALSE(boosters->noAdsUnavailableBuyButton->active_self());
  EXPECT_FALSE(boosters->noAdsStoreElemButton->interactable);
}

// Follows the balance from 50 diamonds: the small offer costs 10 and leaves 40, the medium one
// costs 35 and leaves 5, and both statistics then hold 45. With 5 left, the small offer can no
// longer be paid.
TEST_F(StoreSectionsClicks, TheCoinsOffersTurnDiamondsIntoLiveAmountsOfCoins) {
  Start(50);
  GiveIncome();
  StoreDiamondPopup* store = OpenStore("TopBar/Coins");
  ASSERT_NE(store, nullptr);
  CoinsShopContainer* coins = store->coinsShopContainer.get();
  ASSERT_EQ(coins->GetElements().size(), 3u);
  CoinsShopElement* small = coins->GetElements()[0].get();
  // Worked out from the income at the moment of the call, while GetGoodsValue gives the amount the
  // element already holds. The two agree only if opening the store has refreshed the element.
  const double amount = small->GetActualGoodsValue();
  ASSERT_GT(amount, 0);
  EXPECT_EQ(small->GetGoodsValue(), amount) << "refreshed";
  EXPECT_EQ(small->goodsValueInfo->valueMoney->text, GameHelper::FormatPrice(amount, false));
  gametest::KeepShot(game.Screenshot(), "store-coins.png");

  const double coinsBefore = PlayerData::DataResources->Coins();
  ASSERT_TRUE(game.Click(Offer("coinsOfferSmall")));
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 40u);
  // The coins paid are the amount after GetNumberAsFormatPrice, which rounds from 1000 up, so they
  // can differ from the exact amount. The small tolerance covers the subtraction of two doubles.
  EXPECT_NEAR(PlayerData::DataResources->Coins() - coinsBefore, GameHelper::GetNumberAsFormatPrice(amount), 1e-6);
  EXPECT_GT(small->highlightImage->get_alpha(), 0) << "its highlight";
  // Click is still true because the tap reaches the button; the unchanged 40 diamonds are what
  // show that nothing was bought.
  ASSERT_TRUE(game.Click(Offer("coinsOfferSmall"))) << "a second tap during the highlight";
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 40u) << "is ignored";
  ASSERT_TRUE(game.Click(Offer("coinsOfferMedium"))) << "the other offers stay tappable";
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 5u);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().NumberOfCrystallsIsConvertedToCoins, 45);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().CrystalsToCoins, 45);
  // Long enough for the highlight to fade. Until then the element counts as disabled, and the tap
  // below would be ignored instead of meeting the check for diamonds.
  game.Seconds(1.1);
  EXPECT_FALSE(small->IsDisabled());
  EXPECT_FLOAT_EQ(small->highlightImage->get_alpha(), 0);

  // Too few diamonds: the no-diamonds popup instead of the store, nothing spent.
  ASSERT_TRUE(game.Click(Offer("coinsOfferSmall")));
  game.Seconds(1);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 5u);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr);
  EXPECT_EQ(game.Popup<StoreDiamondPopup>(), nullptr);
}

TEST_F(StoreSectionsClicks, WithoutIncomeTheCoinsOffersAreLockedAndSpendNothing) {
  Start(50);
  // Takes away the creatures that earn and works the income out again before the store opens, so
  // that the offers come up with an amount of 0.
  PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Cretures.clear();
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  StoreDiamondPopup* store = OpenStore("TopBar/Coins");
  ASSERT_NE(store, nullptr);
  CoinsShopElement* small = store->coinsShopContainer->GetElements()[0].get();
  EXPECT_EQ(small->GetGoodsValue(), 0);
  EXPECT_FALSE(small->buyButtonBackImage->game_object()->get_component<engine::Button>()->interactable)
      << "its locked look";
  const double coins = PlayerData::DataResources->Coins();
  // The result of the tap is left open on purpose: whether or not the locked button takes it, the
  // balances must stay as they are.
  game.Click(Offer("coinsOfferSmall"));
  game.Seconds(0.2);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 50u);
  EXPECT_EQ(PlayerData::DataResources->Coins(), coins);
}

TEST_F(StoreSectionsClicks, ATileWithoutItsRowOrAnOfferWithoutItsPictureShowsLessAndSaysWhy) {
  // Created before the game starts, so that the lines written while the store is being built are
  // caught.
  gametest::LogLines log;
  Start(50);
  // A copy is edited and then made current. This has to happen before the store opens, since the
  // tiles look up their rows while they are laid out.
  StoreItems items = StoreItems::Current();
  std::erase_if(items.All, [](const StoreItem& row) { return row.Name == "megatap" || row.Name == "strangechest"; });
  StoreItems::SetCurrent(items);
  // The catalogue of coin offers is the shipped one for the process: one picture is taken away for this opening.
  BuyingCoinsDBItem& first = BuyingCoinsDataBase::Current().All.at(0);
  const std::string picture = first.ShopIcon;
  first.ShopIcon = "ui/icons/no-such-picture";
  StoreDiamondPopup* store = OpenStore("TopBar/Coins");
  // Put back before the first assertion, because a fatal failure would leave the test at once and
  // hand the missing picture on to later tests in the process.
  first.ShopIcon = picture;
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->boostersInappContainer->megaTapStoreElement->game_object()->active_self());
  EXPECT_FALSE(store->saleInappsContainer->game_object()->active_self()) << "its only tile is gone";
  // The flag follows what was shown, not the opening of the store: a hidden tile stays unseen and
  // can still get its mark later.
  EXPECT_FALSE(PlayerData::DataStatistic->GetData().FirstSeenMegaTapInStore) << "never seen";
  EXPECT_TRUE(store->boostersInappContainer->creaturesPackElement->game_object()->active_self());
  EXPECT_FALSE(log.with("no catalogue row \"megatap\"").empty());
  EXPECT_FALSE(log.with("no catalogue row \"strangechest\"").empty());
  CoinsShopElement* offer = store->coinsShopContainer->GetElements().at(0).get();
  // The picture would be a child of this rect, so no children means that none was made.
  EXPECT_EQ(offer->iconParantRect->transform()->child_count(), 0u) << "no picture";
  EXPECT_FALSE(log.with("has no picture \"ui/icons/no-such-picture\"").empty());
  EXPECT_EQ(store->coinsShopContainer->GetElements().size(), 3u) << "the offer itself stays";
}

}  // namespace
