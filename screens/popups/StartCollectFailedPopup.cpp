/*
 * Shows a plain notice that the start of a collection failed, and reports back when it closes. The
 * caller's callback also runs when no popup system exists, so a flow waiting on it can go on.
 */
#include "screens/popups/StartCollectFailedPopup.h"

#include "engine/core/Templates.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "screens/GuiController.h"

void StartCollectFailedPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::RegisterNotice<StartCollectFailedPopup>(TemplatePath, "collectFailed");
}

void StartCollectFailedPopup::Open(std::function<void()> onClosed) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) {
    if (onClosed) onClosed();
    return;
  }
  // The callback is captured by copy because the window closes after Open has returned.
  popups->OpenPopup<StartCollectFailedPopup>()->ClosedEvent.add([onClosed](BasePopup*) {
    if (onClosed) onClosed();
  });
}

void StartCollectFailedPopup::Initializing() {
  // Runs as the popup initializes; without a GUI or a top panel the step is skipped.
  if (GuiController* gui = GuiController::Instance())
    if (TopPanelInfo* top = gui->GetTopPanel()) top->SetAsMain(true);
}
