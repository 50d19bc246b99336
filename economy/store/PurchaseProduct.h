#pragma once

#include <string>

#include "core/store/TypeProduct.h"

// What the purchasing service shows of a product in the player's own currency and language.
struct PurchaseProductMetadata {
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedTitle;
  std::string localizedDescription;
};

// A product as the purchasing service knows it; for a delivered purchase, with its transaction and receipt.
struct PurchaseProduct {
  std::string id;
  TypeProduct type = TypeProduct::Consumable;
  bool availableToPurchase = false;
  PurchaseProductMetadata metadata;
  std::string transactionID;
  std::string receipt;
};

// The product of a registration: an id and how it is sold.
struct PurchaseProductDefinition {
  std::string id;
  TypeProduct type = TypeProduct::Consumable;
};

enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Deferred,
  Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

const char* ToString(PurchaseFailureReason reason);
const char* ToString(InitializationFailureReason reason);
