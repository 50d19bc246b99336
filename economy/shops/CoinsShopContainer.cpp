/*
 * Fills the coins section of the diamond store and carries out its conversions. Init makes one
 * element per catalogue offer and listens to its taps, and a routine refreshes the elements'
 * amounts. A tap reaches TryBuyGoods with its element already closed to further taps, so a refused
 * conversion has to release it.
 */
#include "economy/shops/CoinsShopContainer.h"

#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "economy/BuyingCoinsDataBase.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"

void CoinsShopContainer::Init(StoreDiamondPopup* popup) {
  storeDiamondPopup = engine::Handle<StoreDiamondPopup>(popup);
  shopElements.clear();
  if (!containerTransform) return;
  CoinsShopElement::RegisterTemplate();
  for (const BuyingCoinsDBItem& offer : BuyingCoinsDataBase::Current().All) {
    engine::GameObject* copy =
        engine::Templates::instantiate(CoinsShopElement::TemplatePath, containerTransform->transform());
    auto* element = copy ? copy->get_component<CoinsShopElement>() : nullptr;
    if (!element) continue;
    copy->set_name("CoinsOffer " + offer.ShopNameKey);
    subscribe(element->OnClicked, [this](CoinsShopElement* clicked) { TryBuyGoods(clicked); });
    element->SetData(offer);
    shopElements.emplace_back(element);
  }
}

void CoinsShopContainer::start() { start_routine(RefreshEverySecond()); }

// Runs a first pass at once, then one each second. The list is read anew in each pass, so elements
// that Init adds later are refreshed too.
engine::Routine CoinsShopContainer::RefreshEverySecond() {
  while (true) {
    for (const auto& element : shopElements)
      if (element) element->Refresh();
    co_await engine::WaitForSeconds{1};
  }
}

void CoinsShopContainer::TryBuyGoods(CoinsShopElement* element) {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!element || !money) return;
  // Worked out afresh, since the amount on the tile may be up to a second old.
  const double amount = element->GetActualGoodsValue();
  if (amount <= 0) {
    // No income right now: the offer would pay nothing, so it takes nothing.
    element->Release();
    element->Refresh();
    return;
  }
  const int32_t price = element->GetData().Price;
  // The diamonds are taken before any coins are given; a false result means nothing was converted,
  // so the element takes taps again and the player is told about the missing diamonds.
  if (!money->RemoveMoney(price, TypeMoney::Diamond, true, false)) {
    element->Release();
    NoDiamondsPopup::Open();
    if (storeDiamondPopup) storeDiamondPopup->Close();
    return;
  }
  // Counted only once the diamonds are paid, and skipped when there are no statistics.
  if (PlayerData::DataStatistic) {
    PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
    statistics.NumberOfCrystallsIsConvertedToCoins += price;
    statistics.CrystalsToCoins += price;
  }
  // No Release on this path: the element stays closed to taps until AnimateFinished opens it after
  // the highlight.
  element->AnimateBought(HighlightSeconds);
  SoundController::Play2D(purchaseSound);
  money->AddMoney(GameHelper::GetNumberAsFormatPrice(amount), TypeMoney::Coin, true);
}
