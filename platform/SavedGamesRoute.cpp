/*
 * Keeps saved games as files and serves them through routes of the embedded server. Each request
 * that names a game passes NameOf before a path is built, so only names IsSafeName accepts reach
 * the folder. Nothing is cached: each answer looks at the disk again. BaseUrl makes sure of the
 * routes and the server before it gives the address out.
 */
#include "platform/SavedGamesRoute.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

constexpr const char* Extension = ".save";

// The file clock's epoch is up to the library, so the time is converted to the system clock before
// it is counted in whole seconds since 1970. A time that cannot be read gives 0, the same as a
// game never written.
double ModifiedSeconds(const fs::path& file) {
  std::error_code ec;
  auto time = fs::last_write_time(file, ec);
  if (ec) return 0;
  auto system = std::chrono::file_clock::to_sys(time);
  return static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count());
}

nlohmann::json Metadata(const std::string& name) {
  fs::path file = SavedGamesRoute::Folder() / (name + Extension);
  std::error_code ec;
  double modified = fs::is_regular_file(file, ec) ? ModifiedSeconds(file) : 0;
  return {{"name", name}, {"modified", modified}};
}

// The asked name, or nothing (and a 400 answer) when it could reach outside the folder.
std::optional<std::string> NameOf(const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
  // A missing name and a refused one end alike. The 400 is already set, so a handler that gets
  // nothing back only has to return.
  auto name = request.query_value("name");
  if (!name || !SavedGamesRoute::IsSafeName(*name)) {
    engine::Log::error("SAVES: the saved-game store refused a name that is not letters, digits, '-' or '_'");
    response.status = 400;
    return std::nullopt;
  }
  return name;
}

}  // namespace

// Neither a dot nor a slash passes: "GPG_Data_2" is accepted, "../x" is not. The cast is needed
// because isalnum is undefined for negative char values.
bool SavedGamesRoute::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

fs::path SavedGamesRoute::Folder() { return engine::Platform::data_folder() / "cloud"; }

std::string SavedGamesRoute::BaseUrl() {
  ensure_running();
  return EmbeddedServer::url(prefix);
}

void SavedGamesRoute::add_to(EmbeddedServer& server) {
  const std::string p = prefix;
  server.add_route(p + "list", [](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
    std::vector<nlohmann::json> games;
    std::error_code ec;
    // When the folder does not exist yet, ec is set and the list is simply empty.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& file = it->path();
      if (file.extension() != Extension || !it->is_regular_file(ec)) continue;
      std::string name = file.stem().string();
      // "a.b.save" has the stem "a.b", which the other routes would refuse, so it is not listed.
      if (IsSafeName(name)) games.push_back(Metadata(name));
    }
    // Times are whole seconds and can tie, so the name decides then: a at 100, b at 200 and c at
    // 100 come out as b, a, c.
    std::sort(games.begin(), games.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
      return a["modified"].get<double>() != b["modified"].get<double>()
                 ? a["modified"].get<double>() > b["modified"].get<double>()
                 : a["name"].get<std::string>() < b["name"].get<std::string>();
    });
    EmbeddedServer::answer_json(response, {{"games", games}});
  });
  // Opening creates no file; an unknown name is answered with the time 0.
  server.add_route(p + "open", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    if (auto name = NameOf(request, response)) EmbeddedServer::answer_json(response, Metadata(*name));
  });
  server.add_route(p + "read", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    auto name = NameOf(request, response);
    if (!name) return;
    // A pipe in the slot's place is refused without blocking the server.
    std::optional<std::string> bytes = ReadWhole(Folder() / (*name + Extension));
    // A missing file and one that cannot be read both answer 404.
    if (!bytes) {
      response.status = 404;
      return;
    }
    response.set_header("Content-Type", "application/octet-stream");
    response.body = std::move(*bytes);
  });
  server.add_route(p + "commit", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    auto name = NameOf(request, response);
    if (!name) return;
    // Checked after the name, so a bad name answers 400 whatever the method.
    if (request.web.method() != "PUT") {
      response.status = 405;
      return;
    }
    if (!WriteWhole(Folder() / (*name + Extension), request.web.upload_body())) {
      engine::Log::error("SAVES: the saved-game store could not write the game");
      response.status = 500;
      return;
    }
    // Built after the write, so it carries the new file's time.
    EmbeddedServer::answer_json(response, Metadata(*name));
  });
  server.add_route(p + "delete", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    auto name = NameOf(request, response);
    if (!name) return;
    std::error_code ec;
    // With ec nothing is thrown, and a game that is not there gets the same answer as one just
    // removed.
    fs::remove(Folder() / (*name + Extension), ec);
    EmbeddedServer::answer_json(response, {{"deleted", *name}});
  });
}

void SavedGamesRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  // add_to adds all the routes together, so "list" stands for the whole set. The scheme is checked
  // apart from it, since other routes on the same server may have started it already.
  if (!server.has_route(std::string(prefix) + "list")) add_to(server);
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
