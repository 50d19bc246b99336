/*
 * First step of a two-step question: each answer registers the template of the popup that follows
 * and then opens it.
 */
#include "services/feedback/RateUsLikeGamePopup.h"

#include "kit/popups/PopupSystem.h"
#include "services/feedback/RateUsQuestion.h"
#include "services/feedback/RateUsRatePopup.h"
#include "services/feedback/RateUsSendFeedbackPopup.h"

void RateUsLikeGamePopup::RegisterTemplate() {
  RegisterRateUsQuestion<RateUsLikeGamePopup>("rateUsLikeGame", "yes", "no");
}

void RateUsLikeGamePopup::OnPressYes() {
  // Registering comes before opening; on later presses it returns early because the template
  // already exists.
  RateUsRatePopup::RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<RateUsRatePopup>();
}

void RateUsLikeGamePopup::OnPressNo() {
  RateUsSendFeedbackPopup::RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<RateUsSendFeedbackPopup>();
}
