/*
 * Serves the "InstallReferrer" setting as plain text from the built-in server and sees to it that
 * the route is in place.
 */
#include "platform/InstallReferrerRoute.h"

#include "engine/services/Config.h"

namespace platform {

void InstallReferrerRoute::add_to(EmbeddedServer& server) {
  server.add_route(path, [](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
    const engine::Config& config = engine::Config::instance();
    // Presence decides, not content: a setting that is there but empty keeps the default status
    // and sends an empty body.
    if (!config.has(Setting)) {
      response.status = 204;
      return;
    }
    response.set_header("Content-Type", "text/plain; charset=utf-8");
    response.body = config.get_string(Setting, "");
  });
}

void InstallReferrerRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  // Callers may repeat this; a route already there is not added again.
  if (!server.has_route(path)) add_to(server);
  // An engine teardown drops the scheme; take it again.
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
