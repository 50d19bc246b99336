/*
 * Picks the player's message from a delivery: opened first, then saved, else not sent.
 */
#include "services/ReportDeliveryText.h"

#include "kit/Localizator.h"
#include "kit/helpers/PathLines.h"
#include "kit/localization/TranslatedFormat.h"

std::string ReportDeliveryText::Of(const ReportController::Delivery& delivery) {
  if (delivery.Opened) return Localizator::Translate("reportSceneMailReady");
  // TooLong only chooses the wording here; if saving failed too, the path is empty and the last
  // message applies.
  if (!delivery.SavedTo.empty())
    return Localizator::Translate(delivery.TooLong ? "reportSceneSavedAs" : "reportSceneSavedNoMail") + "\n" +
           PathLines::Wrap(delivery.SavedTo.string()) + "\n" +
           TranslatedFormat("reportSceneMailFile", {delivery.SupportEmail});
  return TranslatedFormat("reportSceneNotSent", {delivery.SupportEmail});
}
