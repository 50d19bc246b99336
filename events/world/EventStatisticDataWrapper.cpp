/*
 * Counts what players do in one event world, adding each counted action to the season record and
 * the all-seasons record together. The time after completion goes to the season record alone.
 * Progress and the season's first creatures and restarts are read live from the save wrapper, so
 * they follow the board without being copied here.
 */
#include "events/world/EventStatisticDataWrapper.h"

#include "events/world/EventDataWrapper.h"

// Three openings with the same wrapper add 3 to the open count but 1 to the first-in-session
// count, since the flag drops at the first.
void EventStatisticDataWrapper::AddDwEventOpenCount() {
  AddToBoth(&WorldStatisticData::EventOpenCount, 1);
  if (!firstOpenPlanetInSession) return;
  firstOpenPlanetInSession = false;
  AddToBoth(&WorldStatisticData::EventFirstInSessionCount, 1);
}

void EventStatisticDataWrapper::AddDwEventClickCount() { AddToBoth(&WorldStatisticData::EventClickCount, 1); }

void EventStatisticDataWrapper::AddDwEventAdInterstitialWatched() {
  AddToBoth(&WorldStatisticData::EventAdInterstitialWatched, 1);
}

void EventStatisticDataWrapper::AddDwEventAdRewardWatched() { AddToBoth(&WorldStatisticData::EventAdRewardWatched, 1); }

void EventStatisticDataWrapper::AddDwEventShareCount() { AddToBoth(&WorldStatisticData::EventShareCount, 1); }

void EventStatisticDataWrapper::SetDwEventTimeAfterComplete(double time) {
  // -1 (never) and 0 (cleared for the season) both mean not set yet.
  if (statisticData->EventTimeAfterComplete > 0) return;
  statisticData->EventTimeAfterComplete = time;
}

void EventStatisticDataWrapper::AddDwEventSessionCount() { AddToBoth(&WorldStatisticData::EventSessionCount, 1); }

void EventStatisticDataWrapper::AddDwSpentDiamonds(double amount) {
  AddToBoth(&WorldStatisticData::SpentDiamonds, amount);
}

void EventStatisticDataWrapper::AddSeasonsCount() { AddToBoth(&WorldStatisticData::SeasonsCount, 1); }

// Gives -1 until the record's opened flag is set, which joining a season does, so 0 means opened
// with nothing discovered.
int EventStatisticDataWrapper::GetDwEventProgress(bool /*allSeasons*/) {
  return eventData->IsFirstTimeOfOpeninigEventPlanet() ? eventData->GetAmountCreaturesInCollection() : -1;
}

int EventStatisticDataWrapper::GetDwEventFirstCreatureCount(bool allSeasons) {
  return allSeasons ? statisticGlobalData->AllSeasonsAmountOfFirstCreatures : eventData->GetAmountOfFirstCreatures();
}

int EventStatisticDataWrapper::GetDwEventRestartCount(bool allSeasons) {
  return allSeasons ? statisticGlobalData->AllSeasonsAmountOfRestartsEvent : eventData->GetAmountOfRestartsEvent();
}
