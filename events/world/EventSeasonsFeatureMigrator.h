#pragma once

#include "events/framework/WorldData.h"

// Saves from before seasons kept one score: it becomes season 0, unrewarded, so the season rules reward or close
// it like any other. Runs once: afterwards the season list is no longer empty.
class EventSeasonsFeatureMigrator {
 public:
  explicit EventSeasonsFeatureMigrator(WorldData& data) {
    if (data.Score < 0.1 || !data.SeasonsData.empty()) return;
    SeasonData season;
    season.IdSeason = 0;
    season.Score = data.Score;
    data.SeasonsData.push_back(season);
  }
};
