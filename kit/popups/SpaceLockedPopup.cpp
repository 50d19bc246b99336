#include "kit/popups/SpaceLockedPopup.h"

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void SpaceLockedPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  // It says when the map opens and what an age is: several lines.
  PopupTemplates::RegisterNotice<SpaceLockedPopup>(TemplatePath, "spaceLocked", 440);
}
