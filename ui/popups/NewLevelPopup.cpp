/*
 * Shows the planet's new level, prepares its share card, and on confirmation shares a text that
 * carries the level.
 */
#include "ui/popups/NewLevelPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "ui/Localizator.h"
#include "ui/share/ShareManager.h"
#include "ui/share/SharedStoreLinks.h"

void NewLevelPopup::SetValues(int planetLevel) {
  level = planetLevel;
  if (levelText) levelText->set_text(std::to_string(planetLevel));
  // Runs before the planet check, so the share part is reset even when no card can be requested.
  share.Reset();
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (!planet) return;
  share.WaitForCard();
  // This picture was there before the request below, so it can be an earlier card.
  if (const auto card = ShareManager::GetActualSprite()) {
    if (share.shareImagePreview) share.shareImagePreview->sprite = card;
    if (share.shareImageBigPreview) share.shareImageBigPreview->sprite = card;
  }
  ShareManager::CreatePlanetLevelCard(planet->GetIdPlanet(), planetLevel);
}

void NewLevelPopup::PressConfirmShare() {
  share.ConfirmShare();
  const std::string message =
      SharedStoreLinks::Fill(Localizator::Translate("planet_level_share_text"), std::to_string(level));
  // The sharing count rises in the callback given to Share, not at the press itself.
  ShareManager::Share("planet_level_share_title", message, [] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  });
}
