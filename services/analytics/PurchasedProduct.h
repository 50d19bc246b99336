#pragma once

#include <string>

// A completed store purchase as the analytics report it.
struct PurchasedProduct {
  std::string Id;
  std::string Receipt;
  // The price in the player's currency, as the store shows it.
  double LocalizedPrice = 0;
  std::string IsoCurrencyCode;
};
