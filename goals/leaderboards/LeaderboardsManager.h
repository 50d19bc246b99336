#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ProcessState.h"

// The games services' leaderboards as the game reaches them: for now the sign-in question and posting a score.
class LeaderboardsManager {
 public:
  // The setting holding the all-events board's id.
  static constexpr const char* GlobalLeaderboardIdSetting = "GlobalLeaderboardId";
  static constexpr const char* DefaultGlobalLeaderboardId = "glimmora_all_events";

  static bool IsPlayerAuthenticated();
  // Logged, and handed to the platform when one is plugged in.
  static void UpdateLeaderboard(const std::string& leaderboardId, int64_t score);
  static std::string GetGlobalLeaderboardId();

  using PostScore = std::function<void(const std::string& leaderboardId, int64_t score)>;
  static void SetPlatform(PostScore post) { platform = std::move(post); }

 private:
  static inline PostScore platform;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("LeaderboardsManager", [] { platform = nullptr; });
};
