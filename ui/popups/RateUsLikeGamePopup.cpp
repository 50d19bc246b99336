/*
 * Registers the window of the rating question, a text with a Yes and No pair. Repeated calls are
 * harmless, since a path already registered ends the method at once.
 */
#include "ui/popups/RateUsLikeGamePopup.h"

#include "engine/core/Templates.h"
#include "ui/popups/PopupTemplates.h"

void RateUsLikeGamePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<RateUsLikeGamePopup>(
      TemplatePath, {800, 460}, [](RateUsLikeGamePopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "rateUsLikeGame", {0, 80}, {740, 200}, 48);
        PopupTemplates::AddYesNo(popup, window, "yes", "no");
      });
}
