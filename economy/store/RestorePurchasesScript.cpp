/*
 * Puts a restored no-ads purchase back into the player's resources, matching the delivered id
 * against two catalogue rows; other ids change nothing.
 */
#include "economy/store/RestorePurchasesScript.h"

#include "core/PlayerData.h"
#include "core/store/StoreItems.h"

void RestorePurchasesScript::RestorePurchase(const std::string& id) {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!money) return;
  const StoreItem* offerNoAds = StoreItems::GetByNameKey("offernoads");
  const StoreItem* noAds = StoreItems::GetByNameKey("noads");
  // The flag goes straight into the record: nothing on screen is fitted again.
  if (offerNoAds && id == offerNoAds->KeyAndroid) {
    // The offer also brings its row's diamonds; the plain no-ads product sets only the flag.
    money->AddMoney(offerNoAds->CountGoods, TypeMoney::Diamond, false);
    money->GetData().NoAds = true;
  } else if (noAds && id == noAds->KeyAndroid) {
    money->GetData().NoAds = true;
  }
}
