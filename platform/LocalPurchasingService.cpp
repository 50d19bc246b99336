#include "platform/LocalPurchasingService.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Platform.h"
#include "platform/LocalPurchaseDialog.h"
#include "platform/LocalStoreProducts.h"

namespace platform {

namespace {

// Initialisations failed on purpose so far in this process, against "PurchaseInitFailures".
// ProcessState: counts this process's starts of the store; a new process starts from 0.
int failedInits = 0;
// ProcessState: the service of the current data folder and its number, so queued answers of an older one drop.
LocalPurchasingService* current = nullptr;
std::uint64_t currentNumber = 0;

// Runs `work` on the service numbered `number` when it is still the current one.
template <class Work>
auto OnService(std::uint64_t number, Work work) {
  return [number, work](auto&&... args) {
    if (current && currentNumber == number) work(*current, args...);
  };
}

long long UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<std::string> ScriptWords() {
  std::vector<std::string> words;
  std::istringstream text(engine::Config::instance().get_string(LocalPurchasingService::ScriptSetting, ""));
  std::string word;
  while (text >> word) {
    if (word.back() == ',') word.pop_back();
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

}  // namespace

LocalPurchasingService& LocalPurchasingService::instance() {
  // ProcessState: follows the data folder; a test's new folder makes a new service.
  static std::unique_ptr<LocalPurchasingService> service;
  const std::filesystem::path folder = engine::Platform::data_folder() / FolderName;
  if (!service || service->Folder() != folder) {
    service = std::make_unique<LocalPurchasingService>(folder);
    current = service.get();
    ++currentNumber;
    failedInits = 0;
  }
  return *service;
}

LocalPurchasingService::LocalPurchasingService(std::filesystem::path folder)
    : folder(folder), pending(folder / "pending.json"), signer(folder / "receipt-key") {}

void LocalPurchasingService::Initialize(IPurchaseListener* target, std::vector<PurchaseProductDefinition> definitions) {
  listener = target;
  products.clear();
  std::shared_ptr<LocalStoreProducts> listing = engine::Resources::first<LocalStoreProducts>();
  for (const PurchaseProductDefinition& definition : definitions) {
    PurchaseProduct product;
    product.id = definition.id;
    product.type = definition.type;
    const LocalStoreProduct* listed = nullptr;
    if (listing)
      for (const LocalStoreProduct& row : listing->Products)
        if (row.Id == definition.id) {
          listed = &row;
          break;
        }
    if (listed) {
      product.availableToPurchase = listed->Available;
      product.metadata = {.localizedPriceString = listed->PriceText,
                          .isoCurrencyCode = listed->IsoCurrencyCode,
                          .localizedPrice = listed->Price,
                          .localizedTitle = listed->Title,
                          .localizedDescription = listed->Description};
    } else {
      engine::Log::warningf("PURCHASES: {} is not in the local store's listing; it cannot be bought", definition.id);
    }
    products.push_back(std::move(product));
  }
  // The answer comes in a later frame, as a real store's does.
  if (this != current) return FinishInitialize();
  engine::MainThreadQueue::instance().post(
      OnService(currentNumber, [](LocalPurchasingService& s) { s.FinishInitialize(); }));
}

void LocalPurchasingService::FinishInitialize() {
  if (!listener) return;
  if (failedInits < engine::Config::instance().get_int(InitFailuresSetting, 0)) {
    ++failedInits;
    initialized = false;
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  initialized = true;
  listener->OnInitialized();
  DeliverWaiting();
}

const PurchaseProduct* LocalPurchasingService::WithID(const std::string& id) const {
  for (const PurchaseProduct& product : products)
    if (product.id == id) return &product;
  return nullptr;
}

void LocalPurchasingService::DeliverWaiting() {
  // A copy: each delivery rewrites the list.
  const std::vector<PendingTransaction> waiting = pending.Data().Transactions;
  bool promoted = false;
  for (PendingTransaction& transaction : pending.Data().Transactions)
    if (transaction.State == "deferred") {
      transaction.State = "pending";  // the payment went through while the game was closed
      promoted = true;
    }
  if (promoted) pending.Write();
  for (PendingTransaction transaction : waiting) {
    transaction.State = "pending";
    engine::Log::infof("PURCHASES: transaction {} of {} delivered again", transaction.TransactionId,
                       transaction.ProductId);
    Deliver(transaction);
  }
}

void LocalPurchasingService::Deliver(const PendingTransaction& transaction) {
  if (!listener) return;
  PurchaseProduct delivered;
  if (const PurchaseProduct* known = WithID(transaction.ProductId)) delivered = *known;
  delivered.id = transaction.ProductId;
  delivered.transactionID = transaction.TransactionId;
  delivered.receipt = transaction.Receipt;
  const PurchaseProcessingResult result = listener->ProcessPurchase(delivered);
  if (result != PurchaseProcessingResult::Complete) return;
  auto& list = pending.Data().Transactions;
  std::erase_if(list, [&](const PendingTransaction& t) { return t.TransactionId == transaction.TransactionId; });
  const bool refused =
      std::any_of(pending.Data().Refused.begin(), pending.Data().Refused.end(),
                  [&](const RefusedTransaction& r) { return r.TransactionId == transaction.TransactionId; });
  auto& owned = pending.Data().Owned;
  if (!refused && delivered.type == TypeProduct::NonConsumable &&
      std::find(owned.begin(), owned.end(), delivered.id) == owned.end())
    owned.push_back(delivered.id);
  pending.Write();
}

PendingTransaction LocalPurchasingService::NewTransaction(const std::string& id, const char* state) {
  std::random_device random;
  const std::string tid = fmt::format("GLS.{:08x}{:08x}", random(), random());
  return {.TransactionId = tid, .ProductId = id, .Receipt = signer.Sign(id, tid, UnixNow()), .State = state};
}

std::string LocalPurchasingService::NextScriptWord() {
  const std::vector<std::string> words = ScriptWords();
  if (words.empty()) return {};
  return words[scriptTurn++ % words.size()];
}

void LocalPurchasingService::InitiatePurchase(const std::string& id) {
  PurchaseProduct failed;
  failed.id = id;
  if (const PurchaseProduct* known = WithID(id)) failed = *known;
  if (!initialized || !listener) return;
  if (purchaseInProgress) {
    listener->OnPurchaseFailed(failed, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  const std::string word = NextScriptWord();
  if (word == "success") return Answer(id, true);
  if (word == "cancel") return Answer(id, false);
  if (word == "failure") return listener->OnPurchaseFailed(failed, PurchaseFailureReason::PaymentDeclined);
  if (word == "deferred") {
    PendingTransaction transaction = NewTransaction(id, "deferred");
    pending.Data().Transactions.push_back(transaction);
    pending.Write();
    failed.transactionID = transaction.TransactionId;
    return listener->OnPurchaseFailed(failed, PurchaseFailureReason::Deferred);
  }
  if (!word.empty())
    engine::Log::warningf("PURCHASES: unknown \"{}\" word \"{}\"; the dialog waits for a tap", ScriptSetting, word);
  purchaseInProgress = true;
  LocalPurchaseDialog::Open(
      failed.metadata.localizedTitle, failed.metadata.localizedPriceString,
      OnService(currentNumber, [id](LocalPurchasingService& s, bool bought) { s.DialogAnswered(id, bought); }));
}

void LocalPurchasingService::DialogAnswered(const std::string& id, bool bought) {
  purchaseInProgress = false;
  Answer(id, bought);
}

void LocalPurchasingService::Answer(const std::string& id, bool bought) {
  if (!listener) return;
  if (!bought) {
    PurchaseProduct cancelled;
    cancelled.id = id;
    if (const PurchaseProduct* known = WithID(id)) cancelled = *known;
    listener->OnPurchaseFailed(cancelled, PurchaseFailureReason::UserCancelled);
    return;
  }
  // On disk before the game hears of it: a run that ends before the grant gets it at the next start.
  PendingTransaction transaction = NewTransaction(id, "pending");
  pending.Data().Transactions.push_back(transaction);
  if (!pending.Write()) {
    engine::Log::error("PURCHASES: the purchase could not be kept; nothing was charged");
    pending.Data().Transactions.pop_back();
    PurchaseProduct failed;
    failed.id = id;
    listener->OnPurchaseFailed(failed, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  if (engine::Config::instance().get_bool(KillAfterKeepingSetting, false)) {
    engine::Log::warning("PURCHASES: the process dies after keeping the purchase, as asked");
    std::raise(SIGKILL);
  }
  Deliver(transaction);
}

void LocalPurchasingService::ClearTransactionLog() {
  auto& list = pending.Data().Transactions;
  bool added = false;
  for (const std::string& id : pending.Data().Owned) {
    const bool waiting =
        std::any_of(list.begin(), list.end(), [&](const PendingTransaction& t) { return t.ProductId == id; });
    if (waiting) continue;
    list.push_back(NewTransaction(id, "pending"));
    added = true;
  }
  if (added) pending.Write();
}

bool LocalPurchasingService::ValidateReceipt(const PurchaseProduct& product) {
  return signer.Verify(product.receipt, product.id, product.transactionID);
}

void LocalPurchasingService::RefuseTransaction(const PurchaseProduct& product) {
  auto& refused = pending.Data().Refused;
  if (std::none_of(refused.begin(), refused.end(),
                   [&](const RefusedTransaction& r) { return r.TransactionId == product.transactionID; }))
    refused.push_back({product.transactionID, product.id});
  pending.Write();
}

}  // namespace platform
