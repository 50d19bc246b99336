/*
 * Tests the local purchasing service from the dialog's answer to the grant on disk. A bought
 * transaction goes into pending.json, is delivered to the listener, and leaves once it is answered
 * Complete and recorded in finished.json; what is still pending comes again at the next start.
 * Receipts, finished ids and owned products count only with a signature made by the key in
 * receipt-key. The first tests use a recording listener, the later ones run the real store and
 * save, and restart them over copied disk states with chosen writes failing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/StoreController.h"
#include "economy/store/Store.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/LocalPurchaseDialog.h"
#include "platform/LocalPurchasingService.h"
#include "platform/PendingPurchasesFile.h"
#include "platform/ReceiptSigner.h"
#include "platform/WholeFile.h"
#include "support/StoreFiles.h"

namespace {

using platform::LocalPurchasingService;

// Records what the store would hear, and answers deliveries as told.
class Listener : public IPurchaseListener {
 public:
  std::vector<std::string> calls;
  std::vector<PurchaseProduct> delivered;
  // Complete lets the transaction leave the pending list; Pending keeps it there, to be delivered
  // again at the next start.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitializeFailed(InitializationFailureReason) override { calls.push_back("init failed"); }
  PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) override {
    calls.push_back("deliver " + product.id);
    // A copy, so tests can check the transaction id and receipt after the call has returned.
    delivered.push_back(product);
    return answer;
  }
  void OnPurchaseFailed(const PurchaseProduct&, PurchaseFailureReason reason) override {
    calls.push_back(std::string("failed ") + ToString(reason));
  }
  void OnInitialized() override { calls.push_back("initialized"); }
};

// In the tests with the real store this pack adds 20 diamonds, so a balance of 3 becomes 23 after
// one grant and 43 after two.
constexpr const char* Pack = "com.vontaro.glimmora.diamonds.1";
constexpr const char* NoAds = "com.vontaro.glimmora.noads";

class LocalPurchasingTest : public gametest::GameTest {
 protected:
  void Setting(const std::string& json) { engine::Config::instance().load_text(json, "test settings"); }
  std::filesystem::path Folder() const { return dataFolder / "purchases"; }

  // A service of the data folder, initialised with the two products, as a new start of the game makes it.
  LocalPurchasingService& Start(Listener& listener) {
    LocalPurchasingService& service = LocalPurchasingService::instance();
    service.Initialize(&listener, {{Pack, TypeProduct::Consumable}, {NoAds, TypeProduct::NonConsumable}});
    // Initialize only queues its answer. Draining the queue here means that the listener has heard
    // "initialized" and any redelivered purchases by the time Start returns.
    engine::MainThreadQueue::instance().drain();
    return service;
  }
  // The next start: a new service over the same folder.
  LocalPurchasingService& Restart(Listener& listener) {
    NewService();
    return Start(listener);
  }
  void NewService() {
    const std::filesystem::path keep = dataFolder;
    // The service belongs to a data folder. Asking for the instance under another folder drops the
    // current one, so once the folder is put back the next call builds a new service that reads
    // its files again.
    engine::Platform::set_data_folder(dataFolder / "elsewhere");
    LocalPurchasingService::instance();
    engine::Platform::set_data_folder(keep);
  }
  // The stand-in's next try of the writes the folder refused (its routine's, which the store's click tests run).
  static void TryAgainLater() { LocalPurchasingService::instance().RetryWrites(); }

  // What a kill leaves for the next start: the stored preferences and the purchases folder as they are now.
  struct Disk {
    engine::MemoryPreferenceStore::Map prefs;
    std::map<std::string, std::string> files;
  };
  // Copies bytes and changes nothing, so it can also be called from inside a write fault to catch
  // the disk just before that write. The cast throws if the preferences are not the in-memory
  // store.
  Disk TakeDisk() const {
    Disk disk{dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store()).values(), {}};
    if (std::filesystem::exists(Folder()))
      for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        disk.files[entry.path().filename().string()] = support::ReadFile(entry.path());
    return disk;
  }
  // A new process over that disk: the game's state gone, the save loaded and the store started as at a start.
  void StartGameOn(const Disk& disk, bool readOnly) {
    // The order matters: old state goes first, then preferences and files are laid down, then the
    // service is made anew over them. A service made earlier would have read the folder before the
    // files were in it.
    ResetGame();
    engine::Platform::set_data_folder(dataFolder);
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    store->replace_all(disk.prefs);
    engine::Preferences::set_store(std::move(store));
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    // Each stream is a temporary that closes at the end of its statement, so the bytes are in the
    // file before the service reads it.
    for (const auto& [name, bytes] : disk.files) std::ofstream(Folder() / name, std::ios::binary) << bytes;
    // Set before the new service exists, so that its very first write is refused too.
    if (readOnly) platform::SetWriteFault([](const std::filesystem::path&) { return EROFS; });
    NewService();
    Setting(R"({"PurchaseScript": "success"})");
    // The save is loaded before the store starts, because starting the store can deliver pending
    // purchases, and those grants have to be added to the loaded balance.
    PlayerData::LoadSaves();
    PlayerData::Init();
    StoreController::Instance().Init();
    // Redelivered purchases arrive in this drain, so the balance can be compared as soon as the
    // function returns.
    engine::MainThreadQueue::instance().drain();
  }
  static uint64_t Diamonds() { return PlayerData::DataResources->Diamonds(); }
  // A new install of a player who saved before, with that many diamonds.
  void StoreSaveOf(uint64_t diamonds) {
    ResetGame();
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    std::filesystem::remove_all(Folder());
    // Written straight into fresh preferences with no game running; the test then takes this disk
    // and starts the game on it.
    SaveData save;
    save.SaveCount = 5;
    save.ResourcesData.Diamonds = diamonds;
    ASSERT_TRUE(SaveController::SavePrefData("Data", save));
  }
};

// Answers as the game's store does: a receipt that does not check is refused and answered Complete.
class RefusingListener : public Listener {
 public:
  PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) override {
    LocalPurchasingService& service = LocalPurchasingService::instance();
    // The refusal comes before the Complete answer, so the transaction is already marked as
    // refused when the service ends it.
    if (!service.ValidateReceipt(product)) service.RefuseTransaction(product);
    return Listener::ProcessPurchase(product);
  }
};

TEST_F(LocalPurchasingTest, ItStartsInALaterFrameOrFailsAsOftenAsTheSettingSays) {
  // Each Initialize uses up one failure, so the third call is the first to succeed.
  Setting(R"({"PurchaseInitFailures": 2})");
  Listener listener;
  LocalPurchasingService& service = LocalPurchasingService::instance();
  service.Initialize(&listener, {{Pack, TypeProduct::Consumable}});
  EXPECT_TRUE(listener.calls.empty()) << "not in the same call";
  engine::MainThreadQueue::instance().drain();
  service.Initialize(&listener, {{Pack, TypeProduct::Consumable}});
  engine::MainThreadQueue::instance().drain();
  service.Initialize(&listener, {{Pack, TypeProduct::Consumable}});
  engine::MainThreadQueue::instance().drain();
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"init failed", "init failed", "initialized"}));
  const PurchaseProduct* product = service.WithID(Pack);
  ASSERT_NE(product, nullptr);
  EXPECT_TRUE(product->availableToPurchase);
  EXPECT_EQ(product->metadata.isoCurrencyCode, "USD");
  EXPECT_EQ(product->metadata.localizedPrice, 0.99);
  EXPECT_EQ(service.WithID("com.vontaro.glimmora.unknown"), nullptr);
}

TEST_F(LocalPurchasingTest, ScriptWordsAnswerPurchasesInTurn) {
  Setting(R"({"PurchaseScript": "success cancel failure deferred"})");
  Listener listener;
  LocalPurchasingService& service = Start(listener);
  listener.calls.clear();
  // Four words and five purchases: the fifth starts the script again at "success".
  for (int i = 0; i < 5; ++i) service.InitiatePurchase(Pack);
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"deliver " + std::string(Pack), "failed UserCancelled", "failed PaymentDeclined",
                                      "failed Deferred", "deliver " + std::string(Pack)}))
      << "the words come round again";
  EXPECT_FALSE(platform::LocalPurchaseDialog::IsOpen());
  ASSERT_EQ(service.Pending().Data().Transactions.size(), 1u) << "only the deferred one waits";
  EXPECT_EQ(service.Pending().Data().Transactions[0].State, "deferred");
}

TEST_F(LocalPurchasingTest, AnUnknownWordLeavesTheDialogWaitingForATap) {
  Setting(R"({"PurchaseScript": "maybe"})");
  Listener listener;
  LocalPurchasingService& service = Start(listener);
  listener.calls.clear();
  // The unknown word is logged and not used as an answer, so the purchase stays open and the
  // listener hears nothing yet.
  service.InitiatePurchase(Pack);
  EXPECT_TRUE(platform::LocalPurchaseDialog::IsOpen());
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_EQ(log.with("unknown \"PurchaseScript\" word \"maybe\"").size(), 1u);
  service.InitiatePurchase(Pack);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"failed ExistingPurchasePending"})) << "one at a time";
}

TEST_F(LocalPurchasingTest, ABoughtTransactionIsOnDiskBeforeTheGameHearsOfItAndLeavesOnceComplete) {
  Setting(R"({"PurchaseScript": "success"})");
  struct Checking : Listener {
    std::filesystem::path file;
    std::size_t onDisk = 0;
    // Reads pending.json through an object of its own during the delivery, so the count shows what
    // a kill at this moment would leave on disk, not what the service has in memory.
    PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) override {
      onDisk = platform::PendingPurchasesFile(file).Data().Transactions.size();
      return Listener::ProcessPurchase(product);
    }
  } listener;
  listener.file = Folder() / "pending.json";
  LocalPurchasingService& service = Start(listener);
  service.InitiatePurchase(Pack);
  EXPECT_EQ(listener.onDisk, 1u);
  ASSERT_EQ(listener.delivered.size(), 1u);
  const PurchaseProduct& bought = listener.delivered[0];
  EXPECT_FALSE(bought.transactionID.empty());
  EXPECT_TRUE(service.ValidateReceipt(bought));
  EXPECT_TRUE(platform::PendingPurchasesFile(listener.file).Data().Transactions.empty());
  // The list is written to a scratch file beside the real one, and none may be left behind.
  EXPECT_FALSE(std::filesystem::exists(Folder() / "pending.json.tmp"));

  Listener next;
  Restart(next);
  EXPECT_EQ(next.calls, (std::vector<std::string>{"initialized"})) << "Complete never comes again";
}

TEST_F(LocalPurchasingTest, PendingAndDeferredTransactionsComeAgainAtTheNextStart) {
  Setting(R"({"PurchaseScript": "success deferred"})");
  Listener listener;
  // Both purchases stay in the list for different reasons: the pack because the listener answers
  // Pending, the other because the script defers it.
  listener.answer = PurchaseProcessingResult::Pending;
  LocalPurchasingService& service = Start(listener);
  service.InitiatePurchase(Pack);
  service.InitiatePurchase(NoAds);
  ASSERT_EQ(service.Pending().Data().Transactions.size(), 2u);

  Listener next;
  Restart(next);
  // The deferred purchase is delivered as well, after the pack, in the order of the list.
  EXPECT_EQ(next.calls,
            (std::vector<std::string>{"initialized", "deliver " + std::string(Pack), "deliver " + std::string(NoAds)}));
  EXPECT_EQ(next.delivered[0].transactionID, listener.delivered[0].transactionID) << "the same transaction";
  EXPECT_TRUE(LocalPurchasingService::instance().Pending().Data().Transactions.empty());
  // Both were answered Complete, but only the non-consumable is remembered as owned; a consumable
  // can be bought again.
  ASSERT_EQ(LocalPurchasingService::instance().Pending().Data().Owned.size(), 1u);
  EXPECT_EQ(LocalPurchasingService::instance().Pending().Data().Owned[0].ProductId, NoAds);

  Listener third;
  LocalPurchasingService& again = Restart(third);
  EXPECT_EQ(third.calls, (std::vector<std::string>{"initialized"}));
  // A cleared log gives the owned non-consumable once more, with a receipt of its own.
  again.ClearTransactionLog();
  Listener fourth;
  Restart(fourth);
  // The pack does not return, since it was never in the owned list.
  ASSERT_EQ(fourth.delivered.size(), 1u);
  EXPECT_EQ(fourth.delivered[0].id, NoAds);
  EXPECT_TRUE(LocalPurchasingService::instance().ValidateReceipt(fourth.delivered[0]));
}

TEST_F(LocalPurchasingTest, ReceiptsCheckOnlyForTheirProductTransactionAndKey) {
  // The receipt is bound to product, transaction id and time. Each case below changes one thing
  // and has to fail, whereas the unchanged receipt passes just above them.
  platform::ReceiptSigner signer(Folder() / "receipt-key");
  const std::string receipt = signer.Sign(Pack, "T1", 1000);
  EXPECT_TRUE(signer.Verify(receipt, Pack, "T1"));
  struct Case {
    const char* what;
    std::string receipt;
    std::string product;
    std::string transaction;
  } cases[] = {
      {"another product", receipt, NoAds, "T1"},
      {"another transaction", receipt, Pack, "T2"},
      {"unreadable", "not a receipt", Pack, "T1"},
      {"empty", "", Pack, "T1"},
      {"a changed time",
       [&] {
         // Moves the signed time from 1000 to 1001 and leaves the rest as it was, which shows that
         // the time is covered by the signature. The receipt has to hold the time as plain digits
         // for this to work.
         std::string changed = receipt;
         changed.replace(changed.find("1000"), 4, "1001");
         return changed;
       }(),
       Pack, "T1"},
      {"another key's", platform::ReceiptSigner(dataFolder / "other-key").Sign(Pack, "T1", 1000), Pack, "T1"},
  };
  for (const Case& c : cases) EXPECT_FALSE(signer.Verify(c.receipt, c.product, c.transaction)) << c.what;

  const auto perms = std::filesystem::status(Folder() / "receipt-key").permissions();
  // The mask keeps only the group and other bits, so any access for them shows up as a value other
  // than none.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none)
      << "the key is the player's alone";
  EXPECT_TRUE(platform::ReceiptSigner(Folder() / "receipt-key").Verify(receipt, Pack, "T1")) << "kept across runs";
}

TEST_F(LocalPurchasingTest, ACorruptPendingFileIsKeptAsideAndTheListStartsEmpty) {
  std::filesystem::create_directories(Folder());
  { std::ofstream(Folder() / "pending.json") << "{\"Transactions\": [ {\"TransactionId\": 5"; }
  // Reading happens in the constructor: the unreadable file is renamed, not deleted, so its bytes
  // can still be looked at, and the list starts empty.
  platform::PendingPurchasesFile file(Folder() / "pending.json");
  EXPECT_TRUE(file.Data().Transactions.empty());
  EXPECT_FALSE(std::filesystem::exists(Folder() / "pending.json"));
  int aside = 0;
  // The end of the new name is not fixed, so the file is looked for by its beginning.
  for (const auto& entry : std::filesystem::directory_iterator(Folder()))
    if (entry.path().filename().string().starts_with("pending.json.corrupt-")) {
      ++aside;
      std::ifstream in(entry.path());
      std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, "{\"Transactions\": [ {\"TransactionId\": 5") << "the bytes as they were";
    }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(log.with("pending.json cannot be read").size(), 1u);
}

TEST_F(LocalPurchasingTest, APaidPurchaseIsGrantedOnceWhateverTheDiskOrAKillDoes) {
  // The stand-in's writes of one bought pack, in order: finished.json before the dialog (1), pending.json keeps
  // the purchase (1), finished.json before the delivery (2), the game's forced save of the grant, finished.json
  // records the completion (3), pending.json drops the purchase (2).
  struct Write {
    const char* file = nullptr;  // null: every write
    // Counted from 1 for each file name, over the run that makes the purchase.
    int nth = 0;
  };
  struct Case {
    const char* what;
    // The default matches every write, but with an error of 0 it refuses none; paired with EROFS
    // it makes the whole folder read-only.
    Write fails;
    int error = 0;
    // Here a null file means no kill, unlike in the field above that chooses the failing write.
    Write killedBefore;
    bool readOnlyAtNextStart = false;
    // Diamonds at four points, starting from 3. A kill between the save and its completion record
    // gives 43, as the save already holds 20 and the purchase, still unrecorded, adds 20 more.
    // With a read-only folder at the next start the balance stays 3 until writes work again,
    // because nothing is delivered whose completion cannot be recorded.
    uint64_t afterRun, afterNextStart, onceWritable, afterThirdStart;
  } cases[] = {
      {"nothing goes wrong", {}, 0, {}, false, 23, 23, 23, 23},
      {"killed before the grant's save", {}, 0, {"finished.json", 2}, false, 23, 23, 23, 23},
      {"killed after the completion's record", {}, 0, {"pending.json", 2}, false, 23, 23, 23, 23},
      // The one window left, kept as short as the stand-in can make it.
      {"killed between the grant's save and its record", {}, 0, {"finished.json", 3}, false, 23, 43, 43, 43},
      {"no room for the completion's record, then room again", {"finished.json", 3}, ENOSPC, {}, false, 23, 23, 23, 23},
      {"no room to keep the purchase", {"pending.json", 1}, ENOSPC, {}, false, 3, 3, 3, 3},
      {"purchases/ read-only", {}, EROFS, {}, false, 3, 3, 3, 3},
      {"killed before the grant's save, purchases/ read-only at the next start",
       {},
       0,
       {"finished.json", 2},
       true,
       23,
       3,
       23,
       23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSaveOf(3);
    StartGameOn(TakeDisk(), false);
    std::map<std::string, int> writes;
    std::optional<Disk> killed;
    // The hook runs before each write of the purchases folder and sees its path; returning 0 lets
    // the write go on, while an errno value makes it fail.
    platform::SetWriteFault([&](const std::filesystem::path& file) {
      const std::string name = file.filename().string();
      const int nth = ++writes[name];
      // Taken before the write, so the copy lacks it, as after a kill. The run itself goes on,
      // which is why afterRun is 23 in the killed cases too.
      if (c.killedBefore.file && name == c.killedBefore.file && nth == c.killedBefore.nth) killed = TakeDisk();
      const bool fails = !c.fails.file || (name == c.fails.file && nth == c.fails.nth);
      return fails ? c.error : 0;
    });
    StoreController::Instance().BuyGoods(Pack);
    // A write that was refused once can take now: the count has moved past nth, so the single
    // ENOSPC does not come back.
    TryAgainLater();
    EXPECT_EQ(Diamonds(), c.afterRun);

    // Starts on the disk as the kill left it, or on the one the finished run left when nothing was
    // killed.
    StartGameOn(killed ? *killed : TakeDisk(), c.readOnlyAtNextStart);
    TryAgainLater();
    EXPECT_EQ(Diamonds(), c.afterNextStart);
    // From here the folder takes writes again, and the next try has to deliver what was held back,
    // without a restart.
    platform::SetWriteFault(nullptr);
    TryAgainLater();
    EXPECT_EQ(Diamonds(), c.onceWritable) << "delivered once the folder takes writes again";
    EXPECT_TRUE(LocalPurchasingService::instance().Writable());

    // One more start on a working disk: a purchase whose completion was not recorded would be paid
    // out again here.
    StartGameOn(TakeDisk(), false);
    EXPECT_EQ(Diamonds(), c.afterThirdStart);
    EXPECT_TRUE(LocalPurchasingService::instance().Pending().Data().Transactions.empty());
  }
}

TEST_F(LocalPurchasingTest, AGrantWhoseSaveTheDiskRefusesStaysPendingUntilASaveHoldingItIsOnDisk) {
  struct Case {
    const char* what;
    bool savesComeBack;  // in the same run
  } cases[] = {{"saves written again in the run", true}, {"the run ends with saves still refused", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSaveOf(3);
    StartGameOn(TakeDisk(), false);
    auto& prefs = dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store());
    // Saves now change the game's state but do not reach the disk, while the purchases folder
    // still takes writes.
    prefs.set_fail_flush(true);
    StoreController::Instance().BuyGoods(Pack);
    LocalPurchasingService& service = LocalPurchasingService::instance();
    ASSERT_EQ(service.Pending().Data().Transactions.size(), 1u);
    // Copied, because the list entry is gone by the time the id is looked up again.
    const std::string tid = service.Pending().Data().Transactions[0].TransactionId;
    EXPECT_EQ(Diamonds(), 23u) << "granted in the game";
    EXPECT_FALSE(service.Finished().Has(tid)) << "its save did not take";
    EXPECT_FALSE(service.Writable()) << "off sale while saves are refused";
    EXPECT_FALSE(Store::IsAvailable(Pack));
    // This second purchase has to be turned away: the balance stays at 23 and no second
    // transaction joins the list.
    StoreController::Instance().BuyGoods(Pack);
    TryAgainLater();
    EXPECT_EQ(Diamonds(), 23u) << "neither delivered again nor bought again";
    EXPECT_EQ(service.Pending().Data().Transactions.size(), 1u);
    if (c.savesComeBack) {
      prefs.set_fail_flush(false);
      // Any later save that holds the grant will do. Only after it may the next try record the
      // completion and drop the transaction, so the order of these two lines matters.
      PlayerData::Save(false);  // an autosave takes
      TryAgainLater();
      EXPECT_TRUE(service.Finished().Has(tid));
      EXPECT_TRUE(service.Pending().Data().Transactions.empty());
      EXPECT_TRUE(service.Writable());
    }
    StartGameOn(TakeDisk(), false);
    // When saves were refused to the end, the transaction is still pending on disk at this start,
    // and save and delivery together must still give 3 + 20, not 43.
    EXPECT_EQ(Diamonds(), 23u) << "on disk once";
    EXPECT_TRUE(LocalPurchasingService::instance().Pending().Data().Transactions.empty());
  }
}

TEST_F(LocalPurchasingTest, ATransactionIsDeliveredOnceWhetherListedTwiceOrCopiedBack) {
  // Signed with the service's own key, so the receipt is valid and only the repeated id can stop a
  // delivery.
  const std::string receipt = LocalPurchasingService::instance().Signer().Sign(Pack, "GLS.twice", 1000);
  const platform::PendingTransaction twice{"GLS.twice", Pack, receipt, "pending"};
  LocalPurchasingService::instance().Pending().Data().Transactions = {twice, twice};
  ASSERT_TRUE(LocalPurchasingService::instance().Pending().Write());
  // The bytes from before the delivery, with both entries, kept to be put back later.
  const std::string olderFile = support::ReadFile(Folder() / "pending.json");

  Listener first;
  Restart(first);
  EXPECT_EQ(first.calls, (std::vector<std::string>{"initialized", "deliver " + std::string(Pack)}));
  EXPECT_EQ(log.with("pending entries were completed before or listed twice").size(), 1u);

  // The older pending file copied back over the new one.
  std::ofstream(Folder() / "pending.json", std::ios::binary) << olderFile;
  Listener second;
  Restart(second);
  // The id is in finished.json by now, so the old entries are dropped even though their receipts
  // still check.
  EXPECT_EQ(second.calls, (std::vector<std::string>{"initialized"}));
  EXPECT_TRUE(platform::PendingPurchasesFile(Folder() / "pending.json").Data().Transactions.empty());
}

TEST_F(LocalPurchasingTest, FinishedIdsAndOwnedProductsCountOnlyWithTheStoresSignature) {
  // Same code, different key file: its entries have the right form but not the signature the
  // store's key would give.
  platform::ReceiptSigner other(dataFolder / "other-key");
  const std::string receipt = LocalPurchasingService::instance().Signer().Sign(Pack, "GLS.forged", 1000);
  LocalPurchasingService::instance().Pending().Data().Transactions = {{"GLS.forged", Pack, receipt, "pending"}};
  ASSERT_TRUE(LocalPurchasingService::instance().Pending().Write());
  // A finished entry signed with another key does not stop the paid delivery.
  std::ofstream(Folder() / "finished.json") << R"({"Finished": [{"TransactionId": "GLS.forged", "Signature": ")" +
                                                   other.SignEntry("finished", "GLS.forged") + R"("}]})";
  Listener paid;
  Restart(paid);
  // Skipping on an unproven finished entry would cost the player a paid purchase, so it is ignored
  // and the pack is delivered.
  EXPECT_EQ(paid.calls, (std::vector<std::string>{"initialized", "deliver " + std::string(Pack)}));
  EXPECT_EQ(log.with("do not carry the store's signature").size(), 1u);

  // Owned products written by hand: a bare id, an unsigned entry, one signed with another key; a new install
  // clears its log and gets none of them.
  std::ofstream(Folder() / "pending.json")
      << R"({"Transactions": [], "Owned": [")" << NoAds << R"(", {"ProductId": ")" << NoAds << R"("}, {"ProductId": ")"
      << NoAds << R"(", "Signature": ")" << other.SignEntry("owned", NoAds) << R"("}], "Refused": []})";
  Listener fresh;
  LocalPurchasingService& service = Restart(fresh);
  // Clearing the log is what turns owned products back into deliveries, so this is where the three
  // entries are checked, each with a log line of its own.
  service.ClearTransactionLog();
  EXPECT_EQ(log.with("does not carry the store's signature; refused").size(), 3u);
  Listener next;
  Restart(next);
  EXPECT_EQ(next.calls, (std::vector<std::string>{"initialized"})) << "nothing was made from nothing";
  EXPECT_TRUE(LocalPurchasingService::instance().Pending().Data().Owned.empty());
}

TEST_F(LocalPurchasingTest, RefusedTransactionsLeaveInOnePassWithOneWrite) {
  auto& list = LocalPurchasingService::instance().Pending().Data().Transactions;
  for (int i = 0; i < 40; ++i) list.push_back({"GLS.bad" + std::to_string(i), Pack, "unsigned", "pending"});
  // Repeats the first id, so 41 entries hold 40 different transactions, and 40 deliveries are
  // expected.
  list.push_back({"GLS.bad0", Pack, "unsigned", "pending"});
  ASSERT_TRUE(LocalPurchasingService::instance().Pending().Write());
  int pendingWrites = 0;
  // Used only as a counter here: it returns 0, so every write goes through.
  platform::SetWriteFault([&](const std::filesystem::path& file) {
    if (file.filename() == "pending.json") ++pendingWrites;
    return 0;
  });
  RefusingListener listener;
  LocalPurchasingService& service = Restart(listener);
  EXPECT_EQ(listener.delivered.size(), 40u);
  // Writing once for each refusal would rewrite the whole list 40 times; all of them are taken out
  // first and written together.
  EXPECT_EQ(pendingWrites, 1);
  // Read back from the file, so the check covers what the single write contained and not only the
  // service's memory.
  const platform::PendingPurchases onDisk = platform::PendingPurchasesFile(Folder() / "pending.json").Data();
  EXPECT_TRUE(onDisk.Transactions.empty());
  EXPECT_EQ(onDisk.Refused.size(), 40u);
  EXPECT_EQ(service.Pending().Data().Refused.size(), 40u);
}

TEST_F(LocalPurchasingTest, TheReceiptKeyIsMadeWholeAndNeverThroughALink) {
  namespace fs = std::filesystem;
  fs::create_directories(Folder());
  // A file outside the purchases folder, readable by others, so that both a write and a change of
  // permissions through the link would show.
  const fs::path victim = dataFolder / "victim.txt";
  std::ofstream(victim) << "the player's own file\n";
  ::chmod(victim.c_str(), 0644);
  struct Case {
    const char* what;
    const char* link;
  } cases[] = {{"a link in the scratch file's place", "receipt-key.tmp"}, {"a link in the key's place", "receipt-key"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A key left by the first case would be reused, and nothing would have to be made in the
    // second.
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    fs::create_symlink(victim, Folder() / c.link);
    platform::ReceiptSigner signer(Folder() / "receipt-key");
    // After the first signature the key file has to exist, so the checks below can look at how it
    // was made.
    const std::string receipt = signer.Sign(Pack, "T1", 1000);
    EXPECT_EQ(support::ReadFile(victim), "the player's own file\n");
    // Narrowing the key's permissions through the link would have taken this bit from the player's
    // file.
    EXPECT_EQ(fs::status(victim).permissions() & fs::perms::others_read, fs::perms::others_read);
    const fs::path key = Folder() / "receipt-key";
    // symlink_status does not follow links, so a regular file here means that the link itself was
    // replaced.
    EXPECT_EQ(fs::symlink_status(key).type(), fs::file_type::regular);
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(support::ReadFile(key).size(), 65u) << "64 hex digits and a line feed";
    // Also without following, so a leftover link would count even if its target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder() / "receipt-key.tmp")));
    EXPECT_TRUE(platform::ReceiptSigner(key).Verify(receipt, Pack, "T1")) << "read back at the next start";
  }
}

}  // namespace
