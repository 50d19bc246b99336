/*
 * Plays the part of a store: it lists products, sells them by script or dialog, and hands each
 * transaction to the listener until the listener completes it. A purchase goes to the pending file
 * first, is then delivered, then noted in the finished file, and leaves the pending list last, so
 * a run that ends in between either delivers it again or knows it as done. When the folder or the
 * player's saves refuse writes, products go off sale and a routine retries. Purchases are ignored
 * until an initialisation has succeeded.
 */
#include "platform/LocalPurchasingService.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/resources/Resources.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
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

// Owner of the write retries: no component owns the service.
constexpr std::uint64_t RetryOwner = 0x9A7C'0000'0000'0057ull;
// AddOwned signs with this word and ClearTransactionLog verifies with it, so both have to pass the
// same one.
constexpr const char* OwnedKind = "owned";

// Runs `work` on the service numbered `number` when it is still the current one.
template <class Work>
auto OnService(std::uint64_t number, Work work) {
  return [number, work](auto&&... args) {
    // The number is compared because the pointer alone cannot tell services apart: a new one may
    // be current by the time a queued call runs.
    if (current && currentNumber == number) work(*current, args...);
  };
}

long long UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Splits at blanks and drops one comma from the end of each word: "success, cancel" gives two
// words, "success,cancel" stays one, and a lone comma gives none.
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

// Checks the number again after each wait, since the service may have been replaced meanwhile. The
// routine ends when it has, or when RetryWrites reports that nothing is left to do.
engine::Routine RetryWritesLater(std::uint64_t number) {
  while (true) {
    co_await engine::WaitForSecondsRealtime{LocalPurchasingService::RetrySeconds};
    if (!current || currentNumber != number || current->RetryWrites()) co_return;
  }
}

}  // namespace

namespace {
// A caller can keep this object across a change of the data folder. The new folder's service
// starts without listener and products, though, so Initialize has to be called again.
class FollowsDataFolder : public IPurchasingService {
 public:
  void Initialize(IPurchaseListener* listener, std::vector<PurchaseProductDefinition> products) override {
    Service().Initialize(listener, std::move(products));
  }
  const PurchaseProduct* WithID(const std::string& id) const override { return Service().WithID(id); }
  void InitiatePurchase(const std::string& id) override { Service().InitiatePurchase(id); }
  void ClearTransactionLog() override { Service().ClearTransactionLog(); }
  bool ValidateReceipt(const PurchaseProduct& product) override { return Service().ValidateReceipt(product); }
  void RefuseTransaction(const PurchaseProduct& product) override { Service().RefuseTransaction(product); }

 private:
  static LocalPurchasingService& Service() { return LocalPurchasingService::instance(); }
};
}  // namespace

IPurchasingService& LocalPurchasingService::Current() {
  // ProcessState: holds nothing; every call goes to the current folder's service.
  static FollowsDataFolder following;
  return following;
}

LocalPurchasingService& LocalPurchasingService::instance() {
  // ProcessState: follows the data folder; a test's new folder makes a new service.
  static std::unique_ptr<LocalPurchasingService> service;
  const std::filesystem::path folder = engine::Platform::data_folder() / FolderName;
  if (!service || service->Folder() != folder) {
    service = std::make_unique<LocalPurchasingService>(folder);
    current = service.get();
    // Raised together with the change of `current`: callbacks and retry routines that carry the
    // older number now do nothing.
    ++currentNumber;
    failedInits = 0;
  }
  return *service;
}

// Members are initialised in the order the class declares them, so `signer` has to be declared
// before `finished`, which takes it.
LocalPurchasingService::LocalPurchasingService(std::filesystem::path folder)
    : folder(folder),
      pending(folder / "pending.json"),
      signer(folder / "receipt-key"),
      finished(folder / "finished.json", signer) {}

// The event holds callbacks that capture this object, so they must not outlive it.
LocalPurchasingService::~LocalPurchasingService() { PlayerData::ForcedSaveFinishedEvent.remove_all_of(this); }

void LocalPurchasingService::Initialize(IPurchaseListener* target, std::vector<PurchaseProductDefinition> definitions) {
  listener = target;
  // Pointers handed out by WithID point into this vector and are invalid from here on.
  products.clear();
  listedForSale.clear();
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
    // Kept at the same index as the product, apart from `writable`, so SetWritable can restore the
    // listing's own choice. A product listed as available shows as unavailable while writes fail
    // and comes back afterwards; one listed as unavailable stays so.
    listedForSale.push_back(product.availableToPurchase);
    product.availableToPurchase = product.availableToPurchase && writable;
    products.push_back(std::move(product));
  }
  // The answer comes in a later frame, as a real store's does.
  if (this != current) return FinishInitialize();
  // OnService reaches only the current service. One constructed directly, not through instance(),
  // would never get this answer, which is why it finishes at once above.
  engine::MainThreadQueue::instance().post(
      OnService(currentNumber, [](LocalPurchasingService& s) { s.FinishInitialize(); }));
}

void LocalPurchasingService::FinishInitialize() {
  if (!listener) return;
  // With the setting at 2, the first two initialisations fail and the third succeeds.
  if (failedInits < engine::Config::instance().get_int(InitFailuresSetting, 0)) {
    ++failedInits;
    initialized = false;
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  initialized = true;
  // The tiles know from the start whether a purchase could be recorded.
  Record();
  listener->OnInitialized();
  // After OnInitialized, so the listener has heard that the store is ready before ProcessPurchase
  // reaches it.
  DeliverWaiting();
}

// Null for an unknown id. The pointer holds until the next Initialize or until the service is
// replaced.
const PurchaseProduct* LocalPurchasingService::WithID(const std::string& id) const {
  for (const PurchaseProduct& product : products)
    if (product.id == id) return &product;
  return nullptr;
}

void LocalPurchasingService::DeliverWaiting() {
  auto& list = pending.Data().Transactions;
  // Each id once, and never one the game completed before (an older pending file copied back).
  std::unordered_set<std::string> seen;
  const std::size_t before = list.size();
  // With A, B, A listed and B already finished, the first A stays and two entries are dropped.
  std::erase_if(list, [&](const PendingTransaction& t) {
    return finished.Has(t.TransactionId) || !seen.insert(t.TransactionId).second;
  });
  bool changed = list.size() != before;
  if (changed)
    engine::Log::warningf("PURCHASES: {} pending entries were completed before or listed twice; dropped",
                          before - list.size());
  for (PendingTransaction& transaction : list)
    if (transaction.State == "deferred") {
      transaction.State = "pending";  // the payment went through while the game was closed
      changed = true;
    }
  // An earlier change that could not be written stays owed, even when this pass changes nothing.
  pendingOwed = pendingOwed || changed;
  if (list.empty()) {
    if (pendingOwed) WritePending();
    return;
  }
  // Nothing is delivered whose completion could not be recorded, nor while the grant could not be saved.
  if (!CanDeliver()) {
    engine::Log::warningf("PURCHASES: {} transactions wait, undelivered, until {}/ and the saves take writes",
                          list.size(), FolderName);
    return;
  }
  // The loop runs over a copy because the listener may start a purchase from within
  // ProcessPurchase, which adds to the list and could move its elements.
  const std::vector<PendingTransaction> waiting = list;
  std::unordered_set<std::string> done;
  batching = true;
  for (const PendingTransaction& transaction : waiting) {
    // A completion that could not be recorded: the rest wait for the folder.
    if (!writable) break;
    // The listener has already granted this one and only the save is missing; delivering it again
    // would grant it twice.
    if (grantedUnsaved.contains(transaction.TransactionId)) continue;
    engine::Log::infof("PURCHASES: transaction {} of {} delivered again", transaction.TransactionId,
                       transaction.ProductId);
    if (Deliver(transaction)) done.insert(transaction.TransactionId);
  }
  batching = false;
  // Removed by id and not by position, as the list may have grown during the deliveries.
  std::erase_if(list, [&](const PendingTransaction& t) { return done.contains(t.TransactionId); });
  // Refusals and completions alike, in one write.
  if (pendingOwed || !done.empty()) WritePending();
}

// Hands one transaction to the listener; true means the caller may take it off the pending list
// and write that list. It is false without a listener, when the listener answers anything but
// Complete, and when the grant's save was refused. The finished entry is normally made during
// ProcessPurchase, by the forced save the listener triggers; without such a save it is made here
// afterwards.
bool LocalPurchasingService::Deliver(const PendingTransaction& transaction) {
  if (!listener) return false;
  PurchaseProduct delivered;
  // A product that is not in the list is still delivered, with just its id, transaction and
  // receipt filled in.
  if (const PurchaseProduct* known = WithID(transaction.ProductId)) delivered = *known;
  delivered.id = transaction.ProductId;
  delivered.transactionID = transaction.TransactionId;
  delivered.receipt = transaction.Receipt;
  delivering = transaction.TransactionId;
  recordedAtSave = false;
  refusedNow = false;
  PlayerData::ForcedSaveFinishedEvent.add(this, [this] { ForcedSaveFinished(); });
  // Ends the subscription and clears `delivering` even if the listener throws; a later save would
  // otherwise be taken for this transaction's.
  struct EndDelivery {
    LocalPurchasingService& service;
    ~EndDelivery() {
      PlayerData::ForcedSaveFinishedEvent.remove_all_of(&service);
      service.delivering.clear();
    }
  };
  PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
  {
    EndDelivery end{*this};
    result = listener->ProcessPurchase(delivered);
  }
  if (result != PurchaseProcessingResult::Complete) {
    // The game keeps it pending, so it comes again even though its grant was saved.
    if (recordedAtSave) {
      // Left in the finished list, it would be dropped as completed by the next DeliverWaiting.
      finished.Remove(transaction.TransactionId);
      Record();
    }
    return false;
  }
  // A refused transaction leaves the pending list without being noted as finished or owned here.
  if (refusedNow) return true;
  if (!recordedAtSave) {
    // The disk refused the grant's save: the transaction stays pending until a save is on disk.
    if (!SavesTaken()) {
      engine::Log::errorf("PURCHASES: transaction {} was granted but its save was refused; it stays pending",
                          transaction.TransactionId);
      grantedUnsaved.insert(transaction.TransactionId);
      Record();
      return false;
    }
    // Nothing granted that needed a save (an unknown product, no save yet).
    finished.Add(transaction.TransactionId);
    Record();
  }
  // Changes memory only; the callers' WritePending after a true result puts it on disk.
  if (delivered.type == TypeProduct::NonConsumable) AddOwned(delivered.id);
  return true;
}

// Runs inside ProcessPurchase, on the listener's forced save. Only the first save of a delivery
// counts; later ones find `recordedAtSave` set.
void LocalPurchasingService::ForcedSaveFinished() {
  // The grant is on disk: its completion follows at once, so a kill now gives nothing twice.
  if (delivering.empty() || recordedAtSave) return;
  finished.Add(delivering);
  recordedAtSave = true;
  Record();
}

// Writes the finished list even when nothing was added, so it also serves as the test of whether
// the folder takes writes. The result speaks for that file alone, while `writable` needs the saves
// as well: with the file written and the saves failing it returns true and sales stop. CanDeliver
// therefore asks for both.
bool LocalPurchasingService::Record() {
  const bool took = finished.Write();
  SetWritable(took && SavesTaken());
  return took;
}

bool LocalPurchasingService::CanDeliver() { return Record() && SavesTaken(); }

bool LocalPurchasingService::SavesTaken() { return !engine::Preferences::write_errors().failing(); }

// Finishes grants that the listener made while saves were refused. It forces a save and goes on
// only if the event confirms it, then records the ids and takes their transactions off the pending
// list.
void LocalPurchasingService::RecordSavedGrants() {
  bool saved = false;
  PlayerData::ForcedSaveFinishedEvent.add(this, [&saved] { saved = true; });
  PlayerData::Save(true);
  // The callback refers to the local `saved`, so it has to go before this method returns.
  PlayerData::ForcedSaveFinishedEvent.remove_all_of(this);
  if (!saved) return;
  for (const std::string& id : grantedUnsaved) finished.Add(id);
  if (!Record()) {
    // Taken back so that the ids count as unsaved again and the next retry starts from the same
    // state.
    for (const std::string& id : grantedUnsaved) finished.Remove(id);
    return;
  }
  std::erase_if(pending.Data().Transactions,
                [&](const PendingTransaction& t) { return grantedUnsaved.contains(t.TransactionId); });
  engine::Log::infof("PURCHASES: {} grants are saved now; their transactions are finished", grantedUnsaved.size());
  grantedUnsaved.clear();
  WritePending();
}

bool LocalPurchasingService::WritePending() {
  const bool took = pending.Write();
  pendingOwed = !took;
  // A failure is enough to stop sales, but a success does not resume them: the finished file and
  // the saves have to work too, which Record checks.
  if (!took) SetWritable(false);
  return took;
}

void LocalPurchasingService::SetWritable(bool takesWrites) {
  // Acting only on a change keeps repeated failures from logging each time.
  if (takesWrites == writable) return;
  writable = takesWrites;
  for (std::size_t i = 0; i < products.size() && i < listedForSale.size(); ++i)
    products[i].availableToPurchase = listedForSale[i] && writable;
  if (writable) {
    engine::Log::infof("PURCHASES: {}/ and the saves take writes again; purchases are on sale", FolderName);
    return;
  }
  engine::Log::errorf(
      "PURCHASES: {}/ or the player's saves take no writes; purchases are off sale and deliveries wait until they do",
      FolderName);
  // One retry routine at most. A failure inside a running retry starts no second one, since
  // RetryWrites then returns false and the running routine goes on.
  if (this == current && engine::RoutineScheduler::instance().running_count(RetryOwner) == 0)
    engine::RoutineScheduler::instance().start(RetryOwner, RetryWritesLater(currentNumber));
}

// Goes in order: the finished file, the owed pending file, grants whose save was refused, then
// waiting deliveries. Each step relies on the ones before it, and true ends the retry routine.
bool LocalPurchasingService::RetryWrites() {
  if (!Record()) return false;
  if (pendingOwed && !WritePending()) return false;
  if (!grantedUnsaved.empty() && SavesTaken()) RecordSavedGrants();
  if (initialized && grantedUnsaved.empty()) DeliverWaiting();
  // Asked again because the deliveries above can themselves run into a refused write or save.
  return writable && grantedUnsaved.empty();
}

// One entry per product, however often it is delivered. The signature is what lets
// ClearTransactionLog accept the entry later.
void LocalPurchasingService::AddOwned(const std::string& productId) {
  auto& owned = pending.Data().Owned;
  if (std::none_of(owned.begin(), owned.end(), [&](const OwnedProduct& o) { return o.ProductId == productId; }))
    owned.push_back({productId, signer.SignEntry(OwnedKind, productId)});
}

PendingTransaction LocalPurchasingService::NewTransaction(const std::string& id, const char* state) {
  std::random_device random;
  // Two 32-bit draws, each padded to eight hex digits: 0x1f and 0xabcdef01 give
  // "GLS.0000001fabcdef01".
  const std::string tid = fmt::format("GLS.{:08x}{:08x}", random(), random());
  return {.TransactionId = tid, .ProductId = id, .Receipt = signer.Sign(id, tid, UnixNow()), .State = state};
}

std::string LocalPurchasingService::NextScriptWord() {
  const std::vector<std::string> words = ScriptWords();
  if (words.empty()) return {};
  // The words repeat in a circle: with "success cancel" the purchases get success, cancel, success
  // and so on. A purchase turned away before this call uses up no word.
  return words[scriptTurn++ % words.size()];
}

void LocalPurchasingService::InitiatePurchase(const std::string& id) {
  PurchaseProduct failed;
  failed.id = id;
  if (const PurchaseProduct* known = WithID(id)) failed = *known;
  // Without a successful initialisation the call ends silently; the listener gets no failure.
  if (!initialized || !listener) return;
  if (purchaseInProgress) {
    listener->OnPurchaseFailed(failed, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Nothing is sold whose completion could not be recorded or whose grant could not be saved.
  if (!CanDeliver()) return listener->OnPurchaseFailed(failed, PurchaseFailureReason::PurchasingUnavailable);
  const std::string word = NextScriptWord();
  if (word == "success") return Answer(id, true);
  if (word == "cancel") return Answer(id, false);
  if (word == "failure") return listener->OnPurchaseFailed(failed, PurchaseFailureReason::PaymentDeclined);
  // Kept on the list but not delivered now. The next DeliverWaiting turns it into "pending" and
  // hands it over.
  if (word == "deferred") {
    PendingTransaction transaction = NewTransaction(id, "deferred");
    pending.Data().Transactions.push_back(transaction);
    WritePending();
    failed.transactionID = transaction.TransactionId;
    return listener->OnPurchaseFailed(failed, PurchaseFailureReason::Deferred);
  }
  if (!word.empty())
    engine::Log::warningf("PURCHASES: unknown \"{}\" word \"{}\"; the dialog waits for a tap", ScriptSetting, word);
  // Set until DialogAnswered, so a second purchase in the meantime fails with
  // ExistingPurchasePending and opens no second dialog.
  purchaseInProgress = true;
  LocalPurchaseDialog::Open(
      failed.metadata.localizedTitle, failed.metadata.localizedPriceString,
      OnService(currentNumber, [id](LocalPurchasingService& s, bool bought) { s.DialogAnswered(id, bought); }));
}

void LocalPurchasingService::DialogAnswered(const std::string& id, bool bought) {
  // Cleared before the answer goes out, so the listener can start another purchase from its
  // callback.
  purchaseInProgress = false;
  Answer(id, bought);
}

// The common end of scripted and tapped purchases. A bought product is written to the pending
// file, checked against CanDeliver and delivered; it leaves the list only if Deliver returns true.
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
  if (!WritePending()) {
    engine::Log::error("PURCHASES: the purchase could not be kept; nothing was charged");
    // Takes back the entry added just above. If it stayed, a later write would keep it and deliver
    // a purchase the listener was told had failed.
    pending.Data().Transactions.pop_back();
    pendingOwed = false;
    PurchaseProduct failed;
    failed.id = id;
    listener->OnPurchaseFailed(failed, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  if (engine::Config::instance().get_bool(KillAfterKeepingSetting, false)) {
    engine::Log::warning("PURCHASES: the process dies after keeping the purchase, as asked");
    // This signal cannot be caught, so nothing below runs and the transaction stays in the pending
    // file for the next start.
    std::raise(SIGKILL);
  }
  // Checked again even though InitiatePurchase did so: the folder or the saves may have stopped
  // taking writes while the dialog was open.
  if (!CanDeliver()) {
    // Paid and kept: delivered once the folder and the saves take writes again.
    engine::Log::warningf("PURCHASES: transaction {} waits, undelivered, until {}/ takes writes",
                          transaction.TransactionId, FolderName);
    PurchaseProduct waiting;
    waiting.id = id;
    waiting.transactionID = transaction.TransactionId;
    listener->OnPurchaseFailed(waiting, PurchaseFailureReason::Deferred);
    return;
  }
  if (!Deliver(transaction)) return;
  std::erase_if(pending.Data().Transactions,
                [&](const PendingTransaction& t) { return t.TransactionId == transaction.TransactionId; });
  WritePending();
}

// Puts products already owned up for delivery again. It only adds pending transactions, and
// DeliverWaiting hands them over later. With A and B owned and A already waiting, only B gets a
// new transaction.
void LocalPurchasingService::ClearTransactionLog() {
  auto& list = pending.Data().Transactions;
  auto& owned = pending.Data().Owned;
  bool changed = false;
  std::vector<OwnedProduct> signedOwned;
  for (const OwnedProduct& entry : owned) {
    if (!signer.VerifyEntry(OwnedKind, entry.ProductId, entry.Signature)) {
      engine::Log::errorf(
          "PURCHASES: owned product {} does not carry the store's signature; refused, nothing is "
          "delivered",
          engine::Log::printable(entry.ProductId, 64));
      changed = true;
      continue;
    }
    signedOwned.push_back(entry);
    const bool waiting = std::any_of(list.begin(), list.end(),
                                     [&](const PendingTransaction& t) { return t.ProductId == entry.ProductId; });
    if (waiting) continue;
    list.push_back(NewTransaction(entry.ProductId, "pending"));
    changed = true;
  }
  // Only entries whose signature holds are kept, so a refused one is reported once and then gone
  // from the file.
  owned = std::move(signedOwned);
  if (changed) WritePending();
}

bool LocalPurchasingService::ValidateReceipt(const PurchaseProduct& product) {
  // Checks the receipt against the same pair, product id and transaction id, that NewTransaction
  // signed.
  return signer.Verify(product.receipt, product.id, product.transactionID);
}

void LocalPurchasingService::RefuseTransaction(const PurchaseProduct& product) {
  // Tells the running Deliver to let go of this transaction if the listener then answers Complete.
  // Refusing any other transaction only adds it to the list below, once per id.
  if (!delivering.empty() && product.transactionID == delivering) refusedNow = true;
  auto& refused = pending.Data().Refused;
  if (std::none_of(refused.begin(), refused.end(),
                   [&](const RefusedTransaction& r) { return r.TransactionId == product.transactionID; }))
    refused.push_back({product.transactionID, product.id});
  pendingOwed = true;
  // A delivery's caller writes once it is over.
  if (delivering.empty() && !batching) WritePending();
}

}  // namespace platform
