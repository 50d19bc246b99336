/*
 * Tops the region up with capsules while the main canvas is blocked, then unblocks and finishes;
 * with too few creatures opened it waits, and later only raises start and finish.
 */
#include "tutorial/UsingMagnetScenario.h"

#include "board/GameController.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"

bool UsingMagnetScenario::TryToActivateTutorialScenario() {
  if (OpenedOnCurrentPlanet() > Threshold) {
    FillRegion();
    return true;
  }
  WaitForOpenedCreatures(Threshold, [this] {
    RaiseStarted();
    RaiseFinished();
  });
  return false;
}

void UsingMagnetScenario::FillRegion() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(true, false);
  // With 3 items short three capsules are made; with none short it finishes inside the try.
  const int missing = FilledRegionItems - GameHelper::GetCountGameItemsByRegion(0, -1);
  if (missing <= 0) {
    UnblockAndFinish();
    return;
  }
  if (GameController* game = GameController::Instance())
    for (int i = 0; i < missing; ++i) game->CreateNewCapsule();
  // The delayed call may outlast the scenario, so it checks a handle.
  engine::Handle<UsingMagnetScenario> self(this);
  unblock = engine::tweens::delayed_call(
      BlockSeconds,
      [self] {
        if (self) self->UnblockAndFinish();
      },
      true);
}

void UsingMagnetScenario::UnblockAndFinish() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(false, true);
  RaiseFinished();
}
