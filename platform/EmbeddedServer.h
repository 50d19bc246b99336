#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/SchemeResponse.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

namespace platform {

// The local stand-in of the maker's server. It answers "glimmora-server://"
// requests in-process through the engine's web requests, so the game fetches
// from it exactly as it would over HTTP. Unknown paths answer 404.
class EmbeddedServer {
 public:
  static constexpr std::string_view scheme = "glimmora-server";

  struct Request {
    const engine::WebRequest& web;
    engine::Url url;
    std::optional<std::string> query_value(std::string_view name) const { return url.query_value(name); }
  };
  using Route = std::function<void(const Request& request, engine::SchemeResponse& response)>;

  static EmbeddedServer& instance();

  EmbeddedServer() = default;
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  // Registers the scheme with the web request manager (taking it over from
  // any other server); stop() gives it up.
  void start();
  void stop();
  bool is_running() const { return running_; }

  // Paths are matched whole, with or without the leading '/' ("timestamp.php").
  void add_route(std::string_view path, Route route);
  // Every path that starts with `prefix` and has no route of its own ("currency/" answers "currency/2026-01-01/");
  // the longest matching prefix wins.
  void add_prefix_route(std::string_view prefix, Route route);
  void remove_route(std::string_view path);
  bool has_route(std::string_view path) const;

  // "glimmora-server://server/<path>"
  static std::string url(std::string_view path_and_query);
  // A route's answer of JSON: its type and the body.
  static void answer_json(engine::SchemeResponse& response, const nlohmann::json& body);

 private:
  void handle(const engine::WebRequest& web, engine::SchemeResponse& response) const;
  static std::string key(std::string_view path);

  std::map<std::string, Route, std::less<>> routes_;
  std::map<std::string, Route, std::less<>> prefix_routes_;
  bool running_ = false;
  bool process_wide_ = false;
};

}  // namespace platform
