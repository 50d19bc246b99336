/*
 * Fills the goods window either with coins and a computed amount, or with a diamond and no amount.
 */
#include "ui/popups/TakeDiamondGoodsPopup.h"

#include "core/PlayerData.h"
#include "ui/GameHelper.h"
#include "ui/art/ArtList.h"

void TakeDiamondGoodsPopup::SetCoinsGoods(const std::string& idKey) {
  goodsKey = idKey;
  if (goodsImage) goodsImage->sprite = ArtList::GetSprite("ui/currency/coin");
  // At 5 coins per second the amount is 300. The cast comes first, so the multiplication is done
  // in double.
  if (countText && PlayerData::DataResources)
    countText->set_text(
        GameHelper::FormatPrice(static_cast<double>(PlayerData::DataResources->CoinsPerSecond()) * 60, true));
}

void TakeDiamondGoodsPopup::SetGoods(const std::string& idKey) {
  goodsKey = idKey;
  if (goodsImage) goodsImage->sprite = ArtList::GetSprite("ui/currency/diamond");
  // Clears an amount that an earlier SetCoinsGoods call may have left.
  if (countText) countText->set_text("");
}
