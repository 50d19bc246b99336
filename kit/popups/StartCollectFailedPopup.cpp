/*
 * Opens the notice of a failed collection and lets the caller go on after it. The callback hangs
 * on the popup's ClosedEvent, or runs straight away when there is no popup system or it opens
 * nothing.
 */
#include "kit/popups/StartCollectFailedPopup.h"

#include "engine/core/Templates.h"
#include "kit/IMainScreen.h"
#include "kit/ITopPanel.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void StartCollectFailedPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::RegisterNotice<StartCollectFailedPopup>(TemplatePath, "collectFailed");
}

void StartCollectFailedPopup::Open(std::function<void()> onClosed) {
  IPopupController* popups = PopupSystem::Instance();
  StartCollectFailedPopup* popup = popups ? popups->OpenPopup<StartCollectFailedPopup>() : nullptr;
  // Without a popup to wait behind, the caller goes on at once.
  if (!popup) {
    if (onClosed) onClosed();
    return;
  }
  // The callback is copied into the listener, because Open returns before the popup closes.
  popup->ClosedEvent.add([onClosed](BasePopup*) {
    if (onClosed) onClosed();
  });
}

void StartCollectFailedPopup::Initializing() {
  if (IMainScreen* gui = IMainScreen::Instance())
    if (ITopPanel* top = gui->GetTopPanel()) top->SetAsMain(true);
}
