#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the games services' achievements store, kept in <data dir>/gameservices/achievements.json as
// {"progress":{"<key>":<percent>}}:
//   gameservices/achievements/list                  {"achievements":[{"id":..,"completed":..,"percent":..}]}, one
//                                                   entry per key of the game's catalogue, in its order
//   gameservices/achievements/report?key=K&percent=P  keeps the highest percent (100 marks it done);
//                                                   {"id":K,"completed":..,"newlyCompleted":..}
// A key outside the catalogue or a percent that is not a number answers 400 and touches no file. A file that
// cannot be read is kept as achievements.json.corrupt-<unix time> and the store starts empty.
class GamesAchievementsRoute {
 public:
  static constexpr const char* prefix = "gameservices/achievements/";

  static std::filesystem::path File();
  static std::string BaseUrl();
  static void ensure_running();
  static void add_to(EmbeddedServer& server);

  // The stored percents by key.
  static std::map<std::string, double> Load();
  static bool Store(const std::map<std::string, double>& progress);
};

}  // namespace platform
