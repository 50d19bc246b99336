#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace platform {

// A transaction the game has not answered Complete yet. "pending": bought, waiting for its grant; "deferred":
// waiting for the payment, delivered at the next start.
struct PendingTransaction {
  std::string TransactionId;
  std::string ProductId;
  std::string Receipt;
  std::string State = "pending";
};
ENGINE_RECORD(PendingTransaction, TransactionId, ProductId, Receipt, State)

struct RefusedTransaction {
  std::string TransactionId;
  std::string ProductId;
};
ENGINE_RECORD(RefusedTransaction, TransactionId, ProductId)

// A non-consumable this installation bought, signed by the store so a hand-written one is told apart.
struct OwnedProduct {
  std::string ProductId;
  std::string Signature;
};
ENGINE_RECORD(OwnedProduct, ProductId, Signature)

struct PendingPurchases {
  std::vector<PendingTransaction> Transactions;
  // Non-consumables this installation bought: delivered again after the transaction log is cleared.
  std::vector<OwnedProduct> Owned;
  // Transactions the game refused (their receipt did not check).
  std::vector<RefusedTransaction> Refused;
};
ENGINE_RECORD(PendingPurchases, Transactions, Owned, Refused)

// purchases/pending.json in the data folder, written whole through a scratch file and a rename. A file that
// cannot be read is kept aside as pending.json.corrupt-<unix time>, logged, and the list starts empty. An owned
// entry in another form (a bare product id) is read as an unsigned one, so it never costs the rest of the file.
class PendingPurchasesFile {
 public:
  explicit PendingPurchasesFile(std::filesystem::path file);

  const std::filesystem::path& File() const { return file; }
  PendingPurchases& Data() { return data; }
  // False when the disk refused it; the file on disk stays as it was.
  bool Write();

 private:
  void Load();

  std::filesystem::path file;
  PendingPurchases data;
};

}  // namespace platform
