#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "economy/store/IPurchasingService.h"
#include "platform/FinishedPurchasesFile.h"
#include "platform/PendingPurchasesFile.h"
#include "platform/ReceiptSigner.h"

namespace platform {

// The local stand-in of the platform's in-app purchasing. It sells the products of our listing asset, starts in
// a frame (or fails "PurchaseInitFailures" times first), and asks the player in a Buy/Cancel dialog over the game.
// The "PurchaseScript" setting answers instead, one word a purchase in turn: "success", "cancel", "failure" or
// "deferred" (reported failed "Deferred" now, delivered at the next start). A bought transaction gets a signed
// receipt and stays in purchases/pending.json until the game answers it Complete; pending and unanswered ones
// come again at the next start.
//
// A completed transaction is recorded in purchases/finished.json, signed, and never delivered again. The record
// is written as soon as the game's save of the grant is on disk (undone when the game then answers Pending), and
// nothing is delivered without a write of that file first, so a disk that refuses writes leaves the purchase
// pending rather than granting it at every start. While the folder takes no writes the products are unavailable
// and the write is tried again every RetrySeconds; a completion it could not record counts as finished in memory.
class LocalPurchasingService : public IPurchasingService {
 public:
  static constexpr const char* ScriptSetting = "PurchaseScript";
  static constexpr const char* InitFailuresSetting = "PurchaseInitFailures";
  // The process dies right after a bought transaction is kept, before the game hears of it: a phone that
  // switches off mid-purchase.
  static constexpr const char* KillAfterKeepingSetting = "PurchaseKillAfterKeeping";
  static constexpr const char* FolderName = "purchases";
  static constexpr double RetrySeconds = 2;

  // The service of the current data folder (a test's new folder makes a new one).
  static LocalPurchasingService& instance();
  // For the store to keep: it hands each call to the service of the data folder current then.
  static IPurchasingService& Current();

  explicit LocalPurchasingService(std::filesystem::path folder);
  ~LocalPurchasingService() override;

  void Initialize(IPurchaseListener* listener, std::vector<PurchaseProductDefinition> products) override;
  const PurchaseProduct* WithID(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ClearTransactionLog() override;
  bool ValidateReceipt(const PurchaseProduct& product) override;
  void RefuseTransaction(const PurchaseProduct& product) override;

  PendingPurchasesFile& Pending() { return pending; }
  FinishedPurchasesFile& Finished() { return finished; }
  ReceiptSigner& Signer() { return signer; }
  // The folder took the last write and the player's saves are written: purchases are on sale.
  bool Writable() const { return writable; }
  const std::filesystem::path& Folder() const { return folder; }

  // The answer of the initialisation (a frame after Initialize) and of the Buy/Cancel dialog.
  void FinishInitialize();
  void DialogAnswered(const std::string& id, bool bought);
  // The writes the folder refused, tried again (then the waiting deliveries); true once they all took.
  bool RetryWrites();

 private:
  void DeliverWaiting();
  // Delivers one transaction; true when the game completed it (it then leaves the pending list in memory).
  bool Deliver(const PendingTransaction& transaction);
  void Answer(const std::string& id, bool bought);
  PendingTransaction NewTransaction(const std::string& id, const char* state);
  std::string NextScriptWord();
  void ForcedSaveFinished();
  // Writes the finished list (what a delivery needs first); on a refusal the products go off sale and the write
  // is tried again later.
  bool Record();
  // Record() took and the player's saves are written: a grant can reach the disk before its completion is kept.
  bool CanDeliver();
  static bool SavesTaken();
  // Forces a save of the grants made while saves were refused; once it is on disk, their completions are kept.
  void RecordSavedGrants();
  bool WritePending();
  void SetWritable(bool takesWrites);
  void AddOwned(const std::string& productId);

  std::filesystem::path folder;
  PendingPurchasesFile pending;
  ReceiptSigner signer;
  FinishedPurchasesFile finished;
  IPurchaseListener* listener = nullptr;
  std::vector<PurchaseProduct> products;
  // Whether the listing sells each product, beside `products`.
  std::vector<bool> listedForSale;
  // The transaction whose delivery is under way, and what the game did with it meanwhile.
  std::string delivering;
  bool recordedAtSave = false;
  bool refusedNow = false;
  // Granted this run while the player's saves were refused: still pending, never delivered again this run, and
  // recorded as finished once a save holding them is on disk.
  std::unordered_set<std::string> grantedUnsaved;
  // Delivering a whole pending list: refusals and the pending file's rewrite wait for its end.
  bool batching = false;
  bool writable = true;
  bool pendingOwed = false;
  std::size_t scriptTurn = 0;
  bool purchaseInProgress = false;
  bool initialized = false;
};

}  // namespace platform
