/*
 * Makes the top panel the main one while the popup initialises; a missing controller or panel is
 * skipped.
 */
#include "ui/popups/StartCollectFailedPopup.h"

#include "ui/GuiController.h"

void StartCollectFailedPopup::Initializing() {
  if (GuiController* gui = GuiController::Instance())
    if (TopPanelInfo* top = gui->GetTopPanel()) top->SetAsMain(true);
}
