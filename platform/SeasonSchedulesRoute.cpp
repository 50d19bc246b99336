#include "platform/SeasonSchedulesRoute.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/Config.h"

namespace platform {

namespace {

std::function<double()> clock;
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("SeasonSchedulesRoute", [] { clock = nullptr; });

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

struct WorldSchedule {
  const char* world;
  const char* keyPrefix;
  // Seconds from now: the finished season's start and end, then the current one's (running, or still to come).
  double finishedStart, finishedEnd, currentStart, currentEnd;
};

// Staggered so that the worlds' seasons end on different days and at different hours; Avian's next season starts
// in a few days, so the calendar has a start to count down to.
constexpr std::array<WorldSchedule, 4> Worlds = {{
    {"WorldOfRaptors", "raptors_season_", -20 * Day, -6 * Day, -5 * Day, 1 * Day + 3 * Hour},
    {"BugsWorld", "bugs_season_", -17 * Day, -3 * Day, -2 * Day - 6 * Hour, 3 * Day + 8 * Hour},
    {"Ocean", "ocean_season_", -25 * Day, -11 * Day, -9 * Day, 5 * Day + 2 * Hour},
    {"Avian", "avian_season_", -16 * Day, -2 * Day, 3 * Day + 5 * Hour, 17 * Day + 5 * Hour},
}};

// "D.M.YYYY H:MM:SS" of the UTC time, as the schedules write dates.
std::string Date(double seconds) {
  const std::time_t t = static_cast<std::time_t>(std::floor(seconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{}.{}.{} {}:{:02}:{:02}", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                     tm.tm_sec);
}

const WorldSchedule* Find(std::string_view world) {
  for (const WorldSchedule& w : Worlds)
    if (world == w.world) return &w;
  return nullptr;
}

}  // namespace

std::optional<std::string> SeasonSchedulesRoute::Generate(std::string_view world, double now) {
  const WorldSchedule* w = Find(world);
  if (!w) return std::nullopt;
  // Season numbers move on with the clock, so each run's keys name the weeks it falls in.
  const long long week = static_cast<long long>(std::floor(now / (7 * Day)));
  return fmt::format("{0}{1},{2},{3}\n{0}{4},{5},{6}\n{0}{7}", w->keyPrefix, week - 1, Date(now + w->finishedStart),
                     Date(now + w->finishedEnd), week, Date(now + w->currentStart), Date(now + w->currentEnd),
                     week + 1);
}

void SeasonSchedulesRoute::SetClock(std::function<double()> c) { clock = std::move(c); }

double SeasonSchedulesRoute::Now() { return clock ? clock() : static_cast<double>(std::time(nullptr)); }

void SeasonSchedulesRoute::add_to(EmbeddedServer& server) {
  server.add_prefix_route(prefix, [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    std::string_view path = request.url.path;
    while (path.starts_with('/')) path.remove_prefix(1);
    path.remove_prefix(std::string_view(prefix).size());
    // Only the world names are answered: the name never reaches the file system as it came.
    const WorldSchedule* w = Find(path);
    if (!w) {
      response.status = 404;
      return;
    }
    response.set_header("Content-Type", "text/plain");
    const std::string folder = engine::Config::instance().get_string(FolderSetting, "");
    if (folder.empty()) {
      response.body = *Generate(w->world, Now());
      return;
    }
    std::ifstream file(std::filesystem::path(folder) / (std::string(w->world) + ".txt"), std::ios::binary);
    if (!file) {
      engine::Log::warningf("server: no schedule file for {} in the \"{}\" folder", w->world, FolderSetting);
      response.status = 404;
      return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    response.body = text.str();
  });
}

void SeasonSchedulesRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  if (!server.has_route(prefix)) add_to(server);
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
