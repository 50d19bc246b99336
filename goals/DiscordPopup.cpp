#include "goals/DiscordPopup.h"

#include "engine/core/Templates.h"
#include "ui/popups/PopupTemplates.h"

void DiscordPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<DiscordPopup>(TemplatePath, {820, 520},
                                         [](DiscordPopup& popup, engine::RectTransform& window) {
                                           PopupTemplates::AddText(window, "communityInvite", {0, 80}, {760, 240}, 44);
                                           engine::Handle<DiscordPopup> self(&popup);
                                           PopupTemplates::AddButton(window, "ok", {0, -160},
                                                                     [self] {
                                                                       if (self) self->PressYes();
                                                                     })
                                               ->game_object()
                                               ->set_name("Ok");
                                         });
}
