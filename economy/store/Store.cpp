#include "economy/store/Store.h"

#include <exception>
#include <vector>

#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/sound/SoundController.h"
#include "core/store/StoreItems.h"
#include "core/web/CurrencyConverter.h"
#include "economy/store/PurchaseRestoredPopup.h"
#include "economy/store/RestorePurchasesScript.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/services/Preferences.h"
#include "kit/popups/PopupSystem.h"
#include "services/analytics/Analytics.h"

namespace {

// Owner of the retry routine: no component owns the store.
constexpr std::uint64_t RetryOwner = 0x5709'E000'0000'0001ull;

engine::Routine RetryInit() {
  co_await engine::WaitForSecondsRealtime{1};
  Store::Init();
}

}  // namespace

void Store::Reset() {
  engine::RoutineScheduler::instance().stop_all(RetryOwner);
  InitedEvent.clear();
  BuyProcedureEndEvent.clear();
  BuyCompliteEvent.clear();
  SoundFine.clear();
  SoundFatal.clear();
  initialized = false;
}

void Store::Init() {
  if (IsInitialized()) return;
  if (!service) {
    engine::Log::error("STORE: no purchasing service; nothing can be bought");
    return;
  }
  if (PlayerData::GetCountSaves() == 0) {
    // A player without a save gets what they own delivered again, and takes the restore path.
    try {
      service->ClearTransactionLog();
    } catch (const std::exception&) {
    }
    engine::Log::info("!!!!!!!!CLEAR TRANSACTIONS !!!!!!!!!!!");
  }
  // The listener holds no state of its own: one object serves every initialisation.
  static Store listener;
  std::vector<PurchaseProductDefinition> products;
  for (const StoreItem& row : StoreItems::Current().All)
    if (row.Product != TypeProduct::Free) products.push_back({row.KeyAndroid, row.Product});
  service->Initialize(&listener, std::move(products));
}

void Store::OnInitialized() {
  initialized = true;
  InitedEvent.invoke();
}

void Store::OnInitializeFailed(InitializationFailureReason reason) {
  initialized = false;
  engine::Log::warningf("STORE: the purchasing service did not start ({}); again in 1 s", ToString(reason));
  engine::RoutineScheduler::instance().start(RetryOwner, RetryInit());
}

bool Store::CanSavePurchase() {
  // A save the disk refuses (full, read-only, a size limit) would lose the grant.
  return PlayerData::CanSaving && !PlayerData::HasFailed() && PlayerData::GetCountSaves() > 0 &&
         !TutorialState::IsTutorialActive() && !engine::Preferences::write_errors().failing();
}

const PurchaseProduct* Store::AvailableProduct(const std::string& key) {
  // While the disk refuses the player's saves the tiles say purchases are unavailable: a grant would be lost.
  if (!IsInitialized() || !service || engine::Preferences::write_errors().failing()) return nullptr;
  const PurchaseProduct* product = service->WithID(key);
  return product && product->availableToPurchase ? product : nullptr;
}

void Store::BuyGoods(const std::string& key) {
  const PurchaseProduct* product = AvailableProduct(key);
  // Nothing is sold whose grant could not be saved.
  if (!product || !CanSavePurchase()) {
    BuyProcedureEndEvent.invoke();
    return;
  }
  service->InitiatePurchase(key);
}

void Store::BuyComplite(const std::string& key) {
  if (const StoreItem* row = StoreItems::GetByKey(key)) {
    if (!SoundFine.empty()) SoundController::Play2D(SoundFine);
    BuyCompliteEvent.invoke(row->CountGoods, row->TypeMoney, row->KeyAndroid);
  } else {
    engine::Log::errorf("STORE: completed product {} is not in the catalogue; nothing is granted", key);
    if (!SoundFatal.empty()) SoundController::Play2D(SoundFatal);
  }
  BuyProcedureEndEvent.invoke();
}

void Store::DeliverToPlayer(const PurchaseProduct& product) {
  const std::string& tid = product.transactionID;
  if (PlayerData::GetCountSaves() != 0) {
    engine::Log::info("TRY BUY IN GAME: " + tid);
    BuyComplite(product.id);
    if (PlayerData::DataStatistic) {
      PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
      statistics.EcPlayerPaid +=
          CurrencyConverter::ConvertToUSD(product.metadata.isoCurrencyCode, product.metadata.localizedPrice);
      statistics.IsUserPaing = true;
    }
    try {
      PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
      if (money && !money->HasReciept(product.receipt)) {
        money->AddReceipt(product.receipt);
        Analytics::PurchaseIsBought({.Id = product.id,
                                     .Receipt = product.receipt,
                                     .LocalizedPrice = product.metadata.localizedPrice,
                                     .IsoCurrencyCode = product.metadata.isoCurrencyCode});
      }
    } catch (const std::exception&) {
      engine::Log::warning("!!!!!Something wrong with analitics, but it's ok!");
    }
  } else {
    engine::Log::info("TRY BUY BEFORE GAME: " + tid);
    if (PlayerData::DataStatistic) PlayerData::DataStatistic->GetData().IsFirstPlay = true;
    Analytics::PurchaseRestored(product.id, product.receipt);
    RestorePurchasesScript::RestorePurchase(product.id);
    engine::Log::info("PlayerData.GetCountSaves == 0");
  }
}

PurchaseProcessingResult Store::ProcessPurchase(const PurchaseProduct& product) {
  const std::string& tid = product.transactionID;
  engine::Log::info("TRY BUY: " + tid);
  try {
    if (!service || !service->ValidateReceipt(product)) {
      // Answered Complete so it never comes again; the service keeps it aside.
      engine::Log::errorf("STORE: transaction {} of {} has a receipt that does not check; nothing is granted", tid,
                          product.id);
      if (service) service->RefuseTransaction(product);
      BuyProcedureEndEvent.invoke();
      return PurchaseProcessingResult::Complete;
    }
    DeliverToPlayer(product);
  } catch (const std::exception& e) {
    engine::Log::error("TRY BUY: ERROR!!! " + std::string(e.what()) + " (transaction " + tid + ")");
    Analytics::PurchaseFailed(product.id, product.receipt);
    // The procedure ends even when a handler broke off before the end event.
    BuyProcedureEndEvent.invoke();
    return PurchaseProcessingResult::Pending;
  }
  engine::Log::info("TRY BUY: COMPLITE!!!!");
  return PurchaseProcessingResult::Complete;
}

void Store::OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) {
  engine::Log::info("OnPurchaseFailed " + product.transactionID + " | " + ToString(reason));
  BuyProcedureEndEvent.invoke();
}

std::string Store::GetProductLocalizedTitleById(const std::string& key) {
  const PurchaseProduct* product = AvailableProduct(key);
  if (!product) return {};
  const std::string& title = product->metadata.localizedTitle;
  // The store adds the game's name in brackets; a title that starts with one is kept whole.
  const std::size_t bracket = title.find('(');
  if (bracket != std::string::npos && bracket > 0) return title.substr(0, bracket);
  return title;
}

std::string Store::GetProductLocalizedDescriptionById(const std::string& key) {
  const PurchaseProduct* product = AvailableProduct(key);
  return product ? product->metadata.localizedDescription : std::string();
}

std::string Store::GetProductLocalizedPriceById(const std::string& key) {
  const PurchaseProduct* product = AvailableProduct(key);
  return product ? product->metadata.localizedPriceString + " " + product->metadata.isoCurrencyCode : std::string();
}

void Store::RestorePurchases() {
  if (PlayerData::DataResources && PlayerData::DataResources->NoAds()) {
    if (IPopupController* popups = PopupSystem::Instance()) {
      PurchaseRestoredPopup::RegisterTemplate();
      popups->OpenPopup<PurchaseRestoredPopup>();
    }
    return;
  }
  if (!IsInitialized()) {
    engine::Log::warning("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // The desktop store keeps no account to restore from: a new install gets its no-ads back at its first start.
}
