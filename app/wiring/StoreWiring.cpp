// The economy asks (the store's event-world section, the chests its shops drop on the board, the collect popup's
// community invite); the event worlds and the goals answer.
#include "app/wiring/LayerWirings.h"
#include "economy/CreatureChestController.h"
#include "economy/CreatureStorePopup.h"
#include "economy/StartCollectPopup.h"
#include "economy/sinks/SpaceStoreShipPopup.h"
#include "economy/store/StoreServices.h"
#include "events/world/store/EventStoreContainer.h"
#include "goals/DiscordPopup.h"
#include "ui/popups/PopupSystem.h"

namespace app::StoreWiring {

void Connect() {
  StoreServices::Set({
      .CreateEventSection = &EventStoreContainer::CreateSection,
  });
  // The creature store's chest and the space store ship's fall onto the board.
  const auto chest = [](int creatures) {
    if (CreatureChestController* controller = CreatureChestController::Instance()) controller->CreateChest(creatures);
  };
  CreatureStorePopup::SetChestMaker(chest);
  SpaceStoreShipPopup::CreateCreatureChest = chest;
  StartCollectPopup::SetCommunityInvite([] {
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return;
    DiscordPopup::RegisterTemplate();
    popups->OpenPopup<DiscordPopup>();
  });
}

}  // namespace app::StoreWiring
