/*
 * Drives the diamond store and the popup for too few diamonds through taps in the running game,
 * then checks the balance in memory, the save on disk and what the tiles show. A test first
 * prepares the save, and where needed the settings or a write fault, and only then starts the
 * game, which reads them on the way up. A paid tile opens the local purchase dialog, and
 * StoreElem::IsPurchaseProcess stays set until that dialog is answered. When a purchase couldn't
 * be recorded, the tile shows a message instead.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/sinks/VideoAdButton.h"
#include "economy/store/NoGoodsInformationPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreElem.h"
#include "engine/services/Config.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "platform/LocalPurchaseDialog.h"
#include "platform/LocalPurchasingService.h"
#include "platform/WholeFile.h"
#include "screens/GuiController.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::StoreSave;

// Loads the save anew at each call, so it shows what was really written and not what the game
// holds in memory.
std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }

// Has no SetUp that starts the game, because each test has its own save or settings to put in
// place before StartGame.
class DiamondStoreClicks : public ::testing::Test {
 protected:
  // The store opened from the top bar's store button, as a player opens it.
  StoreDiamondPopup* OpenStore() {
    if (!game.Click(game.Find("Store"))) return nullptr;
    game.Seconds(1);
    return game.Popup<StoreDiamondPopup>();
  }
  // Null when the tile has no such button to use at the moment. The tests rely on that to tell a
  // tile on sale from one that is off sale or still loading, so look it up again after each change
  // of state.
  engine::GameObject* TileButton(const std::string& nameKey, const char* button = "Buy") {
    return game.InPopup<StoreDiamondPopup>("Tile " + nameKey + "/" + button);
  }
  // A tap on the tile's button opens no purchase but the message that purchases are unavailable.
  void ExpectATapSaysPurchasesAreUnavailable(const std::string& nameKey, const char* button = "Buy") {
    // A failed assertion leaves only this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(game.Click(TileButton(nameKey, button)));
    game.Seconds(1);
    EXPECT_FALSE(platform::LocalPurchaseDialog::IsOpen());
    auto* info = game.Popup<NoGoodsInformationPopup>();
    ASSERT_NE(info, nullptr);
    // The text is compared in English, so a test that has switched the language must switch back
    // before it calls this.
    EXPECT_EQ(info->message->text, "Purchases are not available right now. Please try again later.");
  }
  GameDriver game;
};

TEST_F(DiamondStoreClicks, BuyInTheDialogAddsTheDiamondsAndSavesThemCancelGivesNothing) {
  // Three diamonds in the balance and two in the safe, written before the start so that the game
  // loads them like a returning player's.
  StoreSave(3, 2);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  StoreDiamondPopup* store = OpenStore();
  ASSERT_NE(store, nullptr);
  // The safe's rate has a fraction that is cut off: two diamonds show as 7, while a single one
  // shows as 3 in the free tile's test.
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
  // The click itself succeeds, but the purchase under way must keep a second one from starting.
  // Had it gone through, the 60 diamonds of the second pack would show in the balance.
  ASSERT_TRUE(game.Click(TileButton("diamonds.pack.2"))) << "a tap under the dialog";
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
  game.Seconds(0.5);
  EXPECT_FALSE(platform::LocalPurchaseDialog::IsOpen());
  EXPECT_FALSE(StoreElem::IsPurchaseProcess);
  // 3 + 20 = 23.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u) << "one pack, the tap under the dialog bought nothing";
  EXPECT_EQ(Stored()->ResourcesData.Diamonds, 23u) << "saved with the purchase";
  // With no transaction pending, the purchase is finished as well as paid out, and nothing is left
  // over to be delivered at a later start.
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
  // The flag is shared by the tiles, so a cancelled purchase has to clear it as a completed one
  // does.
  EXPECT_FALSE(StoreElem::IsPurchaseProcess) << "the next tap works";
}

TEST_F(DiamondStoreClicks, WhileNoSaveCanBeWrittenAPaidTileSaysPurchasesAreUnavailable) {
  StoreSave(3);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  // Switched off after the start, so the store is already on sale with its Buy button, and the
  // refusal has to come at the tap.
  PlayerData::CanSaving = false;
  ASSERT_NE(OpenStore(), nullptr);
  ExpectATapSaysPurchasesAreUnavailable("diamonds.pack.1");
}

TEST_F(DiamondStoreClicks, WhileThePurchasesFolderTakesNoWritesATileSaysPurchasesAreUnavailable) {
  StoreSave(3);
  // The folder refuses writes from the start, as a read-only one does for the player.
  platform::SetWriteFault(
      [](const std::filesystem::path& file) { return file.parent_path().filename() == "purchases" ? EROFS : 0; });
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  ASSERT_NE(OpenStore(), nullptr);
  // Off sale, every paid tile says so in the game's own words, on its grey button; none is a green one with no
  // price or name.
  for (const char* language : {"English", "Russian"}) {
    SCOPED_TRACE(language);
    // One side is made a std::string so that the characters are compared; two plain char pointers
    // would compare addresses.
    Localizator::ChangeLanguage(language == std::string("English") ? Language::English : Language::Russian);
    game.Seconds(0.2);
    for (const char* tile : {"diamonds.pack.1", "diamonds.pack.6"}) {
      SCOPED_TRACE(tile);
      EXPECT_EQ(TileButton(tile), nullptr) << "no Buy button";
      engine::GameObject* grey = TileButton(tile, "Unavailable");
      ASSERT_NE(grey, nullptr);
      // The expected words come from the same translation table, so one check serves both
      // languages and fails if the tile keeps the text of the language before.
      EXPECT_EQ(grey->transform().find("Price")->game_object()->get_component<engine::Text>()->text,
                Localizator::Translate("Store.OffSale.Button"));
    }
    auto* title = game.InPopup<StoreDiamondPopup>("Tile diamonds.pack.1/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->get_component<engine::Text>()->text, Localizator::Translate("Store.OffSale.Title"));
    gametest::KeepShot(game.Screenshot(), (std::string("store-off-sale-") + language + ".png").c_str());
  }
  Localizator::ChangeLanguage(Language::English);
  ExpectATapSaysPurchasesAreUnavailable("diamonds.pack.1", "Unavailable");
  gametest::KeepShot(game.Screenshot(), "store-folder-read-only.png");
  ASSERT_TRUE(game.Click(game.InPopup<NoGoodsInformationPopup>("Ok")));
  game.Seconds(1);

  // Writable again: the next try of the stand-in puts the products back on sale, and the tiles follow.
  platform::SetWriteFault(nullptr);
  // Waits for a full retry interval and a little longer, so at least one new try falls into it and
  // the open store has time to redraw its tiles.
  game.Seconds(platform::LocalPurchasingService::RetrySeconds + 1.5);
  ASSERT_NE(game.Popup<StoreDiamondPopup>(), nullptr);
  // The same tile has its Buy button back without the store being closed, and the purchase then
  // runs to its end: 3 + 20 = 23, in memory and in the save.
  ASSERT_TRUE(game.Click(TileButton("diamonds.pack.1")));
  ASSERT_TRUE(platform::LocalPurchaseDialog::IsOpen());
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
  game.Seconds(0.5);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u);
  EXPECT_EQ(Stored()->ResourcesData.Diamonds, 23u);
}

}  // namespace

namespace {

TEST_F(DiamondStoreClicks, TheFreeDiamondTilePaysADiamondAndOneIntoTheSafeAfterAVideo) {
  // Given before the game starts, like the save, so that it already holds when the first video is
  // loaded.
  engine::Config::instance().load_text(R"({"adsOutcome": "watch"})", "test settings");
  StoreSave(3, 0);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  ASSERT_NE(OpenStore(), nullptr);
  // The button is looked up again at each check, since it can't be found until a video is ready.
  ASSERT_TRUE(game.RunUntil([&] { return TileButton("Diamond_Free", "Buy") != nullptr; }, 600))
      << "the tile turns usable once a video is loaded";
  // Its button tells the placement's wait; no placement waits, so it shows its offer.
  const VideoAdButton* video = TileButton("Diamond_Free", "Buy")->get_component<VideoAdButton>();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->videoAdType, TypeAdWarning::DiamondsStore);
  EXPECT_TRUE(video->IsAvailable());
  // The regions are checked before the lines below use them, so a missing one fails here instead
  // of crashing the test.
  ASSERT_TRUE(video->activeRegion && video->inactiveRegion);
  EXPECT_EQ(video->activeRegion.get(), TileButton("Diamond_Free", "Buy/Price")) << "the offer shows";
  EXPECT_FALSE(video->inactiveRegion->active_self()) << "no wait";
  ASSERT_TRUE(video->buttonImage && video->buttonImage->sprite && video->stateSprites.size() == 2);
  // Compares the image paths, not the sprite pointers, so it holds even if the button has its own
  // sprite of the same image. Entry 0 is the look for an available video.
  EXPECT_EQ(video->buttonImage->sprite->texture.path(), video->stateSprites[0]->texture.path());
  // The placement's warning is seen once; its confirm button starts the video.
  PlayerData::DataStatistic->SetAdWarningAsShowed(TypeAdWarning::DiamondsStore);
  ASSERT_TRUE(game.Click(TileButton("Diamond_Free", "Buy")));
  game.Seconds(0.5);
  // The tile pays twice: 3 + 1 = 4 into the balance, and one diamond into a safe that started
  // empty.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 4u);
  EXPECT_EQ(PlayerData::DataResources->DiamondsInSafe(), 3u) << "one diamond in the safe is worth 3";
  EXPECT_EQ(Stored()->ResourcesData.Diamonds, 4u) << "the free diamond is saved too";
  // Both flags must be down again once the reward is given, or the game would still count a
  // purchase or a reward as running.
  EXPECT_FALSE(StoreElem::IsPurchaseProcess);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
}

TEST_F(DiamondStoreClicks, TheNoDiamondsPopupOffersFourProductsAndClosesAfterAPurchase) {
  StoreSave(3);
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  NoDiamondsPopup* popup = NoDiamondsPopup::Open();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(popup->StoreElems[i]) << i;
    // A tile without its product would be a null pointer on the next line, so the loop stops here
    // first. Tiles and keys share their order, so entry i of one belongs to entry i of the other.
    ASSERT_NE(popup->StoreElems[i]->GetItem(), nullptr) << i;
    EXPECT_EQ(popup->StoreElems[i]->GetItem()->Name, popup->GoodsKeys[i]);
  }
  EXPECT_EQ(popup->diamondCount->text, "+1");
  // The free diamond's button follows its own placement, and the tiles start under the title.
  const VideoAdButton* video = game.InPopup<NoDiamondsPopup>("Tile Diamond_Free/Buy")->get_component<VideoAdButton>();
  ASSERT_NE(video, nullptr);
  // The same free diamond is tied to another placement here than in the store, so the two buttons
  // can have different waits.
  EXPECT_EQ(video->videoAdType, TypeAdWarning::NoDiamond);
  const engine::Rect title =
      game.InPopup<NoDiamondsPopup>("Title")->get_component<engine::RectTransform>()->screen_rect();
  const engine::Rect first = popup->StoreElems[0]->game_object()->get_component<engine::RectTransform>()->screen_rect();
  // Screen y grows upwards, so the title's lower edge has to be at or above the tile's upper edge.
  EXPECT_GE(title.y, first.y_max()) << "the title stands clear above its first tile";
  ASSERT_TRUE(game.Click(game.InPopup<NoDiamondsPopup>("Tile diamonds.pack.2/Buy")));
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
  game.Seconds(1);
  // Unlike the store, which stays open for more, this popup has done its job once diamonds are
  // bought: 3 + 60 = 63.
  EXPECT_EQ(game.Popup<NoDiamondsPopup>(), nullptr);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 63u);
}

TEST_F(DiamondStoreClicks, TheGoodsWindowShowsTheAmountWithItsWord) {
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  // Works on a copy of the current list and adds to it, so the real products remain once the list
  // is set again.
  StoreItems items = StoreItems::Current();
  for (int count : {0, 1, 3, 5}) {
    StoreItem row;
    // Name and store key get the same text, so the window finds the row by the name it is opened
    // with.
    row.Name = row.KeyAndroid = "goods." + std::to_string(count);
    row.CountGoods = count;
    items.All.push_back(row);
  }
  StoreItems::SetCurrent(items);
  struct Case {
    int count;
    bool shown;
    const char* text;
  } cases[] = {{0, false, ""}, {1, true, "1 diamond"}, {3, true, "1 diamond"}, {5, true, "5 diamonds"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    GuiController::Instance()->OpenTakeDiamondGoods(c.count, TypeMoney::Diamond, "goods." + std::to_string(c.count), {},
                                                    true);
    game.Seconds(1);
    auto* window = game.Popup<TakeDiamondGoodsPopup>();
    ASSERT_NE(window, nullptr);
    // A count of 0 hides the text altogether, so its words are compared only when it is meant to
    // show.
    EXPECT_EQ(window->countText->game_object()->active_self(), c.shown);
    if (c.shown) {
      EXPECT_EQ(window->countText->text, c.text);
    }
    // The window is closed and seen to be gone before the next case, so the next lookup can't pick
    // up the old one with its old amount.
    ASSERT_TRUE(game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<TakeDiamondGoodsPopup>(), nullptr);
  }
}

}  // namespace
