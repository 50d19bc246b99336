#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"

namespace platform {

// One product as the local store sells it: its price and texts in the player's currency and language.
struct LocalStoreProduct {
  std::string Id;
  double Price = 0;
  std::string PriceText;
  std::string IsoCurrencyCode;
  std::string Title;
  std::string Description;
  bool Available = true;
};
ENGINE_RECORD(LocalStoreProduct, Id, Price, PriceText, IsoCurrencyCode, Title, Description, Available)

// The local store's listing, our data asset (assets/store/local_store_products.json).
struct LocalStoreProducts {
  static constexpr std::string_view asset_type = "LocalStoreProducts";
  std::vector<LocalStoreProduct> Products;
};
ENGINE_RECORD(LocalStoreProducts, Products)

}  // namespace platform
