#pragma once

#include <memory>
#include <string>

#include "app/debug/TestOnMobileController.h"
#include "board/GameController.h"
#include "economy/BoostersController.h"
#include "economy/CreaturePackController.h"
#include "economy/OfferPurchasesController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "screens/GuiController.h"
#include "tutorial/ComicsController.h"
#include "tutorial/TutorialController.h"

// Brings the main scene's controllers up in a fixed order, marks the game active before the first frame,
// saves when the game loses focus and when it pauses, and leaves the local notifications behind when it goes to
// the background (cancelling them when it comes back).
class MainGameController : public engine::Component {
  ENGINE_COMPONENT(MainGameController, "MainGameController")

 public:
  // Raised after each step of the start order, with the step's name (the order is what tests look at).
  static inline engine::Event<const std::string&> StartStepEvent;

  // Scene references.
  std::string notificationIcoTexture2D = "ui/currency/diamond";
  engine::Handle<GuiController> guiController;
  engine::Handle<GameController> gameController;
  engine::Handle<TestOnMobileController> testOnMobileController;
  engine::Handle<TutorialController> tutorialController;
  engine::Handle<OfferPurchasesController> offerPurchasesController;
  engine::Handle<ComicsController> comicsController;
  engine::Handle<CreaturePackController> creaturePackController;

  static bool IsGameActive() { return isGameActive; }
  static void StopGame() { isGameActive = false; }

  void awake() override;
  void start() override;
  void update() override;
  void on_application_focus(bool focused) override;
  void on_application_pause(bool paused) override;

  static void Reset();

 private:
  void Step(const char* name);

  std::unique_ptr<BoostersController> boosters;
  bool owedGranted = false;

  static inline bool isGameActive = false;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("MainGameController", &MainGameController::Reset);
};
