#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/store/IPurchasingService.h"
#include "platform/PendingPurchasesFile.h"
#include "platform/ReceiptSigner.h"

namespace platform {

// The local stand-in of the platform's in-app purchasing. It sells the products of our listing asset, starts in
// a frame (or fails "PurchaseInitFailures" times first), and asks the player in a Buy/Cancel dialog over the game.
// The "PurchaseScript" setting answers instead, one word a purchase in turn: "success", "cancel", "failure" or
// "deferred" (reported failed "Deferred" now, delivered at the next start). A bought transaction gets a signed
// receipt and stays in purchases/pending.json until the game answers it Complete; pending and unanswered ones
// come again at the next start.
class LocalPurchasingService : public IPurchasingService {
 public:
  static constexpr const char* ScriptSetting = "PurchaseScript";
  static constexpr const char* InitFailuresSetting = "PurchaseInitFailures";
  // The process dies right after a bought transaction is kept, before the game hears of it: a phone that
  // switches off mid-purchase.
  static constexpr const char* KillAfterKeepingSetting = "PurchaseKillAfterKeeping";
  static constexpr const char* FolderName = "purchases";

  // The service of the current data folder (a test's new folder makes a new one).
  static LocalPurchasingService& instance();

  explicit LocalPurchasingService(std::filesystem::path folder);

  void Initialize(IPurchaseListener* listener, std::vector<PurchaseProductDefinition> products) override;
  const PurchaseProduct* WithID(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ClearTransactionLog() override;
  bool ValidateReceipt(const PurchaseProduct& product) override;
  void RefuseTransaction(const PurchaseProduct& product) override;

  PendingPurchasesFile& Pending() { return pending; }
  ReceiptSigner& Signer() { return signer; }
  const std::filesystem::path& Folder() const { return folder; }

  // The answer of the initialisation (a frame after Initialize) and of the Buy/Cancel dialog.
  void FinishInitialize();
  void DialogAnswered(const std::string& id, bool bought);

 private:
  void DeliverWaiting();
  // Delivers one transaction; answered Complete, it leaves the pending file.
  void Deliver(const PendingTransaction& transaction);
  void Answer(const std::string& id, bool bought);
  PendingTransaction NewTransaction(const std::string& id, const char* state);
  std::string NextScriptWord();

  std::filesystem::path folder;
  PendingPurchasesFile pending;
  ReceiptSigner signer;
  IPurchaseListener* listener = nullptr;
  std::vector<PurchaseProduct> products;
  std::size_t scriptTurn = 0;
  bool purchaseInProgress = false;
  bool initialized = false;
};

}  // namespace platform
