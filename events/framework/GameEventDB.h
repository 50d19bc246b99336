#pragma once

#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "events/framework/GameEventDBItem.h"

// The event worlds of the build, one row per world (assets/events/).
class GameEventDB {
 public:
  static constexpr std::string_view asset_type = "GameEventDB";
  static constexpr const char* EventsHostSetting = "EventsHost";

  // The first table of the assets, read once; an empty table (logged) when the build has none.
  static GameEventDB& Current();
  // Null for a world without a row.
  const GameEventDBItem* GetGameEvent(TypeGameEvent type) const;

  std::vector<GameEventDBItem> GameEvents;
};
ENGINE_RECORD(GameEventDB, GameEvents)
