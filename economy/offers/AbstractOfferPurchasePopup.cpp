/*
 * Keeps an offer's countdown going while its popup lives. Initializing hooks Countdown to the time
 * controller's update event, and each update rewrites the text and checks whether the offer has
 * ended. The hook goes at the offer's end, at Close or at Disposing, whichever comes first.
 * Derived classes supply the timer, the text and what ending the offer does.
 */
#include "economy/offers/AbstractOfferPurchasePopup.h"

#include "core/time/TimeController.h"
#include "economy/StoreController.h"
#include "economy/store/StoreElem.h"
#include "kit/Localizator.h"

void AbstractOfferPurchasePopup::Initializing() {
  if (offerPurchasesElem) offerPurchasesElem->Init();
  StoreController::Instance().SetSounds(fineBuySound, badBuySound);
  timerOffer = GetTimer();
  counting = true;
  TimeController::Instance().OnUpdateEvent.add(this, [this] { Countdown(); });
  TimerLabel = Localizator::Translate("new_sale_1_popup_timer");
}

void AbstractOfferPurchasePopup::OnOpenWindowComplete() {
  BasePopup::OnOpenWindowComplete();
  ITimeController& clock = TimeController::Instance();
  if (timerOffer) timerOffer->SetPause(false, clock.GetCurrentTime());
}

void AbstractOfferPurchasePopup::Countdown() {
  ITimeController& clock = TimeController::Instance();
  if (!timerOffer) {
    Unsubscribe();
    return;
  }
  const TimeLeft left(clock.GetTimeLeft(*timerOffer));
  if (timerText) timerText->set_text(GetTimerString(left));
  // Whole hours are compared: with a limit of 24, an offer with 24 h 59 min left goes on and one
  // with 25 h is ended.
  if (left.Hours > timeLimit) {
    // More time than any offer is given: a broken clock or save; the offer ends for good.
    clock.DestroyTimer(timerOffer);
    // With no timer IsOfferTimeDone is true, so a later Close does not bring the tab back.
    timerOffer.reset();
    Unsubscribe();
    StopTimer();
    return;
  }
  if (timerOffer->IsDone) {
    Unsubscribe();
    StopTimer();
  }
}

void AbstractOfferPurchasePopup::Unsubscribe() {
  // Countdown, Close and Disposing may each come here; after the first of them the flag makes the
  // call do nothing.
  if (!counting) return;
  counting = false;
  TimeController::Instance().OnUpdateEvent.remove_all_of(this);
}

void AbstractOfferPurchasePopup::OnPressYes() {
  if (!StoreElem::IsPurchaseProcess && offerPurchasesElem) offerPurchasesElem->TryBuy();
}

void AbstractOfferPurchasePopup::Close() {
  if (!IsOfferTimeDone()) SetPurchaseButtonAsActive();
  Unsubscribe();
  BasePopup::Close();
}

void AbstractOfferPurchasePopup::Disposing() { Unsubscribe(); }
