#pragma once

#include <string>

#include "engine/core/Event.h"
#include "events/framework/SeasonInfo.h"
#include "events/traits/TypeGameEvent.h"

// The season schedule of one world.
class ISeasonManager {
 public:
  virtual ~ISeasonManager() = default;

  // Raised once per download, whether it succeeded or not.
  engine::Event<TypeGameEvent> OnSeasonManagerInitedEvent;

  virtual bool IsInited() const = 0;
  virtual void Init(const std::string& link) = 0;
  // Null while no season is known.
  virtual const SeasonInfo* GetActualSeason() const = 0;
  virtual const SeasonInfo* GetSeason(int id) const = 0;
  // The board to show: the season before the actual one while the actual one is still to come.
  virtual const SeasonInfo* GetCorrectLeaderboard() const = 0;
};
