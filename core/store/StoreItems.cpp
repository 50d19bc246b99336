/*
 * Holds the product catalogue in one process-wide list, copied from the asset at the first lookup.
 * Lookups go through Current, which loads; SetCurrent and Reset use Storage, so they change the
 * list without loading it. Rows are answered as pointers into All, good only until SetCurrent or
 * Reset.
 */
#include "core/store/StoreItems.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

StoreItems& StoreItems::Storage() {
  static StoreItems items;
  return items;
}

StoreItems& StoreItems::Current() {
  StoreItems& items = Storage();
  if (!loaded) {
    // Set before the asset is sought, so a missing one is logged once and not sought again until
    // Reset.
    loaded = true;
    if (auto asset = engine::Resources::first<StoreItems>())
      items.All = asset->All;
    else
      // Every lookup then answers null: nothing can be sold, nothing is granted.
      engine::Log::error("StoreItems: no product catalogue asset");
  }
  return items;
}

int StoreItems::GetCountItems() { return static_cast<int>(Current().All.size()); }

const StoreItem* StoreItems::GetByIndex(int id) {
  const auto& all = Current().All;
  // With three rows, ids 0 to 2 answer a row, while -1 and 3 answer null.
  if (id < 0 || static_cast<std::size_t>(id) >= all.size()) return nullptr;
  return &all[static_cast<std::size_t>(id)];
}

const StoreItem* StoreItems::GetByKey(std::string_view key) {
  // Where rows share a key, the first one wins.
  for (const StoreItem& item : Current().All)
    if (item.KeyAndroid == key) return &item;
  return nullptr;
}

const StoreItem* StoreItems::GetByNameKey(std::string_view nameKey) {
  for (const StoreItem& item : Current().All)
    if (item.Name == nameKey) return &item;
  return nullptr;
}

void StoreItems::SetCurrent(StoreItems items) {
  Storage().All = std::move(items.All);
  // Keeps Current from replacing these items with the asset's.
  loaded = true;
}

void StoreItems::Reset() {
  Storage().All.clear();
  loaded = false;
}
