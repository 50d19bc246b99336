/*
 * Shows the number of the coming season when enabled; with no label, manager or actual season the
 * text stays as it was.
 */
#include "events/planets/SeasonSoonText.h"

#include "events/framework/GameEventSystem.h"
#include "kit/localization/TranslatedFormat.h"

void SeasonSoonText::on_enable() {
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(gameEvent);
  const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
  if (!seasonSoonText || !actual) return;
  // Id 4 gives 5 while that season is unfinished, 6 once finished.
  const int season = actual->Id + 1 + (actual->IsFinished() ? 1 : 0);
  seasonSoonText->set_text(TranslatedFormat(Key, {std::to_string(season)}));
}
