#pragma once

#include <vector>

#include "core/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GameEventPlanet;
class Nebula;

// On the space map: counts event planets found hidden while their world runs and its nebula shows, a check of the
// planets' own state logic. The two player counters start over with every new season.
class BugHideEventPlanetAnalytic : public engine::Component {
  ENGINE_COMPONENT(BugHideEventPlanetAnalytic, "GameEventSystem.BugHideEventPlanetAnalytic")

 public:
  std::vector<engine::Handle<GameEventPlanet>> gameEventPlanets;
  std::vector<engine::Handle<Nebula>> nebulas;

  // Run each time the space map has finished showing itself.
  void CheckGameEventPlanet();

  // Hears every world's new season (EventDataWrapper::OnNewSeasonStartedEvent); again leaves one listener.
  static void Listen();
  static void ClearDataWithNewSeason() {
    if (!PlayerData::DataStatistic) return;
    PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
    statistics.HideEventPlanetBug_bugCatch = 0;
    statistics.HideEventPlanetBug_haveAutorisation = 0;
  }
};
