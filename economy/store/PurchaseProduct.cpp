/*
 * Turns the purchasing service's failure reasons into fixed names for log lines.
 */
#include "economy/store/PurchaseProduct.h"

// Returns string literals, so the caller never frees them. With no default label, a compiler can
// warn when a new reason lacks its case.
const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Deferred:
      return "Deferred";
    // Breaks out to the final return, which also answers for a value outside the enumerators.
    case PurchaseFailureReason::Unknown:
      break;
  }
  return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    // Shares the final return with out-of-range values, which therefore read as AppNotKnown.
    case InitializationFailureReason::AppNotKnown:
      break;
  }
  return "AppNotKnown";
}
