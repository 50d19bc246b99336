/*
 * Moves the top bar in front of the popups or back, and turns its button taps into calls and
 * events for the settings and the store. Both counters raise the same store event, with true for
 * coins and false for diamonds. The diamond background is checked again in every update.
 */
#include "screens/hud/TopPanelInfo.h"

#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "engine/core/GameObject.h"
#include "kit/GameHelper.h"
#include "kit/GuiEvents.h"
#include "kit/settings/SettingsPopup.h"
#include "screens/hud/CoinsFromMoneyBoxInfo.h"

void TopPanelInfo::SetAsMain(bool value) {
  isMain = value;
  if (canvas) canvas->set_sorting_order(value ? InFrontSortingOrder : NormalSortingOrder);
  // In front, the bar would catch touches meant for the popup it covers, so its raycaster is off
  // exactly while it is the main one.
  if (raycaster) raycaster->set_enabled(!value);
}

void TopPanelInfo::OpenSettingsPopup() { SettingsPopup::Open(); }

void TopPanelInfo::OpenCoinsPopup() { GuiEvents::StoreCounterTappedEvent.invoke(true); }

void TopPanelInfo::OpenStoreDiamond() { GuiEvents::StoreCounterTappedEvent.invoke(false); }

engine::Transform* TopPanelInfo::GetTopBar() const { return transform()->find("TopBar"); }

void TopPanelInfo::ShowMoneyBoxInfo(double coins) {
  // Without a place of its own the notice is attached to the bar itself.
  CoinsFromMoneyBoxInfo* notice =
      CoinsFromMoneyBoxInfo::Create(moneyBoxInfoPlace ? moneyBoxInfoPlace->transform() : transform());
  notice->SetMoneyValueText(GameHelper::FormatPrice(coins, true));
  notice->StartAnimation();
}

void TopPanelInfo::update() {
  if (ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond)) {
    // Asked each frame: the model lives in the experiments save, which a reload replaces.
    const auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
    // A missing model counts as no reward. The two backgrounds are set to opposite states, so one
    // replaces the other.
    const bool glow = model && model->CheckNotification();
    if (diamondGlow) diamondGlow->set_active(glow);
    if (bgStandart) bgStandart->set_active(!glow);
  }
}
