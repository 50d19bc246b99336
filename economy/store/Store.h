#pragma once

#include <string>

#include "core/data/TypeMoney.h"
#include "economy/store/IPurchasingService.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The listener of the purchasing service: registers the catalogue's products, starts purchases, checks the
// receipt of every delivered transaction before any grant, turns it into the purchase-complete event, and gives
// the products' localized texts. Receipts are never logged; the log names transactions by their id.
class Store : public IPurchaseListener {
 public:
  static inline engine::Event<> InitedEvent;
  static inline engine::Event<> BuyProcedureEndEvent;
  static inline engine::Event<int, TypeMoney, std::string> BuyCompliteEvent;
  static inline std::string SoundFine;
  static inline std::string SoundFatal;

  // app/ plugs in the platform's purchasing; with none the store never initialises.
  static void SetService(IPurchasingService* plugged) { service = plugged; }
  static IPurchasingService* GetService() { return service; }

  static void Init();
  static bool IsInitialized() { return initialized; }
  static void BuyGoods(const std::string& key);
  static void BuyComplite(const std::string& key);
  static std::string GetProductLocalizedTitleById(const std::string& key);
  static std::string GetProductLocalizedDescriptionById(const std::string& key);
  static std::string GetProductLocalizedPriceById(const std::string& key);
  static void RestorePurchases();
  // A real-money purchase may start: its grant can be saved (a save exists, saving is allowed and the disk takes
  // the saves, no tutorial runs).
  static bool CanSavePurchase();
  // The started service sells that product now (a service that cannot record a sale takes its products off sale).
  static bool IsAvailable(const std::string& key) { return AvailableProduct(key) != nullptr; }

  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) override;
  void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override;
  void OnInitialized() override;

  static void Reset();

 private:
  static const PurchaseProduct* AvailableProduct(const std::string& key);
  static void DeliverToPlayer(const PurchaseProduct& product);

  static inline IPurchasingService* service = nullptr;
  static inline bool initialized = false;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("Store", &Store::Reset);
};
