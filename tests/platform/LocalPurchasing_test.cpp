#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/LocalPurchaseDialog.h"
#include "platform/LocalPurchasingService.h"
#include "platform/PendingPurchasesFile.h"
#include "platform/ReceiptSigner.h"

namespace {

using platform::LocalPurchasingService;

// Records what the store would hear, and answers deliveries as told.
class Listener : public IPurchaseListener {
 public:
  std::vector<std::string> calls;
  std::vector<PurchaseProduct> delivered;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitializeFailed(InitializationFailureReason) override { calls.push_back("init failed"); }
  PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) override {
    calls.push_back("deliver " + product.id);
    delivered.push_back(product);
    return answer;
  }
  void OnPurchaseFailed(const PurchaseProduct&, PurchaseFailureReason reason) override {
    calls.push_back(std::string("failed ") + ToString(reason));
  }
  void OnInitialized() override { calls.push_back("initialized"); }
};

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
    engine::MainThreadQueue::instance().drain();
    return service;
  }
  // The next start: a new service over the same folder.
  LocalPurchasingService& Restart(Listener& listener) {
    const std::filesystem::path keep = dataFolder;
    engine::Platform::set_data_folder(dataFolder / "elsewhere");
    LocalPurchasingService::instance();
    engine::Platform::set_data_folder(keep);
    return Start(listener);
  }
};

TEST_F(LocalPurchasingTest, ItStartsInALaterFrameOrFailsAsOftenAsTheSettingSays) {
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
  EXPECT_FALSE(std::filesystem::exists(Folder() / "pending.json.tmp"));

  Listener next;
  Restart(next);
  EXPECT_EQ(next.calls, (std::vector<std::string>{"initialized"})) << "Complete never comes again";
}

TEST_F(LocalPurchasingTest, PendingAndDeferredTransactionsComeAgainAtTheNextStart) {
  Setting(R"({"PurchaseScript": "success deferred"})");
  Listener listener;
  listener.answer = PurchaseProcessingResult::Pending;
  LocalPurchasingService& service = Start(listener);
  service.InitiatePurchase(Pack);
  service.InitiatePurchase(NoAds);
  ASSERT_EQ(service.Pending().Data().Transactions.size(), 2u);

  Listener next;
  Restart(next);
  EXPECT_EQ(next.calls,
            (std::vector<std::string>{"initialized", "deliver " + std::string(Pack), "deliver " + std::string(NoAds)}));
  EXPECT_EQ(next.delivered[0].transactionID, listener.delivered[0].transactionID) << "the same transaction";
  EXPECT_TRUE(LocalPurchasingService::instance().Pending().Data().Transactions.empty());
  EXPECT_EQ(LocalPurchasingService::instance().Pending().Data().Owned, (std::vector<std::string>{NoAds}));

  Listener third;
  LocalPurchasingService& again = Restart(third);
  EXPECT_EQ(third.calls, (std::vector<std::string>{"initialized"}));
  // A cleared log gives the owned non-consumable once more, with a receipt of its own.
  again.ClearTransactionLog();
  Listener fourth;
  Restart(fourth);
  ASSERT_EQ(fourth.delivered.size(), 1u);
  EXPECT_EQ(fourth.delivered[0].id, NoAds);
  EXPECT_TRUE(LocalPurchasingService::instance().ValidateReceipt(fourth.delivered[0]));
}

TEST_F(LocalPurchasingTest, ReceiptsCheckOnlyForTheirProductTransactionAndKey) {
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
         std::string changed = receipt;
         changed.replace(changed.find("1000"), 4, "1001");
         return changed;
       }(),
       Pack, "T1"},
      {"another key's", platform::ReceiptSigner(dataFolder / "other-key").Sign(Pack, "T1", 1000), Pack, "T1"},
  };
  for (const Case& c : cases) EXPECT_FALSE(signer.Verify(c.receipt, c.product, c.transaction)) << c.what;

  const auto perms = std::filesystem::status(Folder() / "receipt-key").permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none)
      << "the key is the player's alone";
  EXPECT_TRUE(platform::ReceiptSigner(Folder() / "receipt-key").Verify(receipt, Pack, "T1")) << "kept across runs";
}

TEST_F(LocalPurchasingTest, ACorruptPendingFileIsKeptAsideAndTheListStartsEmpty) {
  std::filesystem::create_directories(Folder());
  { std::ofstream(Folder() / "pending.json") << "{\"Transactions\": [ {\"TransactionId\": 5"; }
  platform::PendingPurchasesFile file(Folder() / "pending.json");
  EXPECT_TRUE(file.Data().Transactions.empty());
  EXPECT_FALSE(std::filesystem::exists(Folder() / "pending.json"));
  int aside = 0;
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

}  // namespace
