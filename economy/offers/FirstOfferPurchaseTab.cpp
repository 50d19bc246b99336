#include "economy/offers/FirstOfferPurchaseTab.h"

#include "core/PlayerData.h"
#include "economy/OfferPurchasesController.h"
#include "economy/offers/FirstOfferPurchasePopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/MainGameWindow.h"
#include "ui/art/ArtList.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

FirstOfferPurchaseTab* FirstOfferPurchaseTab::AddTo(MainGameWindow& window) {
  TabButtonSpript* tabScript = window.offerPurchaseTab.get();
  if (!tabScript) return nullptr;
  engine::GameObject* object = tabScript->game_object();
  if (auto* existing = object->get_component<FirstOfferPurchaseTab>()) return existing;
  auto* tab = object->add_component<FirstOfferPurchaseTab>();
  auto* rect = object->get_component<engine::RectTransform>();

  // The offer's art over the tab, the countdown on a plate under it.
  auto* art = PopupTemplates::AddPicture(*rect, "OfferArt", {-20, 100}, {90, 90}, "ui/icons/video");
  tab->ches = engine::Handle<engine::RectTransform>(art->game_object()->get_component<engine::RectTransform>());
  auto* plate = engine::RectTransform::create("TimerPlate", rect->transform());
  plate->set_size({230, 64});
  plate->set_anchored_position({-10, -100});
  auto* plateImage = plate->game_object()->add_component<engine::ui::Image>();
  plateImage->sprite = ArtList::GetSprite("ui/hud/counter");
  plateImage->type = engine::ui::Image::Type::Sliced;
  plateImage->raycast_target = false;
  tab->timer = engine::Handle<engine::RectTransform>(plate);
  auto* text = PopupTemplates::AddPlainText(*plate, "Timer", {0, 0}, {220, 60}, 34);
  text->color = engine::Color::white();
  tab->timerText = engine::Handle<engine::Text>(text);

  engine::Handle<FirstOfferPurchaseTab> self(tab);
  if (auto* button = object->get_component<engine::Button>())
    button->on_click.add([self] {
      if (self) self->OpenOfferPopup();
    });
  tab->Attach();
  return tab;
}

std::shared_ptr<TimerObject> FirstOfferPurchaseTab::GetTimer() {
  return OfferPurchasesController::GetFirstOfferTimer();
}

bool FirstOfferPurchaseTab::IsNoAds() { return PlayerData::DataResources && PlayerData::DataResources->NoAds(); }

void FirstOfferPurchaseTab::OnStopTimer() { OfferPurchasesController::StopFirstOfferPurchase(); }

void FirstOfferPurchaseTab::OpenOfferPopup() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  FirstOfferPurchasePopup::RegisterTemplate();
  popups->OpenPopup<FirstOfferPurchasePopup>();
}
