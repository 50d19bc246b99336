#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Signs and checks the local store's receipts with HMAC-SHA256 under a key of this installation, kept
// owner-only in the data folder and made on first use. The key is never logged.
class ReceiptSigner {
 public:
  explicit ReceiptSigner(std::filesystem::path keyFile);

  std::string Sign(const std::string& productId, const std::string& transactionId, long long purchaseTime);
  // The receipt is well formed, names that product and transaction, and its signature is ours.
  bool Verify(const std::string& receipt, const std::string& productId, const std::string& transactionId);

 private:
  const std::vector<unsigned char>& Key();
  std::string Mac(const std::string& message);

  std::filesystem::path keyFile;
  std::vector<unsigned char> key;
};

}  // namespace platform
