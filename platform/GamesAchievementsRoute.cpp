/*
 * Serves achievement progress from a JSON file through two routes, one listing the catalogue and
 * one taking a report. The handlers keep nothing in memory: each request loads the file, and a
 * report merges its value and writes the whole map back before it answers. BaseUrl makes sure the
 * routes are up before handing out their address.
 */
#include "platform/GamesAchievementsRoute.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "goals/achievements/AchievementDataBase.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

// A negative level means that the group does not have the key.
bool IsCatalogueKey(const std::string& key) {
  for (const auto& group : AchievementDataBase::Current().All)
    if (group.GetLevelByKey(key) >= 0) return true;
  return false;
}

}  // namespace

fs::path GamesAchievementsRoute::File() {
  return engine::Platform::data_folder() / "gameservices" / "achievements.json";
}

std::map<std::string, double> GamesAchievementsRoute::Load() {
  std::map<std::string, double> progress;
  const fs::path file = File();
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to nowhere counts as present and goes on to
  // the read instead of passing for an empty store.
  if (!fs::exists(fs::symlink_status(file, ec))) return progress;
  // A folder or anything else in the file's place is kept aside like a damaged file.
  const std::optional<std::string> bytes = ReadWhole(file);
  auto parsed = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
  // The order matters: "progress" is only looked into once it is known to exist. A single value
  // that is no number rejects the whole file, so get<double> below cannot throw.
  const bool readable = bytes && parsed.is_object() && parsed.contains("progress") && parsed["progress"].is_object() &&
                        std::all_of(parsed["progress"].begin(), parsed["progress"].end(),
                                    [](const nlohmann::json& v) { return v.is_number(); });
  if (!readable) {
    KeepStoreAside(file, "ACHIEVEMENTS", "achievements");
    return progress;
  }
  for (const auto& [key, value] : parsed["progress"].items()) progress[key] = value.get<double>();
  return progress;
}

bool GamesAchievementsRoute::Store(const std::map<std::string, double>& progress) {
  return WriteWhole(File(), nlohmann::json{{"progress", progress}}.dump(1));
}

std::string GamesAchievementsRoute::BaseUrl() {
  ensure_running();
  return EmbeddedServer::url(prefix);
}

void GamesAchievementsRoute::add_to(EmbeddedServer& server) {
  const std::string p = prefix;
  server.add_route(p + "list", [](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
    const auto progress = Load();
    nlohmann::json list = nlohmann::json::array();
    // The catalogue leads, not the file: a level never reported is listed at 0 percent, and a
    // stored key outside the catalogue is left out.
    for (const auto& group : AchievementDataBase::Current().All) {
      for (const auto& level : group.Achievements) {
        auto found = progress.find(level.GetKey());
        const double percent = found == progress.end() ? 0 : found->second;
        list.push_back({{"id", level.GetKey()}, {"completed", percent >= 100}, {"percent", percent}});
      }
    }
    EmbeddedServer::answer_json(response, {{"achievements", list}});
  });
  server.add_route(p + "report", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    auto key = request.query_value("key");
    auto percentText = request.query_value("percent");
    double percent = 0;
    bool number = false;
    if (percentText) {
      try {
        size_t used = 0;
        percent = std::stod(*percentText, &used);
        // stod stops at the first character it cannot use, so "50abc" is caught by the length; it
        // also accepts "nan" and "inf", which isfinite refuses.
        number = used == percentText->size() && std::isfinite(percent);
      } catch (const std::exception&) {
        number = false;
      }
    }
    // Checked before anything is loaded, so an unknown key never gets into the file.
    if (!key || !IsCatalogueKey(*key) || !number) {
      engine::Log::error("ACHIEVEMENTS: the achievements store refused a report of an unknown key or a bad percent");
      response.status = 400;
      return;
    }
    percent = std::clamp(percent, 0.0, 100.0);
    auto progress = Load();
    // A reference into the map: a first report creates the entry at 0, and the change below is
    // what Store writes.
    double& kept = progress[*key];
    // Taken before the update, so newlyCompleted is true only on the crossing: 60 then 100 gives
    // true, a second 100 gives false.
    const bool wasDone = kept >= 100;
    // Progress never falls: with 60 kept, a report of 40 leaves 60.
    kept = std::max(kept, percent);
    // Stored before answering, so the game is not told of a completion the disk refused.
    if (!Store(progress)) {
      engine::Log::error("ACHIEVEMENTS: the achievements store could not be written");
      response.status = 500;
      return;
    }
    EmbeddedServer::answer_json(
        response, {{"id", *key}, {"completed", kept >= 100}, {"newlyCompleted", !wasDone && kept >= 100}});
  });
}

void GamesAchievementsRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  // add_to adds both routes together, so finding "list" stands for "report" as well.
  if (!server.has_route(std::string(prefix) + "list")) add_to(server);
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
