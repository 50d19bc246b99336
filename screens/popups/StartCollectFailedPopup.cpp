#include "screens/popups/StartCollectFailedPopup.h"

#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"

void StartCollectFailedPopup::Open(std::function<void()> onClosed) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) {
    if (onClosed) onClosed();
    return;
  }
  popups->OpenPopup<StartCollectFailedPopup>()->ClosedEvent.add([onClosed](BasePopup*) {
    if (onClosed) onClosed();
  });
}

void StartCollectFailedPopup::Initializing() {
  if (GuiController* gui = GuiController::Instance())
    if (TopPanelInfo* top = gui->GetTopPanel()) top->SetAsMain(true);
}
