/*
 * Builds and drives the popups of the two amber offers. Both templates come from one Register
 * function and differ in their texts and store row. An opened popup settles on its world in
 * Initializing, and its overrides then reach the timer and the side tab through
 * EventOfferPurchasesController, with IsSecondOffer choosing between the pair.
 */
#include "events/world/offers/EventOfferPopup.h"

#include <algorithm>
#include <cmath>

#include "economy/offers/OfferPurchaseAnimationBehaviourPopup.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreElemLayout.h"
#include "engine/core/Templates.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/framework/WorldRows.h"
#include "events/world/offers/EventFirstOfferPopup.h"
#include "events/world/offers/EventOfferPurchasesController.h"
#include "events/world/offers/EventSecondOfferPopup.h"
#include "kit/GameHelper.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/popups/ScalingAnimationBehaviourPopup.h"

// The body is defined in this source file, so the templates that use it must be registered here
// too; another file could not instantiate it.
template <class T>
void EventOfferPopup::Register(const char* path, const char* titleKey, const char* textKey, const char* nameKey) {
  if (engine::Templates::has(path)) return;
  // The builder captures the keys as bare pointers, so they must outlive the registration. The
  // callers below pass string literals, which do.
  PopupTemplates::Register<T>(
      path, {1000, 1000}, [titleKey, textKey, nameKey](T& popup, engine::RectTransform& window) {
        // The click handler holds this handle instead of the reference and tests it, so a tap
        // after the popup is gone does nothing.
        engine::Handle<T> self(&popup);
        popup.game_object()->template add_component<ScalingAnimationBehaviourPopup>();
        popup.game_object()->template add_component<OfferPurchaseAnimationBehaviourPopup>();
        PopupTemplates::AddText(window, titleKey, {0, 400}, {860, 110}, 58);
        PopupTemplates::AddPicture(window, "Art", {0, 245}, {190, 190}, "ui/currency/amber");
        PopupTemplates::AddText(window, textKey, {0, 105}, {880, 80}, 36);
        // The tile is top-anchored: its top 460 below the window's.
        StoreElem* tile = StoreElemLayout::Create(window, nameKey, {0, -460});
        popup.storeElem = engine::Handle<StoreElem>(tile);
        // The inherited field points at the same tile as storeElem, so the shared offer code and
        // this class work on one store element.
        popup.offerPurchasesElem = popup.storeElem;
        popup.timerText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Timer", {0, -230}, {860, 60}, 40));
        PopupTemplates::AddButton(window, "new_sale_1_popup_buy", {0, -365},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Yes");
        PopupTemplates::AddClose(popup, window, {430, 430});
      });
}

void EventFirstOfferPopup::RegisterTemplate() {
  Register<EventFirstOfferPopup>(TemplatePath, "EventOffer.First.Title", "EventOffer.First.Text", "raptorevent.offer1");
}

void EventSecondOfferPopup::RegisterTemplate() {
  Register<EventSecondOfferPopup>(TemplatePath, "EventOffer.Second.Title", "EventOffer.Second.Text",
                                  "raptorevent.offer2");
}

int EventOfferPopup::SeasonHours(TypeGameEvent type) {
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
  const SeasonInfo* season = manager ? manager->GetActualSeason() : nullptr;
  // Seconds become hours rounded up: a season of 91800 seconds is 25.5 hours and counts as 26. No
  // season gives 0.
  const double hours = season ? std::ceil((season->EndDate - season->StartDate) / 3600) : 0;
  // The lower bound turns a missing or very short season into 24 hours; the upper one keeps the
  // value within the range of int.
  return static_cast<int>(std::clamp(hours, 24.0, 1e6));
}

void EventOfferPopup::Initializing() {
  // A world that is already set is kept. Otherwise the loop runs to its end, so with several
  // boards open the last one in WorldRows::All is taken.
  if (!world)
    for (const WorldTraits* traits : WorldRows::All)
      if (OpenEventWorlds::IsOpen(traits->Type)) world = traits;
  // A season-long offer stays within the time guard.
  if (world) timeLimit = std::max(timeLimit, SeasonHours(world->Type));
  // The base runs last, so that it starts with the world chosen and the time limit already raised.
  AbstractOfferPurchasePopup::Initializing();
}

std::shared_ptr<TimerObject> EventOfferPopup::GetTimer() {
  // Null when the popup has no world or when that world's offer has no timer.
  return world ? EventOfferPurchasesController::GetOfferTimer(*world, IsSecondOffer()) : nullptr;
}

void EventOfferPopup::StopTimer() {
  // Goes through the controller's static stop, which hides the tab and saves as well as stopping
  // the timer.
  if (world) EventOfferPurchasesController::StopOfferPurchase(*world, IsSecondOffer());
}

engine::Vector3 EventOfferPopup::GetPositionPurchaseButton() {
  EventOfferPurchasesController* offers = world ? EventOfferPurchasesController::Instance(world->Type) : nullptr;
  // With no world or no live controller the position is the zero vector.
  return offers ? offers->GetOfferPurchaseButtonPosition(IsSecondOffer()) : engine::Vector3{};
}

void EventOfferPopup::SetPurchaseButtonAsActive() {
  if (EventOfferPurchasesController* offers = world ? EventOfferPurchasesController::Instance(world->Type) : nullptr)
    offers->SetActiveOfferPurchaseButton(IsSecondOffer(), true);
}

std::string EventOfferPopup::GetTimerString(const TimeLeft& time) {
  const std::string left = GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(time);
  // The label is put in front of the time only when the popup has no store tile.
  return storeElem ? left : TimerLabel + "    " + left;
}
