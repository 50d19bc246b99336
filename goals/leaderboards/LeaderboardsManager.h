#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cloud/GamesLeaderboards.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "goals/leaderboards/CacheOfProfiles.h"
#include "goals/leaderboards/ILoadingPlayerScoreData.h"
#include "goals/leaderboards/ILoadingPlayersScoreData.h"
#include "goals/leaderboards/LeaderboardItem.h"

// The one road to the games services' leaderboards. A manager is made for one use (Create) and may be dropped
// after its calls: the answers keep it alive until they have come. The data objects are only reached while
// someone else still holds them.
class LeaderboardsManager : public std::enable_shared_from_this<LeaderboardsManager> {
 public:
  // The setting holding the all-events board's id.
  static constexpr const char* GlobalLeaderboardIdSetting = "GlobalLeaderboardId";
  static constexpr const char* DefaultGlobalLeaderboardId = "glimmora_all_events";
  static constexpr int ProfileRetries = 20;

  static std::shared_ptr<LeaderboardsManager> Create() { return std::make_shared<LeaderboardsManager>(); }

  // One-shot: cleared after they are raised.
  engine::Event<> OnLoadedPlayersScoresEvent;
  engine::Event<> OnLoadedPlayerScoreEvent;
  cloud::LeaderboardStart typeLeaderboard = cloud::LeaderboardStart::TopScores;
  int32_t amountLoadingPlayers = 10;

  static bool IsPlayerAuthenticated();
  static std::string GetGlobalLeaderboardId();
  // Posts the score truncated toward zero; the log line hears the answer, then `answered` (success or not).
  static void UpdateLeaderboard(const std::string& key, double data, std::function<void(bool)> answered = {});

  void SetTypeLeaderboard(cloud::LeaderboardStart type) { typeLeaderboard = type; }
  void SetAmountLoadingPlayers(int32_t amount) { amountLoadingPlayers = amount; }

  // The player's rank and score only (the season rewards read IsCurrentPlayer and Rank).
  void LoadPlayerScore(const std::string& key, const std::shared_ptr<ILoadingPlayerScoreData>& data);
  // The top page with profiles, filled up to a full page with free positions.
  void LoadPlayersScoreAndProfile(const std::string& key, const std::shared_ptr<ILoadingPlayersScoreData>& data);
  // The player's own row with the local profile.
  void LoadPlayerScoreAndProfile(const std::string& key, const std::shared_ptr<ILoadingPlayerScoreData>& data);

  static LeaderboardItemPtr GeneratePlayerData(const cloud::ScoreEntry& score, const cloud::UserProfilePtr& profile);
  static LeaderboardItemPtr GenerateFakePlayerData();
  static engine::Sprite GetFakeSprite();
  bool TryLoadingPlayersFromCache(const std::string& key, const std::shared_ptr<ILoadingPlayersScoreData>& data);

  static CacheOfProfiles& GetCacheOfProfiles() { return CacheOfProfilesStore; }

 private:
  void RequestProfiles(const std::string& key, std::vector<cloud::ScoreEntry> scores, int budget,
                       std::weak_ptr<ILoadingPlayersScoreData> data);
  void CompletePage(const std::string& key, const std::vector<cloud::ScoreEntry>& scores,
                    const std::vector<cloud::UserProfilePtr>& profiles, ILoadingPlayersScoreData* data);
  static void Raise(engine::Event<>& event);

  static inline CacheOfProfiles CacheOfProfilesStore;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("LeaderboardsManager", [] { CacheOfProfilesStore = {}; });
};
