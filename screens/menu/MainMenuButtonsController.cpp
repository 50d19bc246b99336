/*
 * Instantiates the bottom menu once, keeps handles to its button component and canvas group, and
 * lets others read the buttons or switch the menu's touches; before Init succeeds both uses are
 * harmless no-ops.
 */
#include "screens/menu/MainMenuButtonsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

void MainMenuButtonsController::Init() {
  // A filled handle means the menu exists, so a repeated call makes no second one; after a failed
  // instantiation a later call tries again.
  if (mainMenuButtons) return;
  BaseMainMenuButtons::RegisterTemplate();
  engine::GameObject* menu = engine::Templates::instantiate(dnaButtonsPrefab, parentForMainMenuButtons.get());
  if (!menu) {
    engine::Log::error("MainMenuButtonsController: no menu template " + dnaButtonsPrefab);
    return;
  }
  menu->set_name("MainMenuButtons");
  menu->transform().set_local_scale({1, 1, 1});
  mainMenuButtons = engine::Handle<BaseMainMenuButtons>(menu->get_component<BaseMainMenuButtons>());
  buttonsContainer = engine::Handle<engine::CanvasGroup>(menu->get_component<engine::CanvasGroup>());
}

void MainMenuButtonsController::SetRaycastButtonsContainer(bool value) {
  if (buttonsContainer) buttonsContainer->blocks_raycasts = value;
}
