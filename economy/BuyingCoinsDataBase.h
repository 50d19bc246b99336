#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"

// One offer of the coins shop: minutes of the current income for diamonds.
struct BuyingCoinsDBItem {
  std::string ShopIcon;  // the offer's picture, by its art name
  std::string ShopNameKey;
  float Minuts = 0;
  int32_t Price = 0;
};
ENGINE_RECORD(BuyingCoinsDBItem, ShopIcon, ShopNameKey, Minuts, Price)

// The coins shop's offers in their order, read from their data asset on first use and kept for the process.
class BuyingCoinsDataBase {
 public:
  static constexpr std::string_view asset_type = "BuyingCoinsDataBase";

  static BuyingCoinsDataBase& Current();
  // Null past the end of the list.
  const BuyingCoinsDBItem* GetBuyingCoinsItem(int id) const;

  std::vector<BuyingCoinsDBItem> All;
};
ENGINE_RECORD(BuyingCoinsDataBase, All)
