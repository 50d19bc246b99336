/*
 * Compares the visible nebulas of the running world with that world's planets and adds what it
 * finds to the player's statistics. The active world and the sign-in state are read once per
 * check, so all planets of a check are judged alike. Listen ties the reset of both counters to the
 * start of a season.
 */
#include "events/planets/BugHideEventPlanetAnalytic.h"

#include "core/time/SynchronizedTime.h"
#include "events/framework/GameEventSystem.h"
#include "events/planets/GameEventPlanet.h"
#include "events/planets/Nebula.h"
#include "events/world/EventDataWrapper.h"
#include "goals/leaderboards/LeaderboardsManager.h"

namespace {
// The listener's owner key.
const char newSeasonListener = 0;
}  // namespace

void BugHideEventPlanetAnalytic::Listen() {
  // Removing by the same key first keeps repeated calls from adding a second listener.
  EventDataWrapper::OnNewSeasonStartedEvent.remove_all_of(&newSeasonListener);
  EventDataWrapper::OnNewSeasonStartedEvent.add(&newSeasonListener, &BugHideEventPlanetAnalytic::ClearDataWithNewSeason);
}

void BugHideEventPlanetAnalytic::CheckGameEventPlanet() {
  if (!SynchronizedTime::IsTimeSynced || !PlayerData::DataStatistic) return;
  const auto [active, world] = GameEventSystem::GetCurrentActiveEvent();
  if (!active) return;
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  const bool signedIn = LeaderboardsManager::IsPlayerAuthenticated();
  for (const engine::Handle<Nebula>& nebula : nebulas) {
    if (!nebula || nebula->GetGameEventType() != world || !nebula->GetStateOfVisible()) continue;
    // From the first hidden planet of that world on, every one counts, hidden or not.
    bool counting = false;
    // Order matters: planets visible, hidden, visible add 2, while hidden, visible, visible add 3.
    for (const engine::Handle<GameEventPlanet>& planet : gameEventPlanets) {
      if (!planet || planet->gameEvent != world) continue;
      if (!planet->GetStateOfVisible()) counting = true;
      if (!counting) continue;
      ++statistics.HideEventPlanetBug_bugCatch;
      if (signedIn) ++statistics.HideEventPlanetBug_haveAutorisation;
    }
  }
}
