#include "ui/hud/TopPanelInfo.h"

#include "core/PlayerData.h"
#include "ui/GameHelper.h"
#include "ui/GuiServices.h"

void TopPanelInfo::SetAsMain(bool value) {
  isMain = value;
  if (canvas) canvas->set_sorting_order(value ? InFrontSortingOrder : NormalSortingOrder);
  if (raycaster) raycaster->set_enabled(!value);
}

void TopPanelInfo::OpenSettingsPopup() {
  if (const auto& open = GuiServices::Get().OpenSettings) open();
}

void TopPanelInfo::OpenCoinsPopup() {
  if (const auto& open = GuiServices::Get().OpenStore) open(true);
}

void TopPanelInfo::OpenStoreDiamond() {
  if (const auto& open = GuiServices::Get().OpenStore) open(false);
}

void TopPanelInfo::update() {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!money) return;
  if (coinsText) coinsText->set_text(GameHelper::FormatPrice(money->Coins(), true));
  if (diamondsText) diamondsText->set_text(GameHelper::FormatPrice(money->Diamonds()));
  if (incomeText)
    incomeText->set_text(GameHelper::FormatPrice(static_cast<double>(money->CoinsPerSecond()), true) + "/s");
}
