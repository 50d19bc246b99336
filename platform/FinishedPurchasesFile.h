#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/json/Record.h"
#include "platform/ReceiptSigner.h"

namespace platform {

struct FinishedTransaction {
  std::string TransactionId;
  std::string Signature;
};
ENGINE_RECORD(FinishedTransaction, TransactionId, Signature)

struct FinishedPurchases {
  std::vector<FinishedTransaction> Finished;
};
ENGINE_RECORD(FinishedPurchases, Finished)

// purchases/finished.json: the transactions the game has completed, each id signed with the receipt key, so a
// transaction is delivered once even when the pending file lists it twice or an older one is copied back. An entry
// without our signature counts for nothing; a file that cannot be read is kept aside and the list starts empty.
class FinishedPurchasesFile {
 public:
  FinishedPurchasesFile(std::filesystem::path file, ReceiptSigner& signer);

  const std::filesystem::path& File() const { return file; }
  bool Has(const std::string& transactionId) const { return ids.contains(transactionId); }
  // In memory; Write puts it on disk.
  void Add(const std::string& transactionId);
  void Remove(const std::string& transactionId);
  // Every finished id, whole; false when the disk refused it (the file stays as it was).
  bool Write();

 private:
  void Load();

  std::filesystem::path file;
  ReceiptSigner& signer;
  FinishedPurchases data;
  std::unordered_set<std::string> ids;
};

}  // namespace platform
