#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

struct VersionInfo {
  std::string Version;
  std::vector<std::string> ActiveExperiments;
};
ENGINE_RECORD(VersionInfo, Version, ActiveExperiments)

// The app versions the player has run, saved under "PlayersHistoryData".
struct HistorySaveData {
  std::string ActualVersion;
  std::vector<VersionInfo> VersionsHistory;
};
ENGINE_RECORD(HistorySaveData, ActualVersion, VersionsHistory)
