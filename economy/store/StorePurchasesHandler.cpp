#include "economy/store/StorePurchasesHandler.h"

#include "core/PlayerData.h"
#include "core/store/StoreItems.h"
#include "economy/store/StoreSpecials.h"
#include "kit/screen/UIHeightCorrector.h"

namespace {
bool IsRow(const std::string& id, const char* nameKey) {
  const StoreItem* row = StoreItems::GetByNameKey(nameKey);
  return row && row->KeyAndroid == id;
}
}  // namespace

void StorePurchasesHandler::PurchaseCompliteHandler(int count, TypeMoney typeMoney, const std::string& id) {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!money) return;
  if (IsRow(id, "offernoads") || IsRow(id, "noads")) {
    money->SetNoAds(true);
    // Without ads no banner takes room: the main panels are fitted to the screen again.
    UIHeightCorrector::Refresh();
  }
  // The free diamond is granted by the window that showed its video.
  if (id != "Diamond_Free") money->AddMoney(count, typeMoney, false);
  if (StoreSpecials::IsSpecial(id)) StoreSpecials::GrantOrOwe(id);
  PurchaseGrantEvent.invoke(count, typeMoney, id);
  PlayerData::Save(true);
}
