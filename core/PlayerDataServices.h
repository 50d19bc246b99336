#pragma once

#include <functional>
#include <memory>
#include <string>

struct HistorySaveData;
struct SaveData;

// The services above core that start and end with the player data: the experiments' bookkeeping, the
// achievements and the issue reporter. app/ plugs them in at start-up; a step left empty does nothing.
struct PlayerDataServices {
  // Before the save migrators run, with the records the save manager loaded (kept by the experiments); a throw
  // fails the start-up like any other.
  std::function<void(std::shared_ptr<HistorySaveData> history, std::shared_ptr<SaveData> save)> InitExperiments;
  // Once the data is inited, before PlayerDataInitedEvent; `authenticated`: the games services signed in.
  std::function<void(bool authenticated)> InitAchievements;
  std::function<void()> DestroyAchievements;
  // The failure that sends the game to "Report Scene", which shows it.
  std::function<void(const std::string& message)> ReportFailure;
};
