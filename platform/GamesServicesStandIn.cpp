/*
 * Signs the desktop's local player in and keeps saved games behind web requests, to a configured
 * server or the built-in one. Activate has to come before Authenticate, and signedIn then gates
 * the requests, which share Call: it checks, builds the URL, sends, and turns the HTTP answer into
 * a cloud::Status. The public methods read the JSON body on top of that. OpenSavedGame sets IsOpen
 * on a game, and CommitSavedGame and ReadSavedGame refuse a game without it, so opening comes
 * first. ShowSelectionScreen chains a list request with the popup.
 */
#include "platform/GamesServicesStandIn.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "platform/SavedGamesRoute.h"
#include "platform/SavedGamesSelectPopup.h"
#include "platform/WebCalls.h"

namespace platform {

namespace {

// Folds HTTP answers into the game's statuses: 400 and 404 mean bad input, 401 and 403 a missing
// sign-in, and other protocol errors, such as 500, an internal error.
cloud::Status StatusOf(const engine::WebRequest& request) {
  using R = engine::WebRequest::Result;
  switch (request.result()) {
    case R::Success:
      return cloud::Status::Success;
    case R::ConnectionError:
      return cloud::Status::NetworkError;
    case R::ProtocolError:
      if (request.response_code() == 400 || request.response_code() == 404) return cloud::Status::BadInput;
      if (request.response_code() == 401 || request.response_code() == 403) return cloud::Status::NotSignedIn;
      return cloud::Status::InternalError;
    default:
      return cloud::Status::InternalError;
  }
}

// A saved game's metadata from {"name":..,"modified":..}; nothing when the answer is not one.
std::optional<cloud::SavedGame> GameOf(const nlohmann::json& item) {
  // A body that failed to parse arrives as a discarded value, which is not an object, so callers
  // can pass the parser's result unchecked. The time is optional: without a number LastModified
  // keeps its default.
  if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) return std::nullopt;
  cloud::SavedGame game;
  game.Filename = item["name"].get<std::string>();
  if (item.contains("modified") && item["modified"].is_number()) game.LastModified = item["modified"].get<double>();
  return game;
}

}  // namespace

GamesServicesStandIn& GamesServicesStandIn::instance() {
  static GamesServicesStandIn services;
  static const bool joinedProcessState =
      engine::ProcessState::join("platform::GamesServicesStandIn", [] { services.Reset(); });
  (void)joinedProcessState;
  return services;
}

void GamesServicesStandIn::Reset() {
  activated = false;
  signedIn = false;
}

std::string GamesServicesStandIn::BaseUrl() {
  std::string host = engine::Config::instance().get_string(CloudHostSetting, "");
  if (host.starts_with("http://") || host.starts_with("https://")) {
    while (host.ends_with('/')) host.pop_back();
    return host + "/" + SavedGamesRoute::prefix;
  }
  if (!host.empty()) engine::Log::warning("setting \"CloudHost\" is not an http(s) URL; using the built-in server");
  return SavedGamesRoute::BaseUrl();
}

void GamesServicesStandIn::Activate() { activated = true; }

void GamesServicesStandIn::Authenticate(std::function<void(bool)> done) {
  // The outcome is fixed at the call, while signedIn changes in the later callback; a request made
  // in between still sees the old state.
  const bool success = activated && !engine::Config::instance().get_bool(SignedOutSetting, false);
  WebCalls::instance().later([this, success, done = std::move(done)] {
    signedIn = success;
    if (done) done(success);
  });
}

std::string GamesServicesStandIn::LocalUserId() const {
  if (!signedIn) return {};
  return "local-" + engine::Platform::device_id().substr(0, 12);
}

// A null upload means a GET, otherwise a PUT that moves the string out before Call returns, so a
// pointer to a caller's local is enough. The refusals also answer through later(), so done does
// not run inside Call.
void GamesServicesStandIn::Call(const std::string& operation, const std::string& name, std::string* upload,
                                std::function<void(cloud::Status, const std::string&)> done) {
  if (!signedIn) {
    WebCalls::instance().later([done = std::move(done)] { done(cloud::Status::NotSignedIn, {}); });
    return;
  }
  // The name goes into the query string unescaped, so this check has to precede building the URL;
  // an empty name is left out of the query.
  if (!name.empty() && !SavedGamesRoute::IsSafeName(name)) {
    engine::Log::error("SAVES: a saved-game name that is not letters, digits, '-' or '_' was refused");
    WebCalls::instance().later([done = std::move(done)] { done(cloud::Status::BadInput, {}); });
    return;
  }
  std::string url = BaseUrl() + operation;
  if (!name.empty()) url += "?name=" + name;
  auto request = upload ? engine::WebRequest::put(url, std::move(*upload)) : engine::WebRequest::get(url);
  if (url.starts_with("http"))
    request->set_log_name(fmt::format("savedgames/{} at the \"CloudHost\" setting", operation));
  request->set_timeout(RequestTimeoutSeconds);
  WebCalls::instance().send(std::move(request), [done = std::move(done)](const engine::WebRequest& answer) {
    done(StatusOf(answer), answer.text());
  });
}

void GamesServicesStandIn::FetchSavedGames(cloud::ReadSource,
                                           std::function<void(cloud::Status, std::vector<cloud::SavedGame>)> done) {
  Call("list", "", nullptr, [done = std::move(done)](cloud::Status status, const std::string& body) {
    std::vector<cloud::SavedGame> games;
    if (status == cloud::Status::Success) {
      // With exceptions off, broken JSON gives a discarded value that fails the object test below.
      // Single entries without a name are skipped: two good ones out of three still make a
      // Success.
      auto parsed = nlohmann::json::parse(body, nullptr, false);
      if (!parsed.is_object() || !parsed.contains("games") || !parsed["games"].is_array()) {
        engine::Log::error("SAVES: the saved-game list is not a list of games");
        status = cloud::Status::InternalError;
      } else {
        for (const auto& item : parsed["games"])
          if (auto game = GameOf(item)) games.push_back(std::move(*game));
      }
    }
    done(status, std::move(games));
  });
}

// Success needs an answer that names the very game asked for; otherwise the caller gets a failure
// status and a game that carries the filename but is not open.
void GamesServicesStandIn::OpenSavedGame(const std::string& filename, cloud::ReadSource, cloud::ConflictPolicy,
                                         std::function<void(cloud::Status, cloud::SavedGame)> done) {
  // The store keeps one version of each game, so there is no conflict to resolve.
  Call("open", filename, nullptr, [filename, done = std::move(done)](cloud::Status status, const std::string& body) {
    cloud::SavedGame game{filename};
    if (status == cloud::Status::Success) {
      auto opened = GameOf(nlohmann::json::parse(body, nullptr, false));
      if (opened && opened->Filename == filename) {
        game = *opened;
        game.IsOpen = true;
      } else {
        status = cloud::Status::InternalError;
      }
    }
    done(status, game);
  });
}

void GamesServicesStandIn::CommitSavedGame(const cloud::SavedGame& game, std::string bytes,
                                           std::function<void(cloud::Status, cloud::SavedGame)> done) {
  if (!game.IsOpen) {
    WebCalls::instance().later([game, done = std::move(done)] { done(cloud::Status::BadInput, game); });
    return;
  }
  // The written game starts as a copy of the one passed in, so it stays open for another commit;
  // the answer supplies just the new time.
  Call("commit", game.Filename, &bytes, [game, done = std::move(done)](cloud::Status status, const std::string& body) {
    cloud::SavedGame written = game;
    if (status == cloud::Status::Success)
      if (auto answer = GameOf(nlohmann::json::parse(body, nullptr, false)))
        written.LastModified = answer->LastModified;
    done(status, written);
  });
}

void GamesServicesStandIn::ReadSavedGame(const cloud::SavedGame& game,
                                         std::function<void(cloud::Status, std::string)> done) {
  if (!game.IsOpen) {
    WebCalls::instance().later([done = std::move(done)] { done(cloud::Status::BadInput, {}); });
    return;
  }
  // The body is handed on whatever the status, so the string is the game's data when the status is
  // Success.
  Call("read", game.Filename, nullptr,
       [done = std::move(done)](cloud::Status status, const std::string& body) { done(status, body); });
}

// Unlike commit and read, this takes a game that was not opened, such as one from the list, and
// done may be empty.
void GamesServicesStandIn::DeleteSavedGame(const cloud::SavedGame& game, std::function<void(cloud::Status)> done) {
  Call("delete", game.Filename, nullptr, [done = std::move(done)](cloud::Status status, const std::string&) {
    if (done) done(status);
  });
}

void GamesServicesStandIn::ShowSelectionScreen(const std::string& title, int maxShown, bool /*allowCreate*/,
                                               bool allowDelete,
                                               std::function<void(cloud::SelectionStatus, cloud::SavedGame)> done) {
  FetchSavedGames(cloud::ReadSource::NetworkOnly,
                  [title, allowDelete, maxShown, done](cloud::Status status, std::vector<cloud::SavedGame> games) {
                    if (status != cloud::Status::Success) {
                      done(cloud::SelectionStatus::Failed, {});
                      return;
                    }
                    // A negative maxShown sets no limit. With 5 games and maxShown 3 the first
                    // three in the list's order stay; 0 leaves an empty list.
                    if (maxShown >= 0 && games.size() > static_cast<size_t>(maxShown))
                      games.resize(static_cast<size_t>(maxShown));
                    // done is passed without a move, because it must still be callable here when
                    // the popup does not open.
                    if (!SavedGamesSelectPopup::Open(title, std::move(games), allowDelete, done))
                      done(cloud::SelectionStatus::Failed, {});
                  });
}

}  // namespace platform
