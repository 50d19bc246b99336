/*
 * Registers the credits notice under its template path, unless one is already there.
 */
#include "kit/popups/CreditsPopup.h"

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void CreditsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::RegisterNotice<CreditsPopup>(TemplatePath, "creditsText");
}
