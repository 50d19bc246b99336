// The economy asks (the store's event-world section, the collect popup's community invite); the event worlds and
// the goals answer.
#include "app/wiring/LayerWirings.h"
#include "economy/StartCollectPopup.h"
#include "economy/store/StoreServices.h"
#include "events/world/store/EventStoreContainer.h"
#include "goals/DiscordPopup.h"
#include "kit/popups/PopupSystem.h"

namespace app::StoreWiring {

void Connect() {
  StoreServices::Set({
      .CreateEventSection = &EventStoreContainer::CreateSection,
  });
  StartCollectPopup::SetCommunityInvite([] {
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return;
    DiscordPopup::RegisterTemplate();
    popups->OpenPopup<DiscordPopup>();
  });
}

}  // namespace app::StoreWiring
