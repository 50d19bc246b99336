/*
 * Builds the template of the quit question, a title above a yes and a no button, unless its path
 * is already registered.
 */
#include "kit/popups/QuitPopup.h"

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void QuitPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<QuitPopup>(TemplatePath, {800, 460}, [](QuitPopup& popup, engine::RectTransform& window) {
    PopupTemplates::AddText(window, "quitTitle", {0, 80}, {740, 160}, 56);
    PopupTemplates::AddYesNo(popup, window, "yes", "no");
  });
}
