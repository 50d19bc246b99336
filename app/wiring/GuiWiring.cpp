// The interface kit asks (whether an interstitial is ready); the services answer. The kit is given the main
// screens' popups to register. What the kit only tells (GuiEvents) its listeners hear themselves.
#include "app/wiring/LayerWirings.h"
#include "kit/GuiServices.h"
#include "kit/popups/PopupTemplates.h"
#include "screens/popups/MainScreenPopups.h"
#include "services/AdsBehaviour.h"
#include "services/QorvexaLocator.h"

namespace app::GuiWiring {

namespace {

void ConnectGui() {
  GuiServices::Set({
      .IsInterstitialLoaded = [] { return QorvexaLocator::getPlugin()->IsInterstitialLoaded(); },
      .CanShowInterstitial = &AdsBehaviour::CanShowInterstitial,
  });
}

}  // namespace

void Connect() {
  PopupTemplates::AddTemplates(&MainScreenPopups::RegisterTemplates);
  ConnectGui();
}

}  // namespace app::GuiWiring
