/*
 * Registers a popup whose content is the share preview made by EventPopupParts, and shares the
 * previewed picture when its button is pressed. The callback raises the sharing counter and adds
 * no money.
 */
#include "events/newyear/NewYearInfoPopup.h"

#include "core/PlayerData.h"
#include "engine/core/Templates.h"
#include "events/newyear/NewYearShare.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/popups/PopupTemplates.h"

void NewYearInfoPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NewYearInfoPopup>(
      TemplatePath, {800, 860}, [](NewYearInfoPopup& popup, engine::RectTransform& window) {
        engine::Handle<NewYearInfoPopup> self(&popup);
        popup.shareImagePreview = engine::Handle<engine::ui::Image>(
            EventPopupParts::AddSharePreview(popup, window, "Popup.NewYearInfo.Title", [self] {
              if (self) self->PressConfirmShare();
            }));
      });
}

void NewYearInfoPopup::PressConfirmShare() {
  // Without a preview picture the press ends here, with nothing shared or counted.
  if (!shareImagePreview || !shareImagePreview->sprite) return;
  EventPopupParts::SharePicture(shareImagePreview->sprite, NewYearShare::Message(), [] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  });
}
