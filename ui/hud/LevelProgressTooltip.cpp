/*
 * Switches one bubble between its merge progress and its new-level part, hiding one as it shows
 * the other.
 */
#include "ui/hud/LevelProgressTooltip.h"

#include <string>

#include "core/PlayerData.h"
#include "ui/Localizator.h"

void LevelProgressTooltip::Show() {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  // Without a current planet the bubble still opens, with whatever text it had before.
  if (planet && progressText) {
    const PlanetLevelDataWrapper& level = *planet->PlanetLevelData;
    progressText->set_text(Localizator::Translate("mergeBarProgress") + " " + std::to_string(level.GetMerges()) +
                           " / " + std::to_string(level.GetFullTarget()));
  }
  if (progressInfo) progressInfo->set_active(true);
  if (newLevelInfo) newLevelInfo->set_active(false);
  if (tooltip) tooltip->Show();
}

void LevelProgressTooltip::ShowNewLevelInfo() {
  if (progressInfo) progressInfo->set_active(false);
  if (newLevelInfo) newLevelInfo->set_active(true);
  // Activates the object directly instead of going through the tooltip; IsShown reads this same
  // flag.
  game_object()->set_active(true);
}

void LevelProgressTooltip::Close() {
  if (tooltip) tooltip->Close();
}

bool LevelProgressTooltip::IsShown() const { return game_object()->active_self(); }
