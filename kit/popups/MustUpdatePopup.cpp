/*
 * Builds the popup that sends the player to the game's store page: its one button calls UpdateApp,
 * which opens the link and leaves the popup up.
 */
#include "kit/popups/MustUpdatePopup.h"

#include "core/links/LinkList.h"
#include "engine/core/Templates.h"
#include "engine/services/Platform.h"
#include "kit/popups/PopupTemplates.h"

void MustUpdatePopup::RegisterTemplate() {
  // A repeated call keeps the template already registered under this path.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<MustUpdatePopup>(
      TemplatePath, {800, 460}, [](MustUpdatePopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "mustUpdateTitle", {0, 80}, {740, 160}, 48);
        // The click holds a handle, not the reference, so a press after the popup has gone does
        // nothing.
        engine::Handle<MustUpdatePopup> self(&popup);
        PopupTemplates::AddButton(window, "update", {0, -140},
                                  [self] {
                                    if (self) self->UpdateApp();
                                  })
            ->game_object()
            ->set_name("Update");
      });
}

// Every press opens the page again: the player may have closed the store without updating.
void MustUpdatePopup::UpdateApp() {
  engine::Platform::open_url(LinkList::Instance().GetActualLink(TypeLink::MarketGameLink));
}
