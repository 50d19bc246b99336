#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "events/framework/SeasonManager.h"

// One season manager per world that needs one; knows when all have reported and answers over all worlds.
class SeasonManagersController {
 public:
  // Stores the callback, then makes and starts the managers still missing.
  void Init(std::function<void()> onInitedAllManagersCallback);
  // A manager for every world with a row that is available, or that still owes the player a season reward.
  void FillSeasonManagers();

  // Null for a world without one.
  ISeasonManager* GetSeasonManager(TypeGameEvent type) const;
  // The first world, in the order the managers were made, whose actual season runs; else WorldOfRaptors.
  TypeGameEvent GetCurrentActiveEvent() const;
  // (true, that world), or (false, WorldOfRaptors) when no season runs.
  std::pair<bool, TypeGameEvent> GetActiveEvent() const;
  bool HasActiveEvent() const;
  // The world whose actual season starts soonest in the future, ties to the higher type; (BugsWorld, 0) when none.
  std::pair<TypeGameEvent, double> GetNextEventSeason() const;

  int GetInitedManagers() const { return initedManagers; }
  int GetManagersCount() const { return static_cast<int>(seasonManagers.size()); }

  // Downloads the world's schedule again; `onInited` runs when its manager reports inited and replaces an earlier
  // one still waiting. False when the world has no manager.
  bool ReloadSchedule(TypeGameEvent type, std::function<void()> onInited);

  // For tests and the player's retry: a manager made elsewhere, started on `link`.
  void AddSeasonManager(TypeGameEvent type, std::shared_ptr<SeasonManager> manager, const std::string& link);

 private:
  void OnSeasonManagerInitedHandler(TypeGameEvent type);

  int initedManagers = 0;
  std::function<void()> onInitCallback;
  TypeGameEvent activeEvent = TypeGameEvent::WorldOfRaptors;
  // Only ever added to, so this is the creation order.
  std::vector<std::pair<TypeGameEvent, std::shared_ptr<SeasonManager>>> seasonManagers;
};
