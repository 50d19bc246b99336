#include "economy/BuyingCoinsDataBase.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

BuyingCoinsDataBase& BuyingCoinsDataBase::Current() {
  // ProcessState: read once from the shipped data; nothing changes it.
  static BuyingCoinsDataBase db = [] {
    if (auto loaded = engine::Resources::first<BuyingCoinsDataBase>()) return *loaded;
    // The coins shop then offers nothing.
    engine::Log::error("BuyingCoinsDataBase: no coin-pack catalogue asset");
    return BuyingCoinsDataBase{};
  }();
  return db;
}

const BuyingCoinsDBItem* BuyingCoinsDataBase::GetBuyingCoinsItem(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= All.size()) return nullptr;
  return &All[static_cast<std::size_t>(id)];
}
