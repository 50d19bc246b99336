/*
 * Routes web requests of a private scheme to handlers held in two maps, one for whole paths and
 * one for prefixes. start hooks handle into the web request manager; from then on each request is
 * parsed, its path normalised by key, and looked up first as a whole path, then by prefix. Adding,
 * removing and finding routes all go through key, so a leading slash makes no difference.
 */
#include "platform/EmbeddedServer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {

// The inner lambda runs once, so the flag is set before any caller can see the server.
EmbeddedServer& EmbeddedServer::instance() {
  static EmbeddedServer& server = []() -> EmbeddedServer& {
    static EmbeddedServer s;
    s.process_wide_ = true;
    return s;
  }();
  return server;
}

EmbeddedServer::~EmbeddedServer() {
  // The process-wide server dies at exit, when the manager may be gone too.
  if (running_ && !process_wide_) stop();
}

void EmbeddedServer::start() {
  engine::WebRequestManager::instance().register_scheme(
      std::string(scheme),
      [this](const engine::WebRequest& web, engine::SchemeResponse& response) { handle(web, response); });
  running_ = true;
}

void EmbeddedServer::stop() {
  if (!running_) return;
  engine::WebRequestManager::instance().unregister_scheme(std::string(scheme));
  running_ = false;
}

void EmbeddedServer::add_route(std::string_view path, Route route) { routes_[key(path)] = std::move(route); }

void EmbeddedServer::add_prefix_route(std::string_view prefix, Route route) {
  prefix_routes_[key(prefix)] = std::move(route);
}

// The same text may be both a whole path and a prefix; both go.
void EmbeddedServer::remove_route(std::string_view path) {
  if (auto it = routes_.find(key(path)); it != routes_.end()) routes_.erase(it);
  if (auto it = prefix_routes_.find(key(path)); it != prefix_routes_.end()) prefix_routes_.erase(it);
}

bool EmbeddedServer::has_route(std::string_view path) const {
  return routes_.find(key(path)) != routes_.end() || prefix_routes_.find(key(path)) != prefix_routes_.end();
}

std::string EmbeddedServer::url(std::string_view path_and_query) {
  while (path_and_query.starts_with('/')) path_and_query.remove_prefix(1);
  return std::string(scheme) + "://server/" + std::string(path_and_query);
}

void EmbeddedServer::answer_json(engine::SchemeResponse& response, const nlohmann::json& body) {
  response.set_header("Content-Type", "application/json");
  response.body = body.dump();
}

std::string EmbeddedServer::key(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  return std::string(path);
}

void EmbeddedServer::handle(const engine::WebRequest& web, engine::SchemeResponse& response) const {
  auto url = engine::Url::parse(web.url());
  if (!url) {
    response.status = 404;
    return;
  }
  const std::string path = key(url->path);
  const Route* found = nullptr;
  if (auto exact = routes_.find(path); exact != routes_.end()) {
    found = &exact->second;
  } else {
    // With "a/" and "a/b/" registered, "a/b/c" goes to "a/b/" whatever the map order. Starting at
    // 0 with >= lets an empty prefix match as a catch-all.
    size_t longest = 0;
    for (const auto& [prefix, route] : prefix_routes_)
      if (path.starts_with(prefix) && prefix.size() >= longest) {
        longest = prefix.size();
        found = &route;
      }
  }
  if (!found) {
    response.status = 404;
    return;
  }
  Route handler = *found;  // a route may replace itself
  // The request refers to web and owns the parsed URL, so a handler may use both during the call
  // but must not keep the reference.
  handler(Request{web, std::move(*url)}, response);
}

}  // namespace platform
