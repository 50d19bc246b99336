/*
 * Opens a rating popup, either at once or after a wait for enough creatures and then for a merge
 * with no popup open. The main canvas is blocked from ShowPopup until PopupClosed, which also
 * raises the finished event.
 */
#include "tutorial/RateUsScenario.h"

#include "board/CatController.h"
#include "kit/IMainScreen.h"
#include "kit/popups/PopupSystem.h"
#include "services/feedback/RateUsLikeGamePopup.h"

bool RateUsScenario::TryToActivateTutorialScenario() {
  // Strictly more than 7, so the eighth opened creature is the first to count.
  if (OpenedOnCurrentPlanet() > Threshold) {
    ShowPopup();
    return true;
  }
  WaitForOpenedCreatures(Threshold, [this] { WaitForCalmMerge(); });
  return false;
}

void RateUsScenario::WaitForCalmMerge() {
  CatController::CatsMergedEvent.remove_all_of(this);
  CatController::CatsMergedEvent.add(this, [this](int32_t) {
    // A merge under an open popup keeps the subscription, and the next merge is tried instead.
    if (AnyPopupOpen()) return;
    CatController::CatsMergedEvent.remove_all_of(this);
    RaiseStarted();
    ShowPopup();
  });
}

void RateUsScenario::ShowPopup() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(true, false);
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) {
    // With no popup system the lesson finishes at once, which also lifts the block set above.
    PopupClosed();
    return;
  }
  RateUsLikeGamePopup::RegisterTemplate();
  BasePopup* popup = popups->OpenPopup<RateUsLikeGamePopup>();
  rateUsPopup = engine::Handle<BasePopup>(popup);
  // The popup's events may fire after the scenario is gone, so they hold a handle.
  engine::Handle<RateUsScenario> self(this);
  popup->OpenedEvent.add([self] {
    BasePopup* shown = self ? self->rateUsPopup.get() : nullptr;
    if (!shown) return;
    shown->ClosedEvent.add([self](BasePopup*) {
      if (self) self->PopupClosed();
    });
  });
}

void RateUsScenario::PopupClosed() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(false, true);
  rateUsPopup = {};
  RaiseFinished();
}

void RateUsScenario::StopOwnListening() { CatController::CatsMergedEvent.remove_all_of(this); }
