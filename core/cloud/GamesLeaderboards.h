#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cloud/GamesServices.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Texture.h"

// What the game needs of the games services' leaderboards: posting, score pages and player profiles. The
// platform answers (app/ plugs its stand-in in); with nothing plugged in a post fails and every load fails.
// Answers come on the game thread, never inside the call that asked.
namespace cloud {

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardCollection { Public };
enum class LeaderboardTimeSpan { AllTime };
enum class UserState { Online, Offline };

struct ScoreEntry {
  std::string PlayerId;
  int32_t Rank = 0;
  int64_t Value = 0;
};

struct ScorePage {
  Status Result = Status::InternalError;
  std::vector<ScoreEntry> Scores;
  // The signed-in player's own entry; none when the player never posted to the board.
  std::optional<ScoreEntry> PlayerScore;
};

// One player's profile. The picture is filled in by the platform some time after the profile has loaded.
class IUserProfile {
 public:
  virtual ~IUserProfile() = default;
  virtual std::string userName() const = 0;
  virtual std::string id() const = 0;
  virtual bool isFriend() const = 0;
  virtual UserState state() const = 0;
  // Empty until the picture has arrived.
  virtual engine::Texture image() const = 0;
};
using UserProfilePtr = std::shared_ptr<IUserProfile>;

class IGamesLeaderboards {
 public:
  virtual ~IGamesLeaderboards() = default;
  virtual void ReportScore(int64_t value, const std::string& key, std::function<void(bool success)> done) = 0;
  virtual void LoadScores(const std::string& key, LeaderboardStart start, int rowCount,
                          LeaderboardCollection collection, LeaderboardTimeSpan span,
                          std::function<void(ScorePage)> done) = 0;
  // The profiles found, in the order of the ids; a player the platform does not know is left out.
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(std::vector<UserProfilePtr>)> done) = 0;
  // The signed-in player's own profile; null while signed out.
  virtual UserProfilePtr LocalUserProfile() = 0;
};

class GamesLeaderboards {
 public:
  static void Set(IGamesLeaderboards* leaderboards) { current = leaderboards; }
  // Null when no platform is plugged in.
  static IGamesLeaderboards* Get() { return current; }

 private:
  static inline IGamesLeaderboards* current = nullptr;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("GamesLeaderboards", [] { current = nullptr; });
};

}  // namespace cloud
