/*
 * Follows real-money purchases from the local purchasing service through StoreController into the
 * player's data and the stored save. Tests either leave a signed transaction pending and start the
 * store, which then delivers it, or load a script of answers and call BuyGoods. The order matters:
 * player data is loaded first, event handlers are added before the delivery they watch, and the
 * store is started before anything is bought. The last tests look at product texts, restoring and
 * the catalogue lookups that purchases rest on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/store/StoreItems.h"
#include "economy/CreaturePackController.h"
#include "economy/StoreController.h"
#include "economy/store/Store.h"
#include "engine/core/GameObject.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/LocalPurchaseDialog.h"
#include "platform/LocalPurchasingService.h"

namespace {

using platform::LocalPurchasingService;

// Full product ids, as held in a catalogue row's KeyAndroid, and not the short row names such as
// "noads".
constexpr const char* Pack = "com.vontaro.glimmora.diamonds.1";  // 20 diamonds
constexpr const char* NoAds = "com.vontaro.glimmora.noads";
constexpr const char* OfferNoAds = "com.vontaro.glimmora.offernoads";  // 100 diamonds
constexpr const char* SafeBox = "com.vontaro.glimmora.safebox";
constexpr const char* MegaTap = "com.vontaro.glimmora.megatap";
constexpr const char* SecondPack = "com.vontaro.glimmora.creatures.pack.2";

// Fixture with the steps of a purchase. LoadGame comes first, LeavePending follows if something is
// to be delivered, and StartStore then hands it out.
class StoreTest : public gametest::GameTest {
 protected:
  // A stored save written `saves` times (none at 0) with a few diamonds, loaded as the loading scene does.
  void LoadGame(int saves, uint64_t diamonds = 3, uint64_t safe = 0) {
    // With 0 nothing is written, so the load below finds no save and sets up a new game; the other
    // two arguments then have no effect.
    if (saves > 0) {
      SaveData save;
      save.SaveCount = saves;
      save.ResourcesData.Diamonds = diamonds;
      save.ResourcesData.DiamondsInSafe = safe;
      ASSERT_TRUE(SaveController::SavePrefData("Data", save));
    }
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  void StartStore() {
    StoreController::Instance().Init();
    // Runs what the start has queued for the main thread, so the deliveries are finished when this
    // returns and a test can check them at once.
    engine::MainThreadQueue::instance().drain();
  }
  // A transaction the store's last run left unanswered.
  std::string LeavePending(const std::string& product, bool goodReceipt = true) {
    LocalPurchasingService& service = LocalPurchasingService::instance();
    // Numbered by the transactions already waiting, so the first is GLS.left0 and a second left
    // beside it would be GLS.left1.
    const std::string tid = "GLS.left" + std::to_string(service.Pending().Data().Transactions.size());
    std::string receipt = service.Signer().Sign(product, tid, 1000);
    // Changed after signing: the 1000 given to Sign becomes 2000, so the text no longer fits its
    // signature. The receipt must contain "1000", because replace throws when find has found
    // nothing.
    if (!goodReceipt) receipt.replace(receipt.find("1000"), 4, "2000");
    service.Pending().Data().Transactions.push_back({tid, product, receipt, "pending"});
    // Writes the list out as well as changing it in memory, as a store that had been closed would
    // have left it.
    service.Pending().Write();
    return tid;
  }
  // Reads the save back from storage, so a test can tell a grant that was saved from one that is
  // only in memory.
  static std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }
  // The board as the main scene's set-up leaves it, started, with its creature packs: specials are granted from
  // then on.
  static void StartBoard() {
    auto* board = engine::GameObject::create("GameController")->add_component<GameController>();
    // The board is initialised and started before the pack controller is created, which is the
    // state in which the safe and the creature packs can be handed over.
    board->Init();
    board->StartGame();
    ASSERT_TRUE(board->IsStarted());
    engine::GameObject::create("CreaturePackController")->add_component<CreaturePackController>()->Init();
  }
};

// Each row leaves one transaction, starts the store and compares the outcome. With a save, a plain
// pack gives 3 + 20 = 23 diamonds and the no-ads offer 3 + 100 = 103. Without one, the plain pack
// leaves the new game's 5 as they are, while the offer still gives 5 + 100 = 105; no complete
// event comes in either case.
TEST_F(StoreTest, EveryDeliveryIsGrantedAsTheSaveAndTheProductSay) {
  struct Case {
    const char* what;
    int saves;
    std::string product;
    bool goodReceipt;
    bool boardUp;
    double diamonds;  // from 3, safe 2
    bool noAds;
    // Products paid for but not yet handed over: the safe while there is no board, or a creature
    // pack while an earlier one is still dropping.
    std::vector<std::string> owed;
    bool firstPlay;
    int completeEvents;
  } cases[] = {
      {"a diamond pack", 5, Pack, true, false, 23, false, {}, false, 1},
      {"no-ads", 5, NoAds, true, false, 3, true, {}, false, 1},
      {"the no-ads offer", 5, OfferNoAds, true, false, 103, true, {}, false, 1},
      {"the safe before the board", 5, SafeBox, true, false, 3, false, {SafeBox}, false, 1},
      {"the safe on the board", 5, SafeBox, true, true, 10, false, {}, false, 1},
      {"a creature pack while another drops", 5, SecondPack, true, true, 3, false, {SecondPack}, false, 1},
      {"an unknown product", 5, "com.vontaro.glimmora.gone", true, false, 3, false, {}, false, 0},
      {"a bad receipt", 5, Pack, false, false, 3, false, {}, false, 0},
      // A new game starts with 5 diamonds.
      {"a pack without a save", 0, Pack, true, false, 5, false, {}, true, 0},
      {"no-ads without a save", 0, NoAds, true, false, 5, true, {}, true, 0},
      {"the offer without a save", 0, OfferNoAds, true, false, 105, true, {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame();
    // The distance from the start of the table is the row's index, so the rows use folders 0, 1, 2
    // and so on, and none finds the save or the transactions of another. The fresh preference
    // store does the same for preferences.
    engine::Platform::set_data_folder(dataFolder / std::to_string(&c - cases));
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    LoadGame(c.saves, 3, 2);
    if (c.boardUp) {
      // Set before the board and its pack controller come up, so that they start with a pack in
      // progress and the second pack has to wait.
      PlayerData::DataProgress->SetInAppPackCreaturesLeft(5);  // the first pack still drops
      StartBoard();
    }
    int completes = 0;
    // Has to be added before StartStore, because the pending transaction is delivered during the
    // start and a later handler would miss the event.
    StoreController::Instance().BuyCompliteEvent.add([&](int, TypeMoney, const std::string&) { ++completes; });
    const std::string tid = LeavePending(c.product, c.goodReceipt);
    StartStore();
    EXPECT_EQ(static_cast<double>(PlayerData::DataResources->Diamonds()), c.diamonds);
    EXPECT_EQ(PlayerData::DataResources->NoAds(), c.noAds);
    EXPECT_EQ(PlayerData::DataResources->GetData().OwedStorePurchases, c.owed);
    EXPECT_EQ(PlayerData::DataStatistic->GetData().IsFirstPlay, c.firstPlay);
    EXPECT_EQ(completes, c.completeEvents);
    // Holds for the unknown product and the bad receipt too: a transaction that grants nothing is
    // still answered and does not stay in the list.
    EXPECT_TRUE(LocalPurchasingService::instance().Pending().Data().Transactions.empty()) << "answered Complete";
    // The stored save is compared only where one existed beforehand and the purchase completed.
    // What is still owed must be in it too, or a restart would lose the purchase.
    if (c.saves > 0 && c.completeEvents > 0) {
      auto save = Stored();
      EXPECT_EQ(static_cast<double>(save->ResourcesData.Diamonds), c.diamonds) << "the grant is saved";
      EXPECT_EQ(save->ResourcesData.OwedStorePurchases, c.owed);
    }
    if (!c.goodReceipt) {
      EXPECT_EQ(log.with("transaction " + tid + " of " + c.product + " has a receipt that does not check").size(), 1u);
      // The refused transaction is kept in a list of its own, under the same id, after it has left
      // the pending ones.
      ASSERT_EQ(LocalPurchasingService::instance().Pending().Data().Refused.size(), 1u);
      EXPECT_EQ(LocalPurchasingService::instance().Pending().Data().Refused[0].TransactionId, tid);
    }
  }
}

// The log may name the transaction but must hold nothing of the receipt. The two searches for its
// id do not overlap, since "TRY BUY IN GAME: " does not contain "TRY BUY: ", so each finds its own
// single line.
TEST_F(StoreTest, ReceiptsNeverReachTheLog) {
  LoadGame(5);
  LeavePending(Pack);
  StartStore();
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u);
  EXPECT_EQ(log.with("TRY BUY: GLS.left0").size(), 1u);
  EXPECT_EQ(log.with("TRY BUY IN GAME: GLS.left0").size(), 1u);
  EXPECT_TRUE(log.with("Signature").empty());
  EXPECT_TRUE(log.with("GlimmoraLocalStore").empty());
}

TEST_F(StoreTest, TheGrantsComeFirstAndTheProcedureEndsLast) {
  // With this script the local service answers by itself instead of waiting for a tap on its
  // sheet, so the whole purchase is over when BuyGoods returns.
  engine::Config::instance().load_text(R"({"PurchaseScript": "success"})", "test settings");
  LoadGame(5);
  StartStore();
  std::vector<std::string> order;
  IStoreLogic& store = StoreController::Instance();
  // The balance and the save are checked inside the handler because the moment counts: a window
  // that opens on this event must already find the 23 diamonds, both in memory and in storage.
  store.BuyCompliteEvent.add([&](int count, TypeMoney money, const std::string& id) {
    order.push_back("complete " + std::to_string(count) + " " + id);
    EXPECT_EQ(money, TypeMoney::Diamond);
    EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u) << "already granted";
    EXPECT_EQ(Stored()->ResourcesData.Diamonds, 23u) << "and saved";
  });
  store.BuyProcedureEndEvent.add([&] { order.push_back("end"); });
  store.BuyGoods(Pack);
  // Comparing the whole list checks the order and also that each event came just once.
  EXPECT_EQ(order, (std::vector<std::string>{"complete 20 " + std::string(Pack), "end"}));
  EXPECT_EQ(PlayerData::DataResources->GetData().Receipts.size(), 1u);
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().IsUserPaing);
}

TEST_F(StoreTest, AHandlerThatThrowsLeavesTheTransactionPendingForTheNextStart) {
  engine::Config::instance().load_text(R"({"PurchaseScript": "success"})", "test settings");
  LoadGame(5);
  StartStore();
  int ends = 0;
  // The handler runs after the grant, so its exception cannot take the diamonds back. It does keep
  // the transaction from being answered, which is why one is still pending below.
  StoreController::Instance().BuyCompliteEvent.add(
      [](int, TypeMoney, const std::string&) { throw std::runtime_error("the window broke"); });
  StoreController::Instance().BuyProcedureEndEvent.add([&] { ++ends; });
  StoreController::Instance().BuyGoods(Pack);
  ASSERT_EQ(LocalPurchasingService::instance().Pending().Data().Transactions.size(), 1u);
  const std::string tid = LocalPurchasingService::instance().Pending().Data().Transactions[0].TransactionId;
  EXPECT_EQ(log.with("TRY BUY: ERROR!!! the window broke (transaction " + tid + ")").size(), 1u);
  // The end event must come despite the exception, or whoever waits for the procedure to finish
  // would wait for good.
  EXPECT_EQ(ends, 1) << "the procedure still ends";
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 23u) << "what was granted stays";
}

// Two ways in which a grant could not be kept: no save has been written yet, or there is one but
// saving is switched off. In both the purchase is turned away before the player is asked to pay.
TEST_F(StoreTest, NoRealMoneyPurchaseStartsWhileItsGrantCouldNotBeSaved) {
  struct Case {
    const char* what;
    int saves;
    bool canSaving;
  } cases[] = {{"no save yet", 0, true}, {"saving blocked", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame();
    engine::Platform::set_data_folder(dataFolder / c.what);
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    LoadGame(c.saves);
    StartStore();
    // Set once the store is running, so only the purchase below meets the blocked saving and not
    // the start.
    PlayerData::CanSaving = c.canSaving;
    int ends = 0;
    StoreController::Instance().BuyProcedureEndEvent.add([&] { ++ends; });
    StoreController::Instance().BuyGoods(Pack);
    // The refused purchase still reports its end, so a caller handles it like one that was
    // cancelled.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(platform::LocalPurchaseDialog::IsOpen());
  }
}

TEST_F(StoreTest, CancelAndFailureEndTheProcedureWithNothingGranted) {
  // The answers are used one at a time and in this order, so the three purchases below are
  // cancelled, failed and deferred.
  engine::Config::instance().load_text(R"({"PurchaseScript": "cancel failure deferred"})", "test settings");
  LoadGame(5);
  StartStore();
  int ends = 0, completes = 0;
  StoreController::Instance().BuyProcedureEndEvent.add([&] { ++ends; });
  StoreController::Instance().BuyCompliteEvent.add([&](int, TypeMoney, const std::string&) { ++completes; });
  for (int i = 0; i < 3; ++i) StoreController::Instance().BuyGoods(Pack);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 3u);
  // All three answers arrive as a failed purchase; the deferred one differs only in the reason
  // given, which the next check finds once.
  EXPECT_EQ(log.with("OnPurchaseFailed ").size(), 3u);
  EXPECT_EQ(log.with("| Deferred").size(), 1u);
}

// A purchasing service of fixed products, for the texts.
class FixedService : public IPurchasingService {
 public:
  // WithID returns pointers into this vector, so it has to be filled before the store asks and
  // left unchanged while such a pointer is in use.
  std::vector<PurchaseProduct> products;
  std::vector<PurchaseProductDefinition> registered;
  // Reports success before it returns, so the store is ready right after Init and there is no
  // queue to drain.
  void Initialize(IPurchaseListener* listener, std::vector<PurchaseProductDefinition> definitions) override {
    registered = std::move(definitions);
    listener->OnInitialized();
  }
  const PurchaseProduct* WithID(const std::string& id) const override {
    for (const auto& p : products)
      if (p.id == id) return &p;
    return nullptr;
  }
  // Gives no answer at all, so a purchase begun with this service would never end; it serves for
  // looking up products only.
  void InitiatePurchase(const std::string&) override {}
  void ClearTransactionLog() override {}
  bool ValidateReceipt(const PurchaseProduct&) override { return true; }
  void RefuseTransaction(const PurchaseProduct&) override {}
};

TEST_F(StoreTest, TitlesLoseTheirBracketedSuffixAndPricesCarryTheirCurrency) {
  FixedService service;
  // The price text already holds its currency, so the test can show that the code is added all the
  // same.
  auto product = [](const char* id, const char* title, bool available = true) {
    PurchaseProduct p;
    p.id = id;
    p.availableToPurchase = available;
    p.metadata = {.localizedPriceString = "75,00 RUB",
                  .isoCurrencyCode = "RUB",
                  .localizedPrice = 75,
                  .localizedTitle = title,
                  .localizedDescription = "desc"};
    return p;
  };
  service.products = {product("a", "Pouch (Glimmora)"), product("b", "(Glimmora) Pouch"), product("c", "Pouch"),
                      product("d", "Pouch (x) (y)"), product("e", "Hidden (x)", false)};
  // The store gets the address of a local object, so the service has to outlive the store calls
  // made here. It is set before Init, which registers the products with it.
  Store::SetService(&service);
  LoadGame(5);
  EXPECT_EQ(StoreController::Instance().GetProductLocalizedTitleById("a"), "") << "before the store starts";
  EXPECT_EQ(StoreController::Instance().GetProductLocalizedPriceById("a"), "");
  StoreController::Instance().Init();
  IStoreLogic& store = StoreController::Instance();
  // The title is cut at its first opening bracket and the space before it stays. "Pouch (x) (y)"
  // therefore also gives "Pouch ", while a title that begins with a bracket is left whole, as
  // cutting it would leave nothing.
  EXPECT_EQ(store.GetProductLocalizedTitleById("a"), "Pouch ");
  EXPECT_EQ(store.GetProductLocalizedTitleById("b"), "(Glimmora) Pouch");
  EXPECT_EQ(store.GetProductLocalizedTitleById("c"), "Pouch");
  EXPECT_EQ(store.GetProductLocalizedTitleById("d"), "Pouch ");
  EXPECT_EQ(store.GetProductLocalizedTitleById("e"), "") << "not available";
  EXPECT_EQ(store.GetProductLocalizedTitleById("zz"), "");
  // The currency code is appended without a look at the price text, so "75,00 RUB" comes out with
  // RUB twice.
  EXPECT_EQ(store.GetProductLocalizedPriceById("a"), "75,00 RUB RUB");
  EXPECT_EQ(store.GetProductLocalizedDescriptionById("a"), "desc");

  // Registration covers the whole catalogue except two rows that are not sold for money, hence the
  // count less 2.
  EXPECT_EQ(service.registered.size(), static_cast<std::size_t>(StoreItems::GetCountItems() - 2))
      << "the free diamond and the share reward are never registered";
  for (const auto& definition : service.registered) {
    EXPECT_NE(definition.id, "Diamond_Free");
    if (definition.id == NoAds) {
      EXPECT_EQ(definition.type, TypeProduct::NonConsumable);
    }
  }
}

TEST_F(StoreTest, RestoreWithoutNoAdsNeedsAStartedStoreAndOpensNothing) {
  LoadGame(5);
  // StartStore is left out here, so the call meets a store that is not initialised and ends with a
  // log line.
  StoreController::Instance().RestorePurchases();
  EXPECT_EQ(log.with("RestorePurchases FAIL. Not initialized.").size(), 1u);
}

TEST(StoreItems, LookupsAnswerTheFirstExactMatch) {
  // This test has no fixture, so it clears the game's shared state itself.
  gametest::GameTest::ResetGame();
  StoreItems items;
  auto row = [](const char* name, const char* key, int count) {
    StoreItem item;
    item.Name = name;
    item.KeyAndroid = key;
    item.CountGoods = count;
    return item;
  };
  // The first two rows share both name and key, so a count of 1 shows that the earlier one wins.
  // The third differs only in case and has to be found under its own spelling, not as a match for
  // the others.
  items.All = {row("pack", "id.1", 1), row("pack", "id.1", 2), row("Pack", "ID.1", 3)};
  StoreItems::SetCurrent(items);
  EXPECT_EQ(StoreItems::GetByNameKey("pack")->CountGoods, 1);
  EXPECT_EQ(StoreItems::GetByKey("id.1")->CountGoods, 1);
  EXPECT_EQ(StoreItems::GetByNameKey("Pack")->CountGoods, 3);
  EXPECT_EQ(StoreItems::GetByKey("ID.1")->CountGoods, 3);
  EXPECT_EQ(StoreItems::GetByNameKey("PACK"), nullptr);
  // Three rows have the indexes 0 to 2; an index just past the end gives null, as a lookup without
  // a match does.
  EXPECT_EQ(StoreItems::GetByIndex(3), nullptr);
  EXPECT_EQ(StoreItems::GetCountItems(), 3);
  // The rows above replaced the catalogue for the whole process, so they are dropped before
  // another test looks products up.
  StoreItems::Reset();
}

// The game looks these rows up by fixed names and ids, so renaming or removing one in the
// catalogue would leave a lookup with null.
TEST(StoreItems, TheShippedCatalogueHoldsTheRowsTheGameRelyOn) {
  gametest::GameTest::ResetGame();
  const StoreItem* free = StoreItems::GetByNameKey("Diamond_Free");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->Product, TypeProduct::Free);
  EXPECT_EQ(free->KeyAndroid, "Diamond_Free");
  EXPECT_EQ(free->TypeMoney, TypeMoney::Diamond);
  for (const char* name : {"noads", "offernoads", "raptorevent.offer1", "raptorevent.offer2", "sharePrice"})
    EXPECT_NE(StoreItems::GetByNameKey(name), nullptr) << name;
  // The number in a pack's name must be the one in its product id; if they were mixed up, buying
  // one pack would deliver another.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(StoreItems::GetByNameKey("creatures.pack." + std::to_string(i))->KeyAndroid,
              "com.vontaro.glimmora.creatures.pack." + std::to_string(i));
  for (const char* id : {MegaTap, "com.vontaro.glimmora.strangechest", SafeBox})
    EXPECT_NE(StoreItems::GetByKey(id), nullptr) << id;
}

}  // namespace
