/*
 * Builds the two side tabs that bring a world's amber offers back, and ties each tab to its offer.
 * BuildTabs makes one canvas under the world's object, has BuildTab assemble both tabs on it and
 * hands their sliding scripts to the controller, which shows and hides them. A tab keeps only its
 * world's traits and which offer it is; timer, bought flag and stopping come from the controller's
 * static methods.
 */
#include "events/world/offers/EventOfferPurchaseTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "events/world/offers/EventFirstOfferPopup.h"
#include "events/world/offers/EventOfferPurchasesController.h"
#include "events/world/offers/EventSecondOfferPopup.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/sound/TapSound.h"

namespace {

// One tab on the right edge, its right side just inside the screen when shown.
EventOfferPurchaseTab* BuildTab(engine::RectTransform& canvas, const char* name, float y,
                                EventOfferPurchasesController& offers, bool second) {
  auto* rect = engine::RectTransform::create(name, canvas.transform());
  rect->set_anchors({1, 0.5f}, {1, 0.5f});
  // With anchor and pivot both on the right edge, x is the distance of the tab's right side from
  // the screen's edge.
  rect->set_pivot({1, 0.5f});
  rect->set_size({200, 160});
  rect->set_anchored_position({0, y});
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite("ui/hud/tab");
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  rect->game_object()->add_component<TapSound>();
  auto* label = PopupTemplates::AddPlainText(*rect, "Label", {50, 0}, {84, 70}, 30);
  label->color = engine::Color::white();
  // On one line, shrunk a little: wrapped, "Offer!" read "Offe" with the rest below the box.
  label->wrap = false;
  label->min_font_size = 20;
  label->game_object()->add_component<LocalizeText>()->Id = "offerTab";
  auto* script = rect->game_object()->add_component<TabButtonSpript>();
  // Shown, the right side is 10 units inside the edge. Hidden, it is 230 beyond it, and as the tab
  // is 200 wide its left side is 30 units off the screen.
  script->showedXPosition = -10;
  script->hiddenXPosition = 230;
  script->animationTime = 0.4f;

  auto* tab = rect->game_object()->add_component<EventOfferPurchaseTab>();
  // World and offer are set before the countdown is added and the tab attached, because GetTimer
  // and IsNoAds answer null and false without a world.
  tab->traits = offers.traits;
  tab->second = second;
  tab->AddArtAndCountdown(*rect, "ui/currency/amber");

  engine::Handle<EventOfferPurchaseTab> self(tab);
  // The handler tests a handle, so a click does nothing once the tab has been destroyed.
  button->on_click.add([self] {
    if (self) self->OpenOfferPopup();
  });
  tab->Attach();
  return tab;
}

}  // namespace

void EventOfferPurchaseTab::BuildTabs(engine::GameObject& root, EventOfferPurchasesController& offers) {
  auto* canvasRect = engine::RectTransform::create("OfferTabs", &root.transform());
  auto* canvas = canvasRect->game_object()->add_component<engine::Canvas>();
  canvas->set_render_mode(engine::Canvas::RenderMode::ScreenOverlay);
  canvas->override_sorting = true;
  canvas->set_sorting_order(CanvasSortingOrder);
  canvasRect->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  canvasRect->game_object()->add_component<engine::GraphicRaycaster>();
  // The tabs are 160 high and centred at 330 and 60, so they span 250 to 410 and -20 to 140,
  // leaving 110 units between them.
  EventOfferPurchaseTab* first = BuildTab(*canvasRect, "FirstOfferTab", 330, offers, false);
  EventOfferPurchaseTab* second = BuildTab(*canvasRect, "SecondOfferTab", 60, offers, true);
  // The controller gets the sliding scripts, not the tabs themselves; until this is done its calls
  // to show or hide a tab have no effect.
  offers.offerFirstPurchaseTab =
      engine::Handle<TabButtonSpript>(first->game_object()->get_component<TabButtonSpript>());
  offers.offerSecondPurchaseTab =
      engine::Handle<TabButtonSpript>(second->game_object()->get_component<TabButtonSpript>());
}

std::shared_ptr<TimerObject> EventOfferPurchaseTab::GetTimer() {
  return traits ? EventOfferPurchasesController::GetOfferTimer(*traits, second) : nullptr;
}

bool EventOfferPurchaseTab::IsNoAds() {
  // The inherited question is answered with the bought flag of this offer; a tab without a world
  // counts as not bought.
  return traits && EventOfferPurchasesController::IsOfferBought(*traits, second);
}

void EventOfferPurchaseTab::OnStopTimer() {
  // The stop also hides this tab, through the controller registered for the world.
  if (traits) EventOfferPurchasesController::StopOfferPurchase(*traits, second);
}

void EventOfferPurchaseTab::OpenOfferPopup() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups || !traits) return;
  // The tab shows only while its world is open, and a popup opened without a world takes the open one.
  if (second) {
    // Registration comes first because the popup is opened by its type; repeating it at each tap
    // costs only the check for an existing template.
    EventSecondOfferPopup::RegisterTemplate();
    popups->OpenPopup<EventSecondOfferPopup>();
  } else {
    EventFirstOfferPopup::RegisterTemplate();
    popups->OpenPopup<EventFirstOfferPopup>();
  }
}
