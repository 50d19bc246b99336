#include "app/startup/MainGameController.h"

#include <exception>

#include "app/startup/PauseNotifications.h"
#include "board/MergeCloudObjectsPool.h"
#include "board/MoneyObjectsPool.h"
#include "board/SparkObjectPool.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "economy/store/StoreSpecials.h"
#include "engine/core/Log.h"
#include "events/framework/GameEventSystem.h"
#include "services/notifications/LocalNotification.h"

void MainGameController::Reset() {
  isGameActive = false;
  StartStepEvent.clear();
}

void MainGameController::Step(const char* name) { StartStepEvent.invoke(name); }

void MainGameController::awake() {
  boosters = std::make_unique<BoostersController>();
  Step("Boosters");
  // The main scene keeps its log quiet, all but its errors.
  engine::Log::set_minimum_level(engine::LogLevel::Error);
  Step("Logger");
  if (gameController && gameController->moneyObjectsPool) gameController->moneyObjectsPool->Init();
  Step("MoneyObjectsPool");
  if (gameController && gameController->mergeCloudObjectsPool) gameController->mergeCloudObjectsPool->Init();
  Step("MergeCloudObjectsPool");
  if (guiController) guiController->Init();
  Step("GuiController");
  if (gameController) gameController->Init();
  Step("GameController");
  if (testOnMobileController) testOnMobileController->Init();
  Step("TestOnMobileController");
  if (gameController && gameController->sparkObjectPool) gameController->sparkObjectPool->Init();
  Step("SparkObjectPool");
  if (tutorialController) tutorialController->Init();
  Step("TutorialController");
  if (offerPurchasesController) offerPurchasesController->Init();
  Step("OfferPurchasesController");
  GameEventSystem::Init();
  Step("GameEventSystem");
  if (comicsController) comicsController->Init();
  Step("ComicsController");
  if (creaturePackController) creaturePackController->Init();
  Step("CreaturePackController");
}

void MainGameController::start() { isGameActive = true; }

void MainGameController::update() {
  // Specials bought while the board was not up are granted once it has started: its creatures and boxes must
  // not be laid out twice.
  if (owedGranted || !gameController || !gameController->IsStarted()) return;
  owedGranted = true;
  StoreSpecials::GrantOwed();
}

void MainGameController::on_application_focus(bool focused) {
  if (!isGameActive) return;
  if (!focused) {
    PlayerData::Save(false);
    return;
  }
  try {
    LocalNotification::CancelAllNotifications();
  } catch (const std::exception&) {
    // The device may refuse; nothing of the game depends on it.
  }
}

void MainGameController::on_application_pause(bool paused) {
  // A desktop window may be minimised or closed long after it lost its focus: the absence counts from this save.
  if (paused && isGameActive) PlayerData::Save(false);
  if (!isGameActive || TutorialState::IsTutorialActive() || !PlayerData::DataPlanets) return;
  if (!paused) {
    try {
      LocalNotification::CancelAllNotifications();
    } catch (const std::exception&) {
    }
    return;
  }
  PauseNotifications::Schedule(notificationIcoTexture2D);
}
