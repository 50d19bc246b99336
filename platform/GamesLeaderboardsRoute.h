#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the games services' leaderboards and player profiles, kept in
// <data dir>/gameservices/leaderboards.json. Every value comes percent-encoded in the query, never in the path:
//   gameservices/leaderboards/report?board=K&player=P&score=N   keeps the player's best; {"board":K,"best":N}
//   gameservices/leaderboards/page?board=K&player=P&start=top|player&rows=N
//       {"scores":[{"player":..,"rank":..,"value":..}],"player":<the player's entry or null>}
//   gameservices/players?ids=<a JSON list of ids>   {"players":[{"id","name","state","picture"}]}, unknown ids left out
//   gameservices/players/picture?id=P               the player's PNG; 404 for a player without one
// A board is seeded at its first use with `LeaderboardFakePlayers` (30) competitors ("rival-1".."rival-N"), their
// scores drawn from the board's key; one in five of them has no picture. Ties rank the earlier post first. A file
// that cannot be read is kept as leaderboards.json.corrupt-<unix time> and the boards are seeded anew.
class GamesLeaderboardsRoute {
 public:
  static constexpr const char* prefix = "gameservices/";
  static constexpr const char* FakePlayersSetting = "LeaderboardFakePlayers";
  static constexpr int DefaultFakePlayers = 30;
  static constexpr const char* PlayerNameSetting = "GamesServicesPlayerName";
  static constexpr const char* DefaultPlayerName = "You";
  static constexpr const char* RivalPrefix = "rival-";

  struct Entry {
    std::string Player;
    int64_t Value = 0;
    // When it was posted: the earlier of two equal scores ranks first.
    int64_t Order = 0;
  };
  using Boards = std::map<std::string, std::vector<Entry>>;

  static std::filesystem::path File();
  static std::string BaseUrl();
  static void ensure_running();
  static void add_to(EmbeddedServer& server);

  static Boards Load(int64_t* nextOrder = nullptr);
  static bool Store(const Boards& boards, int64_t nextOrder);
  // The board's entries best first.
  static std::vector<Entry> Ranked(std::vector<Entry> entries);
  // A known player's display name; none for an id the services do not know.
  static std::optional<std::string> NameOf(const std::string& id);
  static bool HasPicture(const std::string& id);
};

}  // namespace platform
