// The ui asks (the HUD's badges and prices, whether an interstitial is ready, the GUI's screens); the services,
// the economy, the planets and the event worlds answer. What the ui only tells (GuiEvents) its listeners hear
// themselves.
#include "app/wiring/LayerWirings.h"
#include "economy/Balance.h"
#include "economy/BoostersController.h"
#include "economy/CreaturePackController.h"
#include "economy/MegaTapController.h"
#include "economy/StrangeChestController.h"
#include "economy/UpgradeShopPopup.h"
#include "events/world/EventWorldController.h"
#include "kit/GuiServices.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/missions/MissionPopup.h"
#include "screens/HudServices.h"
#include "screens/popups/MainScreenPopups.h"
#include "services/AdsBehaviour.h"
#include "services/QorvexaLocator.h"

namespace app::GuiWiring {

namespace {

void ConnectHud() {
  HudServices::Set({
      .UpgradePrice = &Balance::GetUpgradePrice,
      .OptimalCreatureId = [](int idPlanet) { return Balance::GetOptimalCreatureId(idPlanet); },
      .CreaturePrice = &Balance::GetCreaturePrice,
      .UpgradeShopSeenNotifications = [] { return UpgradeShopPopup::HasSeenNotifications; },
      .StoreHasNews =
          [] {
            return StrangeChestController::IsChestFirstAppearedInStore() ||
                   MegaTapController::IsChestFirstAppearedInStore() ||
                   CreaturePackController::IsCreaturePackAppearedInStore();
          },
      .IsMoney2xActive =
          [] {
            const BoostersController* boosters = BoostersController::Instance();
            return boosters && boosters->IsBoosterActive(TypeBooster::Money2xTimer);
          },
      .AmberGlow = [](int world) { return EventWorldController::RunningAmberGlow(static_cast<TypeGameEvent>(world)); },
  });
}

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
  ConnectHud();
}

}  // namespace app::GuiWiring
