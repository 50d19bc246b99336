/*
 * Shows or hides the button's object and lets other code trigger the purchase callback, if one is
 * set.
 */
#include "goals/spacemerge/DustBuyButton.h"

#include "engine/core/GameObject.h"

namespace SpaceMergeMinigame {

void DustBuyButton::SetActive(bool value) { game_object()->set_active(value); }

void DustBuyButton::ForceBuy() {
  if (onBuyCallback) onBuyCallback();
}

}  // namespace SpaceMergeMinigame
