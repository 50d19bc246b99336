#include "services/feedback/RateUsLikeGamePopup.h"

#include "services/feedback/RateUsRatePopup.h"
#include "services/feedback/RateUsSendFeedbackPopup.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

void RateUsLikeGamePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<RateUsLikeGamePopup>(
      TemplatePath, {800, 460}, [](RateUsLikeGamePopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "rateUsLikeGame", {0, 80}, {740, 200}, 48);
        PopupTemplates::AddYesNo(popup, window, "yes", "no");
      });
}

void RateUsLikeGamePopup::OnPressYes() {
  RateUsRatePopup::RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<RateUsRatePopup>();
}

void RateUsLikeGamePopup::OnPressNo() {
  RateUsSendFeedbackPopup::RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<RateUsSendFeedbackPopup>();
}
