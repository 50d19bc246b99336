/*
 * Builds the first offer's popup and ties the timed-offer base to this one offer. RegisterTemplate
 * lays the window out once, with the product tile, the former price, the timer text and the
 * buttons. When the popup starts, FormerPrice works the struck-through price out from the tile's
 * localized price. The overrides link the base's countdown and closing to the offer controller and
 * to the main window's offer tab.
 */
#include "economy/offers/FirstOfferPurchasePopup.h"

#include <cctype>

#include <fmt/format.h>

#include "economy/OfferPurchasesController.h"
#include "economy/StoreController.h"
#include "economy/offers/OfferPurchaseAnimationBehaviourPopup.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreElemLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/popups/ScalingAnimationBehaviourPopup.h"

void FirstOfferPurchasePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<FirstOfferPurchasePopup>(
      TemplatePath, {1000, 1000}, [](FirstOfferPurchasePopup& popup, engine::RectTransform& window) {
        // The buy button's callback runs long after this builder has returned, so it keeps a
        // handle and tests it at the tap.
        engine::Handle<FirstOfferPurchasePopup> self(&popup);
        popup.game_object()->add_component<ScalingAnimationBehaviourPopup>();
        // Adds the flight into the tab at closing; at opening this behaviour adds nothing to the
        // sequence.
        popup.game_object()->add_component<OfferPurchaseAnimationBehaviourPopup>();
        PopupTemplates::AddText(window, "new_sale_1_popup_title", {0, 400}, {860, 110}, 58);
        PopupTemplates::AddPicture(window, "Art", {0, 240}, {200, 200}, "ui/icons/video");
        PopupTemplates::AddText(window, "new_sale_1_popup_text", {0, 100}, {880, 80}, 36);
        // The tile is top-anchored: its top 460 below the window's.
        StoreElem* tile = StoreElemLayout::Create(window, "offernoads", {0, -460});
        popup.storeElem = engine::Handle<StoreElem>(tile);
        // One tile under two fields: the base initializes it and buys through it, this class reads
        // its product key.
        popup.offerPurchasesElem = popup.storeElem;

        // The former price, struck through.
        auto* old = PopupTemplates::AddPlainText(window, "OldPrice", {0, -220}, {400, 60}, 42);
        old->color = {0.55f, 0.5f, 0.62f, 1};
        popup.oldPriceText = engine::Handle<engine::Text>(old);
        // A child of the price text, so it keeps its place on it; its width stays 220 however long
        // the price is.
        auto* strike = engine::RectTransform::create("Strike", old->transform());
        strike->set_size({220, 5});
        auto* line = strike->game_object()->add_component<engine::ui::Image>();
        line->color = {0.85f, 0.2f, 0.25f, 1};
        line->raycast_target = false;

        popup.timerText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Timer", {0, -290}, {860, 60}, 40));
        PopupTemplates::AddButton(window, "new_sale_1_popup_buy", {0, -400},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Yes");

        PopupTemplates::AddClose(popup, window, {430, 430});
      });
}

// For "$6.99" the number runs from index 1 up to 5, 6.99 / 70 * 100 is about 9.986, and the result
// is "$9.99". A bare ".99" becomes "1.41".
std::string FirstOfferPurchasePopup::FormerPrice(const std::string& price) {
  // The first number in the text: digits with an optional fraction, or a bare fraction such as ".99".
  const auto digit = [&](std::size_t i) {
    // The bounds test allows asking for the index after the last character. The cast is needed
    // because isdigit is undefined for negative values, which the bytes of a UTF-8 currency sign
    // can be as plain char.
    return i < price.size() && std::isdigit(static_cast<unsigned char>(price[i]));
  };
  std::size_t begin = 0;
  while (begin < price.size() && !digit(begin) && !(price[begin] == '.' && digit(begin + 1))) ++begin;
  if (begin == price.size()) return {};
  std::size_t end = begin;
  while (digit(end)) ++end;
  // A dot belongs to the number only when a digit follows it; in "5." it stays with the text
  // behind the number.
  if (end < price.size() && price[end] == '.' && digit(end + 1)) {
    ++end;
    while (digit(end)) ++end;
  }
  float value = 0;
  // The text cut out always starts like a number, but stof still throws when it is too large for a
  // float; such a price gives an empty text.
  try {
    value = std::stof(price.substr(begin, end - begin));
  } catch (const std::exception&) {
    return {};
  }
  // The number takes its own place, so a currency before or after it, and the currency code, stay where they are.
  return price.substr(0, begin) + fmt::format("{:.2f}", value / 70 * 100) + price.substr(end);
}

void FirstOfferPurchasePopup::start() {
  if (!storeElem || !oldPriceText) return;
  oldPriceText->set_text(FormerPrice(StoreController::Instance().GetProductLocalizedPriceById(storeElem->GetKey())));
}

std::shared_ptr<TimerObject> FirstOfferPurchasePopup::GetTimer() {
  return OfferPurchasesController::GetFirstOfferTimer();
}

// The offer's tab ends the offer through the same controller call, so the end may come from either
// of them.
void FirstOfferPurchasePopup::StopTimer() { OfferPurchasesController::StopFirstOfferPurchase(); }

engine::Vector3 FirstOfferPurchasePopup::GetPositionPurchaseButton() {
  const IMainScreen* gui = IMainScreen::Instance();
  const IMainWindow* window = gui ? gui->GetMainGameWindow() : nullptr;
  // Without a main screen or its window the position is the zero vector, and the closing flight
  // would head there.
  return window ? window->GetOfferPurchaseButtonPosition() : engine::Vector3{};
}

void FirstOfferPurchasePopup::SetPurchaseButtonAsActive() {
  if (IMainScreen* gui = IMainScreen::Instance())
    if (IMainWindow* window = gui->GetMainGameWindow()) window->SetActiveOfferPurchaseButton(true);
}

std::string FirstOfferPurchasePopup::GetTimerString(const TimeLeft& time) {
  const std::string clock = GameHelper::GetTimeStringLikeClock(time, false);
  // The template sets the tile, so its popups show the bare clock; the label goes in front only
  // where there is no tile.
  return storeElem ? clock : TimerLabel + "    " + clock;
}
