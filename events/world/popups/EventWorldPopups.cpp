/*
 * Gathers the template registration of the event worlds' popups into one call that hands control
 * to each popup's own registration in turn and keeps no state.
 */
#include "events/world/popups/EventWorldPopups.h"

#include "events/world/chest/VAChestEventPopup.h"
#include "events/world/collection/EventNewCreaturePopup.h"
#include "events/world/collection/EventRewardPlanetCollectionPopup.h"
#include "events/world/collection/EventWikiPopup.h"
#include "events/world/info/EventInfoEventPopup.h"
#include "events/world/info/EventInfoPopups.h"
#include "events/world/info/EventPlanetAnouncementPopup.h"
#include "events/world/info/EventResetPlanetPopup.h"
#include "events/world/info/EventRewardPlanetLockedPopup.h"
#include "events/world/popups/EventStartCollectedPopup.h"
#include "events/world/widgets/ScoreInfoPopup.h"
#include "events/world/widgets/X2ClickPopup.h"

namespace EventWorldPopups {

// A new world popup needs its line here unless something else registers it.
// EventStartCollectedPopup walks all the world rows by itself and skips paths already known, so
// one call covers every world and a repeat adds nothing. The season popups are not in this list,
// as EventSeasonPopups has a RegisterTemplates of its own.
void RegisterTemplates() {
  EventStartCollectedPopup::RegisterTemplate();
  ScoreInfoPopup::RegisterTemplate();
  X2ClickPopup::RegisterTemplate();
  EventWikiPopup::RegisterTemplate();
  EventNewCreaturePopup::RegisterTemplate();
  EventRewardPlanetCollectionPopup::RegisterTemplate();
  EventRewardPlanetLockedPopup::RegisterTemplate();
  EventInfoPopups::RegisterTemplates();
  EventPlanetAnouncementPopup::RegisterTemplate();
  EventPlanetAnouncementWithTimerPopup::RegisterTemplate();
  EventResetPlanetPopup::RegisterTemplate();
  EventInfoEventPopup::RegisterTemplate();
  VAChestEventPopup::RegisterTemplate();
}

}  // namespace EventWorldPopups
