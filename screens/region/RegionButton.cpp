/*
 * Switches the decorations of a region button. The attention sign and the store box badge exclude
 * each other, with attention taking precedence.
 */
#include "screens/region/RegionButton.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"

void RegionButton::SetGlow(bool value) {
  if (glow) glow->set_active(value);
}

void RegionButton::SetActiveAttention(bool value) {
  // Until the space map has been seen the third age keeps its own calls quiet.
  const bool quiet = PlayerData::DataPlanets && PlayerData::DataPlanets->GetCurrentPlanet() &&
                     PlayerData::DataPlanets->GetCurrentPlanet()->GetIdCurrentRegion() == 2 &&
                     PlayerData::DataProgress && !PlayerData::DataProgress->HasSeenSpaceMap();
  if (attention) attention->set_active(value && !quiet);
  // The badge is hidden only if the sign may really show; a quieted call leaves it alone. Turning
  // attention off does not bring the badge back: that takes another SetStoreBoxCount.
  if (value && !quiet && storeBoxBadge) storeBoxBadge->set_active(false);
}

void RegionButton::SetStoreBoxCount(int count) {
  if (!storeBoxBadge) return;
  // A count of zero or less hides the badge, as does an active attention sign.
  const bool show = count > 0 && !IsAttentionActive();
  storeBoxBadge->set_active(show);
  if (show && storeBoxText) storeBoxText->set_text(std::to_string(count));
}

void RegionButton::SetSelected(bool value) { selected = value; }

void RegionButton::SetBackground(const std::optional<engine::Sprite>& sprite) {
  // An empty sprite keeps the present background.
  if (frame && sprite) frame->sprite = sprite;
}
