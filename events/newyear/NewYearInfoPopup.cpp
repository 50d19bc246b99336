#include "events/newyear/NewYearInfoPopup.h"

#include "core/PlayerData.h"
#include "engine/core/Templates.h"
#include "events/newyear/NewYearShare.h"
#include "events/world/popups/EventPopupParts.h"
#include "ui/popups/PopupTemplates.h"

void NewYearInfoPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NewYearInfoPopup>(
      TemplatePath, {820, 860}, [](NewYearInfoPopup& popup, engine::RectTransform& window) {
        engine::Handle<NewYearInfoPopup> self(&popup);
        PopupTemplates::AddText(window, "Popup.NewYearInfo.Title", {0, 340}, {760, 100}, 50);
        popup.shareImagePreview = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(window, "SharePreview", {0, 90}, {360, 360}, "ui/popup/rays"));
        PopupTemplates::AddButton(window, "share", {0, -190},
                                  [self] {
                                    if (self) self->PressConfirmShare();
                                  })
            ->game_object()
            ->set_name("Share");
        PopupTemplates::AddOk(popup, window, {0, -330});
      });
}

void NewYearInfoPopup::PressConfirmShare() {
  if (!shareImagePreview || !shareImagePreview->sprite) return;
  EventPopupParts::SharePicture(shareImagePreview->sprite, NewYearShare::Message(), [] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  });
}
