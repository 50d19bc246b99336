#include "ui/GuiController.h"

#include "engine/services/Platform.h"
#include "ui/popups/BackPressHandler.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/QuitPopup.h"

void GuiController::awake() {
  instance = engine::Handle<GuiController>(this);
  // After the popup controller's own answer, which subscribed in the loading scene.
  BackPressHandler::BackPressEvent.add(this, [this] { BackPressHandler(); });
}

void GuiController::on_destroy() { BackPressHandler::BackPressEvent.remove_all_of(this); }

void GuiController::BackPressHandler() {
  IPopupController* popups = PopupSystem::Instance();
  // An open popup has had its answer already.
  if (!popups || popups->GetAmountActivePopups() > 0) return;
  popups->OpenPopup<QuitPopup>()->YesEvent.add([] { engine::Platform::quit(); });
}
