// The interface kit asks (whether an interstitial is ready, the shops and windows the screens open); the services,
// the economy and the planets answer. The kit is given the main screens' popups to register. What the kit only
// tells (GuiEvents) its listeners hear themselves.
#include "app/wiring/LayerWirings.h"
#include "economy/UpgradeShopPopup.h"
#include "kit/GuiServices.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/missions/MissionPopup.h"
#include "screens/popups/MainScreenPopups.h"
#include "services/AdsBehaviour.h"
#include "services/QorvexaLocator.h"

namespace app::GuiWiring {

namespace {

void ConnectGui() {
  GuiServices::Set({
      .IsInterstitialLoaded = [] { return QorvexaLocator::getPlugin()->IsInterstitialLoaded(); },
      .CanShowInterstitial = &AdsBehaviour::CanShowInterstitial,
      .OpenUpgradeShop = []() -> BasePopup* { return UpgradeShopPopup::Open(); },
      .OpenMissionPopup = []() -> BasePopup* { return MissionPopup::Open(); },
  });
}

}  // namespace

void Connect() {
  PopupTemplates::AddTemplates(&MainScreenPopups::RegisterTemplates);
  ConnectGui();
}

}  // namespace app::GuiWiring
