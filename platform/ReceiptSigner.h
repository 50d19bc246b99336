#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Signs and checks the local store's receipts with HMAC-SHA256 under a key of this installation, kept
// owner-only in the data folder and made on first use (written to a scratch file made owner-only and renamed in,
// so the key is never readable by others nor written through a link). The key is never logged.
class ReceiptSigner {
 public:
  explicit ReceiptSigner(std::filesystem::path keyFile);

  std::string Sign(const std::string& productId, const std::string& transactionId, long long purchaseTime);
  // The receipt is well formed, names that product and transaction, and its signature is ours.
  bool Verify(const std::string& receipt, const std::string& productId, const std::string& transactionId);
  // The signature of one entry of the store's own files (`kind` keeps a finished id from passing for an owned
  // product), and its check.
  std::string SignEntry(const std::string& kind, const std::string& value);
  bool VerifyEntry(const std::string& kind, const std::string& value, const std::string& signature);

 private:
  const std::vector<unsigned char>& Key();
  void WriteKey();
  std::string Mac(const std::string& message);

  std::filesystem::path keyFile;
  std::vector<unsigned char> key;
};

}  // namespace platform
