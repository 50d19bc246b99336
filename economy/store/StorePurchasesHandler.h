#pragma once

#include <string>

#include "core/data/TypeMoney.h"

// The first to hear of every completed purchase, for the life of the process: money, no-ads, the event worlds'
// amber offers and the specials, then a save with a cloud copy.
class StorePurchasesHandler {
 public:
  static constexpr double AmberOfFirstOffer = 50000;
  static constexpr double AmberOfSecondOffer = 5000000;

  static void PurchaseCompliteHandler(int count, TypeMoney typeMoney, const std::string& id);
};
