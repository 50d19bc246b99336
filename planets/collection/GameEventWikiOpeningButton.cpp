#include "planets/collection/GameEventWikiOpeningButton.h"

void GameEventWikiOpeningButton::PressOnButton() {
  for (const auto& action : firstActions)
    if (action) action();
  if (openEventWiki) openEventWiki(gameEvent);
}
