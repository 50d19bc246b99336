/*
 * Registers a window with the invitation text, a join button and an ok button, and opens the
 * community link in the platform's browser.
 */
#include "goals/DiscordPopup.h"

#include "core/links/LinkList.h"
#include "engine/core/Templates.h"
#include "engine/services/Platform.h"
#include "kit/popups/PopupTemplates.h"

void DiscordPopup::RegisterTemplate() {
  // Makes repeated calls harmless: the first registration stays.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<DiscordPopup>(TemplatePath, {820, 520},
                                         [](DiscordPopup& popup, engine::RectTransform& window) {
                                           PopupTemplates::AddText(window, "communityInvite", {0, 80}, {760, 240}, 44);
                                           // Both buttons keep a handle instead of the reference,
                                           // so a press that outlives the popup does nothing.
                                           engine::Handle<DiscordPopup> self(&popup);
                                           PopupTemplates::AddButton(window, "communityJoin", {-180, -160},
                                                                     [self] {
                                                                       // Joining only opens the address; nothing in that
                                                                       // path closes the window, which is left to the other
                                                                       // button.
                                                                       if (self) self->GoToDiscord();
                                                                     })
                                               ->game_object()
                                               ->set_name("Join");
                                           PopupTemplates::AddButton(
                                               window, "ok", {180, -160},
                                               [self] {
                                                 if (self) self->PressYes();
                                               },
                                               PopupTemplates::NoButtonArt)
                                               ->game_object()
                                               ->set_name("Ok");
                                         });
}

void DiscordPopup::GoToDiscord() {
  // The link is looked up at each press, so the list's current entry is used rather than one fixed
  // when the window was built.
  engine::Platform::open_url(LinkList::Instance().GetActualLink(TypeLink::DiscordLink));
}
