/*
 * Builds the template of the news popup and notes in the player's data, when the window has
 * finished closing, that the news was shown.
 */
#include "kit/popups/UpdatePopup.h"

#include "core/PlayerData.h"
#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void UpdatePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<UpdatePopup>(TemplatePath, {860, 760},
                                        [](UpdatePopup& popup, engine::RectTransform& window) {
                                          PopupTemplates::AddText(window, "updateTitle", {0, 260}, {800, 110}, 56);
                                          PopupTemplates::AddText(window, "updateText", {0, 20}, {780, 340}, 40);
                                          PopupTemplates::AddOk(popup, window, {0, -260});
                                        });
}

void UpdatePopup::OnCloseWindowComplete() {
  BasePopup::OnCloseWindowComplete();
  // The flag is set at the close and not at the opening, so a game ended with the popup still up
  // has not set it here.
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->GetData().IsUpdatePopupShowedVersion1p2 = true;
}
