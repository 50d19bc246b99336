/*
 * Puts the first offer on the main window's offer tab. AddTo adds this component with its art and
 * tap, then attaches it to the tab's events; from there the base counts down and asks the
 * overrides for the timer and for the reasons to end.
 */
#include "economy/offers/FirstOfferPurchaseTab.h"

#include "core/PlayerData.h"
#include "economy/OfferPurchasesController.h"
#include "economy/offers/FirstOfferPurchasePopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/IMainWindow.h"
#include "kit/popups/PopupSystem.h"
#include "kit/widgets/TabButtonSpript.h"

FirstOfferPurchaseTab* FirstOfferPurchaseTab::AddTo(IMainWindow& window) {
  TabButtonSpript* tabScript = window.GetOfferPurchaseTab();
  if (!tabScript) return nullptr;
  engine::GameObject* object = tabScript->game_object();
  // A window that already has the component gets it back, without a second picture or tap
  // callback.
  if (auto* existing = object->get_component<FirstOfferPurchaseTab>()) return existing;
  auto* tab = object->add_component<FirstOfferPurchaseTab>();
  auto* rect = object->get_component<engine::RectTransform>();

  tab->AddArtAndCountdown(*rect, "ui/icons/video");

  engine::Handle<FirstOfferPurchaseTab> self(tab);
  if (auto* button = object->get_component<engine::Button>())
    button->on_click.add([self] {
      if (self) self->OpenOfferPopup();
    });
  // Must follow AddArtAndCountdown, whose parts it shrinks to zero; the later call from start then
  // does nothing.
  tab->Attach();
  return tab;
}

std::shared_ptr<TimerObject> FirstOfferPurchaseTab::GetTimer() {
  return OfferPurchasesController::GetFirstOfferTimer();
}

// Until the player's resources exist the offer counts as still applying.
bool FirstOfferPurchaseTab::IsNoAds() { return PlayerData::DataResources && PlayerData::DataResources->NoAds(); }

void FirstOfferPurchaseTab::OnStopTimer() { OfferPurchasesController::StopFirstOfferPurchase(); }

void FirstOfferPurchaseTab::OpenOfferPopup() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  // The template has to exist before the popup is opened by type; repeated registration returns at
  // once.
  FirstOfferPurchasePopup::RegisterTemplate();
  popups->OpenPopup<FirstOfferPurchasePopup>();
}
