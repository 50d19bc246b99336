/*
 * Counts down to the end of a world's season. SetData stores the absolute end date, and update
 * subtracts the current time from it on each call, so missed frames cause no drift.
 */
#include "events/world/widgets/ScoreInfoPopup.h"

#include "core/time/TimeController.h"
#include "engine/core/Templates.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/GameHelper.h"

// Can be called before every opening, since a registered template is left alone. The builder also
// hands the popup its timerText, which update writes to.
void ScoreInfoPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<ScoreInfoPopup>(
      TemplatePath, {800, 600}, [](ScoreInfoPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "RaptorsEvent.ScoreInfoPopup.Message", {0, 130}, {740, 200}, 40);
        popup.timerText = engine::Handle<engine::Text>(
            EventPopupParts::Label(*EventPopupParts::Place(window, "Timer", {0, -20}, {740, 90}), 56));
        PopupTemplates::AddOk(popup, window, {0, -200});
      });
}

void ScoreInfoPopup::SetData(TypeGameEvent type) {
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
  const SeasonInfo* season = manager ? manager->GetActualSeason() : nullptr;
  // Without a manager or an actual season the end date falls back to 0.
  endDate = season ? season->EndDate : 0;
  // Fills the text at once instead of leaving it blank until the next frame.
  update();
}

void ScoreInfoPopup::update() {
  if (timerText)
    timerText->set_text(
        GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(endDate - TimeController::Instance().GetCurrentTime()));
}
