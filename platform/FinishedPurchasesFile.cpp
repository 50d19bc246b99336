/*
 * Keeps the list of completed transactions in two forms: a signed list that goes to disk and a set
 * of ids for quick lookups. Loading fills both from the entries whose signature verifies, and Add
 * and Remove must change both together. Changes stay in memory until Write is called.
 */
#include "platform/FinishedPurchasesFile.h"

#include <algorithm>
#include <system_error>

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {
// Signing and verifying must pass the same kind, or entries written earlier would no longer be
// recognised.
constexpr const char* Kind = "finished";
}  // namespace

// The signer is held by reference and must outlive this object; Load already uses it here.
FinishedPurchasesFile::FinishedPurchasesFile(std::filesystem::path file, ReceiptSigner& signer)
    : file(std::move(file)), signer(signer) {
  Load();
}

void FinishedPurchasesFile::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  // Parsed into a separate record, so a file that fails halfway leaves nothing in data.
  FinishedPurchases read;
  const std::optional<std::string> text = ReadWhole(file);
  bool readable = text.has_value();
  if (readable) {
    try {
      engine::json::from_string(*text, read);
    } catch (const std::exception&) {
      readable = false;
    }
  }
  if (!readable) {
    const auto aside = engine::FileWriter::keep_aside(file);
    engine::Log::errorf("PURCHASES: {} cannot be read; kept as {}, the finished list starts empty",
                        file.filename().string(), aside ? aside->filename().string() : std::string("nothing"));
    return;
  }
  std::size_t unsigned_ = 0;
  for (FinishedTransaction& entry : read.Finished) {
    if (!signer.VerifyEntry(Kind, entry.TransactionId, entry.Signature)) {
      ++unsigned_;
      continue;
    }
    // A repeated id is taken once. Skipped entries are absent from data, so the next Write drops
    // them from the file.
    if (ids.insert(entry.TransactionId).second) data.Finished.push_back(std::move(entry));
  }
  if (unsigned_ > 0)
    engine::Log::errorf("PURCHASES: {} entries of {} do not carry the store's signature; they count for nothing",
                        unsigned_, file.filename().string());
}

void FinishedPurchasesFile::Add(const std::string& transactionId) {
  // An id already present is neither signed nor listed again.
  if (!ids.insert(transactionId).second) return;
  data.Finished.push_back({transactionId, signer.SignEntry(Kind, transactionId)});
}

void FinishedPurchasesFile::Remove(const std::string& transactionId) {
  if (ids.erase(transactionId) == 0) return;
  std::erase_if(data.Finished, [&](const FinishedTransaction& e) { return e.TransactionId == transactionId; });
}

bool FinishedPurchasesFile::Write() { return WriteWhole(file, engine::json::to_string(data, true)); }

}  // namespace platform
