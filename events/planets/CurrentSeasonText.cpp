/*
 * Writes the season number each time the component is enabled, and does not follow a season change
 * while it stays enabled.
 */
#include "events/planets/CurrentSeasonText.h"

#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonData.h"
#include "kit/localization/TranslatedFormat.h"

void CurrentSeasonText::on_enable() {
  if (!seasonText) return;
  int season = -1;
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(gameEvent);
  if (const SeasonData* unrewarded = data ? data->GetUnrewardedSeason() : nullptr) {
    season = unrewarded->IdSeason;
  } else {
    const ISeasonManager* manager = GameEventSystem::GetSeasonManager(gameEvent);
    const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
    // Shown only for a world with a season; without one nothing is written.
    if (!actual) return;
    season = actual->Id;
  }
  // Season ids start at 0 and are shown one higher, so id 4 reads as 5.
  seasonText->set_text(TranslatedFormat(Key, {std::to_string(season + 1)}));
}
