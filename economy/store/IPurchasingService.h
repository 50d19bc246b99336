#pragma once

#include <string>
#include <vector>

#include "economy/store/PurchaseProduct.h"

// What the store hears from the purchasing service. Every call comes on the main thread.
class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // Once for every transaction the service delivers, again at start while it is not answered Complete.
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) = 0;
  virtual void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized() = 0;
};

// The platform's in-app purchasing, as the store uses it; platform/ plugs in the local one (app/ wires it).
class IPurchasingService {
 public:
  virtual ~IPurchasingService() = default;
  // Answers later through the listener's OnInitialized or OnInitializeFailed.
  virtual void Initialize(IPurchaseListener* listener, std::vector<PurchaseProductDefinition> products) = 0;
  // Null for an id it does not sell.
  virtual const PurchaseProduct* WithID(const std::string& id) const = 0;
  // Answers later through ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const std::string& id) = 0;
  // Forgets the processed transactions, so the owned non-consumables are delivered again.
  virtual void ClearTransactionLog() = 0;
  // The receipt was signed by this service for that product and transaction.
  virtual bool ValidateReceipt(const PurchaseProduct& product) = 0;
  // A delivered transaction the store refused (bad receipt): kept aside by the service.
  virtual void RefuseTransaction(const PurchaseProduct& product) = 0;
};
