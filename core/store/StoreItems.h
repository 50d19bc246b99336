#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TypeMoney.h"
#include "core/store/TypeProduct.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Record.h"

// One product the store knows: what tiles and game code call it, the id the purchasing service sells it under,
// and what a completed purchase pays.
struct StoreItem {
  std::string Name;
  std::string KeyIos;
  std::string KeyAndroid;
  std::string Ico;  // the product's picture, by its art name
  TypeProduct Product = TypeProduct::Consumable;
  int32_t CountGoods = 0;
  ::TypeMoney TypeMoney = ::TypeMoney::Diamond;

  const std::string& Key() const { return KeyAndroid; }
};
ENGINE_RECORD(StoreItem, Name, KeyIos, KeyAndroid, Ico, Product, CountGoods, TypeMoney)

// The catalogue of every product, read from its data asset on first use and kept for the process; never written.
// Lookups answer the first row in list order, compared exactly, or null.
class StoreItems {
 public:
  static constexpr std::string_view asset_type = "StoreItems";

  static StoreItems& Current();
  static int GetCountItems();
  static const StoreItem* GetByIndex(int id);
  static const StoreItem* GetByKey(std::string_view key);
  static const StoreItem* GetByNameKey(std::string_view nameKey);

  // Tests put their own rows in; Reset reads the shipped asset again at the next use.
  static void SetCurrent(StoreItems items);
  static void Reset();

  std::vector<StoreItem> All;

 private:
  static inline bool loaded = false;
  static StoreItems& Storage();
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("StoreItems", &StoreItems::Reset);
};
ENGINE_RECORD(StoreItems, All)
