/*
 * Runs the non-empty template actions in list order, then announces the event world.
 */
#include "planets/collection/GameEventWikiOpeningButton.h"

#include "planets/SpaceMapEvents.h"

void GameEventWikiOpeningButton::PressOnButton() {
  for (const auto& action : firstActions)
    if (action) action();
  SpaceMapEvents::EventWikiTappedEvent.invoke(gameEvent);
}
