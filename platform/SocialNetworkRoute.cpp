/*
 * Serves a small social network from inside the process: log-in, share and graph requests are
 * answered by handlers on the embedded server. Graph requests are cut into segments, and NameOf
 * decides who exists: the local player, whose name comes from the settings, or an entry of the
 * friends resource, which is read anew at each call. BaseUrl sets up the routes and the scheme
 * before it gives out an address, so callers that start from it need no set-up of their own.
 */
#include "platform/SocialNetworkRoute.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/resources/Resources.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "platform/AvatarPicture.h"
#include "platform/PngCodec.h"

namespace platform {

namespace {

// The path's segments after "social/graph/", each decoded on its own.
std::vector<std::string> Segments(const std::string& path) {
  // Split first, decoded after: "/social/graph/a%2Fb/picture" gives "a/b" and "picture", where
  // decoding first would give three parts. A slash at the end adds no empty segment, and a path
  // with another start gives an empty list.
  const std::string_view start = "/social/graph/";
  std::vector<std::string> parts;
  if (!path.starts_with(start)) return parts;
  std::string_view rest = std::string_view(path).substr(start.size());
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    parts.push_back(engine::Url::percent_decode(rest.substr(0, slash)));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return parts;
}

}  // namespace

std::string SocialNetworkRoute::BaseUrl() {
  ensure_running();
  return EmbeddedServer::url(prefix);
}

// Uses the first 12 characters of the device id, or all of a shorter one, so the user stays the
// same as long as that id does.
std::string SocialNetworkRoute::LocalUserId() { return "friend-of-" + engine::Platform::device_id().substr(0, 12); }

std::vector<SocialNetworkRoute::Friend> SocialNetworkRoute::Friends() {
  std::vector<Friend> friends;
  auto text = engine::Resources::load_text("web/social-friends");
  // Parsing without exceptions turns broken text into a discarded value and a missing resource
  // into null; neither is an object, so both end in the error below with an empty list.
  auto parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!parsed.is_object() || !parsed.contains("friends") || !parsed["friends"].is_array()) {
    engine::Log::error("SOCIAL: the friends list of the social network's stand-in cannot be read");
    return friends;
  }
  // An entry without a text id and a text name is passed over, and the rest still count.
  for (const auto& entry : parsed["friends"])
    if (entry.is_object() && entry.contains("id") && entry["id"].is_string() && entry.contains("name") &&
        entry["name"].is_string())
      friends.push_back({entry["id"].get<std::string>(), entry["name"].get<std::string>()});
  return friends;
}

std::optional<std::string> SocialNetworkRoute::NameOf(const std::string& id) {
  // Tested before the list, so the player's own id wins over a friend listed under the same one.
  if (id == LocalUserId()) return engine::Config::instance().get_string(PlayerNameSetting, DefaultPlayerName);
  for (const auto& listed : Friends())
    if (listed.Id == id) return listed.Name;
  return std::nullopt;
}

void SocialNetworkRoute::add_to(EmbeddedServer& server) {
  const std::string p = prefix;
  server.add_route(p + "login", [](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
    EmbeddedServer::answer_json(response, {{"user_id", LocalUserId()}});
  });
  server.add_route(p + "share", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    static int posts = 0;  // ProcessState: only numbers the stand-in's posts
    // Refused before the counter moves, so a request without a link uses up no post number.
    if (!request.query_value("link")) {
      response.status = 400;
      return;
    }
    EmbeddedServer::answer_json(response, {{"post_id", "post-" + std::to_string(++posts)}});
  });
  server.add_prefix_route(p + "graph/", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    const std::vector<std::string> parts = Segments(request.url.path);
    // "me" has a meaning only here; elsewhere it is looked up like any other id.
    if (parts.size() == 2 && parts[0] == "me" && parts[1] == "friends") {
      nlohmann::json data = nlohmann::json::array();
      for (const auto& listed : Friends()) data.push_back({{"id", listed.Id}, {"name", listed.Name}});
      EmbeddedServer::answer_json(response, {{"data", data}});
      return;
    }
    const auto name = parts.empty() ? std::nullopt : NameOf(parts[0]);
    if (name && parts.size() == 1) {
      EmbeddedServer::answer_json(response, {{"id", parts[0]}, {"name", *name}});
      return;
    }
    if (name && parts.size() == 2 && parts[1] == "picture") {
      const std::vector<std::uint8_t> png = PngCodec::EncodePng(AvatarPicture(parts[0]));
      // A picture that could not be encoded falls through to the 404 below.
      if (!png.empty()) {
        response.set_header("Content-Type", "image/png");
        response.body.assign(png.begin(), png.end());
        return;
      }
    }
    response.status = 404;
  });
}

void SocialNetworkRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  // The log-in route speaks for all three, since add_to registers them together.
  if (!server.has_route(std::string(prefix) + "login")) add_to(server);
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
