// The board asks (its start, its creatures, region switches, offline earnings and region bubbles); the screens, the
// services' ads, the economy, the tutorial, the goals and the event worlds answer.
#include <functional>
#include <optional>
#include <utility>

#include "app/startup/GameScenes.h"
#include "app/wiring/LayerWirings.h"
#include "board/BoardServices.h"
#include "board/CatServices.h"
#include "board/MoneyBoxServices.h"
#include "board/RegionBubbleServices.h"
#include "board/RegionSwitchServices.h"
#include "economy/Balance.h"
#include "economy/MegaTapController.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/StartCollectPopup.h"
#include "economy/UpgradeCreaturePopup.h"
#include "events/framework/GameEventSystem.h"
#include "screens/GuiController.h"
#include "screens/MainGameWindow.h"
#include "screens/hud/MergeScaleController.h"
#include "screens/popups/ChooseWayController.h"
#include "services/QorvexaLocator.h"
#include "services/QorvexaPlugin.h"
#include "tutorial/TutorialController.h"

namespace app {

namespace {

MainGameWindow* MainWindow() {
  const GuiController* gui = GuiController::Instance();
  return gui ? gui->GetMainGameWindow() : nullptr;
}

void ConnectBoard() {
  BoardServices::Set({
      .IsCapsuleProgressBoostActive = &NewCurrencySinksHelper::IsCapsuleProgressBoostActive,
      .IsReadyCapsuleProgressBoost = &NewCurrencySinksHelper::IsReadyCapsuleProgressBoost,
      .CanStartNormalGame =
          [] {
            TutorialController* tutorial = TutorialController::Instance();
            return !tutorial || tutorial->CanStartNormalGame();
          },
      // The merge lesson brings a new game's first creatures; capsules come once it made creature 1.
      .FirstCapsulesFromTutorial = &FirstMinutesOn,
  });
}

void ConnectCreatures() {
  CatServices::Set({
      .IsSpaceMapClosed =
          [] {
            const GuiController* gui = GuiController::Instance();
            return !gui || gui->IsSpaceMapClosed();
          },
      .IsMegaTapActive = &MegaTapController::IsActive,
      .ScaleCreatureIncome = &Balance::ScaleCreatureIncome,
      .RegionButtonPosition = [](int region) -> std::optional<engine::Vector3> {
        const MainGameWindow* window = MainWindow();
        return window ? window->RegionButtonBoardPoint(region) : std::nullopt;
      },
      .CanMergeScaleBeShowed = &MergeScaleController::CanMergeScaleBeShowed,
      .MergeBarPosition = []() -> std::optional<engine::Vector3> {
        const MainGameWindow* window = MainWindow();
        return window ? window->MergeBarBoardPoint() : std::nullopt;
      },
      .ChooseWayOfEvolution = [](Cat& first, Cat& second) { ChooseWayController::Ask(first, second); },
      .OpenUpgradeCreaturePopup =
          [](Cat& creature, std::function<void()> onClosed) {
            UpgradeCreaturePopup::Open(creature, std::move(onClosed));
          },
  });
}

// A lesson may keep the board blocked after a region switch.
void ConnectRegionSwitch() {
  RegionSwitchServices::Set({
      .IsTutorialHoldingBoard =
          [] {
            const TutorialController* tutorial = TutorialController::Instance();
            return tutorial && tutorial->IsTutorialActive() &&
                   tutorial->GetActiveTypeTutorialScenario() != TypeTutorialScenario::AsteroidMinigame;
          },
  });
}

// Offline earnings: the collect popup's queue answers the board.
void ConnectMoneyBox() {
  MoneyBoxServices::Set({
      .OfferMoneyBox = [] { StartCollectPopup::QueueOffer(&GameEventSystem::AnyEventsControllerIsActive); },
  });
}

// The region-bubble indicator's videos.
void ConnectRegionBubbles() {
  RegionBubbleServices::Set({
      .IsRewardedVideoLoaded =
          [] {
            IQorvexa* ads = QorvexaLocator::getPlugin();
            return ads && ads->IsRewardedVideoLoaded();
          },
  });
}

}  // namespace

void BoardWiring::Connect() {
  ConnectBoard();
  ConnectCreatures();
  ConnectMoneyBox();
  ConnectRegionBubbles();
  ConnectRegionSwitch();
}

}  // namespace app
